/*
 * Writes a file through one descriptor and either puts it in place on commit or removes it on
 * cancel. open and openIn create the new name itself or, where that is not possible or not wanted,
 * a hidden temporary beside it; write and copyFrom then append to whichever was made. m_tempName
 * holds the created name in both cases and m_direct tells them apart, so commit knows whether to
 * rename and cancel knows what to unlink. Names are relative to m_at, which must stay valid until
 * one of the two has run.
 */
#include "SafeWriter.h"

#include "Files.h"
#include "FolderIndex.h"
#include "PathParts.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {
namespace {

using parts::folderOf;
using parts::nameOf;

// The file a chain of links ends at (the path itself when it is no link).
QString linkTarget(const QString& path)
{
    QString at = path;
    // The cap ends the walk when links form a loop.
    for (int hops = 0; hops < 40 && QFileInfo(at).isSymLink(); ++hops)
        at = QFileInfo(at).symLinkTarget();
    return at;
}

} // namespace

namespace {

bool writeAll(int fd, const char* data, qint64 length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, size_t(length));
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, since retrying it could loop forever.
        if (n <= 0) return false;
        data += n;
        length -= n;
    }
    return true;
}

constexpr qint64 kGatherSize = 64 * 1024;

} // namespace

SafeWriter::~SafeWriter()
{
    // Does nothing after a successful commit, which leaves neither a descriptor nor a created name
    // behind.
    cancel();
}

bool SafeWriter::open(const QString& targetPath, bool syncToDisk, bool alwaysTemporary, LinkRule links)
{
    // Has to run before m_at changes: cancel unlinks an unfinished earlier file relative to the
    // old m_at.
    cancel();
    m_target = links == LinkRule::Follow ? linkTarget(targetPath) : targetPath;
    m_name = QFile::encodeName(m_target);
    m_at = AT_FDCWD;
    m_sync = syncToDisk;
    if (QFileInfo(m_target).isDir()) {
        m_error = targetPath + " is a folder.";
        return false;
    }
    // A new name needs no temporary: nothing old can be lost, and cancel
    // removes what was begun. O_EXCL never opens an existing entry or a link.
    if (!alwaysTemporary) m_fd = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // When the direct attempt fails for whatever reason, not just an existing name, the temporary
    // is tried next and its error is the one reported.
    if (m_fd >= 0) {
        m_tempName = m_name;
        m_direct = true;
        m_buffer.reserve(kGatherSize);
        return true;
    }
    struct stat old {
    };
    const bool exists = ::lstat(m_name.constData(), &old) == 0;
    // The temporary sits in the target's folder so that the rename stays within one filesystem.
    // For /g/a.map it is named like /g/.a.map.0012ab34.tmp.
    if (openTemporary(QFile::encodeName(folderOf(m_target) + "/." + nameOf(m_target)),
                      exists ? &old : nullptr, nullptr)) {
        m_buffer.reserve(kGatherSize);
        return true;
    }
    m_error =
        QString("%1 could not be created: %2").arg(targetPath, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool SafeWriter::openIn(const FolderIndex& folder, const QString& name, const struct stat* existing,
                        bool* appeared)
{
    cancel();
    m_target = joinPath(folder.folder(), name);
    m_name = QFile::encodeName(name);
    m_at = folder.fd();
    m_sync = false;
    if (m_at < 0) {
        m_error = folder.folder() + " could not be opened.";
        m_at = AT_FDCWD;
        return false;
    }
    struct stat old {
    };
    if (!existing) {
        m_fd = ::openat(m_at, m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_tempName = m_name;
            m_direct = true;
            return true;
        }
        const int error = errno;
        if (error == EEXIST && appeared) *appeared = true;
        // With appeared given, an existing name ends the call here. Without it, only EEXIST goes
        // on, and the entry is looked up so that the temporary can take over its permissions.
        if (error != EEXIST || appeared) {
            m_error = QString("%1 could not be created: %2")
                          .arg(m_target, QString::fromLocal8Bit(std::strerror(error)));
            return false;
        }
        if (::fstatat(m_at, m_name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0) existing = &old;
    }
    if (existing && S_ISDIR(existing->st_mode)) {
        m_error = m_target + " is a folder.";
        return false;
    }
    if (openTemporary('.' + m_name, existing, &folder)) return true;
    m_error =
        QString("%1 could not be created: %2").arg(m_target, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// A temporary beside the target that takes over the old file's permissions,
// read-only included: created with them where the umask leaves them whole,
// else set afterwards. A read-only mode is always set again: filesystems
// that ignore the creation mode (vfat, ntfs) keep it only through fchmod.
bool SafeWriter::openTemporary(const QByteArray& prefix, const struct stat* existing,
                               const FolderIndex* folder)
{
    // Only a regular file passes on its mode; a link's own mode bits say nothing useful, so a
    // replaced link gets the default 0666 less the umask.
    const bool keepMode = existing && S_ISREG(existing->st_mode);
    const mode_t mode = keepMode ? existing->st_mode & 07777 : 0;
    const mode_t requested = keepMode ? mode & 0777 : 0666;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char tail[16];
        std::snprintf(tail, sizeof tail, ".%08x.tmp", QRandomGenerator::global()->generate());
        const QByteArray temp = prefix + tail;
        m_fd = ::openat(m_at, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, requested);
        if (m_fd >= 0) {
            m_tempName = temp;
            // The creation mode does not limit this descriptor, so even a 0444 file can be filled
            // after this. Without a folder there is no createdMode to ask, and the mode is set
            // each time.
            if (keepMode && (!(mode & S_IWUSR) || !folder || folder->createdMode(requested) != mode))
                ::fchmod(m_fd, mode);
            return true;
        }
        // Only a name collision is worth another random name; other errors stop at once and leave
        // errno for the caller's message.
        if (errno != EEXIST) break;
    }
    return false;
}

bool SafeWriter::write(const char* data, qint64 length)
{
    if (m_fd < 0) return false;
    if (m_buffer.size() + length <= kGatherSize) {
        m_buffer.append(data, length);
        return true;
    }
    // Gathered bytes go out first to keep the order. With 40 KiB held, a write of 30 KiB would
    // make 70, over the limit of 64, so the 40 are written and the 30 gathered.
    if (!flush()) return false;
    if (length < kGatherSize) {
        m_buffer.append(data, length);
        return true;
    }
    if (writeAll(m_fd, data, length)) return true;
    m_error =
        QString("%1 could not be written: %2").arg(m_target, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool SafeWriter::copyFrom(int sourceFd, qint64 offset, qint64 length, qint64 piece, bool wholeInKernel)
{
    // The copy goes straight to the descriptor, so bytes still gathered would otherwise land after
    // it.
    if (m_fd < 0 || !flush()) return false;
    if (piece <= 0) piece = qMax<qint64>(length, 1);
    bool inKernel = true;
    QByteArray buffer;
    while (length > 0) {
        const size_t want = size_t(qMin(inKernel && wholeInKernel ? length : piece, length));
        ssize_t n = -1;
        if (inKernel) {
            // The kernel advances the offset it is handed, so it gets a copy; offset itself moves
            // below, by n, the same way for both routes.
            off64_t from = offset;
            n = ::copy_file_range(sourceFd, &from, m_fd, nullptr, want, 0);
            // These errors mean the kernel copy is not available here, not that the data is bad.
            // The loop goes on with pread from the current offset, keeping what was already
            // copied.
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP ||
                          errno == EPERM || errno == EBADF)) {
                inKernel = false;
                continue;
            }
        } else {
            if (buffer.size() < qsizetype(want)) buffer.resize(qsizetype(want));
            n = ::pread(sourceFd, buffer.data(), want, offset);
            if (n > 0 && !writeAll(m_fd, buffer.constData(), n)) n = -1;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            m_error = n == 0 ? QString("%1: the source ended early.").arg(m_target)
                             : QString("%1 could not be written: %2")
                                   .arg(m_target, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        offset += n;
        length -= n;
    }
    return true;
}

bool SafeWriter::flush()
{
    if (m_buffer.isEmpty()) return true;
    const bool ok = writeAll(m_fd, m_buffer.constData(), m_buffer.size());
    // Saved before the buffer is touched, as later calls may change errno. The buffer is emptied
    // on failure too, so no bytes are sent twice.
    const int error = errno;
    m_buffer.resize(0);
    if (!ok)
        m_error = QString("%1 could not be written: %2")
                      .arg(m_target, QString::fromLocal8Bit(std::strerror(error)));
    return ok;
}

bool SafeWriter::commit()
{
    if (m_fd < 0) return false;
    if (!flush()) {
        cancel();
        return false;
    }
    const bool synced = !m_sync || ::fsync(m_fd) == 0;
    const bool closed = ::close(m_fd) == 0;
    // Cleared even when close fails, so that cancel does not close the same number again.
    m_fd = -1;
    if (!synced || !closed) {
        m_error = QString("%1 could not be written.").arg(m_target);
        cancel();
        return false;
    }
    // rename(2) replaces the target in one step, a link included.
    if (!m_direct && ::renameat(m_at, m_tempName.constData(), m_at, m_name.constData()) != 0) {
        m_error = QString("%1 could not be replaced: %2")
                      .arg(m_target, QString::fromLocal8Bit(std::strerror(errno)));
        cancel();
        return false;
    }
    // Forgetting the name is what protects the finished file: a later cancel, from the destructor
    // or a new open, would otherwise unlink it when it was written directly.
    m_tempName.clear();
    m_direct = false;
    return true;
}

void SafeWriter::cancel()
{
    m_buffer.clear();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // For a direct write this is the target name itself, which this writer created. m_error is
    // left alone, so commit can set it and then cancel.
    if (!m_tempName.isEmpty()) {
        ::unlinkat(m_at, m_tempName.constData(), 0);
        m_tempName.clear();
    }
    m_direct = false;
}

} // namespace platform::files
