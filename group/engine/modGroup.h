#pragma once

#include "GroupDirectory.h"

#include <QList>
#include <QString>
#include <QStringList>

// Whole-group operations of the group control: reading a directory into a
// table, writing a new group, and the file test the extraction uses.
namespace modGroup {

// The group file format itself is shared with the launcher; the module works
// on its reader and fields by their plain names.
using formats::group::fitName;
using formats::group::fitSignature;
using formats::group::GroupDirectory;
using formats::group::GroupEntry;
using formats::group::kMaxEntries;
using formats::group::kMaxGroupSize;
using formats::group::kRecordSize;
using formats::group::readGroupDirectory;

// Groups always carry the game's signature; the game and its tools refuse any other.
inline const QString GroupSignature = QStringLiteral("KenSilverman");

// Row 0, column 0 names the group on input. On output row k holds entry k:
// its stored 12-character name (NULs kept) and its size in decimal; row
// FileCount is two empty texts.
using GroupDirectoryTable = QList<QStringList>;
// Row 0: target path, signature, count (must equal the number of rows that
// follow). Rows 1 to n: source path, entry name, recorded size.
using GroupBuildTable = QList<QStringList>;

// Fills the table from the group's directory and returns false; true after
// it has shown its failure message.
bool GetGroupInfo(GroupDirectoryTable& table);

// Writes the group the table describes and reports the outcome in a message
// box; false on success, true after a failure. The group is written beside
// its target and renamed into place when complete, so a failure leaves any
// old file of that name as it was.
bool CreateGroupFile(const GroupBuildTable& table);

// A regular file is found at the path (letter case ignored).
bool FileExists(const QString& path);

// Message texts, as the user sees them.
QString readerFailureMessage();
QString writerFailureMessage();
QString extractFailureMessage();

} // namespace modGroup
