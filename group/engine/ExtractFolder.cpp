#include "ExtractFolder.h"

#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ExtractFolder {
namespace {

// Regular files and links that do not lead to a folder; broken links included.
QFileInfoList filesOf(const QString& folder)
{
    // QDir would take an empty string for the current directory.
    if (folder.isEmpty()) return {};
    QFileInfoList files;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() ? entry.isDir() : !entry.isFile()) continue;
        files.append(entry);
    }
    return files;
}

} // namespace

int countFiles(const QString& folder)
{
    const QFileInfoList files = filesOf(folder);
    return int(std::count_if(files.cbegin(), files.cend(),
                             [](const QFileInfo& file) { return !file.fileName().startsWith('.'); }));
}

bool deleteAllFiles(const QString& folder, const QString& keepPath)
{
    if (!QFileInfo(folder).isDir()) return false;
    // Canonical paths match however the file was spelled; a keepPath that does not exist gives an
    // empty one, which disables the test.
    const QString keep = keepPath.isEmpty()
                             ? QString()
                             : QFileInfo(platform::files::resolvePath(keepPath)).canonicalFilePath();
    QFileInfoList doomed;
    for (const QFileInfo& file : filesOf(folder)) {
        if (file.fileName().startsWith('.')) continue;
        if (!file.isSymLink()) {
            if (!keep.isEmpty() && file.canonicalFilePath() == keep) continue;
            if (platform::files::isReadOnly(file.absoluteFilePath())) return false;
        }
        doomed.append(file);
    }
    // A failure here stops midway, and files already removed stay removed.
    for (const QFileInfo& file : doomed)
        if (!QFile::remove(file.absoluteFilePath())) return false;
    return true;
}

QString deleteFailureLine(const QString& folder)
{
    return QStringLiteral("There was a problem deleting the files in ") + folder + QLatin1Char('.');
}

QString deleteFailureMessage(const QString& folder)
{
    return deleteFailureLine(folder) + QStringLiteral("\r\nFile extraction aborted.");
}

} // namespace ExtractFolder
