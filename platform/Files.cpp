#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

QString folderOf(const QString& path)
{
    const int cut = path.lastIndexOf('/');
    if (cut < 0) return QStringLiteral(".");
    if (cut == 0) return QStringLiteral("/");
    return path.left(cut);
}

QString nameOf(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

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
    if (name.isEmpty() || name.contains('/')) return QString();
    QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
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

bool replaceFile(const QString& targetPath, const QByteArray& content, QString* error)
{
    const QString target = resolvePath(targetPath);
    if (QFileInfo(target).isDir()) {
        setError(error, target + " is a folder.");
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit()) {
        setError(error, out.errorString());
        out.cancelWriting();
        return false;
    }
    return true;
}

bool replaceFileAs(const QString& folder, const QString& name, const QByteArray& content, QString* error)
{
    const QString target = joinPath(folder, name);
    if (QFileInfo(target).isDir()) {
        setError(error, target + " is a folder.");
        return false;
    }
    // QSaveFile renames its temporary over the exact name given here.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit()) {
        setError(error, out.errorString());
        out.cancelWriting();
        return false;
    }
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& e : entries)
        if (e != name && e.compare(name, Qt::CaseInsensitive) == 0) QFile::remove(joinPath(folder, e));
    return true;
}

bool copyFile(const QString& sourcePath, const QString& targetPath, QString* error,
              const std::function<void(qint64)>& afterPiece)
{
    const QString source = resolvePath(sourcePath);
    const QString target = resolvePath(targetPath);
    QFile in(source);
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) {
        setError(error, source + " not found.");
        return false;
    }
    if (QFileInfo(target).isDir()) {
        setError(error, target + " is a folder.");
        return false;
    }
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath()) return true;
    const qint64 expected = in.size();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        setError(error, out.errorString());
        return false;
    }
    constexpr qint64 pieceSize = 1 << 20;
    QByteArray buffer(pieceSize, Qt::Uninitialized);
    qint64 copied = 0;
    while (copied < expected) {
        const qint64 got = in.read(buffer.data(), qMin(pieceSize, expected - copied));
        if (got <= 0 || out.write(buffer.constData(), got) != got) break;
        copied += got;
        if (afterPiece) afterPiece(copied);
    }
    if (copied != expected || !out.commit()) {
        setError(error, QString("There was a problem copying %1 to %2.").arg(source, target));
        out.cancelWriting();
        return false;
    }
    return true;
}

bool renameFile(const QString& fromPath, const QString& toPath, QString* error)
{
    const QString from = resolvePath(fromPath);
    const QString existing = findEntry(folderOf(toPath), nameOf(toPath));
    if (!existing.isEmpty()) {
        setError(error, existing + " already exists.");
        return false;
    }
    // link + unlink never replaces an entry that appears in between.
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(toPath);
    if (::link(f.constData(), t.constData()) == 0) {
        if (::unlink(f.constData()) == 0) return true;
        ::unlink(t.constData());
    } else if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK) {
        setError(error, QString("%1 could not be renamed to %2.").arg(from, toPath));
        return false;
    }
    if (!QFileInfo::exists(toPath) && QFile::rename(from, toPath)) return true;
    setError(error, QString("%1 could not be renamed to %2.").arg(from, toPath));
    return false;
}

bool removeFile(const QString& path)
{
    const QString target = resolvePath(path);
    const QFileInfo info(target);
    if (!info.isFile() && !info.isSymLink()) return false;
    return QFile::remove(target);
}

bool readFile(const QString& path, QByteArray* content)
{
    QFile f(resolvePath(path));
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    *content = f.readAll();
    return f.error() == QFile::NoError;
}

} // namespace platform::files
