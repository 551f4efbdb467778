/*
 * Lays out the Find dialog and carries the user's choices between its controls and a FindState
 * that must outlive it. The two options are read from that state once, while the dialog is built.
 * A click on cmdFind writes text and options back and only then accepts, so whoever waits for the
 * dialog finds the state complete. Cancelling goes through reject, which empties the search text
 * before the dialog hides.
 */
#include "frmFind.h"

#include "FindState.h"

#include "FormPlacement.h"
#include "Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kHistorySize = 5;

} // namespace

frmFind::frmFind(FindState& state, QWidget* parent) : QDialog(parent), m_state(state)
{
    setObjectName("frmFind");
    setWindowTitle("Find");
    // A tool window: no task bar entry, only a close button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    useFormFont(this);

    lblFindWhat = new QLabel("Find What:", this);
    lblFindWhat->setObjectName("lblFindWhat");
    cboFind = new QComboBox(this);
    cboFind->setObjectName("cboFind");
    cboFind->setEditable(true);
    // cmdFind_Click keeps the history itself; under another policy Enter could add entries past
    // its size limit and out of its order.
    cboFind->setInsertPolicy(QComboBox::NoInsert);
    lblFindWhat->setBuddy(cboFind);
    chkFindWholeWord = new QCheckBox("Find Whole Word &Only", this);
    chkFindWholeWord->setObjectName("chkFindWholeWord");
    chkMatchCase = new QCheckBox("Match Ca&se", this);
    chkMatchCase->setObjectName("chkMatchCase");
    cmdFind = new QPushButton("&Find", this);
    cmdFind->setObjectName("cmdFind");
    cmdFind->setDefault(true);
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    for (QPushButton* b : {cmdFind, cmdCancel})
        b->setMinimumSize(twipsToPx(1215), twipsToPx(375));

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblFindWhat, 0, 0);
    grid->addWidget(cboFind, 0, 1);
    grid->addWidget(cmdFind, 0, 2);
    grid->addWidget(chkFindWholeWord, 1, 1);
    grid->addWidget(cmdCancel, 1, 2);
    grid->addWidget(chkMatchCase, 2, 1);
    grid->setColumnStretch(1, 1);

    connect(cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFind::reject);

    // Form_Load: the newest entry when there is no text, the boxes from the options.
    if (cboFind->currentText().isEmpty() && cboFind->count() > 0) cboFind->setCurrentIndex(0);
    chkFindWholeWord->setChecked(m_state.FindWholeWord);
    chkMatchCase->setChecked(m_state.FindMatchCase);
    fixFormSize(this, 5190, 1410);
    centreOnScreen(this);
}

void frmFind::cmdFind_Click()
{
    const QString text = cboFind->currentText();
    m_state.FindWhat = text;
    // The comparison minds case, so "Actor" and "actor" are two entries, and a text listed already
    // keeps its place. With five entries the last, index 4, goes before the new one enters at 0,
    // so the count stays at five.
    if (cboFind->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        if (cboFind->count() == kHistorySize) cboFind->removeItem(kHistorySize - 1);
        cboFind->insertItem(0, text);
    }
    // Removing or inserting rows can change the current entry and with it the edit text, so the
    // searched text is put back.
    cboFind->setEditText(text);
    m_state.FindWholeWord = chkFindWholeWord->isChecked();
    m_state.FindMatchCase = chkMatchCase->isChecked();
    accept();
}

// "&Cancel", Escape and the close box.
void frmFind::reject()
{
    m_state.FindWhat.clear();
    QDialog::reject();
}
