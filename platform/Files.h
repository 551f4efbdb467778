#pragma once

#include <QByteArray>
#include <QString>

#include <QHash>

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

// Writes content to a temporary file beside the target and renames it over
// the target. On failure the old file stays as it was and no temporary is left.
bool replaceFile(const QString& targetPath, const QByteArray& content, QString* error = nullptr);
// The same, but the new file carries exactly the given name: other entries of
// the folder whose names match it ignoring case go once the new one is in place.
bool replaceFileAs(const QString& folder, const QString& name, const QByteArray& content,
                   QString* error = nullptr);

// Copies source over target the same way. The hook, if given, runs after
// each piece read (tests use it to change the source midway).
bool copyFile(const QString& sourcePath, const QString& targetPath, QString* error = nullptr,
              const std::function<void(qint64 copied)>& afterPiece = {});

// Renames a file; fails, changing nothing, when the target already exists.
bool renameFile(const QString& fromPath, const QString& toPath, QString* error = nullptr);

// Deletes the regular file of that name (letter case ignored, no pattern).
bool removeFile(const QString& path);

// Reads a whole file; false when it cannot be read.
bool readFile(const QString& path, QByteArray* content);

// The entries of one folder, listed once, for callers that look up many
// names in it (extracting thousands of members). Same matching as findEntry.
class FolderIndex
{
public:
    explicit FolderIndex(const QString& folder);
    // The path of the entry matched ignoring case, or folder/name as given.
    QString resolve(const QString& name) const;
    // Records an entry the caller has just made.
    void add(const QString& name);

private:
    QString m_folder;
    QHash<QString, QString> m_byFolded;
};

// Writes a file so that an existing target is either the old file or the
// complete new one: the new content goes to a temporary beside it, renamed
// over it on commit. A new name is written directly. Without commit nothing
// is left behind. A link at the target is replaced, never written through.
class SafeWriter
{
public:
    SafeWriter() = default;
    ~SafeWriter();
    SafeWriter(const SafeWriter&) = delete;
    SafeWriter& operator=(const SafeWriter&) = delete;

    // The target path is used as given (resolve it first to keep an existing
    // entry's name). syncToDisk flushes the data before the rename;
    // alwaysTemporary puts a new name through a temporary too, so the name
    // never holds a partial file, not even after a crash.
    bool open(const QString& targetPath, bool syncToDisk = false, bool alwaysTemporary = false);
    bool write(const char* data, qint64 length);
    bool commit();
    void cancel();
    QString errorString() const { return m_error; }

private:
    bool flush();

    QString m_target;
    QString m_temp;
    int m_fd = -1;
    bool m_sync = false;
    bool m_direct = false; // writing the new name itself
    QString m_error;
    QByteArray m_buffer; // small writes are gathered into larger ones
};

} // namespace platform::files
