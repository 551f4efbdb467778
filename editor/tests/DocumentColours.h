#pragma once

#include <QTextBlock>
#include <QTextDocument>

// A document's text with each coloured run written "[R:...]": R red (200, 0,
// 0), B blue (0, 0, 192), G green (0, 128, 0), W written red (255, 0, 0), ?
// any other colour. Characters without a colour of their own, or black, are
// left bare; line breaks are "\n".
inline QString colouredText(const QTextDocument* doc)
{
    auto tagOf = [](const QTextCharFormat& f) -> QChar {
        if (!f.hasProperty(QTextFormat::ForegroundBrush)) return QChar();
        const QColor c = f.foreground().color();
        if (c == QColor(0, 0, 0)) return QChar();
        if (c == QColor(200, 0, 0)) return u'R';
        if (c == QColor(0, 0, 192)) return u'B';
        if (c == QColor(0, 128, 0)) return u'G';
        if (c == QColor(255, 0, 0)) return u'W';
        return u'?';
    };
    // One tag a character; a line break has the format of the block it starts.
    QString text, tags;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block != doc->begin()) {
            text += u'\n';
            tags += tagOf(block.charFormat());
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            text += f.text();
            tags += QString(f.length(), tagOf(f.charFormat()));
        }
    }
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i + 1;
        while (j < text.size() && tags[j] == tags[i])
            ++j;
        out += tags[i].isNull() ? text.mid(i, j - i)
                                : u'[' + QString(tags[i]) + u':' + text.mid(i, j - i) + u']';
        i = j;
    }
    return out;
}
