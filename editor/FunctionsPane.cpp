/*
 * Couples a search box with a word list and inserts the chosen word into the current editor. Typed
 * text goes through TypeAheadState, which answers with a row to select or to scroll to; a selected
 * row writes its word and parameters back into the pane. WordListBusy keeps these two handlers
 * from setting each other off. Rows of the list and entries of WordParams run in parallel, so both
 * must be filled together. Parameter Info takes the same path, by putting the word at the caret
 * into the search box.
 */
#include "FunctionsPane.h"

#include "ConEditor.h"
#include "ConWords.h"
#include "frmAddParam.h"
#include "ucConEdit.h"

#include "Dialogs.h"
#include "FormControls.h"
#include "Twips.h"
#include "WordListScroll.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

namespace {

// Serves as index of the frame in fraCon and of the tab in tbsCon, so the two must keep the same
// order.
constexpr int kFunctionsPane = 5;

} // namespace

FunctionsPane::FunctionsPane(ucConEdit* edit) : QObject(edit), m_edit(edit)
{
    setObjectName("FunctionsPane");
    QFrame* frame = edit->fraCon[kFunctionsPane];
    lblSearch = placeTwips(named(new QLabel("Search:", frame), "lblSearch"), 120, 240, 735, 255);
    txtSearch = placeTwips(named(new QLineEdit(frame), "txtSearch"), 840, 240, 1695, 285);
    lstWords = placeTwips(named(new QListWidget(frame), "lstWords"), 2640, 240, 2655, 840);
    cmdAddword = placeTwips(named(new QPushButton("&Edit/ Add ", frame), "cmdAddword"), 5400, 240, 1095, 375);
    cmdInsert2 = placeTwips(named(new QPushButton("&Insert", frame), "cmdInsert2"), 5400, 720, 1095, 375);
    Label2 = placeTwips(named(new QLabel("Parameters:", frame), "Label2"), 120, 1245, 855, 225);
    lblParams = placeTwips(named(new QLabel(frame), "lblParams"), 1080, 1200, 5415, 255);
    // The captions' own widths where the desktop's font is wider than the form's.
    for (QLabel* caption : {lblSearch, Label2})
        caption->resize(caption->size().expandedTo(caption->sizeHint()));
    // Keeps 90 twips clear of the caption, which may just have grown. At its design size the
    // caption ends at 120 + 855 = 975, so the 1080 given above stands; a wider caption pushes the
    // box to the right.
    lblParams->move(qMax(lblParams->x(), Label2->geometry().right() + twipsToPx(90)), lblParams->y());
    lblParams->setFrameShape(QFrame::Box);
    lstWords->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdAddword->setEnabled(false);

    connect(txtSearch, &QLineEdit::textChanged, this, &FunctionsPane::txtSearch_Change);
    connect(lstWords, &QListWidget::itemSelectionChanged, this, &FunctionsPane::lstWords_Click);
    connect(lstWords, &QListWidget::itemDoubleClicked, this, &FunctionsPane::insertWord);
    connect(cmdInsert2, &QPushButton::clicked, this, &FunctionsPane::insertWord);
    connect(cmdAddword, &QPushButton::clicked, this, &FunctionsPane::cmdAddword_Click);
}

ConEditor* FunctionsPane::current() const
{
    return m_edit->editor(m_edit->GetCurrentIndex());
}

QStringList FunctionsPane::words() const
{
    QStringList out;
    for (int i = 0; i < lstWords->count(); ++i)
        out << lstWords->item(i)->text();
    return out;
}

void FunctionsPane::LoadConWords()
{
    lstWords->clear();
    WordParams.clear();
    const conwords::WordList list = conwords::LoadConWords();
    // With no values the list and WordParams both stay empty, and the search text is left alone.
    if (!list.hasValues) return;
    lstWords->addItems(list.words);
    WordParams = list.params;
    // The search runs again on the new list.
    const QString search = txtSearch->text();
    // Setting the same text again would raise no textChanged, so the box is emptied first.
    txtSearch->clear();
    txtSearch->setText(search);
}

void FunctionsPane::txtSearch_Change()
{
    // Set while lstWords_Click writes the chosen word into the box; that text must not start a new
    // search.
    if (WordListBusy) return;
    const QString text = txtSearch->text();
    cmdAddword->setEnabled(!text.isEmpty());
    const TypeAheadState::Action action = typeAhead.textChanged(text, words());
    if (action.clearParams) lblParams->clear();
    if (action.kind == TypeAheadState::Action::Select) {
        // Emptied first so that a row already selected still raises itemSelectionChanged, and
        // lstWords_Click fills in the parameters again. The signal for the empty selection itself
        // is ignored there.
        lstWords->clearSelection();
        lstWords->setCurrentRow(action.row, QItemSelectionModel::ClearAndSelect);
    } else if (action.kind == TypeAheadState::Action::Scroll) {
        scrollWordListTo(lstWords, action.row, WordListBusy);
    }
}

void FunctionsPane::lstWords_Click()
{
    const QList<QListWidgetItem*> selected = lstWords->selectedItems();
    if (WordListBusy || selected.isEmpty()) return;
    WordListBusy = true;
    txtSearch->setText(selected.first()->text());
    // value() gives an empty string where a row has no entry in WordParams.
    lblParams->setText(WordParams.value(lstWords->row(selected.first())));
    WordListBusy = false;
    cmdAddword->setEnabled(true);
}

void FunctionsPane::insertWord()
{
    const QList<QListWidgetItem*> selected = lstWords->selectedItems();
    ConEditor* editor = current();
    if (selected.isEmpty() || !editor) return;
    QTextCursor cursor = editor->textCursor();
    // A selection in the editor is replaced by the word; removing and inserting make one undo
    // step.
    cursor.beginEditBlock();
    cursor.insertText(selected.first()->text());
    cursor.endEditBlock();
    editor->setTextCursor(cursor);
}

void FunctionsPane::cmdAddword_Click()
{
    // Made at first use and kept, so its text is set anew at each call.
    if (!m_addParam) m_addParam = new frmAddParam(m_edit);
    m_addParam->txtParam->setText(txtSearch->text());
    m_addParam->exec();
    if (m_addParam->mbChanged) {
        LoadConWords();
        lstWords->update();
    }
}

void FunctionsPane::ParameterInfo()
{
    if (m_edit->tbsCon->isHidden()) m_edit->ShowHideTabs(true);
    ConEditor* editor = current();
    if (!editor) return;
    QTextCursor cursor = editor->textCursor();
    const definevalue::Span word =
        conwords::wordAtCaret(editor->document()->toRawText(), cursor.selectionStart(),
                              cursor.selectionEnd() - cursor.selectionStart());
    // With no word found, length is 0: the caret goes to word.start, nothing is selected, and the
    // message follows.
    cursor.setPosition(word.start);
    cursor.setPosition(word.start + word.length, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
    if (word.length == 0) {
        platform::MsgBox(QStringLiteral("No text selected. Please highlight a function or word."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Morvane"));
        return;
    }
    // If the box already holds this word, no textChanged comes and the list stays as it is.
    txtSearch->setText(cursor.selectedText());
    m_edit->tbsCon->setCurrentIndex(kFunctionsPane);
}
