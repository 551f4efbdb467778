/*
 * Picks level numbers, map names and titles out of script lines by counting blanks and colons. The
 * items that LoadEpisodeCombo returns are the exact text that ShowLevelInfo puts back behind the
 * keyword to find the line again.
 */
#include "LevelInfo.h"

#include "ConSearch.h"

namespace levelinfo {

namespace {

const QString Keyword = QStringLiteral("definelevelname");

} // namespace

QStringList LoadEpisodeCombo(const QString& text)
{
    QStringList items;
    // Resuming four characters on, inside the keyword just found, is enough to get past that hit.
    for (int hit = consearch::find(text, Keyword); hit >= 0; hit = consearch::find(text, Keyword, hit + 4)) {
        const QString line = text.mid(hit, consearch::forwardTo(text, hit, consearch::LineBreaks) - hit);
        const int b1 = int(line.indexOf(u' '));
        const int b2 = b1 < 0 ? -1 : int(line.indexOf(u' ', b1 + 1));
        const int b3 = b2 < 0 ? -1 : int(line.indexOf(u' ', b2 + 1));
        // For "definelevelname 0 1 E1L2.map" the blanks are at 15, 17 and 19, which gives "0 1".
        if (b3 >= 0) items << line.mid(b1 + 1, b3 - b1 - 1);
    }
    return items;
}

LevelInfo ShowLevelInfo(const QString& text, const QString& item)
{
    LevelInfo info;
    const QString what = Keyword + u' ' + item + u' ';
    const int hit = consearch::find(text, what);
    if (text.isEmpty() || item.isEmpty() || hit < 0) return info;
    const int mapStart = hit + int(what.size());
    const int lineEnd = consearch::forwardTo(text, mapStart, consearch::LineBreaks);
    // The next blank may lie on a later line, so the map name is cut at the line end.
    const int mapEnd = qMin(consearch::forwardTo(text, mapStart, u" "), lineEnd);
    info.found = true;
    info.map = text.mid(mapStart, mapEnd - mapStart);
    info.selection = {mapStart, lineEnd - mapStart};
    const QString rest = text.mid(mapStart, lineEnd - mapStart);
    const int c1 = int(rest.indexOf(u':'));
    const int c2 = c1 < 0 ? -1 : int(rest.indexOf(u':', c1 + 1));
    // In "E4L1.map 03:04 01:32 TITLE" the second colon is at 17; two digits and a blank follow it,
    // so the title starts at 21.
    if (c2 >= 0) info.title = rest.mid(c2 + 4);
    return info;
}

} // namespace levelinfo
