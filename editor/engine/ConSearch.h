#pragma once

#include <QString>

// The one search of the CON editor's engines, on a document's text (a line
// break counts as one character). Every search is literal: "(", "%" and "*"
// are plain characters.
namespace consearch {

enum Option {
    None = 0,
    WholeWord = 2, // the values of the editor's find options
    MatchCase = 4,
};

// True for the characters that continue a word: letters, digits and "_".
bool isWordChar(QChar c);

// Position of the first hit of what at or after from, or -1. Without
// MatchCase letter case is ignored. With WholeWord a hit counts only when
// each end of what that is a word character does not continue a word in the
// text, so "/" and "*/" are found beside letters. An empty what finds nothing.
int find(const QString& text, const QString& what, int from = 0, int options = None);

// The line breaks a document's text may hold: LF, CR and the paragraph separator.
inline constexpr QStringView LineBreaks = u"\n\r\u2029";

// Selection widening, as the editor's span does. forwardTo: the first position
// at or after from whose character is in stops, else the text's end. backTo:
// the start of the run before from that holds no character of stops. backOver:
// the start of the run before from that holds only characters of set.
int forwardTo(const QString& text, int from, QStringView stops);
int backTo(const QString& text, int from, QStringView stops);
int backOver(const QString& text, int from, QStringView set);

} // namespace consearch
