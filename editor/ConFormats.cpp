/*
 * Colours and uncolours an editor's text without letting these steps count as the user's in undo.
 * applyHidden makes the change as one edit block, and a HiddenSteps object owned by the document
 * remembers how many commands lie below it. UndoEdit uses that number to take the hidden steps
 * off, undo one step of the user and put the colours back. It then empties the undo memory, so one
 * undo is all the user gets until the next edit.
 */
#include "ConFormats.h"

#include "ConEditor.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace conformats {

namespace {

// Tells whether hidden steps lie on top of a document's undo memory, and how
// many of its commands lie below them (Qt counts commands, not steps). A step
// added by anyone else buries them.
class HiddenSteps : public QObject
{
public:
    explicit HiddenSteps(QTextDocument* doc) : QObject(doc)
    {
        setObjectName(QStringLiteral("conHiddenSteps"));
        connect(doc, &QTextDocument::undoCommandAdded, this, [this] {
            if (!applying) onTop = false;
        });
    }
    bool onTop = false;
    int below = 0;
    // Set while applyHidden works, so that its own command is not mistaken for an edit by the
    // user.
    bool applying = false;
};

HiddenSteps* stepsOf(QTextDocument* doc, bool create)
{
    auto* steps = doc->findChild<HiddenSteps*>(QStringLiteral("conHiddenSteps"), Qt::FindDirectChildrenOnly);
    if (!steps && create) steps = new HiddenSteps(doc);
    return steps;
}

// The undo commands of the user's steps; the memory may have been emptied
// since the hidden steps were added (loading).
int userCommands(QTextDocument* doc)
{
    const int all = doc->availableUndoSteps();
    HiddenSteps* steps = stepsOf(doc, false);
    return steps && steps->onTop ? qMin(steps->below, all) : all;
}

void forgetUndo(QTextDocument* doc)
{
    doc->clearUndoRedoStacks();
    if (HiddenSteps* steps = stepsOf(doc, false)) steps->onTop = false;
}

bool isColoured(const QTextCharFormat& format)
{
    // Black set explicitly counts as uncoloured, like no foreground at all.
    return format.hasProperty(QTextFormat::ForegroundBrush) &&
           format.foreground().color() != QColor(Qt::black);
}

struct FormatRun {
    int position;
    int length;
    QTextCharFormat format;
};

QList<FormatRun> formatRuns(const QTextDocument* doc)
{
    QList<FormatRun> runs;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            runs.append({f.position(), f.length(), f.charFormat()});
        }
    return runs;
}

void select(QTextCursor& cursor, int from, int to)
{
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
}

} // namespace

void applyHidden(ConEditor* editor, const std::function<void(QTextCursor&)>& change)
{
    QTextDocument* doc = editor->document();
    HiddenSteps* steps = stepsOf(doc, true);
    // Read before the change adds its own command. With 3 user commands and one hidden on top it
    // still gives 3, so colouring twice does not raise the number.
    const int below = userCommands(doc);
    const ConEditor::SuppressMarks quiet(editor);
    const bool updates = editor->updatesEnabled();
    editor->setUpdatesEnabled(false);
    steps->applying = true;
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    change(cursor);
    cursor.endEditBlock();
    steps->applying = false;
    editor->setUpdatesEnabled(updates);
    steps->onTop = true;
    steps->below = below;
    // With nothing of the user's below, the hidden step would be the only thing to undo, so the
    // memory is emptied.
    if (below == 0) forgetUndo(doc);
}

QList<colorize::ColourRun> colouredRuns(const QTextDocument* doc)
{
    QList<colorize::ColourRun> runs;
    for (const FormatRun& f : formatRuns(doc)) {
        if (!isColoured(f.format)) continue;
        // Joins touching runs even if their colours differ, and Red is entered for all, so the
        // result tells where text is coloured but not how. Runs on two lines stay apart, because
        // the line separator takes a position between them.
        if (!runs.isEmpty() && runs.last().position + runs.last().length == f.position)
            runs.last().length += f.length;
        else
            runs.append({f.position, f.length, colorize::Colour::Red});
    }
    return runs;
}

void colourText(ConEditor* editor)
{
    QTextDocument* doc = editor->document();
    // Worked out before the edit begins. The raw text has one character for each document
    // position, so the runs can be used directly as cursor positions.
    const QList<colorize::ColourRun> runs = colorize::ColorizeKeywords(doc->toRawText(), colouredRuns(doc));
    applyHidden(editor, [&](QTextCursor& cursor) {
        QTextCharFormat format;
        for (const colorize::ColourRun& run : runs) {
            format.setForeground(QColor::fromRgb(colorize::rgb(run.colour)));
            select(cursor, run.position, run.position + run.length);
            // Merging changes the foreground only and keeps the other properties, unlike
            // setCharFormat in uncolourText, which replaces the whole format.
            cursor.mergeCharFormat(format);
        }
    });
}

void uncolourText(ConEditor* editor)
{
    applyHidden(editor, [](QTextCursor& cursor) {
        cursor.select(QTextCursor::Document);
        cursor.setCharFormat(QTextCharFormat());
    });
}

bool CanUndo(ConEditor* editor)
{
    return userCommands(editor->document()) > 0;
}

void UndoEdit(ConEditor* editor)
{
    QTextDocument* doc = editor->document();
    const int below = userCommands(doc);
    if (below == 0) {
        forgetUndo(doc);
        return;
    }
    if (below == doc->availableUndoSteps()) {
        doc->undo();
        forgetUndo(doc);
        return;
    }
    // The hidden steps lie above the user's: undo them too, then give the
    // text the undo did not touch its colours back.
    const QList<FormatRun> before = formatRuns(doc);
    {
        const ConEditor::SuppressMarks quiet(editor);
        // Stops as soon as only the user's commands remain; the formats were saved above because
        // these undos take the colours away.
        while (doc->availableUndoSteps() > below)
            doc->undo();
    }
    int from = 0, removed = 0, added = 0;
    const QMetaObject::Connection seen =
        QObject::connect(doc, &QTextDocument::contentsChange, [&](int position, int r, int a) {
            from = position;
            removed = r;
            added = a;
        });
    // Runs outside the quiet scopes on purpose of the signal: this is a real change of the text,
    // so textEdited is raised.
    doc->undo();
    QObject::disconnect(seen);
    {
        const ConEditor::SuppressMarks quiet(editor);
        // characterCount() includes the final paragraph separator, so one less is the last
        // position a cursor can take.
        const int length = doc->characterCount() - 1;
        QTextCursor cursor(doc);
        cursor.beginEditBlock();
        for (const FormatRun& f : before) {
            const int end = f.position + f.length;
            if (f.position < from) {
                select(cursor, f.position, qMin(end, from));
                cursor.setCharFormat(f.format);
            }
            // Each saved run is restored in two parts, before and behind the changed stretch. If
            // the undo removes 3 characters at 5, a run from 0 to 10 gets its format back on 0 to
            // 5, and its rest from 8 to 10 moves by -3 to 5 to 7. Text that the undo brought back
            // keeps the format it came with.
            const int start = qMax(f.position, from + removed);
            if (end > start) {
                const int shift = added - removed;
                select(cursor, qMin(start + shift, length), qMin(end + shift, length));
                if (cursor.hasSelection()) cursor.setCharFormat(f.format);
            }
        }
        cursor.endEditBlock();
    }
    // Restoring the formats added a command of its own, which must not be offered as a step to
    // undo.
    forgetUndo(doc);
}

} // namespace conformats
