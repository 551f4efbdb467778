/*
 * Plain scans over a text that report positions and change nothing. find() steps through literal
 * hits until one passes the word test; the three widening functions clamp their start into the
 * text, so they accept one outside it.
 */
#include "ConSearch.h"

namespace consearch {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

int find(const QString& text, const QString& what, int from, int options)
{
    // QString::indexOf would count a negative start from the text's end, so it is refused here.
    if (what.isEmpty() || from < 0) return -1;
    const Qt::CaseSensitivity cs = (options & MatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool whole = options & WholeWord;
    const bool checkStart = whole && isWordChar(what.front());
    const bool checkEnd = whole && isWordChar(what.back());
    for (qsizetype at = text.indexOf(what, from, cs); at >= 0; at = text.indexOf(what, at + 1, cs)) {
        const qsizetype end = at + what.size();
        // Whole word "define" in "definequote define": the hit at 0 is followed by "q" and
        // skipped, the one at 12 is returned.
        if (checkStart && at > 0 && isWordChar(text[at - 1])) continue;
        if (checkEnd && end < text.size() && isWordChar(text[end])) continue;
        return int(at);
    }
    return -1;
}

int forwardTo(const QString& text, int from, QStringView stops)
{
    int at = qBound(0, from, int(text.size()));
    while (at < text.size() && !stops.contains(text[at]))
        ++at;
    return at;
}

int backTo(const QString& text, int from, QStringView stops)
{
    int at = qBound(0, from, int(text.size()));
    while (at > 0 && !stops.contains(text[at - 1]))
        --at;
    return at;
}

int backOver(const QString& text, int from, QStringView set)
{
    int at = qBound(0, from, int(text.size()));
    while (at > 0 && set.contains(text[at - 1]))
        --at;
    return at;
}

} // namespace consearch
