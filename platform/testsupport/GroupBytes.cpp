/*
 * Builds a group archive in memory: a 16-byte header with the member count, a 16-byte entry per
 * member, then their data in that order.
 */
#include "GroupBytes.h"

#include <QtEndian>

QByteArray le32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray groupOf(const GroupMembers& members)
{
    QByteArray out = "KenSilverman" + le32(qint32(members.size()));
    for (const GroupMember& m : members)
        out += m.name.leftJustified(12, '\0', true) + le32(qint32(m.data.size()));
    for (const GroupMember& m : members)
        out += m.data;
    return out;
}
