// The editing commands on the current file's selection, Find and Find Next.
#include "ucConEdit.h"

#include "ConEditor.h"
#include "ConFormats.h"
#include "ConSearch.h"
#include "frmFind.h"
#include "modMenuOptions.h"

#include "Dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The selection with "\n" for its line breaks.
QString selectedText(const ConEditor* editor)
{
    // Qt puts U+2029 between the paragraphs of a selection, not a newline, and the text functions
    // and the clipboard should get plain line breaks.
    return editor->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

// Replaces the selection, or inserts at the caret, as one undo step.
void replaceSelection(ConEditor* editor, const QString& text)
{
    QTextCursor cursor = editor->textCursor();
    // With nothing to insert and nothing to remove, it leaves before an edit block is opened.
    if (text.isEmpty() && !cursor.hasSelection()) return;
    cursor.beginEditBlock();
    if (text.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(text);
    cursor.endEditBlock();
    // The edit ran on a copy of the editor's cursor; setting it back moves the visible caret
    // behind the new text.
    editor->setTextCursor(cursor);
}

void toClipboard(const QString& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    // The clipboard is cleared even for an empty selection, so Copy or Cut with nothing selected
    // leaves it empty.
    clipboard->clear();
    if (!text.isEmpty()) clipboard->setText(text);
}

// Every line end the clipboard may hold becomes one line break.
QString fromClipboard()
{
    return QApplication::clipboard()
        ->text()
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(u'\r', u'\n');
}

void notFound(const QString& what, platform::MsgIcon icon)
{
    platform::MsgBox(what + " not found.", platform::vbOKOnly | icon, QStringLiteral("Morvane"));
}

} // namespace

void ucConEdit::mnuRtbPopupEditUndo_Click()
{
    ConEditor* editor = rtbCon.value(GetCurrentIndex());
    if (!editor) return;
    conformats::UndoEdit(editor);
    editor->setFocus();
}

void ucConEdit::mnuRtbPopupEditCut_Click()
{
    ConEditor* editor = rtbCon.value(GetCurrentIndex());
    if (!editor) return;
    // The text is copied before it is removed, as the removal ends the selection.
    toClipboard(selectedText(editor));
    replaceSelection(editor, QString());
}

void ucConEdit::mnuRtbPopupEditCopy_Click()
{
    if (ConEditor* editor = rtbCon.value(GetCurrentIndex())) toClipboard(selectedText(editor));
}

void ucConEdit::mnuRtbPopupEditPaste_Click()
{
    if (ConEditor* editor = rtbCon.value(GetCurrentIndex())) replaceSelection(editor, fromClipboard());
}

void ucConEdit::mnuRtbPopupEditDelete_Click()
{
    if (ConEditor* editor = rtbCon.value(GetCurrentIndex())) replaceSelection(editor, QString());
}

void ucConEdit::mnuRtbPopupEditSel_Click()
{
    ConEditor* editor = rtbCon.value(GetCurrentIndex());
    if (!editor) return;
    QTextCursor cursor = editor->textCursor();
    // Setting the position drops the old selection and puts the anchor at 0; KeepAnchor then
    // stretches it to the end.
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

void ucConEdit::mnuRtbPopupToolsUpper_Click()
{
    // This and the next four commands share one pattern: the selected text goes through a
    // modMenuOptions function and the result replaces it in a single undo step.
    if (ConEditor* editor = rtbCon.value(GetCurrentIndex()))
        replaceSelection(editor, modMenuOptions::UpperCase(selectedText(editor)));
}

void ucConEdit::mnuRtbPopupToolsLower_Click()
{
    if (ConEditor* editor = rtbCon.value(GetCurrentIndex()))
        replaceSelection(editor, modMenuOptions::LowerCase(selectedText(editor)));
}

void ucConEdit::mnuRtbPopupToolsMremark_Click()
{
    if (ConEditor* editor = rtbCon.value(GetCurrentIndex()))
        replaceSelection(editor, modMenuOptions::RemarkBlock(selectedText(editor)));
}

void ucConEdit::mnuRtbPopupToolsRremark_Click()
{
    if (ConEditor* editor = rtbCon.value(GetCurrentIndex()))
        replaceSelection(editor, modMenuOptions::RemarkLine(selectedText(editor)));
}

void ucConEdit::mnuRtbPopupToolsIndent_Click()
{
    if (ConEditor* editor = rtbCon.value(GetCurrentIndex()))
        replaceSelection(editor, modMenuOptions::Indent(selectedText(editor)));
}

// ---- Find

int ucConEdit::findInCurrent(int from)
{
    ConEditor* editor = rtbCon.value(GetCurrentIndex());
    if (!editor) return -1;
    const int at =
        consearch::find(editor->document()->toRawText(), findState.FindWhat, from, findState.options());
    if (at >= 0) {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(at);
        cursor.setPosition(at + int(findState.FindWhat.size()), QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }
    return at;
}

void ucConEdit::FindText()
{
    ConEditor* editor = rtbCon.value(GetCurrentIndex());
    if (!editor) return;
    // Made once and reused, then run as a modal dialog. The search starts only after exec()
    // returns, with whatever findState holds by then.
    if (!m_frmFind) m_frmFind = new frmFind(findState, this);
    m_frmFind->cboFind->setEditText(editor->textCursor().selectedText());
    m_frmFind->exec();
    if (findState.FindWhat.isEmpty()) return;
    // Starts at the top of the file, not at the caret. The result is kept as the base for Find
    // Next.
    findState.FindPos = findInCurrent(0);
    if (findState.FindPos == -1) notFound(findState.FindWhat, platform::vbInformation);
}

void ucConEdit::mnuRtbPopupFindNext_Click()
{
    ConEditor* editor = rtbCon.value(GetCurrentIndex());
    if (!editor) return;
    // characterCount() includes the closing paragraph separator, so one less is the length of the
    // text.
    if (findState.canFindNext(editor->document()->characterCount() - 1))
        findState.FindPos = findInCurrent(findState.FindPos + 1);
    if (findState.FindPos == -1) notFound(findState.FindWhat, platform::vbNoIcon);
}
