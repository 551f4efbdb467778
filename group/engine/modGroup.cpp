#include "modGroup.h"

#include "Dialogs.h"
#include "Files.h"
#include "PathParts.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace modGroup {
namespace {

// Writing copies members in pieces of this size, whatever the extraction preference.
constexpr qint64 kWritePiece = 2048;

QByteArray littleEndian32(qint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

struct BuildRow {
    QString source;
    QString name;
    qint32 size = 0;
};

// Checks the table before anything is written: every number readable, the
// count equal to the rows, the group within the format's limits.
bool parseBuildTable(const GroupBuildTable& table, QString* target, QString* signature, QList<BuildRow>* rows)
{
    if (table.isEmpty() || table[0].size() < 3) return false;
    const qint64 n = table.size() - 1;
    bool ok = false;
    const qint64 count = table[0][2].trimmed().toLongLong(&ok);
    if (!ok || count != n || n > kMaxEntries) return false;
    *target = table[0][0];
    *signature = table[0][1];

    qint64 total = qint64(kRecordSize) * (n + 1);
    for (qint64 r = 1; r <= n; ++r) {
        const QStringList& row = table[r];
        if (row.size() < 3) return false;
        const qint64 size = row[2].trimmed().toLongLong(&ok);
        if (!ok || size < 0) return false;
        total += size;
        if (total > kMaxGroupSize) return false;
        rows->append({row[0], row[1], qint32(size)});
    }
    return true;
}

// The source files of a group, opened by their paths as given; a folder is
// listed only when a name is not found there as given, and then once.
class Sources
{
public:
    // A descriptor of the regular file, or -1.
    int open(const QString& path)
    {
        // O_NONBLOCK: a FIFO put in a file's place must not stop the save.
        constexpr int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
        int fd = ::open(QFile::encodeName(path).constData(), flags);
        if (fd < 0 && errno == ENOENT) {
            const QString folder = platform::files::parts::folderOf(path);
            auto it = m_folders.find(folder);
            if (it == m_folders.end())
                it = m_folders.emplace(folder, std::make_unique<platform::files::FolderIndex>(folder)).first;
            const QString found = it->second->find(platform::files::parts::nameOf(path));
            if (!found.isEmpty() && it->second->fd() >= 0)
                fd = ::openat(it->second->fd(), QFile::encodeName(found).constData(), flags);
        }
        struct stat st {
        };
        if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(fd);
            fd = -1;
        }
        return fd;
    }

private:
    std::map<QString, std::unique_ptr<platform::files::FolderIndex>> m_folders;
};

// Copies exactly size bytes from the start of the source; a source that has
// become shorter than its recorded size is a failure, never padded.
bool copyMember(Sources& sources, const QString& path, qint32 size, platform::files::SafeWriter& out)
{
    const int fd = sources.open(path);
    if (fd < 0) return false;
    const bool copied = out.copyFrom(fd, 0, size, kWritePiece, true);
    ::close(fd);
    return copied;
}

} // namespace

QString readerFailureMessage()
{
    return QStringLiteral("There was a problem getting the group information.\r\nOpening of group aborted.");
}

QString writerFailureMessage()
{
    return QStringLiteral("There was a problem grouping the files.\r\nFile group aborted.");
}

QString extractFailureMessage()
{
    return QStringLiteral("There was a problem extracting the file(s).\r\nFile extraction aborted.");
}

bool GetGroupInfo(GroupDirectoryTable& table)
{
    const QString path = table.isEmpty() || table[0].isEmpty() ? QString() : table[0][0];
    GroupDirectory directory;
    if (!readGroupDirectory(path, &directory)) {
        platform::MsgBox(readerFailureMessage(), platform::vbOKOnly | platform::vbExclamation, "Morvane");
        return true;
    }
    GroupDirectoryTable result;
    result.reserve(directory.entries.size() + 1);
    for (const GroupEntry& entry : directory.entries)
        result.append({entry.storedText(), QString::number(entry.size)});
    result.append({QString(), QString()});
    table = std::move(result);
    return false;
}

bool CreateGroupFile(const GroupBuildTable& table)
{
    auto fail = [] {
        platform::MsgBox(writerFailureMessage(), platform::vbOKOnly | platform::vbExclamation, "Morvane");
        return true;
    };
    QString target, signature;
    QList<BuildRow> rows;
    if (!parseBuildTable(table, &target, &signature, &rows)) return fail();

    QByteArray directory = fitSignature(signature) + littleEndian32(qint32(rows.size()));
    directory.reserve(qint64(kRecordSize) * (rows.size() + 1));
    for (const BuildRow& row : rows)
        directory += fitName(row.name) + littleEndian32(row.size);

    // Replacing a group flushes the new one to disk before the rename, so a
    // crash cannot leave an empty file where the old group was.
    const QString resolved = platform::files::resolvePath(target);
    // A read-only group is the user's to keep: it is not saved over.
    if (platform::files::isReadOnly(resolved)) return fail();
    platform::files::SafeWriter out;
    // A group always goes through a temporary: its name holds the old group or the whole new one.
    if (!out.open(resolved, QFileInfo::exists(resolved), true)) return fail();
    if (!out.write(directory.constData(), directory.size())) return fail();
    Sources sources;
    for (const BuildRow& row : rows)
        if (!copyMember(sources, row.source, row.size, out)) return fail();
    if (!out.commit()) return fail();

    platform::MsgBox("Group file successfully created.", platform::vbOKOnly | platform::vbInformation,
                     "Morvane");
    return false;
}

bool FileExists(const QString& path)
{
    return platform::files::FileExists(path);
}

} // namespace modGroup
