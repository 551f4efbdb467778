#pragma once

class ConEditor;

// The editor's colour commands and its one-step Undo. The colours live beside
// the text (ConColours), so none of these touches the document's undo history
// but Undo, which takes one of the user's steps.
namespace conformats {

// The keyword colouring of the whole text, over the colours it holds.
void colourText(ConEditor* editor);
// Every character black.
void uncolourText(ConEditor* editor);

// True while a step of the user's or of a command is left to undo.
bool CanUndo(ConEditor* editor);
// Undoes one such step and empties the undo memory: a second call does nothing.
void UndoEdit(ConEditor* editor);

} // namespace conformats
