#include "Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

// QSaveFile writes a temporary beside the target and renames it over the
// exact name given, only once everything is written.
bool writeWhole(const QString& target, const QByteArray& content, QString* error)
{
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

} // namespace

bool replaceFile(const QString& targetPath, const QByteArray& content, QString* error)
{
    return writeWhole(resolvePath(targetPath), content, error);
}

bool replaceFileAs(const QString& folder, const QString& name, const QByteArray& content, QString* error)
{
    if (!writeWhole(joinPath(folder, name), content, error)) return false;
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

FolderIndex::FolderIndex(const QString& folder) : m_folder(folder)
{
    QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries) {
        const QString key = e.toCaseFolded();
        if (!m_byFolded.contains(key)) m_byFolded.insert(key, e);
    }
}

QString FolderIndex::resolve(const QString& name) const
{
    const auto it = m_byFolded.constFind(name.toCaseFolded());
    return joinPath(m_folder, it == m_byFolded.cend() ? name : it.value());
}

void FolderIndex::add(const QString& name)
{
    const QString key = name.toCaseFolded();
    if (!m_byFolded.contains(key)) m_byFolded.insert(key, name);
}

namespace {

bool writeAll(int fd, const char* data, qint64 length)
{
    while (length > 0) {
        const ssize_t n = ::write(fd, data, size_t(length));
        if (n < 0 && errno == EINTR) continue;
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
    cancel();
}

bool SafeWriter::open(const QString& targetPath, bool syncToDisk, bool alwaysTemporary)
{
    cancel();
    m_target = targetPath;
    m_sync = syncToDisk;
    if (QFileInfo(targetPath).isDir()) {
        m_error = targetPath + " is a folder.";
        return false;
    }
    // A new name needs no temporary: nothing old can be lost, and cancel
    // removes what was begun. O_EXCL never opens an existing entry or a link.
    if (!alwaysTemporary)
        m_fd =
            ::open(QFile::encodeName(targetPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd >= 0) {
        m_temp = targetPath;
        m_direct = true;
        m_buffer.reserve(kGatherSize);
        return true;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temp = QString("%1/.%2.%3.tmp")
                                 .arg(folderOf(targetPath), nameOf(targetPath))
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
        const QByteArray encoded = QFile::encodeName(temp);
        m_fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temp = temp;
            m_buffer.reserve(kGatherSize);
            return true;
        }
        if (errno != EEXIST) break;
    }
    m_error =
        QString("%1 could not be created: %2").arg(targetPath, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

bool SafeWriter::write(const char* data, qint64 length)
{
    if (m_fd < 0) return false;
    if (m_buffer.size() + length <= kGatherSize) {
        m_buffer.append(data, length);
        return true;
    }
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

bool SafeWriter::flush()
{
    if (m_buffer.isEmpty()) return true;
    const bool ok = writeAll(m_fd, m_buffer.constData(), m_buffer.size());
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
    m_fd = -1;
    if (!synced || !closed) {
        m_error = QString("%1 could not be written.").arg(m_target);
        cancel();
        return false;
    }
    // rename(2) replaces the target in one step, a link included.
    if (!m_direct &&
        ::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0) {
        m_error = QString("%1 could not be replaced: %2")
                      .arg(m_target, QString::fromLocal8Bit(std::strerror(errno)));
        cancel();
        return false;
    }
    m_temp.clear();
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
    if (!m_temp.isEmpty()) {
        ::unlink(QFile::encodeName(m_temp).constData());
        m_temp.clear();
    }
    m_direct = false;
}

} // namespace platform::files
