/*
 * Converts line ends both ways: fromFile() reduces them to "\n" and notes the file's style in
 * lfOnly, which the caller hands back to toFile() on saving.
 */
#include "ConLineEnds.h"

namespace conlineends {

Loaded fromFile(const QString& fileText)
{
    Loaded out;
    out.text.reserve(fileText.size());
    bool sawLf = false;
    bool sawCr = false;
    for (qsizetype i = 0; i < fileText.size(); ++i) {
        const QChar c = fileText[i];
        if (c == u'\r') {
            sawCr = true;
            if (i + 1 < fileText.size() && fileText[i + 1] == u'\n') ++i;
            out.text += u'\n';
        } else {
            if (c == u'\n') sawLf = true;
            out.text += c;
        }
    }
    // One CR anywhere rules LF out, and so does a text with no line end at all: both are saved
    // with CR LF.
    out.lfOnly = sawLf && !sawCr;
    return out;
}

QString toFile(const QString& rawText, bool lfOnly)
{
    const QString lineEnd = lfOnly ? QStringLiteral("\n") : QStringLiteral("\r\n");
    QString out;
    out.reserve(rawText.size() + rawText.size() / 16);
    for (const QChar c : rawText) {
        if (c == QChar::ParagraphSeparator || c == u'\n' || c == QChar::LineSeparator)
            out += lineEnd;
        else
            out += c;
    }
    return out;
}

} // namespace conlineends
