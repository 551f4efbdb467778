#pragma once

#include <QByteArray>
#include <QList>

// A number as the game's files store it: four bytes, least significant first.
QByteArray le32(qint32 value);

struct GroupMember {
    QByteArray name; // as stored: cut or padded with zero bytes to 12
    QByteArray data;
};
using GroupMembers = QList<GroupMember>;

// A group file holding the members, as the game writes one.
QByteArray groupOf(const GroupMembers& members);
