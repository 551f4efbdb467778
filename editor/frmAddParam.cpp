/*
 * Lets the user edit a stored list of words, each with its own parameter text. Typing in the word
 * box and picking from the list drive each other through Qt signals, and WordListBusy stops a pick
 * from being taken as typing. List rows and WordParams are loaded together and share one index, so
 * both are refilled from the store after a save or delete instead of being patched in place.
 */
#include "frmAddParam.h"

#include "ConWords.h"
#include "TypedLimit.h"

#include "Dialogs.h"
#include "FormControls.h"
#include "FormPlacement.h"
#include "WordListScroll.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmAddParam::frmAddParam(QWidget* parent) : QDialog(parent)
{
    initFixedDialog(this, "frmAddParam", QStringLiteral("Edit or add words/parameters"));
    setModal(true);
    // The four numbers are left, top, width and height in twips. In the button row the lefts step
    // by 1200 and the widths are 1095, which leaves gaps of 105.
    lblWord = placeTwips(named(new QLabel("Function / word:", this), "lblWord"), 120, 120, 2175, 255);
    txtParam = placeTwips(named(new QLineEdit(this), "txtParam"), 120, 360, 2655, 285);
    lblCurrent = placeTwips(named(new QLabel("Current list:", this), "lblCurrent"), 2880, 120, 1935, 255);
    lstWords = placeTwips(named(new QListWidget(this), "lstWords"), 2880, 360, 2895, 840);
    lblDisplay = placeTwips(named(new QLabel("Parametes this function will display:", this), "lblDisplay"),
                            120, 1080, 2895, 255);
    txtParams = placeTwips(named(new QLineEdit(this), "txtParams"), 120, 1320, 5655, 285);
    cmdDelete = placeTwips(named(new QPushButton("&Delete", this), "cmdDelete"), 1080, 1680, 1095, 375);
    cmdSave = placeTwips(named(new QPushButton("&Save", this), "cmdSave"), 2280, 1680, 1095, 375);
    cmdNew = placeTwips(named(new QPushButton("&New", this), "cmdNew"), 3480, 1680, 1095, 375);
    cmdExit = placeTwips(named(new QPushButton("&Exit", this), "cmdExit"), 4680, 1680, 1095, 375);
    new TypedLimit(txtParam, 40);
    lstWords->setSelectionMode(QAbstractItemView::SingleSelection);
    // Enter presses Exit wherever the focus is; Escape rejects, which hides too.
    for (QPushButton* b : {cmdDelete, cmdSave, cmdNew})
        b->setAutoDefault(false);
    cmdExit->setDefault(true);

    connect(txtParam, &QLineEdit::textChanged, this, &frmAddParam::txtParam_Change);
    connect(lstWords, &QListWidget::itemSelectionChanged, this, &frmAddParam::lstWords_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmAddParam::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmAddParam::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAddParam::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);

    fixFormSize(this, 5805, 2115);
    centreOnScreen(this);
    txtParams->selectAll();
    LoadConWords();
}

// Keeps list order, so an index found in the result is also a row of lstWords and an index into
// WordParams.
QStringList frmAddParam::words() const
{
    QStringList out;
    for (int i = 0; i < lstWords->count(); ++i)
        out << lstWords->item(i)->text();
    return out;
}

void frmAddParam::LoadConWords()
{
    lstWords->clear();
    const conwords::WordList list = conwords::LoadConWords();
    lstWords->addItems(list.words);
    WordParams = list.params;
}

void frmAddParam::selectRow(int row)
{
    // Selecting a row that is already selected emits no signal. Clearing first makes
    // lstWords_Click run again and refill both boxes.
    lstWords->clearSelection();
    lstWords->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void frmAddParam::txtParam_Change()
{
    if (WordListBusy) return;
    const TypeAheadState::Action action = typeAhead.textChanged(txtParam->text(), words());
    // Must come before selectRow, whose signal fills txtParams with the parameters of the chosen
    // row; clearing afterwards would wipe them.
    if (action.clearParams) txtParams->clear();
    if (action.kind == TypeAheadState::Action::Select) {
        selectRow(action.row);
    } else if (action.kind == TypeAheadState::Action::Scroll) {
        scrollWordListTo(lstWords, action.row, WordListBusy);
    }
}

void frmAddParam::lstWords_Click()
{
    const QList<QListWidgetItem*> selected = lstWords->selectedItems();
    // The empty case occurs on every clearSelection, and returning here leaves the boxes as they
    // are.
    if (WordListBusy || selected.isEmpty()) return;
    const int row = lstWords->row(selected.first());
    // setText emits textChanged at once; the flag makes txtParam_Change ignore it, so the pick
    // starts no new search.
    WordListBusy = true;
    txtParam->setText(selected.first()->text());
    WordListBusy = false;
    txtParams->setText(WordParams.value(row));
}

void frmAddParam::cmdNew_Click()
{
    txtParam->clear();
    txtParams->clear();
    // Comes after the boxes are cleared, since emptying txtParam runs txtParam_Change, which may
    // itself select a row.
    lstWords->clearSelection();
    txtParam->setFocus();
}

void frmAddParam::cmdSave_Click()
{
    // Word and parameters are copied before selectRow, which overwrites both boxes with the stored
    // entry.
    const QString word = txtParam->text();
    if (word.isEmpty()) return;
    const QString params = txtParams->text();
    // Refused before anything is asked: such a word could never be listed again.
    if (word.contains(u'[')) {
        platform::warn(conwords::BracketMessage);
        return;
    }
    const int row = conwords::findRow(words(), word);
    if (row >= 0) {
        selectRow(row); // shows the stored entry while asking
        if (platform::MsgBox(conwords::overwriteQuestion(word), platform::vbYesNo | platform::vbExclamation,
                             QStringLiteral("Morvane")) != platform::vbYes)
            return;
    }
    conwords::SaveWord(word, params);
    LoadConWords();
    // setText with unchanged text emits nothing, so the box is emptied first to make sure the
    // search runs on the reloaded list.
    txtParam->clear();
    txtParam->setText(word);
    mbChanged = true;
}

void frmAddParam::cmdDelete_Click()
{
    const QList<QListWidgetItem*> selected = lstWords->selectedItems();
    if (selected.isEmpty()) {
        platform::warn(QStringLiteral("Please select a function from the list."));
        return;
    }
    // Copied because reloading the list destroys the selected item.
    const QString word = selected.first()->text();
    if (platform::MsgBox(conwords::deleteQuestion(word), platform::vbYesNo | platform::vbQuestion,
                         QStringLiteral("Morvane")) != platform::vbYes)
        return;
    conwords::DeleteWord(word);
    // Reloaded rather than the row removed, so each row keeps its own parameter text.
    LoadConWords();
    cmdNew_Click();
    mbChanged = true;
}
