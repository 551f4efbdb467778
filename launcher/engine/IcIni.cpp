/*
 * Reads and changes single keys of INI-like text held in memory, leaving the text around an edit
 * alone. Both readKey and setKey split the text into lines kept as offsets, find the section
 * header, then search below it for the key. The offsets fit only the text they were taken from, so
 * setKey makes a single edit per call.
 */
#include "IcIni.h"

#include "GameText.h"

#include <QList>
#include <QRegularExpression>

namespace comln::icini {
namespace {

struct Line {
    int start = 0; // first character
    int end = 0;   // before the line end
    int next = 0;  // after the line end
};

QList<Line> linesOf(const QString& text)
{
    QList<Line> lines;
    int pos = 0;
    const int n = int(text.size());
    while (pos < n) {
        Line line;
        line.start = pos;
        pos = formats::gametext::lineEnd(text, pos);
        line.end = pos;
        // A \r\n pair counts as one line end, as does a lone \r or \n. "a\r\nb" gives start 0, end
        // 1, next 3, then 3, 4, 4: next equals end only where the text stops without a line end,
        // which setKey relies on.
        if (pos < n && text.at(pos) == '\r') ++pos;
        if (pos < n && text.at(pos) == '\n' && (pos == line.end || text.at(pos - 1) == '\r')) ++pos;
        line.next = pos;
        lines.append(line);
    }
    return lines;
}

QStringView viewOf(const QString& text, const Line& line)
{
    return QStringView(text).mid(line.start, line.end - line.start);
}

bool isHeader(QStringView line)
{
    return line.trimmed().startsWith('[');
}

// The index of the header line, or -1.
qsizetype headerLine(const QString& text, const QList<Line>& lines, const QString& header)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (viewOf(text, lines[i]).trimmed().compare(header, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The blanks and tabs a key line may start with.
qsizetype indentOf(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    return i;
}

// The index of the key's line within the section that starts after line h, or -1.
qsizetype keyLine(const QString& text, const QList<Line>& lines, qsizetype h, const QString& key)
{
    for (qsizetype i = h + 1; i < lines.size(); ++i) {
        const QStringView line = viewOf(text, lines[i]);
        // The next header closes the section, so the same key further down is not taken.
        if (isHeader(line)) break;
        // This is a prefix match, so the key must come with its "=": a bare "IP" would also match
        // "IP_Text=". The first of duplicate keys wins.
        if (line.mid(indentOf(line)).startsWith(key, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

// Where the key itself starts on its line.
qsizetype keyStart(const QString& text, const Line& line)
{
    return line.start + indentOf(viewOf(text, line));
}

// A line break left in a value would split the entry and could start a new key or header line.
QString withoutControls(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (QChar c : value)
        if (c.category() != QChar::Other_Control) out += c;
    return out;
}

} // namespace

QString lineEndOf(const QString& text)
{
    const qsizetype i = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (i < 0) return QStringLiteral("\r\n");
    if (text.at(i) == '\n') return QStringLiteral("\n");
    return i + 1 < text.size() && text.at(i + 1) == '\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
}

std::optional<QString> readKey(const QString& text, const QString& header, const QString& key)
{
    const QList<Line> lines = linesOf(text);
    const qsizetype h = headerLine(text, lines, header);
    if (h < 0) return std::nullopt;
    const qsizetype k = keyLine(text, lines, h, key);
    if (k < 0) return std::nullopt;
    // In "[iC]\n  IP_Text=abc" the line starts at 5, the key at 7 and the value at 15. Blanks
    // behind the "=" belong to the value.
    const qsizetype value = keyStart(text, lines[k]) + key.size();
    return QStringView(text).mid(value, lines[k].end - value).toString();
}

bool setKey(QString* text, const QString& header, const QString& key, const QString& value)
{
    const QList<Line> lines = linesOf(*text);
    const qsizetype h = headerLine(*text, lines, header);
    if (h < 0) return false;
    const QString entry = key + withoutControls(value);
    if (const qsizetype k = keyLine(*text, lines, h, key); k >= 0) {
        // Replacing from the key to the line end keeps the indent and the line end.
        const qsizetype start = keyStart(*text, lines[k]);
        text->replace(start, lines[k].end - start, entry);
        return true;
    }
    const QString eol = lineEndOf(*text);
    const Line& head = lines[h];
    if (head.next == head.end) {
        // The header is the last line and has no line end of its own.
        text->insert(head.end, eol + entry + eol);
    } else {
        text->insert(head.next, entry + eol);
    }
    return true;
}

} // namespace comln::icini
