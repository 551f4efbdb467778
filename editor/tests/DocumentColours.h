#pragma once

#include "ConColours.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// A document's text with each coloured run written "[R:...]", as the editor
// shows it: R red (200, 0, 0), B blue (0, 0, 192), G green (0, 128, 0), W
// written red (255, 0, 0), ? any other colour. Characters shown in the
// editor's own colour are left bare; line breaks are "\n", tagged with the
// colour the editor's colours hold for them.
inline QString colouredText(const QTextDocument* doc)
{
    auto tagOf = [](const QColor& c) -> QChar {
        if (!c.isValid() || c == QColor(0, 0, 0)) return QChar();
        if (c == QColor(200, 0, 0)) return u'R';
        if (c == QColor(0, 0, 192)) return u'B';
        if (c == QColor(0, 128, 0)) return u'G';
        if (c == QColor(255, 0, 0)) return u'W';
        return u'?';
    };
    const ConColours* colours = ConColours::of(doc);
    QString text, tags;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block != doc->begin()) {
            text += u'\n';
            const colorize::Colour c =
                colours ? colours->colourAt(block.position() - 1) : colorize::Colour::Black;
            tags += c == colorize::Colour::Black ? QChar() : tagOf(QColor::fromRgb(colorize::rgb(c)));
        }
        QString blockTags(block.text().size(), QChar());
        for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
            if (!r.format.hasProperty(QTextFormat::ForegroundBrush)) continue;
            for (int i = r.start; i < r.start + r.length && i < blockTags.size(); ++i)
                blockTags[i] = tagOf(r.format.foreground().color());
        }
        text += block.text();
        tags += blockTags;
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
