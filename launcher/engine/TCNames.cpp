#include "TCNames.h"

#include "Dialogs.h"
#include "Files.h"
#include "GameText.h"
#include "GroupDirectory.h"
#include "Settings.h"
#include "TCFields.h"

#include <QFile>

namespace comln::tc {
namespace {

const QString kUnavailable = QStringLiteral("\r\nTC Episodes and Levels are unavailable.");

void exclaim(const QString& text)
{
    platform::MsgBox(text, platform::vbOKOnly | platform::vbExclamation, "Morvane");
}

int fail(const QString& text)
{
    exclaim(text);
    return -1;
}

int readingProblem()
{
    return fail("There was a problem reading the file(s)." + kUnavailable);
}

int find(const QString& text, const QString& what, qsizetype from)
{
    return int(text.indexOf(what, from, Qt::CaseInsensitive));
}

using platform::gametext::lineEnd;

// The rest of the line from `from`, its leading blanks skipped.
QString restOfLine(const QString& text, int from)
{
    const int end = lineEnd(text, from);
    while (from < end && text[from] == u' ')
        ++from;
    return from < end ? text.mid(from, end - from) : QString();
}

bool isDigits(const QString& s)
{
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The CON member that defines level names, or nothing.
std::optional<QString> findLevelCon(const QString& groupPath, bool* readFailed)
{
    *readFailed = true;
    formats::group::GroupDirectory directory;
    if (!formats::group::readGroupDirectory(groupPath, &directory)) return std::nullopt;
    QFile group(platform::files::resolvePath(groupPath));
    if (!group.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const auto& entry : directory.entries) {
        if (!entry.gameName().endsWith(".CON", Qt::CaseInsensitive)) continue;
        if (!group.seek(entry.offset)) return std::nullopt;
        const QByteArray data = group.read(entry.size);
        if (data.size() != entry.size) return std::nullopt;
        const QString text = platform::gametext::fromBytes(data);
        if (find(text, "definelevelname ", 1) >= 0) {
            *readFailed = false;
            return text;
        }
    }
    *readFailed = false;
    return std::nullopt;
}

} // namespace

QString TCNameTable::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= kColumns) return QString();
    return m_rows[row][column];
}

void TCNameTable::reset(int rows)
{
    m_rows = QList<QStringList>(rows, QStringList(kColumns, QString()));
}

QStringList TCNameTable::episodes() const
{
    QStringList out;
    for (int r = 1; r < rows() && !cell(r, 0).isEmpty(); ++r)
        out << displayName(cell(r, 0));
    return out;
}

QStringList TCNameTable::levels(int episodeIndex) const
{
    QStringList out;
    for (int l = 1; l < kColumns && !cell(episodeIndex + 1, l).isEmpty(); ++l)
        out << displayName(cell(episodeIndex + 1, l));
    return out;
}

QStringList TCNameTable::skills() const
{
    QStringList out;
    for (int s = 1; s <= 4 && !cell(0, s).isEmpty(); ++s)
        out << displayName(cell(0, s));
    return out;
}

QString displayName(const QString& name)
{
    QString out = name.toLower();
    if (!out.isEmpty()) out[0] = out[0].toUpper();
    return out;
}

QStringList standardEpisodes(const QString& version)
{
    QStringList out{"LA Meltdown", "Lunar Apocalypse", "Shrapnel City"};
    if (version.toUpper() == "DUKE15") out << "The Birth";
    return out;
}

QStringList standardSkills()
{
    return {"Piece of cake", "Let's Rock", "Come get some", "Damn I'm good"};
}

int TCNameCache::pick(const QString& tcText)
{
    const bool cached = m_readOnce && !m_table.isEmpty() && m_table.cell(0, 0).toUpper() == tcText.toUpper();
    if (!cached && ReadTCNames(tcText) != 0) return -1;
    m_readOnce = true;
    return 0;
}

int TCNameCache::ReadTCNames(const QString& tcText)
{
    if (tcText.isEmpty() || tcText.toUpper() == "<ORIGINAL DUKE3D>") return readingProblem();
    const platform::settings::Entries values = platform::settings::GetAllSettings("DefinedTCs");
    if (values.isEmpty()) return 0;

    QString tag, groupPath;
    if (values.size() > 1) {
        for (const auto& [key, value] : values) {
            if (!key.startsWith(tcText, Qt::CaseInsensitive)) continue;
            tag = platform::settings::GetSetting("DefinedTCs", tcText + "VERSIONCOMP");
            if (platform::tcfields::isField(key, tcText, "GroupFile")) {
                groupPath = value;
                break;
            }
        }
    }
    // A failure caches nothing: the next pick reads again.
    m_table.clear();
    if (groupPath.isEmpty()) return fail("No GROUP file found for this TC." + kUnavailable);
    if (!platform::files::FileExists(groupPath)) return fail(groupPath + " not found." + kUnavailable);

    ++m_reads;
    bool readFailed = false;
    const std::optional<QString> con = findLevelCon(groupPath, &readFailed);
    if (readFailed) return readingProblem();
    if (!con)
        return fail("No file resembling a user.con found in this GROUP. The\r\n"
                    "user.con file can have any name, but must end with .CON\r\n"
                    "TC Episodes, Levels and Skills will be unavailable.");
    const QString& text = *con;

    TCNameTable table;
    const bool atomic = tag.contains("1.5", Qt::CaseInsensitive);
    if (atomic) {
        int count = 0;
        for (int at = find(text, "definevolumename ", 1); at >= 0;
             at = find(text, "definevolumename ", at + 1))
            ++count;
        table.reset(count + 2);
        table.set(0, 0, tcText);
        int i = 0;
        for (int at = find(text, "definevolumename ", 0); at >= 0;
             at = find(text, "definevolumename ", at + 1))
            table.set(++i, 0, restOfLine(text, at + 18));
        // No episode defined: nothing to choose from.
        if (i == 0) return readingProblem();
    } else {
        table.reset(5);
        const QStringList episodes = standardEpisodes("Duke13d"), skills = standardSkills();
        for (int r = 0; r < 3; ++r)
            table.set(r + 1, 0, episodes[r]);
        for (int s = 0; s < 4; ++s)
            table.set(0, s + 1, skills[s]);
    }

    for (int at = find(text, "definelevelname ", 0); at >= 0; at = find(text, "definelevelname ", at + 1)) {
        const QString line = text.mid(at, lineEnd(text, at) - at);
        const QStringList parts = line.split(u' ');
        if (parts.size() < 4 || !isDigits(parts[1]) || !isDigits(parts[2])) return readingProblem();
        bool okV = false, okL = false;
        const int v = parts[1].toInt(&okV), l = parts[2].toInt(&okL);
        if (!okV || !okL || v + 1 >= table.rows() || l + 1 >= TCNameTable::kColumns) return readingProblem();
        const qsizetype firstColon = line.indexOf(u':');
        const qsizetype secondColon = firstColon < 0 ? -1 : line.indexOf(u':', firstColon + 1);
        table.set(v + 1, l + 1, secondColon < 0 ? line.mid(3) : line.mid(secondColon + 4));
    }

    if (atomic) {
        int j = 0;
        for (int at = find(text, "defineskillname ", 0); at >= 0;
             at = find(text, "defineskillname ", at + 1)) {
            if (++j >= TCNameTable::kColumns) return readingProblem();
            table.set(0, j, restOfLine(text, at + 17));
        }
    }
    m_table = table;
    return 0;
}

} // namespace comln::tc
