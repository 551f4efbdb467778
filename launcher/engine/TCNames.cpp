/*
 * Turns the definition lines of one CON member of a TC's group file into a table of episode, level
 * and skill names. TCNameCache::pick compares the table and its recorded source with the current
 * settings and file, and calls ReadTCNames when they differ. The read fills a local table by
 * keyword searches and hands it to m_table only at its end. Names found in the CON are kept as
 * offsets into the text the table holds, so reset, setSource and setSpan have to run in that
 * order.
 */
#include "TCNames.h"

#include "Dialogs.h"
#include "Files.h"
#include "GameText.h"
#include "GroupDirectory.h"
#include "Settings.h"
#include "TCFields.h"

#include <QFile>
#include <QFileInfo>

namespace comln::tc {
namespace {

const QString kUnavailable = QStringLiteral("\r\nTC Episodes and Levels are unavailable.");

int fail(const QString& text)
{
    platform::warn(text);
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

// The first character at or after a position that matches, for positions
// that never go back: every character is looked at once however many
// positions are asked, so a scan of a long line stays linear.
class ForwardFind
{
public:
    ForwardFind(const QString& text, bool (*match)(QChar)) : m_text(text), m_match(match) {}

    qsizetype from(qsizetype pos)
    {
        if (m_found >= pos) return m_found; // nothing matches between the last position and it
        m_found = pos;
        // With no match left the scan stops at the text's size, so a last line without a break
        // still has an end.
        while (m_found < m_text.size() && !m_match(m_text[m_found]))
            ++m_found;
        return m_found;
    }

private:
    // Held by reference: the text must outlive the finder.
    const QString& m_text;
    bool (*m_match)(QChar);
    // Below every position, so the first call scans.
    qsizetype m_found = -1;
};

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isColon(QChar c)
{
    return c == u':';
}

// A name from `from` to the line's end, its leading blanks skipped.
void setRestOfLine(TCNameTable* table, int row, int column, const QString& text, qsizetype from,
                   ForwardFind* lineEnds)
{
    const qsizetype end = lineEnds->from(from);
    while (from < end && text[from] == u' ')
        ++from;
    table->setSpan(row, column, qMin(from, end), end);
}

// A run of decimal digits from pos, ended by a blank; its value, or -1.
// The digits may be many, so the value is read as it comes.
int numberField(const QString& text, qsizetype pos, qsizetype end, qsizetype* next)
{
    qsizetype at = pos;
    qint64 value = 0;
    while (at < end && text[at] >= u'0' && text[at] <= u'9') {
        // Capped at each step, so a long run of digits cannot overflow; the cap still fits an int.
        value = qMin<qint64>(value * 10 + (text[at].unicode() - '0'), 1 << 20);
        ++at;
    }
    // Only a blank right after the digits counts: "12 " gives 12 and next behind the blank, while
    // "12" at the line's end or a second blank in front gives -1 and leaves next alone.
    if (at == pos || at >= end || text[at] != u' ') return -1;
    *next = at + 1;
    return int(value);
}

// The CON member that defines level names, or nothing.
std::optional<QString> findLevelCon(const QString& groupPath, bool* readFailed)
{
    *readFailed = true;
    // The flag stays true through every early return, which tells a group that cannot be read from
    // one that was read but has no such member.
    formats::group::GroupDirectory directory;
    if (!formats::group::readGroupDirectory(groupPath, &directory)) return std::nullopt;
    QFile group(platform::files::resolvePath(groupPath));
    if (!group.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const auto& entry : directory.entries) {
        if (!entry.gameName().endsWith(".CON", Qt::CaseInsensitive)) continue;
        if (!group.seek(entry.offset)) return std::nullopt;
        const QByteArray data = group.read(entry.size);
        if (data.size() != entry.size) return std::nullopt;
        const QString text = formats::gametext::fromBytes(data);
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
    if (row < 0 || row >= m_rows || column < 0 || column >= kColumns) return QString();
    // One key per cell: row 2, column 3 is 2 * 41 + 3 = 85. A cell never set reads as empty, which
    // is what ends the lists below.
    const auto it = m_cells.constFind(qsizetype(row) * kColumns + column);
    if (it == m_cells.cend()) return QString();
    return it->from >= 0 ? m_source.mid(it->from, it->to - it->from) : it->text;
}

void TCNameTable::reset(int rows)
{
    m_cells.clear();
    m_source.clear();
    m_rows = rows;
}

void TCNameTable::set(int row, int column, const QString& text)
{
    // The range is not checked here. Column 41 of row 2 would have the key of row 3, column 0, so
    // callers check columns first.
    m_cells.insert(qsizetype(row) * kColumns + column, Cell{text});
}

void TCNameTable::setSpan(int row, int column, qsizetype from, qsizetype to)
{
    m_cells.insert(qsizetype(row) * kColumns + column, Cell{QString(), from, to});
}

QStringList TCNameTable::episodes() const
{
    QStringList out;
    // The first empty name ends the list, so item i is row i + 1, the row levels(i) reads.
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
    // Four skills at most are listed, even when the CON defined more.
    for (int s = 1; s <= 4 && !cell(0, s).isEmpty(); ++s)
        out << displayName(cell(0, s));
    return out;
}

QString displayName(const QString& name)
{
    // "RAW MEAT" becomes "Raw meat": later words lose their capitals too.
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
    // Cell (0, 0) is filled only for a "1.5" TC, so the table of another TC never matches here and
    // is read again at each pick.
    const bool cached = m_readOnce && !m_table.isEmpty() &&
                        m_table.cell(0, 0).toUpper() == tcText.toUpper() && sourceOf(tcText) == m_readFrom;
    if (!cached && ReadTCNames(tcText) != 0) return -1;
    m_readOnce = true;
    return 0;
}

TCNameCache::Source TCNameCache::sourceOf(const QString& tcText)
{
    Source source;
    source.name = tcText.toUpper();
    const platform::settings::Entries values = platform::settings::GetAllSettings("DefinedTCs");
    if (values.size() > 1) {
        for (const auto& [key, value] : values) {
            // The prefix only narrows the search, as one TC's name may begin another's; isField
            // decides whether the key is this TC's group file.
            if (!key.startsWith(tcText, Qt::CaseInsensitive)) continue;
            source.tag = platform::settings::GetSetting("DefinedTCs", tcText + "VERSIONCOMP");
            if (formats::tcfields::isField(key, tcText, "GroupFile")) {
                source.groupPath = value;
                break;
            }
        }
    }
    if (!source.groupPath.isEmpty()) {
        // A path that is no file keeps size -1 and an invalid time, so the file's later appearance
        // counts as a change.
        const QFileInfo group(platform::files::resolvePath(source.groupPath));
        if (group.isFile()) {
            source.size = group.size();
            source.modified = group.lastModified();
        }
    }
    return source;
}

int TCNameCache::ReadTCNames(const QString& tcText)
{
    if (tcText.isEmpty() || tcText.toUpper() == "<ORIGINAL DUKE3D>") return readingProblem();
    // Without any definition this succeeds and leaves the table as it is.
    if (platform::settings::GetAllSettings("DefinedTCs").isEmpty()) return 0;

    // Taken before the group is read: if the file changes after this, the next pick sees a
    // different size or time and reads again.
    const Source source = sourceOf(tcText);
    const QString& groupPath = source.groupPath;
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
    const bool atomic = source.tag.contains("1.5", Qt::CaseInsensitive);
    if (atomic) {
        int count = 0;
        for (int at = find(text, "definevolumename ", 1); at >= 0;
             at = find(text, "definevolumename ", at + 1))
            ++count;
        // The count starts at offset 1 and so leaves out a hit at offset 0. Two more rows make
        // room for that one and for row 0: three counted hits give five rows.
        table.reset(count + 2);
        table.setSource(text);
        table.set(0, 0, tcText);
        ForwardFind lineEnds(text, isLineBreak);
        // Rows follow the order of the hits, not the number in the line. The keyword with its
        // blank takes 17 characters, and at + 18 also passes a one-digit number.
        int i = 0;
        for (int at = find(text, "definevolumename ", 0); at >= 0;
             at = find(text, "definevolumename ", at + 1))
            setRestOfLine(&table, ++i, 0, text, at + 18, &lineEnds);
        // No episode defined: nothing to choose from.
        if (i == 0) return readingProblem();
    } else {
        // Row 0 holds the skills and rows 1 to 3 the standard episodes; row 4 takes levels of a
        // fourth episode, v = 3.
        table.reset(5);
        table.setSource(text);
        const QStringList episodes = standardEpisodes("Duke13d"), skills = standardSkills();
        for (int r = 0; r < 3; ++r)
            table.set(r + 1, 0, episodes[r]);
        for (int s = 0; s < 4; ++s)
            table.set(0, s + 1, skills[s]);
    }

    // Each hit's line runs to the next line break, which may lie far behind
    // many later hits: the line ends and colons are found by forward scans.
    ForwardFind lineEnds(text, isLineBreak), firstColons(text, isColon), secondColons(text, isColon);
    // In "definelevelname 1 2 A.MAP 01:45 02:10 RAW MEAT" v is 1 and l is 2, so the name goes to
    // cell (2, 3). The second colon is the one in 02:10, and 4 characters on, past ":10 ", the
    // name begins.
    for (int at = find(text, "definelevelname ", 0); at >= 0; at = find(text, "definelevelname ", at + 1)) {
        const qsizetype end = lineEnds.from(at);
        qsizetype next = 0;
        const int v = numberField(text, at + 16, end, &next);
        const int l = v < 0 ? -1 : numberField(text, next, end, &next);
        // One level line with a bad number or outside the table ends the whole read; m_table is
        // already empty by then.
        if (v < 0 || l < 0 || v + 1 >= table.rows() || l + 1 >= TCNameTable::kColumns)
            return readingProblem();
        const qsizetype firstColon = firstColons.from(at);
        const qsizetype secondColon = firstColon < end ? secondColons.from(firstColon + 1) : end;
        const qsizetype from = secondColon < end ? secondColon + 4 : at + 3;
        // A line that ends right after the second time would put from behind end; the limit makes
        // the name empty instead.
        table.setSpan(v + 1, l + 1, qMin(from, end), end);
    }

    if (atomic) {
        // This search begins at the text's start again, and a finder cannot go back, so it needs a
        // new one.
        ForwardFind skillLineEnds(text, isLineBreak);
        int j = 0;
        for (int at = find(text, "defineskillname ", 0); at >= 0;
             at = find(text, "defineskillname ", at + 1)) {
            // Checked before the write, since column 41 would land in the next row.
            if (++j >= TCNameTable::kColumns) return readingProblem();
            setRestOfLine(&table, 0, j, text, at + 17, &skillLineEnds);
        }
    }
    // Spans are offsets, not pointers, so they stay valid in the copy, which carries the source
    // text along.
    m_table = table;
    m_readFrom = source;
    return 0;
}

} // namespace comln::tc
