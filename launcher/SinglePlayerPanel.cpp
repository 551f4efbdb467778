/*
 * Builds the single player options and ties the number of computer Dukes to its check box. The
 * version decides whether the saved games and the Dukes are offered at all, while
 * chkMultiDuke_Click alone enables the list of numbers.
 */
#include "SinglePlayerPanel.h"

#include "ListCombo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

SinglePlayerPanel::SinglePlayerPanel(QWidget* parent) : OptionPanel(0, 3045, parent)
{
    chkSingle = checkBox(this, "chkSingle", "Single Player Game");
    place(chkSingle, 120, 120, 1815, 255);

    fraMultiDukes = frame(this, "fraMultiDukes", "Computer Controlled  Dukes");
    place(fraMultiDukes, 120, 480, 2295, 1215);
    chkMultiDuke = checkBox(fraMultiDukes, "chkMultiDuke", "Multi-Play (1.4/1.5)");
    place(chkMultiDuke, 120, 360, 1815, 255);
    cboMultiDukes = list(fraMultiDukes, "cboMultiDukes");
    place(cboMultiDukes, 1560, 720, 615, 315);
    lblDukeNum = label(fraMultiDukes, "lblDukeNum", "Number of Dukes:");
    place(lblDukeNum, 120, 840, 1335, 255);

    fraSaved = frame(this, "fraSaved", "Saved Game (1.4/1.5)");
    place(fraSaved, 120, 1800, 2295, 855);
    cboSaved = list(fraSaved, "cboSaved");
    place(cboSaved, 120, 360, 2055, 315);

    fraMultiDukes->setEnabled(false);
    cboMultiDukes->setEnabled(false);
    fraSaved->setEnabled(false);

    connect(chkMultiDuke, &QCheckBox::toggled, this, &SinglePlayerPanel::chkMultiDuke_Click);
}

void SinglePlayerPanel::enableForVersion(bool duke15)
{
    // cboMultiDukes is left out because on 1.4/1.5 it has to wait for chkMultiDuke; otherwise it
    // would open with no entries.
    enable({fraSaved, cboSaved, fraMultiDukes, chkMultiDuke, lblDukeNum}, duke15);
    if (!duke15) cboMultiDukes->setEnabled(false);
}

void SinglePlayerPanel::clearAndDisable()
{
    fraSaved->setEnabled(false);
    cboSaved->SetListIndex(-1);
    cboSaved->setEnabled(false);
    fraMultiDukes->setEnabled(false);
    // If the box was checked, this runs chkMultiDuke_Click, which also empties the list of
    // numbers.
    chkMultiDuke->setChecked(false);
    chkMultiDuke->setEnabled(false);
    lblDukeNum->setEnabled(false);
    // Still needed when the box was already unchecked, since no toggled signal comes then.
    cboMultiDukes->setEnabled(false);
}

void SinglePlayerPanel::chkMultiDuke_Click()
{
    if (chkMultiDuke->isChecked()) {
        // Counting from 0 makes each entry's index equal to its number.
        cboMultiDukes->AddItems(numbers(0, 7));
        cboMultiDukes->setEnabled(true);
    } else {
        cboMultiDukes->Clear();
        cboMultiDukes->setEnabled(false);
    }
}
