/*
 * Pure text functions: each returns a new string and leaves its argument alone, and the two case
 * functions share one character-by-character loop, so their result keeps its length.
 */
#include "modMenuOptions.h"

namespace modMenuOptions {

namespace {

template <typename Map> QString mapLatin1(const QString& text, Map map)
{
    QString out = text;
    for (QChar& c : out) {
        const QChar other = map(c);
        // "ÿ" maps to U+0178, above 0xFF, so it stays; a character already above 0xFF takes its
        // mapping.
        if (other.unicode() <= 0xFF || c.unicode() > 0xFF) c = other;
    }
    return out;
}

} // namespace

QString UpperCase(const QString& text)
{
    return mapLatin1(text, [](QChar c) { return c.toUpper(); });
}

QString LowerCase(const QString& text)
{
    return mapLatin1(text, [](QChar c) { return c.toLower(); });
}

QString RemarkLine(const QString& text)
{
    return QStringLiteral("// ") + text;
}

QString RemarkBlock(const QString& text)
{
    return QStringLiteral("/* ") + text + QStringLiteral(" */\n");
}

QString Indent(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    out += u'\t';
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        // In CR LF the tab waits for the LF: "a\r\nb" becomes "\ta\r\n\tb".
        const bool pairStarts = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if ((text[i] == u'\n' || text[i] == u'\r') && !pairStarts) out += u'\t';
    }
    return out;
}

} // namespace modMenuOptions
