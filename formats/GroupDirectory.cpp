/*
 * Turns the front of a group file into a list of members with their sizes and positions, and
 * builds the fixed-width name and signature fields for such files. The reader checks each number
 * before relying on it and collects into a local result, so a failed read leaves the caller's
 * directory unchanged. The three name methods give different readings of the same stored bytes.
 */
#include "GroupDirectory.h"

#include "Files.h"
#include "GameText.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace formats::group {

QString GroupEntry::storedText() const
{
    return formats::gametext::fromBytes(storedName);
}

QString GroupEntry::name() const
{
    QByteArray bytes = storedName;
    bytes.replace('\0', QByteArray());
    return formats::gametext::fromBytes(bytes);
}

QString GroupEntry::gameName() const
{
    // For stored bytes "A.CON", NUL, "B" and more NULs this gives "A.CON", where name() gives
    // "A.CONB". A name that fills all 12 bytes has no NUL and is taken whole.
    const qsizetype end = storedName.indexOf('\0');
    return formats::gametext::fromBytes(end < 0 ? storedName : storedName.left(end));
}

bool readGroupDirectory(const QString& path, GroupDirectory* directory, QString* error)
{
    auto fail = [&](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    const QString resolved = platform::files::resolvePath(path);
    if (path.isEmpty() || !QFileInfo(resolved).isFile()) return fail(path + " not found.");
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
    const qint64 fileSize = file.size();

    const QByteArray header = file.read(kRecordSize);
    if (header.size() != kRecordSize) return fail("The header is incomplete.");
    // The count is bounded before it is used, as it sets the size of the read and of the reserved
    // list.
    const qint32 count = qFromLittleEndian<qint32>(header.constData() + kNameSize);
    if (count < 0 || count > kMaxEntries) return fail(QString("The directory claims %1 entries.").arg(count));

    // The header counts as one more record: with 2 members the data start at 16 * 3 = 48.
    const qint64 dataStart = qint64(kRecordSize) * (count + 1);
    if (dataStart > fileSize) return fail("The directory runs past the end of the file.");
    const QByteArray records = file.read(qint64(kRecordSize) * count);
    if (records.size() != qint64(kRecordSize) * count) return fail("The directory could not be read.");

    GroupDirectory result;
    result.signature = header.left(kNameSize);
    result.entries.reserve(count);
    // Positions are not stored in the file but summed from the sizes: from 48, sizes 10 and 5 put
    // the members at 48 and 58.
    qint64 offset = dataStart;
    for (qint32 k = 0; k < count; ++k) {
        const char* record = records.constData() + qint64(kRecordSize) * k;
        GroupEntry entry;
        entry.storedName = QByteArray(record, kNameSize);
        entry.size = qFromLittleEndian<qint32>(record + kNameSize);
        entry.offset = offset;
        if (entry.size < 0) return fail(QString("Entry %1 has a negative size.").arg(k));
        offset += entry.size;
        if (offset > kMaxGroupSize) return fail("The group is larger than 2 GB.");
        // The offset already stands behind this member, so one that ends exactly at the end of the
        // file passes, as does an empty one there.
        if (offset > fileSize) return fail(QString("Entry %1 runs past the end of the file.").arg(k));
        result.entries.append(entry);
    }
    *directory = std::move(result);
    return true;
}

QByteArray fitName(const QString& name)
{
    QByteArray bytes = formats::gametext::toBytes(name).left(kNameSize);
    bytes.append(kNameSize - bytes.size(), '\0');
    return bytes;
}

QByteArray fitSignature(const QString& text)
{
    QByteArray bytes = formats::gametext::toBytes(text).left(kNameSize);
    bytes.append(kNameSize - bytes.size(), ' ');
    return bytes;
}

} // namespace formats::group
