/*
 * Looks files up ignoring letter case, then reads, replaces, copies, renames or deletes them.
 * Paths generally pass through resolvePath, which lists the parent folder by way of findEntry and
 * falls back to the spelling it was given. replaceFile and copyFile write through a SafeWriter and
 * commit as the last step, while copyToNewFile writes straight into a file it has just created. No
 * state is kept between calls, so each look-up lists the folder again.
 */
#include "Files.h"

#include "PathParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace platform::files {
namespace {

bool isSeparator(QChar c)
{
    return c == '/' || c == '\\';
}

void setError(QString* error, const QString& text)
{
    if (error) *error = text;
}

using parts::folderOf;
using parts::nameOf;

} // namespace

QString PathSeparator(const QString& folder)
{
    if (!folder.isEmpty() && isSeparator(folder.back())) return QString();
    return QStringLiteral("/");
}

QString joinPath(const QString& folder, const QString& name)
{
    return folder + PathSeparator(folder) + name;
}

QString findEntry(const QString& folder, const QString& name)
{
    // A name with a slash can't be one entry of a folder, so it fails before the listing is made.
    if (name.isEmpty() || name.contains('/')) return QString();
    // An empty folder stands for the root, in step with joinPath, which turns "" and "x" into
    // "/x".
    QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    // Hidden and System widen the listing to dot files and links whose target is gone. Without
    // them copyToNewFile and renameFile would take such a name as free.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return joinPath(folder, e);
    return QString();
}

QString resolve(const QString& folder, const QString& name)
{
    const QString found = findEntry(folder, name);
    return found.isEmpty() ? joinPath(folder, name) : found;
}

// Only the last component is matched: "/g/Data/map.dat" finds "/g/Data/MAP.DAT", but
// "/g/data/map.dat" does not reach the folder "Data". A path ending in "/" has no last component
// and comes back unchanged.
QString resolvePath(const QString& path)
{
    if (path.isEmpty() || path.endsWith('/')) return path;
    const QString found = findEntry(folderOf(path), nameOf(path));
    return found.isEmpty() ? path : found;
}

bool FileExists(const QString& path)
{
    if (path.isEmpty()) return false;
    const QFileInfo info(resolvePath(path));
    return info.exists() && info.isFile();
}

bool isReadOnly(const QString& path)
{
    // A path that exists as given needs no listing of its folder.
    QFileInfo info(path);
    if (!info.exists()) info = QFileInfo(resolvePath(path));
    return info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner));
}

bool isBareName(const QString& name)
{
    if (name.isEmpty() || name == "." || name == "..") return false;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
        if (isSeparator(c) || c == ':' || c == '*' || c == '?') return false;
    }
    return true;
}

QString refusedNameMessage(const QString& name)
{
    return QString("The name \"%1\" is not a plain file name and was refused.").arg(name);
}

namespace {

bool writeWhole(const QString& target, const QByteArray& content, QString* error, LinkRule links)
{
    SafeWriter out;
    // The chain stops at the first step that fails, so commit is reached only after the whole
    // content was written. The target is used as given; the caller resolves it.
    if (!out.open(target, false, true, links) || !out.write(content.constData(), content.size()) ||
        !out.commit()) {
        setError(error, out.errorString());
        return false;
    }
    return true;
}

} // namespace

bool replaceFile(const QString& targetPath, const QByteArray& content, QString* error, LinkRule links)
{
    return writeWhole(resolvePath(targetPath), content, error, links);
}

bool copyFile(const QString& sourcePath, const QString& targetPath, QString* error,
              const std::function<void(qint64)>& afterPiece, LinkRule links)
{
    const QString source = resolvePath(sourcePath);
    const QString target = resolvePath(targetPath);
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) {
        setError(error, source + " not found.");
        return false;
    }
    // Copying a file onto itself counts as done and writes nothing. A missing target has an empty
    // canonical path and so never equals the source. Under LinkRule::Replace a target that is a
    // link to the source is still copied, which puts a real file in the link's place.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath() &&
        (links == LinkRule::Follow || !QFileInfo(target).isSymLink()))
        return true;
    // The size is taken once and bounds the loop. A source that grows meanwhile is copied up to
    // its old size; one that shrinks leaves copied short of expected and fails the copy.
    const qint64 expected = in.size();
    SafeWriter out;
    if (!out.open(target, false, true, links)) {
        setError(error, out.errorString());
        return false;
    }
    // Pieces of 1 MiB: a source of 2621440 bytes takes three rounds, and afterPiece gets 1048576,
    // 2097152 and 2621440.
    constexpr qint64 pieceSize = 1 << 20;
    QByteArray buffer(pieceSize, Qt::Uninitialized);
    qint64 copied = 0;
    while (copied < expected) {
        const qint64 got = in.read(buffer.data(), qMin(pieceSize, expected - copied));
        if (got <= 0 || !out.write(buffer.constData(), got)) break;
        copied += got;
        if (afterPiece) afterPiece(copied);
    }
    // A break out of the loop leaves copied below expected, and the test order then skips commit,
    // so an incomplete copy never takes the target's place.
    if (copied != expected || !out.commit()) {
        setError(error, QString("There was a problem copying %1 to %2.").arg(source, target));
        return false;
    }
    return true;
}

bool copyToNewFile(const QString& sourcePath, const QString& targetPath, QString* error,
                   const std::function<void(qint64)>& afterPiece)
{
    const QString source = resolvePath(sourcePath);
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) {
        setError(error, source + " not found.");
        return false;
    }
    // NewOnly opens with O_EXCL: an existing entry, a link included, is never opened.
    QFile out(targetPath);
    // findEntry also catches a name that differs only in letter case, which the exclusive open
    // would let through on a case-sensitive file system.
    if (!findEntry(folderOf(targetPath), nameOf(targetPath)).isEmpty() || !out.open(QIODevice::NewOnly)) {
        setError(error, targetPath + " already exists.");
        return false;
    }
    constexpr qint64 pieceSize = 1 << 20;
    QByteArray buffer(pieceSize, Qt::Uninitialized);
    const qint64 expected = in.size();
    qint64 copied = 0;
    while (copied < expected) {
        const qint64 got = in.read(buffer.data(), qMin(pieceSize, expected - copied));
        if (got <= 0 || out.write(buffer.constData(), got) != got) break;
        copied += got;
        if (afterPiece) afterPiece(copied);
    }
    // Writes are buffered, so a full disk may show only at the flush. The data went directly to
    // the target, hence the partial file has to be removed here.
    if (copied != expected || !out.flush()) {
        out.close();
        out.remove();
        setError(error, QString("There was a problem copying %1 to %2.").arg(source, targetPath));
        return false;
    }
    return true;
}

// Because the target is looked up ignoring case, renaming "map.dat" to "MAP.DAT" finds the file
// itself and is refused; such a change goes through renameExact.
bool renameFile(const QString& fromPath, const QString& toPath, QString* error)
{
    const QString from = resolvePath(fromPath);
    const QString existing = findEntry(folderOf(toPath), nameOf(toPath));
    if (!existing.isEmpty()) {
        setError(error, existing + " already exists.");
        return false;
    }
    return renameExact(from, toPath, error);
}

bool renameExact(const QString& from, const QString& toPath, QString* error)
{
    // link + unlink never replaces an entry that appears in between.
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(toPath);
    // link gives the file a second name and fails when that name is taken. If the old name can't
    // be unlinked afterwards, the new one is taken away again and the plain rename below is tried.
    if (::link(f.constData(), t.constData()) == 0) {
        if (::unlink(f.constData()) == 0) return true;
        ::unlink(t.constData());
    } else if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK) {
        setError(error, QString("%1 could not be renamed to %2.").arg(from, toPath));
        return false;
    }
    // Reached when hard links are not possible here, for instance between two file systems
    // (EXDEV). QFile::rename refuses an existing target too, and can fall back to copying and
    // deleting. Errors such as EEXIST have already returned above.
    if (!QFileInfo::exists(toPath) && QFile::rename(from, toPath)) return true;
    setError(error, QString("%1 could not be renamed to %2.").arg(from, toPath));
    return false;
}

bool removeFile(const QString& path)
{
    const QString target = resolvePath(path);
    const QFileInfo info(target);
    // The link test lets a link with a missing target be deleted as well. QFile::remove takes away
    // the link itself, not the file it points to.
    if (!info.isFile() && !info.isSymLink()) return false;
    return QFile::remove(target);
}

bool readFile(const QString& path, QByteArray* content)
{
    QFile f(resolvePath(path));
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    *content = f.readAll();
    // readAll has no failure result of its own, so the error state is checked afterwards. On
    // false, content may already hold part of the file.
    return f.error() == QFile::NoError;
}

} // namespace platform::files
