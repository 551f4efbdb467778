#pragma once

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>

namespace platform::files {

class FolderIndex;

// How a write treats a symbolic link standing at its target.
enum class LinkRule {
    // Fixed names the program writes (DUKE3D.CFG, COMMIT.DAT, a swapped CON):
    // the user made the link, so it stays and the file it names is replaced.
    Follow,
    // Names from outside input (group members, TC script entries): the link
    // itself is replaced by the new file, never written through.
    Replace,
};

// Writes a file so that an existing target is either the old file or the
// complete new one: the new content goes to a temporary beside it, renamed
// over it on commit, and takes over the old file's permissions. A new name is
// written directly. Without commit nothing is left behind.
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
    bool open(const QString& targetPath, bool syncToDisk = false, bool alwaysTemporary = false,
              LinkRule links = LinkRule::Replace);
    // The same for a name inside a folder opened once, for callers that write
    // many files into it; links are replaced, never written through. existing
    // is what an fstatat (links not followed) of the name found, or null when
    // the folder's listing has no such entry: the name is then written
    // directly, and when it has turned up meanwhile the call fails with
    // *appeared set (without appeared the new entry is replaced as open does).
    // The folder must outlive the writer.
    bool openIn(const FolderIndex& folder, const QString& name, const struct stat* existing,
                bool* appeared = nullptr);
    bool write(const char* data, qint64 length);
    // Appends length bytes of the open file sourceFd from offset, copied in
    // the kernel where the system allows it, else through one buffer of piece
    // bytes. The kernel copies piece bytes a call, or all at once when
    // wholeInKernel. False, with the error, when the source ends early or a
    // write fails.
    bool copyFrom(int sourceFd, qint64 offset, qint64 length, qint64 piece, bool wholeInKernel = false);
    bool commit();
    void cancel();
    QString errorString() const { return m_error; }

private:
    bool flush();
    bool openTemporary(const QByteArray& prefix, const struct stat* existing, const FolderIndex* folder);

    QString m_target;      // for messages
    QByteArray m_name;     // the target, relative to m_at
    QByteArray m_tempName; // what was created, relative to m_at
    int m_at = AT_FDCWD;   // or the folder of openIn
    int m_fd = -1;
    bool m_sync = false;
    bool m_direct = false; // writing the new name itself
    QString m_error;
    QByteArray m_buffer; // small writes are gathered into larger ones
};

} // namespace platform::files
