#pragma once

#include "DefineValue.h"

#include <QString>
#include <QStringList>

// The user's word list of the functions pane, kept in the settings section
// "ConWords": word + "NAME" holds the word, word + "PARAMS" its parameter
// text. The pane and frmAddParam fill their lists from LoadConWords() and
// call SaveWord / DeleteWord, reloading afterwards.
namespace conwords {

inline const QString Section = QStringLiteral("ConWords");

struct WordList {
    bool hasValues = false; // the section holds any value at all
    QStringList words;      // sorted ignoring case
    QStringList params;     // WordParams: the parameter text of each row
};

// Every value that is not empty and holds no "[" is a word (so a parameter
// text without "[" lists as a word too).
WordList LoadConWords();

// The first row equal to word ignoring case, or -1.
int findRow(const QStringList& words, const QString& word);

enum class SaveResult { Saved, NoWord, HoldsBracket };
// A word holding "[" could never be listed, so it is refused.
SaveResult SaveWord(const QString& word, const QString& params);
// A value that is not there is no error.
void DeleteWord(const QString& word);

inline const QString BracketMessage = QStringLiteral("A word cannot contain \"[\".");
QString overwriteQuestion(const QString& word);
QString deleteQuestion(const QString& word);

// Parameter Info: the word at the caret, the selection widened forward and
// then backward up to a blank, tab, CR or LF. Empty (length 0) between two blanks.
definevalue::Span wordAtCaret(const QString& text, int selStart, int selLength);

} // namespace conwords
