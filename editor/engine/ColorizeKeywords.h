#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// Keyword colouring of a CON script: seventeen whole-word passes over the
// text, each colouring the hits of its word, in one linear scan.
//
// A widget applies the result with one QTextCursor inside one edit block:
// for each run, select [position, position + length) and merge a format whose
// foreground is rgb(colour); characters outside the runs keep their format.
namespace colorize {

// Written: the red (255, 0, 0) of the text the converter writes.
enum class Colour : std::uint8_t { Black, Red, Blue, Green, Written };

// 0xRRGGBB: red (200, 0, 0), blue (0, 0, 192), green (0, 128, 0), black.
constexpr unsigned rgb(Colour c)
{
    switch (c) {
    case Colour::Red:
        return 0xC80000;
    case Colour::Written:
        return 0xFF0000;
    case Colour::Blue:
        return 0x0000C0;
    case Colour::Green:
        return 0x008000;
    case Colour::Black:
        break;
    }
    return 0x000000;
}

struct ColourRun {
    int position;
    int length;
    Colour colour;
    bool operator==(const ColourRun&) const = default;
};

// The runs that colouring gives text, in position order, neither overlapping
// nor touching a run of the same colour. text is the document's text with one
// character per line break ("\n", "\r" or U+2029). notBlack lists the
// characters that are already coloured (any colour but black); a keyword
// touching one keeps its colours, a comment is coloured over it. Leave it
// empty for black text, as after loading or uncolouring.
QList<ColourRun> ColorizeKeywords(const QString& text, const QList<ColourRun>& notBlack = {});

} // namespace colorize
