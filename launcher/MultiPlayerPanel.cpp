/*
 * Builds the net game options and keeps the socket box to its permitted characters in two stages.
 * Key presses pass through eventFilter before the line edit sees them, so a wrong key is refused
 * at once; txtSocket_Change then corrects the whole text after each change, whatever caused it.
 * enableAndFill and clearAndDisable switch the controls and their contents together.
 */
#include "MultiPlayerPanel.h"

#include "ListCombo.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

MultiPlayerPanel::MultiPlayerPanel(QWidget* parent) : OptionPanel(1, 3045, parent)
{
    chkMulti = checkBox(this, "chkMulti", "Multi Player Net Game");
    place(chkMulti, 120, 120, 2055, 255);

    fraSocket = frame(this, "fraSocket", "Socket");
    place(fraSocket, 120, 480, 1095, 735);
    txtSocket = textBox(fraSocket, "txtSocket");
    place(txtSocket, 120, 360, 855, 285);
    txtSocket->installEventFilter(this);

    fraPlayers = frame(this, "fraPlayers", "Players");
    place(fraPlayers, 120, 1320, 1095, 735);
    cboNumPlayers = list(fraPlayers, "cboNumPlayers");
    place(cboNumPlayers, 120, 360, 855, 315);

    fraSocket->setEnabled(false);
    fraPlayers->setEnabled(false);

    connect(txtSocket, &QLineEdit::textChanged, this, &MultiPlayerPanel::txtSocket_Change);
}

// Enables the controls as well as their frames, because clearAndDisable disables them explicitly
// and Qt does not bring such a child back with its parent.
void MultiPlayerPanel::enableAndFill(const QString& numberPlayers, const QString& socketNumber)
{
    fraPlayers->setEnabled(true);
    cboNumPlayers->setEnabled(true);
    fraSocket->setEnabled(true);
    txtSocket->setEnabled(true);
    cboNumPlayers->Clear();
    // Entry 0 is "2", so the index is the number less 2: "5" selects index 3.
    cboNumPlayers->AddItems(numbers(2, 8));
    // The loader keeps only "2" to "8" here.
    cboNumPlayers->SetListIndex(numberPlayers.toInt() - 2);
    txtSocket->setText(socketNumber);
}

void MultiPlayerPanel::clearAndDisable()
{
    fraPlayers->setEnabled(false);
    cboNumPlayers->setEnabled(false);
    cboNumPlayers->SetListIndex(-1);
    fraSocket->setEnabled(false);
    txtSocket->setEnabled(false);
    txtSocket->clear();
}

bool MultiPlayerPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSocket && event->type() == QEvent::KeyPress)
        return txtSocket_KeyPress(static_cast<QKeyEvent*>(event));
    return OptionPanel::eventFilter(watched, event);
}

bool MultiPlayerPanel::txtSocket_KeyPress(QKeyEvent* event)
{
    const QString typed = event->text();
    // Editing keys and shortcuts carry no printable text; pastes are
    // filtered by txtSocket_Change.
    if (typed.size() != 1 || typed.at(0).category() == QChar::Other_Control) return false;
    const QChar c = typed.at(0);
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return false;
    if (c == QLatin1Char('~'))
        txtSocket->setText(QStringLiteral("~"));
    else
        QApplication::beep();
    return true;
}

void MultiPlayerPanel::txtSocket_Change()
{
    // The box reaches DUKE3D.CFG, so whatever arrives (typed, pasted, set
    // from code) is held to "~" or up to four digits.
    const QString text = txtSocket->text();
    QString kept;
    for (QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('~')) kept += c;
    // "12~345" loses its tilde here and is then cut to "1234"; a lone "~" stays.
    if (kept != QLatin1String("~")) kept.remove(QLatin1Char('~'));
    kept.truncate(4);
    // An emptied box falls back to "~" while the mode is checked, so clearAndDisable leaves it
    // blank only if chkMulti is already unchecked.
    if (kept.isEmpty() && chkMulti->isChecked()) kept = QStringLiteral("~");
    // setText emits textChanged and enters this method again; that second pass finds nothing to
    // correct and ends the recursion.
    if (kept != text) txtSocket->setText(kept);
}
