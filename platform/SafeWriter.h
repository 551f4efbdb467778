#pragma once

#include <QByteArray>
#include <QString>

namespace platform::files {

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

    QString m_target;
    QString m_temp;
    int m_fd = -1;
    bool m_sync = false;
    bool m_direct = false; // writing the new name itself
    QString m_error;
    QByteArray m_buffer; // small writes are gathered into larger ones
};

} // namespace platform::files
