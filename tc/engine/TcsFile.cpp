/*
 * Turns the fields of a TC script into text and back, and refuses what would not survive the trip.
 * Writing checks each value with refusedValue, composes the lines and hands them to
 * formats::gametext. Reading measures the file, decodes it and applies the limits, and leaves the
 * text to parseScript, which fills form fields, or defineTCFromScript, which builds a definition
 * with full paths. Both take single values through readKeyword and the repeated one through
 * otherFileValues. Nothing but constant tables is kept between calls.
 */
#include "TcsFile.h"

#include "Files.h"
#include "GameText.h"

#include <QDir>
#include <QFileInfo>

namespace TcsFile {
namespace {

const QString kDukeVersion = QStringLiteral("definedukeversion");
const QString kTcName = QStringLiteral("definetcname");
const QString kTcVersion = QStringLiteral("definetcversion");
const QString kRelDate = QStringLiteral("definereldate");
const QString kGroupFile = QStringLiteral("definegroupfile");
const QString kGameCon = QStringLiteral("definegamecon");
const QString kTextFile = QStringLiteral("definetextfile");
const QString kOtherFile = QStringLiteral("defineotherfile");
const QString kAuthor = QStringLiteral("defineauthor");
const QString kEmail = QStringLiteral("defineemail");
const QString kWeb = QStringLiteral("defineweb");

// A further search for defineotherfile starts this far past the last hit.
constexpr qsizetype kOtherFileStep = 8;

// The keywords with the captions of the fields they carry, in line order.
struct Keyword {
    const QString& keyword;
    const char* field;
};
// The row order has to match the values array in refusedValue, which pairs the two by index. The
// keywords are references, so the strings above have to be defined before this table.
const Keyword kKeywords[] = {
    {kDukeVersion, "Duke Nukem 3D Version Compatibilty"},
    {kTcName, "TC Name"},
    {kTcVersion, "Version"},
    {kRelDate, "Release Date"},
    {kGroupFile, "Group file"},
    {kGameCon, "Game Con"},
    {kTextFile, "Text File"},
    {kOtherFile, "Other Files"},
    {kAuthor, "Author(s)"},
    {kEmail, "Email"},
    {kWeb, "Web"},
};

// Why one value would not read back as written; empty when it would.
QString refusedIn(const QString& value, const char* field)
{
    const QString quotedField = QLatin1Char('"') + QLatin1String(field) + QLatin1Char('"');
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
        return quotedField + " holds a line break.\nSave aborted.";
    // The whole value is searched because readKeyword takes a keyword anywhere. With the author
    // "see DefineWeb", a search for defineweb would stop in the author's line, which comes before
    // the web line.
    for (const Keyword& k : kKeywords) {
        const qsizetype at = value.indexOf(k.keyword, 0, Qt::CaseInsensitive);
        if (at >= 0)
            return quotedField + " holds \"" + value.mid(at, k.keyword.size()) +
                   "\", which a TC script reads as a keyword.\nSave aborted.";
    }
    const qsizetype outside = formats::gametext::firstOutsideCodePage(value);
    if (outside >= 0) {
        // A character stored as a surrogate pair takes two units; quoting only the first would
        // show half a character.
        const qsizetype n = value[outside].isHighSurrogate() ? 2 : 1;
        return quotedField + " holds \"" + value.mid(outside, n) +
               "\", a character a TC script cannot hold.\nSave aborted.";
    }
    return QString();
}

void appendLine(QString* out, const QString& keyword, const QString& value)
{
    *out += keyword;
    *out += QLatin1Char(' ');
    *out += value;
    *out += QLatin1String("\r\n");
}

// A missing keyword leaves *field as it was, while a keyword with an empty value overwrites it
// with an empty string.
void readInto(const QString& text, const QString& keyword, QString* field)
{
    QString value;
    if (readKeyword(text, keyword, &value)) *field = value;
}

// The tag the value selects, or empty when it matches none.
QString matchingTag(const QString& value)
{
    // The result has the list's own spelling: "1.4/1.5 ATOMIC" comes back as "1.4/1.5 Atomic".
    const int i = versionIndex(value);
    return i < 0 ? QString() : versionTags()[i];
}

qsizetype lastSeparator(const QString& path)
{
    return path.lastIndexOf(QDir::separator());
}

} // namespace

const QStringList& versionTags()
{
    // The order counts: versionIndex returns positions in this list, and the script form fills its
    // combo from it and selects by that position.
    static const QStringList tags = {"1.3D", "1.4/1.5 Atomic", "1.3D and 1.4/1.5"};
    return tags;
}

int versionIndex(const QString& tag)
{
    const QString upper = tag.toUpper();
    for (int i = 0; i < versionTags().size(); ++i)
        if (versionTags()[i].toUpper() == upper) return i;
    return -1;
}

// Checks nothing itself; writeScript runs refusedValue first. An empty value still gets its
// keyword and space, so it reads back as empty, while an empty otherFiles writes no line at all.
QString composeScript(const ScriptFields& f)
{
    QString out;
    appendLine(&out, kDukeVersion, f.version);
    appendLine(&out, kTcName, f.tcName);
    appendLine(&out, kTcVersion, f.tcVersion);
    appendLine(&out, kRelDate, f.releaseDate);
    appendLine(&out, kGroupFile, f.groupFile);
    appendLine(&out, kGameCon, f.gameCon);
    appendLine(&out, kTextFile, f.textFile);
    for (const QString& other : f.otherFiles)
        appendLine(&out, kOtherFile, other);
    appendLine(&out, kAuthor, f.author);
    appendLine(&out, kEmail, f.email);
    appendLine(&out, kWeb, f.web);
    return out;
}

bool readKeyword(const QString& text, const QString& keyword, QString* value)
{
    const qsizetype p = text.indexOf(keyword, 0, Qt::CaseInsensitive);
    // *value is not touched here, so a caller's earlier content survives a missing keyword.
    if (p < 0) return false;
    qsizetype end = p;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
        ++end;
    QString line = text.mid(p, end - p);
    // Cuts the keyword together with its space, so "definetcname MyTC" gives "MyTC". A keyword
    // with no space after it stays in the value.
    line.replace(keyword + QLatin1Char(' '), QString(), Qt::CaseInsensitive);
    *value = line;
    return true;
}

std::optional<QStringList> otherFileValues(const QString& text)
{
    QList<qsizetype> hits;
    for (qsizetype p = text.indexOf(kOtherFile, 0, Qt::CaseInsensitive); p >= 0;
         p = text.indexOf(kOtherFile, p + kOtherFileStep, Qt::CaseInsensitive)) {
        // Tested before the append, so a text with exactly kMaxOtherFiles hits passes and one more
        // hit ends the scan.
        if (hits.size() == kMaxOtherFiles) return std::nullopt;
        hits.append(p);
    }
    // The keyword never overlaps itself, so the "keyword " cut from a value
    // are hits of the same line, and the values of one line's hits are tails
    // of one text: the line from its first hit with each "keyword " cut out.
    // Building that text once keeps the scan linear.
    const qsizetype keywordSize = kOtherFile.size();
    QStringList values;
    qsizetype first = 0;
    while (first < hits.size()) {
        // Each round handles one line of the text, with first and last as its outer hits. For
        // "defineotherfile A defineotherfile B" the hits are 0 and 18, cut becomes "A B" and
        // starts 0 and 2, which gives the values "A B" and "B", just as readKeyword would from
        // either hit.
        const qsizetype end = formats::gametext::lineEnd(text, int(hits[first]));
        qsizetype last = first;
        while (last + 1 < hits.size() && hits[last + 1] < end)
            ++last;
        QString cut;
        QList<qsizetype> starts;
        for (qsizetype k = first; k <= last; ++k) {
            const qsizetype next = k < last ? hits[k + 1] : end;
            qsizetype from = hits[k];
            // The test against next keeps the look at the following character inside this hit's
            // own piece, also when the keyword ends the text.
            if (from + keywordSize < next && text[from + keywordSize] == QLatin1Char(' '))
                from += keywordSize + 1;
            starts.append(cut.size());
            cut += QStringView(text).mid(from, next - from);
        }
        // The line's first value is its longest, the others being tails of it, so this one test
        // covers them all before any tail is copied.
        if (cut.size() - starts.first() > kMaxFileValue) return std::nullopt;
        for (const qsizetype start : std::as_const(starts))
            values << cut.mid(start);
        first = last + 1;
    }
    return values;
}

bool withinLimits(const QString& text)
{
    for (const QString& keyword : {kGroupFile, kGameCon, kTextFile}) {
        QString value;
        // A missing keyword passes, and so does a value of exactly kMaxFileValue characters.
        if (readKeyword(text, keyword, &value) && value.size() > kMaxFileValue) return false;
    }
    return otherFileValues(text).has_value();
}

void parseScript(const QString& text, ScriptFields* f)
{
    QString version;
    if (readKeyword(text, kDukeVersion, &version) && versionIndex(version) >= 0)
        f->version = matchingTag(version);
    readInto(text, kTcName, &f->tcName);
    readInto(text, kTcVersion, &f->tcVersion);
    readInto(text, kRelDate, &f->releaseDate);
    readInto(text, kGroupFile, &f->groupFile);
    readInto(text, kGameCon, &f->gameCon);
    readInto(text, kTextFile, &f->textFile);
    // Appends to the entries the fields already hold. A text beyond the limits adds none;
    // readScript refuses such a text earlier.
    f->otherFiles << otherFileValues(text).value_or(QStringList());
    readInto(text, kAuthor, &f->author);
    readInto(text, kEmail, &f->email);
    readInto(text, kWeb, &f->web);
}

TcDefinitionFields defineTCFromScript(const QString& scriptPath, const QString& text)
{
    const QString folder = folderOf(scriptPath);
    // An empty value has to stay empty: joined to the folder, it would name the folder itself as
    // the file.
    const auto inFolder = [&](const QString& keyword) {
        QString value;
        return readKeyword(text, keyword, &value) && !value.isEmpty() ? folder + value : QString();
    };
    TcDefinitionFields d;
    QString version;
    // Unlike parseScript, an unknown version gives an empty tag here, as a new definition has no
    // earlier value to keep.
    if (readKeyword(text, kDukeVersion, &version)) d.versionTag = matchingTag(version);
    readInto(text, kTcName, &d.name);
    d.groupFile = inFolder(kGroupFile);
    d.gameCon = inFolder(kGameCon);
    d.textFile = inFolder(kTextFile);
    for (const QString& other : otherFileValues(text).value_or(QStringList()))
        if (!other.isEmpty()) d.otherFiles << folder + other;
    return d;
}

QString refusedFileValue(const QString& text)
{
    QStringList values;
    for (const QString& keyword : {kGroupFile, kGameCon, kTextFile}) {
        QString value;
        if (readKeyword(text, keyword, &value)) values << value;
    }
    values << otherFileValues(text).value_or(QStringList());
    // Empty values are passed over because defineTCFromScript makes no path from them.
    for (const QString& value : values)
        if (!value.isEmpty() && !platform::files::isBareName(value)) return value;
    return QString();
}

bool isScriptName(const QString& name)
{
    return platform::files::isBareName(name) && formats::gametext::firstOutsideCodePage(name) < 0;
}

bool readScript(const QString& path, QString* text, QString* message)
{
    message->clear();
    const QFileInfo info(path);
    if (!info.isFile()) return false;
    // Measured before reading, so that a huge file is turned away without being loaded.
    if (info.size() > kMaxScriptBytes) {
        *message = path + " is not a TC script.";
        return false;
    }
    // Read into a local first: *text changes only when the script is accepted.
    QString read;
    if (!formats::gametext::readCodePageText(path, &read)) return false;
    // The file may have grown since it was measured.
    if (read.size() > kMaxScriptBytes || !withinLimits(read)) {
        *message = path + " is not a TC script.";
        return false;
    }
    *text = read;
    return true;
}

QString refusedValue(const ScriptFields& f)
{
    // In line order, other files at their place, so the first refused line is named.
    const QString* const values[] = {&f.version,   &f.tcName,  &f.tcVersion, &f.releaseDate,
                                     &f.groupFile, &f.gameCon, &f.textFile,  nullptr,
                                     &f.author,    &f.email,   &f.web};
    // Catches an entry missing from either table, but not two entries swapped; the order has to be
    // kept by hand.
    static_assert(std::size(values) == std::size(kKeywords));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // The null entry at index 7, where kKeywords has "Other Files", stands for the whole list;
        // an empty list has nothing to refuse.
        for (const QString& value : values[i] ? QStringList{*values[i]} : f.otherFiles)
            if (QString refused = refusedIn(value, kKeywords[i].field); !refused.isEmpty()) return refused;
    }
    return QString();
}

bool writeScript(const QString& path, const ScriptFields& fields, QString* error)
{
    // Refused before anything is written, so a script already at this path keeps its content.
    if (const QString refused = refusedValue(fields); !refused.isEmpty()) {
        if (error) *error = refused;
        return false;
    }
    return formats::gametext::writeCodePageText(path, composeScript(fields), error);
}

QString folderOf(const QString& path)
{
    // Without a separator the index is -1, and left(0) gives an empty folder. "/tc/a.tcs" gives
    // "/tc/".
    return path.left(lastSeparator(path) + 1);
}

QString nameAfterSeparator(const QString& path)
{
    const qsizetype i = lastSeparator(path);
    return i < 0 ? QString() : path.mid(i + 1);
}

QString dialogRootFolder()
{
    const QString home = QDir::homePath();
    // A home folder of "/" already ends with the separator and must not get a second one.
    return home.endsWith(QDir::separator()) ? home : home + QDir::separator();
}

} // namespace TcsFile
