/*
 * Lists a folder once into a hash keyed by case-folded names, so that later look-ups need no
 * further listing. The constructor does the reading; if the folder cannot be opened or listed, the
 * hash stays empty and resolve() returns names as given. The hash does not follow later changes on
 * disk, so callers must record what they make through add().
 */
#include "FolderIndex.h"

#include "Files.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform::files {
namespace {

// The process's umask, read without changing it.
std::optional<mode_t> currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("Umask:")) continue;
        bool ok = false;
        // The value is octal, so 0022 is read with base 8 and gives 18.
        const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
        if (ok) return mode_t(mask & 0777);
    }
    return std::nullopt;
}

} // namespace

FolderIndex::FolderIndex(const QString& folder)
    : HeldFolder(folder.isEmpty() ? QStringLiteral("/") : folder), m_folder(folder)
{
    if (fd() < 0) return;
    // fdopendir() takes over its descriptor and closedir() closes it, so the listing gets one of
    // its own and the held one stays open.
    const int listing = ::openat(fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    // A default ACL, not the umask, decides the modes of new files.
    if (::fgetxattr(listing, "system.posix_acl_default", nullptr, 0) < 0 &&
        (errno == ENODATA || errno == ENOTSUP))
        m_umask = currentUmask();
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    // Of names that agree ignoring case, the first in name order wins.
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0)))
            continue;
        const QString name = QFile::decodeName(e->d_name);
        auto it = m_byFolded.find(name.toCaseFolded());
        if (it == m_byFolded.end())
            m_byFolded.insert(name.toCaseFolded(), name);
        else if (name.compare(*it) < 0)
            *it = name;
    }
    ::closedir(dir);
}

FolderIndex::~FolderIndex() = default;

QString FolderIndex::resolve(const QString& name) const
{
    const QString found = find(name);
    return joinPath(m_folder, found.isEmpty() ? name : found);
}

QString FolderIndex::find(const QString& name) const
{
    return m_byFolded.value(name.toCaseFolded());
}

void FolderIndex::add(const QString& name)
{
    const QString key = name.toCaseFolded();
    // A spelling already recorded is kept, so adding a name twice changes nothing.
    if (!m_byFolded.contains(key)) m_byFolded.insert(key, name);
}

std::optional<mode_t> FolderIndex::createdMode(mode_t requested) const
{
    // Without a known umask, or where a default ACL may apply, the mode cannot be told in advance.
    if (!m_umask) return std::nullopt;
    // A request of 0666 under a umask of 0022 gives 0644.
    return mode_t(requested & ~*m_umask & 0777);
}

} // namespace platform::files
