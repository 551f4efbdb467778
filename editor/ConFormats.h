#pragma once

#include "ColorizeKeywords.h"

#include <functional>

class ConEditor;
class QTextCursor;
class QTextDocument;

// Colour changes in an editor's document that leave the user's undo steps
// alone. Qt records every format change as an undo step, and turning the
// recording off empties the undo memory; so a change of formats alone is
// recorded as a step of its own, counted while such steps lie on top of the
// user's, and stepped over by UndoEdit, which puts the colours back.
namespace conformats {

// Runs change, which changes formats only, in one edit block as a hidden
// step, with updates off and marks suppressed. When nothing but hidden steps
// is left, the undo memory is emptied, as after loading.
void applyHidden(ConEditor* editor, const std::function<void(QTextCursor&)>& change);

// The runs of characters whose colour is not black, in position order; their
// colour is Red whatever it is. Characters without a colour of their own are
// black.
QList<colorize::ColourRun> colouredRuns(const QTextDocument* doc);

// The keyword colouring of the whole text, over the colours it holds.
void colourText(ConEditor* editor);
// Every character black.
void uncolourText(ConEditor* editor);

// True while a step of the user's or of a command is left to undo.
bool CanUndo(ConEditor* editor);
// Undoes one such step, keeping the colours of the text it did not touch, and
// empties the undo memory: a second call does nothing.
void UndoEdit(ConEditor* editor);

} // namespace conformats
