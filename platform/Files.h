#pragma once

#include "FolderIndex.h"
#include "SafeWriter.h"

#include <QByteArray>
#include <QString>

#include <functional>

// File operations on the game's folders. Every look-up of a name inside a
// folder ignores letter case, since the game's files come from a platform
// that does; replacing a file never leaves it half-written.
namespace platform::files {

// "" when the folder already ends in a separator, else the separator
// (an empty folder gets one too).
QString PathSeparator(const QString& folder);
// folder + PathSeparator(folder) + name.
QString joinPath(const QString& folder, const QString& name);

// The entry of the folder whose name matches ignoring case (the first in
// name order when several do); empty when there is none.
QString findEntry(const QString& folder, const QString& name);
// The path of an existing entry matched ignoring case, or folder/name as
// given when there is none (a new file takes the given name).
QString resolve(const QString& folder, const QString& name);
// The same for a full path: its last component is matched in its folder.
QString resolvePath(const QString& path);

// A regular file (not a folder) is found at the path, letter case ignored.
bool FileExists(const QString& path);

// The file carries the read-only attribute: the owner's write bit, which
// holds even for a user who may write anything. The path as given, else
// its name matched ignoring case; false for a missing file.
bool isReadOnly(const QString& path);

// A name from outside the program may be used as a path only when it is a
// bare file name: no separator, drive, "." or "..", wildcard or control character.
bool isBareName(const QString& name);
// The message for a refused name.
QString refusedNameMessage(const QString& name);

// "" when DOS can open the last component of path by its name, as a switch
// or a file of the game folder: an 8.3 name of DOS-legal characters that is no
// DOS device (CON, NUL.GRP). Else the message naming the file, why DOS cannot
// open it and what DOS needs.
QString dosNameRefusal(const QString& path);

// Writes content to a temporary file beside the target and renames it over
// the target; an existing target keeps its name (resolved ignoring case) and
// its permissions, a read-only one included. On failure the old file stays as
// it was and no temporary is left. Fixed names that the program writes follow
// a link to the file it names; names from outside input pass LinkRule::Replace.
bool replaceFile(const QString& targetPath, const QByteArray& content, QString* error = nullptr,
                 LinkRule links = LinkRule::Follow);

// Copies source over target the same way. The hook, if given, runs after
// each piece read (tests use it to change the source midway).
bool copyFile(const QString& sourcePath, const QString& targetPath, QString* error = nullptr,
              const std::function<void(qint64 copied)>& afterPiece = {}, LinkRule links = LinkRule::Follow);

// Copies source to a name that must not exist yet (a link there counts):
// fails, changing nothing, when it does. A copy that fails midway removes
// what it wrote. The hook runs after each piece written.
bool copyToNewFile(const QString& sourcePath, const QString& targetPath, QString* error = nullptr,
                   const std::function<void(qint64 copied)>& afterPiece = {});

// Renames a file; fails, changing nothing, when the target already exists.
bool renameFile(const QString& fromPath, const QString& toPath, QString* error = nullptr);
// The same with both paths used exactly as given, for callers that looked the
// names up already (a target differing only in letter case is theirs to check).
bool renameExact(const QString& fromPath, const QString& toPath, QString* error = nullptr);

// Deletes the regular file of that name (letter case ignored, no pattern).
bool removeFile(const QString& path);

// Reads a whole file; false when it cannot be read.
bool readFile(const QString& path, QByteArray* content);

} // namespace platform::files
