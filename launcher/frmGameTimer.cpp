/*
 * Lets the user pick how long a game may last and whether to be put out of it, working on the
 * GameTimer it was given by reference. The constructor builds the form and shows the timer's
 * present values; nothing is written back until a button is pressed. OK stores the choice and
 * switches the timer on, while Cancel switches it off.
 */
#include "frmGameTimer.h"

#include "ButtonRow.h"
#include "FormPlacement.h"
#include "GameTimer.h"
#include "ListCombo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmGameTimer::frmGameTimer(GameTimer& timer, QWidget* parent) : QDialog(parent), m_timer(timer)
{
    initFixedDialog(this, "frmGameTimer", QStringLiteral("Morvane Game Timer"));

    auto* frame = new QGroupBox(QStringLiteral("Game Timer"), this);
    frame->setObjectName("fraGameTimer");
    auto* label = new QLabel(frame);
    label->setObjectName("lblGameTimer");
    label->setWordWrap(true);
    cmbGameTimer = new ListCombo(frame);
    cmbGameTimer->setObjectName("cmbGameTimer");
    chkForce = new QCheckBox(QStringLiteral("Force me out of the game"), frame);
    chkForce->setObjectName("chkForce");
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(label);
    auto* row = new QHBoxLayout;
    row->addWidget(cmbGameTimer);
    row->addWidget(chkForce);
    row->addStretch();
    inFrame->addLayout(row);

    const ButtonRow buttons = makeButtonRow(this, {{"OK", "cmdOk"}, {"Cancel", "cmdCancel"}});
    cmdOk = buttons.buttons[0];
    cmdCancel = buttons.buttons[1];
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons.layout);

    // Load.
    frame->setEnabled(true);
    // Holds 24 choices, 5 to 120 in steps of 5, as plain numerals, because cmdOk_Click turns the
    // chosen text back into a number.
    QStringList minutes;
    for (int m = 5; m <= 120; m += 5)
        minutes << QString::number(m);
    cmbGameTimer->AddItems(minutes);
    // Minutes that aren't among the choices fall back to the first: after Cancel the timer holds
    // 0, indexOf gives -1 and 5 is shown.
    const int index = minutes.indexOf(QString::number(m_timer.GameTimerMinutes));
    cmbGameTimer->SetListIndex(index < 0 ? 0 : index);
    chkForce->setChecked(m_timer.GameTimerForce);
    label->setText(
        QStringLiteral("Set the Game Time in Minutes. After the set amount of time has elapsed, an "
                       "intermittent beep will begin to sound during the game."));
    setFixedDialogSize(this, 4500, 2205);

    connect(cmdOk, &QPushButton::clicked, this, &frmGameTimer::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGameTimer::cmdCancel_Click);
}

void frmGameTimer::showEvent(QShowEvent* event)
{
    centreOnScreen(this);
    QDialog::showEvent(event);
}

void frmGameTimer::cmdOk_Click()
{
    m_timer.GameTimerForce = chkForce->isChecked();
    m_timer.GameTimerMinutes = cmbGameTimer->Text().toInt();
    m_timer.GameTimerOff = false;
    accept();
}

void frmGameTimer::cmdCancel_Click()
{
    // Cancel clears any limit set before, not just this dialog's edits. Escape goes to
    // QDialog::reject directly and so keeps the old values.
    m_timer.GameTimerOff = true;
    m_timer.GameTimerMinutes = 0;
    m_timer.GameTimerForce = false;
    reject();
}
