/*
 * Reads, writes, copies, renames and deletes files by names that may differ in letter case from
 * those on disk. Most calls first turn a path into the real one through resolvePath and findEntry,
 * which lists the folder again at each call; renameExact takes its paths as they are. replaceFile
 * and copyFile write through SafeWriter and reach commit() only after all the bytes were written.
 * The bare-name and DOS checks look at the text of a name alone and do not touch the disk.
 */
#include "Files.h"

#include "PathParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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
    if (name.isEmpty() || name.contains('/')) return QString();
    QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    // Hidden and System bring in dot files and, on Unix, broken links, so such entries count as
    // taken names too.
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
    // The folders above the last component must already be spelled as on disk. A path ending in a
    // slash has no last component to match and comes back as given.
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

// Besides letters and digits, the characters DOS takes in a file name.
constexpr QLatin1String kDosPunctuation("!#$%&'()-@^_`{}~");

bool isDosDevice(const QString& base)
{
    static const QStringList devices = [] {
        QStringList d{"CON", "PRN", "AUX", "NUL", "CLOCK$"};
        for (int n = 1; n <= 9; ++n)
            d << QString("COM%1").arg(n) << QString("LPT%1").arg(n);
        return d;
    }();
    return devices.contains(base, Qt::CaseInsensitive);
}

// Why DOS cannot open a file by this name; "" when it can.
QString dosNameProblem(const QString& name)
{
    if (name.isEmpty()) return QStringLiteral("the name is empty");
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u == ' ') return QStringLiteral("its name holds a blank");
        if (u < 0x20 || u == 0x7f)
            return "its name holds the control character 0x" +
                   QString::number(u, 16).toUpper().rightJustified(2, '0');
        // isLetterOrNumber() accepts letters of other scripts as well, so the limit of 0x80 keeps
        // it to ASCII.
        const bool legal = (u < 0x80 && c.isLetterOrNumber()) || u == '.' || kDosPunctuation.contains(c);
        if (!legal) return QString("its name holds \"%1\"").arg(c);
    }
    // With a second dot ruled out, the name splits at the only one: LEVEL0010.MAP has a base of 9
    // characters and is refused. README passes with an empty extension, while README. is refused,
    // which is why the position of the dot is tested again below.
    const qsizetype dot = name.indexOf('.');
    if (dot >= 0 && name.indexOf('.', dot + 1) >= 0)
        return QStringLiteral("its name holds more than one dot");
    const QString base = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    if (base.isEmpty()) return QStringLiteral("nothing stands before the dot");
    if (base.size() > 8) return QStringLiteral("its name is longer than 8 characters before the dot");
    if (dot >= 0 && extension.isEmpty()) return QStringLiteral("nothing follows the dot");
    if (extension.size() > 3) return QStringLiteral("its extension is longer than 3 characters");
    // The device test looks at the base alone, so NUL.GRP is refused just as NUL is.
    if (isDosDevice(base)) return base.toUpper() + " is a DOS device";
    return QString();
}

} // namespace

QString dosNameRefusal(const QString& path)
{
    const QString problem = dosNameProblem(nameOf(path));
    if (problem.isEmpty()) return QString();
    return path + " cannot be opened by DOS: " + problem +
           ". DOS needs a name of at most 8 characters, a dot and at most 3 more, made of letters, digits "
           "and ! # $ % & ' ( ) - @ ^ _ ` { } ~, and not a device name (CON, PRN, AUX, NUL, COM1 to COM9, "
           "LPT1 to LPT9, CLOCK$), with or without an extension.";
}

namespace {

bool writeWhole(const QString& target, const QByteArray& content, QString* error, LinkRule links)
{
    SafeWriter out;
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
    // Source and target are the same file, so there is nothing to copy. A missing target has an
    // empty canonical path and never matches. Under LinkRule::Replace, a target that is a link to
    // the source goes on to the write.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath() &&
        (links == LinkRule::Follow || !QFileInfo(target).isSymLink()))
        return true;
    // The size is fixed before the first read. A source that shrinks midway gives a short count
    // and fails without commit(); bytes added later are not copied.
    const qint64 expected = in.size();
    SafeWriter out;
    if (!out.open(target, false, true, links)) {
        setError(error, out.errorString());
        return false;
    }
    constexpr qint64 pieceSize = 1 << 20;
    QByteArray buffer(pieceSize, Qt::Uninitialized);
    qint64 copied = 0;
    while (copied < expected) {
        // A source of 2.5 MiB goes over in pieces of 1048576, 1048576 and 524288 bytes; an empty
        // one skips the loop and still commits.
        const qint64 got = in.read(buffer.data(), qMin(pieceSize, expected - copied));
        if (got <= 0 || !out.write(buffer.constData(), got)) break;
        copied += got;
        if (afterPiece) afterPiece(copied);
    }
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
    // The listing catches a name that differs only in letter case, which O_EXCL would let through
    // on a case-sensitive file system.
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
    // QFile buffers its writes, so flush() is needed to learn of a failed write before success is
    // reported.
    if (copied != expected || !out.flush()) {
        out.close();
        out.remove();
        setError(error, QString("There was a problem copying %1 to %2.").arg(source, targetPath));
        return false;
    }
    return true;
}

bool renameFile(const QString& fromPath, const QString& toPath, QString* error)
{
    const QString from = resolvePath(fromPath);
    // A change of letter case alone fails here too, since renaming a.txt to A.TXT finds a.txt
    // itself; renameExact does not make this check.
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
    // link() fails with EEXIST when the target is there, and the error below is reported. If the
    // old name cannot be unlinked, the new one is taken away again so that the file does not keep
    // two names.
    if (::link(f.constData(), t.constData()) == 0) {
        if (::unlink(f.constData()) == 0) return true;
        ::unlink(t.constData());
    } else if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK) {
        setError(error, QString("%1 could not be renamed to %2.").arg(from, toPath));
        return false;
    }
    // Reached when hard links cannot be used between these paths, or when the old name could not
    // be unlinked. QFile::rename() refuses an existing target and can fall back to copying across
    // file systems.
    if (!QFileInfo::exists(toPath) && QFile::rename(from, toPath)) return true;
    setError(error, QString("%1 could not be renamed to %2.").arg(from, toPath));
    return false;
}

bool removeFile(const QString& path)
{
    const QString target = resolvePath(path);
    const QFileInfo info(target);
    // isFile() is false for a link that leads nowhere, so isSymLink() is needed to let it be
    // deleted. For a link, remove() takes away the link and not what it points to.
    if (!info.isFile() && !info.isSymLink()) return false;
    return QFile::remove(target);
}

bool readFile(const QString& path, QByteArray* content)
{
    QFile f(resolvePath(path));
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    *content = f.readAll();
    // readAll() returns what it got even after an error, so error() decides. By then content has
    // been overwritten; when the open fails it is left unchanged.
    return f.error() == QFile::NoError;
}

} // namespace platform::files
