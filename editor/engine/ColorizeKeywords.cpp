/*
 * Gives each character of the text one colour state, then joins equal neighbours into runs.
 * ColorizeKeywords() builds one Scan and runs its passes in a fixed order; they work together
 * through m_colour. keyword() paints a hit only where it is still black, while comments() paints
 * over whatever is there, so a word inside a comment ends up green whether its pass comes before
 * or after.
 */
#include "ColorizeKeywords.h"

#include "ConSearch.h"

#include <algorithm>
#include <vector>

namespace colorize {

namespace {

// Per-character state; Other marks a character coloured before the scan.
enum : std::uint8_t { Black, Red, Blue, Green, Other };

bool isLineBreak(QChar c)
{
    return consearch::LineBreaks.contains(c);
}

class Scan
{
public:
    Scan(const QString& text, const QList<ColourRun>& notBlack) : m_text(text), m_colour(text.size(), Black)
    {
        for (const ColourRun& r : notBlack)
            fill(r.position, r.position + r.length, Other);
    }

    // Colours each whole hit of word that is still wholly black; tells
    // whether word was found at all.
    bool keyword(const char* word, std::uint8_t colour)
    {
        const QString what = QString::fromLatin1(word);
        bool found = false;
        for (int d = find(what, 0); d >= 0; d = find(what, d + 1)) {
            // Set before the colour test: a hit inside a comment stays green but still counts as
            // found, and ColorizeKeywords() chooses its later passes by that.
            found = true;
            const int end = d + int(what.size());
            bool black = true;
            for (int i = d; i < end && black; ++i)
                black = m_colour[i] == Black;
            if (black) fill(d, end, colour);
        }
        return found;
    }

    // "/*" to its "*/", "//" to the line end, any other "/" with the
    // character after it. The search after a block comment starts at the "/"
    // of its "*/"; an unclosed "/*" colours to the end and ends the pass.
    void comments()
    {
        const QString slash = QStringLiteral("/");
        const QString close = QStringLiteral("*/");
        const int n = int(m_text.size());
        for (int d = find(slash, 0); d >= 0; d = find(slash, d + 1)) {
            const QChar next = d + 1 < n ? m_text[d + 1] : QChar();
            if (next == u'*') {
                const int e = find(close, d);
                if (e < 0) {
                    fill(d, n, Green);
                    return;
                }
                fill(d, e + 2, Green);
                d = e;
            } else if (next == u'/') {
                int end = d + 2;
                while (end < n && !isLineBreak(m_text[end]))
                    ++end;
                fill(d, end, Green);
                d = end;
            } else {
                fill(d, std::min(d + 2, n), Green);
            }
        }
    }

    QList<ColourRun> runs() const
    {
        QList<ColourRun> out;
        const int n = int(m_colour.size());
        for (int i = 0; i < n;) {
            const std::uint8_t c = m_colour[i];
            int j = i + 1;
            while (j < n && m_colour[j] == c)
                ++j;
            // The cast needs Black to Green numbered alike in both enums. Other has no Colour, so
            // characters coloured beforehand yield no run, and neither do black ones.
            if (c == Red || c == Blue || c == Green) out.append({i, j - i, Colour(c)});
            i = j;
        }
        return out;
    }

private:
    int find(const QString& what, int from) const
    {
        return consearch::find(m_text, what, from, consearch::WholeWord);
    }

    void fill(int from, int to, std::uint8_t colour)
    {
        from = std::max(from, 0);
        to = std::min(to, int(m_colour.size()));
        for (int i = from; i < to; ++i)
            m_colour[i] = colour;
    }

    // A reference, not a copy: the text must outlive the Scan and keep its length, which sized
    // m_colour.
    const QString& m_text;
    std::vector<std::uint8_t> m_colour;
};

} // namespace

QList<ColourRun> ColorizeKeywords(const QString& text, const QList<ColourRun>& notBlack)
{
    Scan scan(text, notBlack);
    scan.keyword("gamestartup", Red);
    scan.comments();
    scan.keyword("define", Red);
    // The words found steer the rest: without "definequote" the four passes after it and
    // "definesound" are skipped, and with both present the script's action words below are never
    // tried.
    if (scan.keyword("definequote", Red)) {
        scan.keyword("definevolumename", Red);
        scan.keyword("defineskillname", Red);
        scan.keyword("definelevelname", Blue);
        scan.keyword("music", Red);
        if (scan.keyword("definesound", Red)) return scan.runs();
    }
    for (const char* word : {"action", "actor", "ai", "enda", "ends", "move", "state", "useractor"})
        scan.keyword(word, Red);
    return scan.runs();
}

} // namespace colorize
