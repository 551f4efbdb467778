/*
 * Reads volumes, folders and file names from the system for the folder panes, and makes new
 * folders. The listings of folders and files first pass isListableFolder and come back empty when
 * it refuses, which callers see as current at -1 or no names. Names share one sort order.
 */
#include "FolderListing.h"

#include "Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace FolderListing {
namespace {

// Names that differ only in case fall back to a case-sensitive comparison, so "A" comes before "a"
// and the order is stable between listings.
void sortIgnoringCase(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

bool lies(const QString& path, const QString& root)
{
    if (root == QLatin1String("/")) return path.startsWith('/');
    // The added slash keeps /mnt/data2 from lying on /mnt/data. "/" is handled above, since it
    // would become "//" here.
    return path == root || path.startsWith(root + '/');
}

std::function<QStringList()>& driveSource()
{
    static std::function<QStringList()> source;
    return source;
}

} // namespace

void setDriveSource(const std::function<QStringList()>& source)
{
    driveSource() = source;
}

QStringList drives()
{
    if (driveSource()) return driveSource()();
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (!volume.isValid() || !volume.isReady() || root == QLatin1String("/")) continue;
        if (!QFileInfo(root).isDir() || roots.contains(root)) continue;
        roots.append(root);
    }
    sortIgnoringCase(roots);
    // The loop skips "/", so it is added once, after sorting, and stays first.
    roots.prepend(QStringLiteral("/"));
    return roots;
}

QString driveOf(const QString& path, const QStringList& drives)
{
    const QString clean = QDir::cleanPath(path);
    QString best = QStringLiteral("/");
    // The longest match wins: with /mnt and /mnt/usb listed, /mnt/usb/a gives /mnt/usb.
    for (const QString& root : drives)
        if (lies(clean, root) && root.size() > best.size()) best = root;
    return best;
}

bool isListableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    // Reading a folder's names needs the read permission, entering it the execute permission.
    return !folder.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

FolderEntries folderEntries(const QString& folder)
{
    FolderEntries result;
    if (!isListableFolder(folder)) return result;
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());

    result.entries.append({QStringLiteral("/"), QStringLiteral("/"), 0});
    QString walked;
    const QStringList parts = clean.split('/', Qt::SkipEmptyParts);
    // The list's size before each append is the entry's depth. For /usr/lib the entries are "/" at
    // 0, /usr at 1 and /usr/lib at 2, so current is 2 and subfolders get depth 3.
    for (const QString& part : parts) {
        walked += '/' + part;
        result.entries.append({walked, part, int(result.entries.size())});
    }
    result.current = int(result.entries.size()) - 1;

    QStringList subfolders = QDir(clean).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    sortIgnoringCase(subfolders);
    const int depth = result.current + 1;
    for (const QString& name : subfolders)
        result.entries.append({platform::files::joinPath(clean, name), name, depth});
    return result;
}

QStringList fileNames(const QString& folder)
{
    if (!isListableFolder(folder)) return {};
    QStringList names = QDir(folder).entryList(QDir::Files);
    sortIgnoringCase(names);
    return names;
}

MakeFolder makeFolder(const QString& parent, const QString& name, QString* error)
{
    const QString path = platform::files::joinPath(parent, name);
    // mkdir itself reports an existing name, so no earlier check can go stale. Exists also covers
    // a plain file of that name.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) return MakeFolder::Created;
    // Saved at once, as later calls may overwrite errno.
    const int code = errno;
    if (code == EEXIST) return MakeFolder::Exists;
    if (error) *error = QString::fromLocal8Bit(std::strerror(code));
    return MakeFolder::Failed;
}

} // namespace FolderListing
