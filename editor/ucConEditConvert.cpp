// The converter from 1.3D to 1.4/1.5 user scripts on the current file.
#include "ucConEdit.h"

#include "ConColours.h"
#include "ConEditor.h"
#include "modConVersion.h"

#include "Dialogs.h"
#include "WaitCursor.h"

#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace {

// The edits as one undo step, what they write in red; the rest keeps its colours.
void applyConversion(ConEditor* editor, const modConVersion::Conversion& conversion)
{
    // Both guards, quiet and writing, last until the function returns, so they also cover the
    // closing of the edit block and the caret move.
    const ConEditor::SuppressMarks quiet(editor);
    editor->setUpdatesEnabled(false);
    ConColours* colours = editor->colours();
    const ConColours::Writing writing(colours);
    QTextCursor cursor(editor->document());
    cursor.beginEditBlock();
    for (const modConVersion::Edit& edit : conversion.edits) {
        // The position is used as it stands, with no offset for earlier edits, so the list has to
        // allow for them, for instance by running from last to first. Replacing 4 characters at 10
        // by 7 moves all later text by 3. A length of 0 selects nothing and makes the edit a plain
        // insertion.
        cursor.setPosition(edit.position);
        cursor.setPosition(edit.position + edit.length, QTextCursor::KeepAnchor);
        if (edit.text.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(edit.text);
        colours->written(edit.position, edit.length, int(edit.text.size()), colorize::Colour::Written);
    }
    cursor.endEditBlock();
    editor->setUpdatesEnabled(true);
    // The caret is set after the edits, so it counts in the converted text.
    cursor.setPosition(conversion.caret);
    editor->setTextCursor(cursor);
}

} // namespace

void ucConEdit::Convert()
{
    ConEditor* editor = rtbCon.value(GetCurrentIndex());
    if (!editor) return;
    const WaitCursor wait;
    // Raw text has one character per document position, so offsets in it serve directly as cursor
    // positions.
    const modConVersion::Conversion conversion = modConVersion::Convert(editor->document()->toRawText());
    if (conversion.edits.isEmpty()) return;
    applyConversion(editor, conversion);
    rtbCon_Change(editor);
}

void ucConEdit::ConvertUserCon()
{
    ConEditor* editor = rtbCon.value(GetCurrentIndex());
    if (!editor) return;
    // Held in an optional so that the wait cursor can be ended before a message box waits for the
    // user.
    std::optional<WaitCursor> wait(std::in_place);
    const modConVersion::Conversion conversion =
        modConVersion::ConvertUserCon(editor->document()->toRawText(), editor->textCursor().position());
    // A refusal returns before any edit, which leaves the document as it was.
    if (!conversion.refusal.isEmpty()) {
        wait.reset();
        platform::warn(conversion.refusal);
        return;
    }
    applyConversion(editor, conversion);
    rtbCon_Change(editor);
    wait.reset();
    if (!conversion.notice().isEmpty())
        platform::MsgBoxWithDetails(conversion.notice(), conversion.noticeDetails(),
                                    platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Morvane"));
}
