#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The group file: a 16-byte header (12 bytes of signature, a 32-bit count),
// one 16-byte record per member (12 bytes of name, a 32-bit size), then the
// members' data in directory order without gaps. Numbers are signed 32-bit
// little-endian. This is the one reader of the format; the group control and
// the launcher each apply their own rule for names on top of it.
namespace formats::group {

constexpr int kRecordSize = 16;
constexpr int kNameSize = 12;
constexpr int kMaxEntries = 32767;
constexpr qint64 kMaxGroupSize = 0x7fffffff;

struct GroupEntry {
    QByteArray storedName; // the 12 bytes of the record, trailing NULs kept
    qint32 size = 0;
    qint64 offset = 0; // where the member's data start in the file

    // The stored name as text, 12 characters with its NULs.
    QString storedText() const;
    // The name with every NUL removed (blanks and case kept).
    QString name() const;
    // The name as the game reads it: up to its first NUL.
    QString gameName() const;
};

struct GroupDirectory {
    QByteArray signature; // never checked: any text reads
    QList<GroupEntry> entries;
};

// Reads the header and the directory records only, never member data. False,
// with a reason for the caller's message, when the count is outside 0..32767,
// a record is missing, a size is negative, a member runs past the end of the
// file or the group would exceed 2^31 - 1 bytes. The file is closed on return.
bool readGroupDirectory(const QString& path, GroupDirectory* directory, QString* error = nullptr);

// The name field: NUL-padded to 12 bytes, longer names cut to 12.
QByteArray fitName(const QString& name);
// The signature field: space-padded or cut to 12 bytes.
QByteArray fitSignature(const QString& text);

} // namespace formats::group
