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

} // namespace consearch
