/*
 * Runs the colour commands on the colours held beside the text, with drawing switched off
 * meanwhile, and limits Undo to a single step.
 */
#include "ConFormats.h"

#include "ColorizeKeywords.h"
#include "ConColours.h"
#include "ConEditor.h"

#include <QTextDocument>

namespace conformats {

namespace {

// Whole-text colour work is not drawn until it is done.
template <typename Work> void undrawn(ConEditor* editor, Work work)
{
    // The state found is put back, so an editor whose updates were already off stays that way.
    const bool updates = editor->updatesEnabled();
    editor->setUpdatesEnabled(false);
    work();
    editor->setUpdatesEnabled(updates);
}

} // namespace

void colourText(ConEditor* editor)
{
    ConColours* colours = editor->colours();
    const QList<colorize::ColourRun> runs =
        colorize::ColorizeKeywords(editor->document()->toRawText(), colours->runs());
    undrawn(editor, [&] { colours->paint(runs); });
}

void uncolourText(ConEditor* editor)
{
    undrawn(editor, [&] { editor->colours()->clear(); });
}

bool CanUndo(ConEditor* editor)
{
    return editor->document()->isUndoAvailable();
}

void UndoEdit(ConEditor* editor)
{
    editor->undo();
    // Redo is emptied too, so the undone step can't be brought back.
    editor->document()->clearUndoRedoStacks();
}

} // namespace conformats
