/*
 * Reads level statements out of a CON script and finds the one that a list entry stands for.
 * Levels() does the parsing and returns spans into the text, which LoadEpisodeCombo() turns into
 * list entries and ShowLevelInfo() into strings and a selection. The spans hold for the text they
 * were read from, so both callers parse anew.
 */
#include "LevelInfo.h"

#include "ConSearch.h"

#include <vector>

using definevalue::Span;

namespace levelinfo {

namespace {

const QString Keyword = QStringLiteral("definelevelname");

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The fields of [from, to), a line's text that holds no line break.
std::vector<Span> split(const QString& text, int from, int to)
{
    // A run of blanks gives no empty field, so the field numbers do not depend on how the columns
    // are aligned.
    std::vector<Span> fields;
    int at = from;
    while (at < to) {
        while (at < to && isBlank(text[at]))
            ++at;
        const int start = at;
        while (at < to && !isBlank(text[at]))
            ++at;
        if (at > start) fields.push_back({start, at - start});
    }
    return fields;
}

QString textOf(const QString& text, const Span& span)
{
    return span.isValid() ? text.mid(span.start, span.length) : QString();
}

} // namespace

QList<Level> Levels(const QString& text)
{
    QList<Level> levels;
    std::vector<Span> fields; // of the current line, from its first hit on
    int lineEnd = -1;
    int own = 0;      // the field of the current hit
    int lastOwn = -1; // the field of the last hit that gave a level
    // The keyword cannot overlap itself, so starting 4 characters on finds the same next hit as
    // starting behind the whole word.
    for (int hit = consearch::find(text, Keyword); hit >= 0; hit = consearch::find(text, Keyword, hit + 4)) {
        if (hit >= lineEnd) {
            lineEnd = consearch::forwardTo(text, hit, consearch::LineBreaks);
            fields = split(text, hit, lineEnd);
            own = 0;
            lastOwn = -1;
        }
        const int count = int(fields.size());
        // Hits on a line come in rising order, so own moves forward and never has to restart.
        while (own < count && fields[own].end() <= hit)
            ++own;
        const int volume = own + 1, level = own + 2;
        // "definelevelname 0 1" at the very end of a line is skipped; with a blank after the 1 it
        // counts as a level.
        if (level >= count || fields[level].end() >= lineEnd) continue;
        Level found;
        // Hits inside one field share its fields: their items share one text.
        found.item = own == lastOwn ? levels.last().item
                                    : textOf(text, fields[volume]) + u' ' + textOf(text, fields[level]);
        lastOwn = own;
        found.line = {hit, lineEnd - hit};
        // Counted from the keyword's field: 3 is the map, 4 and 5 are the times, and the title
        // starts at 6. "THE QUEEN" fills two fields and is taken as one span, inner blanks
        // included.
        if (own + 3 < count) found.map = fields[own + 3];
        if (own + 6 < count)
            found.title = {fields[own + 6].start, fields.back().end() - fields[own + 6].start};
        levels.append(found);
    }
    return levels;
}

QStringList LoadEpisodeCombo(const QString& text)
{
    QStringList items;
    for (const Level& level : Levels(text))
        items << level.item;
    return items;
}

LevelInfo ShowLevelInfo(const QString& text, const QString& item, int index)
{
    LevelInfo info;
    if (text.isEmpty() || item.isEmpty()) return info;
    const QList<Level> levels = Levels(text);
    const Level* chosen = nullptr;
    // Two statements can carry the same item, and the index tells them apart.
    if (index >= 0 && index < levels.size() && levels[index].item == item) chosen = &levels[index];
    for (int i = 0; !chosen && i < levels.size(); ++i)
        if (levels[i].item.compare(item, Qt::CaseInsensitive) == 0) chosen = &levels[i];
    if (!chosen) return info;
    info.found = true;
    info.level = *chosen;
    info.map = textOf(text, chosen->map);
    info.title = textOf(text, chosen->title);
    // Without a map field, the selection is empty and stands at the line end.
    const int from = chosen->map.isValid() ? chosen->map.start : chosen->line.end();
    info.selection = {from, chosen->line.end() - from};
    return info;
}

} // namespace levelinfo
