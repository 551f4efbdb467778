// The editing commands on the current file, Find and Find Next.
#include "ucConEdit.h"

#include "ConEditor.h"
#include "ConFormats.h"
#include "frmFind.h"

#include "Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Runs editing commands and the text search on the current file, and does nothing when current()
// gives no editor. FindText and FindNext share m_findState: the first searches from the start and
// stores the hit in FindPos, the second goes on from there, and -1 stands for no hit.
void notFound(const QString& what, platform::MsgIcon icon)
{
    platform::MsgBox(what + " not found.", platform::vbOKOnly | icon, QStringLiteral("Morvane"));
}

} // namespace

void ucConEdit::onCurrent(void (ConEditor::*command)())
{
    if (ConEditor* editor = current()) (editor->*command)();
}

void ucConEdit::mnuRtbPopupEditUndo_Click()
{
    ConEditor* editor = current();
    if (!editor) return;
    conformats::UndoEdit(editor);
    editor->setFocus();
}

// Undo, and its key, are on exactly while the current file has a step to undo.
void ucConEdit::refreshUndo()
{
    ConEditor* editor = current();
    mnuRtbPopupEditUndo->setEnabled(editor && conformats::CanUndo(editor));
}

void ucConEdit::FindText()
{
    ConEditor* editor = current();
    if (!editor) return;
    // The dialog works on m_findState itself, so what is read after exec is what the user left
    // there.
    if (!m_frmFind) m_frmFind = new frmFind(m_findState, this);
    m_frmFind->cboFind->setEditText(editor->textCursor().selectedText());
    m_frmFind->exec();
    if (m_findState.FindWhat.isEmpty()) return;
    // The search starts at 0, not at the caret.
    m_findState.FindPos = editor->findAndSelect(m_findState.FindWhat, 0, m_findState.options());
    if (m_findState.FindPos == -1) notFound(m_findState.FindWhat, platform::vbInformation);
}

void ucConEdit::FindNext()
{
    ConEditor* editor = current();
    if (!editor) return;
    // characterCount includes the final paragraph separator, hence the minus 1: an empty document
    // gives 0. The search resumes one past the start of the last hit, so after a hit at 10 it
    // begins at 11 and can find an overlapping one.
    if (m_findState.canFindNext(editor->document()->characterCount() - 1))
        m_findState.FindPos =
            editor->findAndSelect(m_findState.FindWhat, m_findState.FindPos + 1, m_findState.options());
    if (m_findState.FindPos == -1) notFound(m_findState.FindWhat, platform::vbNoIcon);
}
