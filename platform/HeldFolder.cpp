/*
 * Settles whether an entry is read-only or readable from the mode and owner the caller already
 * has, and turns to faccessat, relative to the held descriptor, only where those leave the answer
 * open.
 */
#include "HeldFolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform::files {

HeldFolder::HeldFolder(const QString& folder)
    : m_fd(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
      m_user(::getuid())
{}

HeldFolder::~HeldFolder()
{
    if (m_fd >= 0) ::close(m_fd);
}

bool HeldFolder::isReadOnly(const QString& name, const struct stat& st) const
{
    if (!(st.st_mode & S_IWUSR)) return true;
    // Asked once per object and then kept. A failing fstatvfs is kept as "not read-only", which
    // leaves the decision to the owner and access test.
    if (!m_readOnlyMount) {
        struct statvfs mount {
        };
        m_readOnlyMount = ::fstatvfs(m_fd, &mount) == 0 && (mount.f_flag & ST_RDONLY);
    }
    if (*m_readOnlyMount) return true;
    return st.st_uid != m_user && ::faccessat(m_fd, QFile::encodeName(name).constData(), W_OK, 0) != 0;
}

bool HeldFolder::isReadable(const QString& name, const struct stat& st) const
{
    // The owner's read bit answers for the owner; anyone else asks access.
    if (m_user == 0) return true;
    if (st.st_uid == m_user) return (st.st_mode & S_IRUSR) != 0;
    return ::faccessat(m_fd, QFile::encodeName(name).constData(), R_OK, 0) == 0;
}

} // namespace platform::files
