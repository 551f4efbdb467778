/*
 * Builds the randomizer's bounds dialog and accepts it only when checkBounds approves the two
 * chosen values. Positions are given in twips, but controls may grow to the size their text needs,
 * so the constructor places them first and then derives the frame, the buttons and the dialog size
 * from the result. The choices stay in the two lists and in LeaveUpper and LeaveLower.
 */
#include "frmRand.h"

#include "Randomizer.h"

#include "Dialogs.h"
#include "FormControls.h"
#include "FormPlacement.h"
#include "ListCombo.h"
#include "Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Every control of the dialog keeps at least the size it needs.
void place(QWidget* w, int left, int top, int width = 0, int height = 0)
{
    placeTwips(w, left, top, width, height, TwipsGrowth::ToHint);
}

// T needs a constructor taking text and parent; the parent then owns the widget. ListCombo is
// built from a parent alone and so is made by hand.
template <class T> T* make(QWidget* parent, const char* name, const char* caption)
{
    return named(new T(QString::fromLatin1(caption), parent), name);
}

} // namespace

frmRand::frmRand(QWidget* parent) : QDialog(parent)
{
    initFixedDialog(this, "frmRand", "User Con Randomizer");

    Frame1 = make<QGroupBox>(this, "Frame1", "Select Numeric Range");
    lblUpper = make<QLabel>(Frame1, "lblUpper", "Upper Bounds");
    lblLower = make<QLabel>(Frame1, "lblLower", "Lower Bounds");
    lblFrom = make<QLabel>(Frame1, "lblFrom", "From");
    lblTo = make<QLabel>(Frame1, "lblTo", "To");
    for (int k = 0; k < 2; ++k) {
        cmbChoose[k] = new ListCombo(Frame1);
        cmbChoose[k]->setObjectName(QStringLiteral("cmbChoose%1").arg(k));
    }
    chkLvUp =
        make<QCheckBox>(Frame1, "chkLvUp", "If value encountered is greater than Upper Bounds, leave as is.");
    chkLvLw =
        make<QCheckBox>(Frame1, "chkLvLw", "If value encountered is less than Lower Bounds, leave as is.");
    cmdOk = make<QPushButton>(this, "cmdOk", "OK");
    cmdCancel = make<QPushButton>(this, "cmdCancel", "Cancel");
    cmdOk->setDefault(true);

    place(lblUpper, 600, 360);
    place(cmbChoose[0], 600, 600, 1335);
    place(lblLower, 2640, 360);
    place(cmbChoose[1], 2640, 600, 1335);
    place(lblFrom, 120, 720);
    place(lblTo, 2280, 720);
    // Centres the label on the list beside it, whatever heights the font gave them, so both must
    // be placed before. This replaces the top of 720 given above.
    lblFrom->move(lblFrom->x(), cmbChoose[0]->geometry().center().y() - lblFrom->height() / 2);
    lblTo->move(lblTo->x(), lblFrom->y());
    // The sentences keep one line each; the frame and the dialog widen for them.
    place(chkLvUp, 600, 1080, 3255, 495);
    place(chkLvLw, 600, 1560, 3255, 495);
    // Needs chkLvUp placed already: its right edge plus 240 twips sets the frame's width once that
    // exceeds 4095.
    const int frameWidth = qMax(twipsToPx(4095), chkLvUp->geometry().right() + twipsToPx(240));
    Frame1->setGeometry(0, 0, frameWidth, twipsToPx(2175));
    place(cmdCancel, 0, 2280, 975, 375);
    place(cmdOk, 0, 2280, 975, 375);
    // The buttons are set from the right: Cancel ends at the frame's edge and OK stands 105 twips
    // before it, so Cancel must move first.
    cmdCancel->move(frameWidth - cmdCancel->width(), cmdCancel->y());
    cmdOk->move(cmdCancel->x() - twipsToPx(105) - cmdOk->width(), cmdOk->y());
    // The two limits agree: the least frame, 4095, plus 60 is the least dialog, 4155.
    setFixedSize(qMax(twipsToPx(4155), frameWidth + twipsToPx(60)), twipsToPx(2730));

    // clicked comes from the user and not from setChecked, so code that checks a box must set the
    // flag as well.
    connect(chkLvUp, &QCheckBox::clicked, this, [this] { LeaveUpper = chkLvUp->isChecked(); });
    connect(chkLvLw, &QCheckBox::clicked, this, [this] { LeaveLower = chkLvLw->isChecked(); });
    connect(cmdOk, &QPushButton::clicked, this, &frmRand::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load
    centreOnScreen(this);
    for (ListCombo* list : cmbChoose)
        list->AddItems(randomizer::boundValues());
}

void frmRand::cmdOk_Click()
{
    // The upper bound is passed first. Both refusals return without closing, so the user can
    // correct the choice in the open dialog.
    switch (randomizer::checkBounds(cmbChoose[0]->Text(), cmbChoose[1]->Text())) {
    case randomizer::BoundsCheck::NoValue:
        platform::MsgBox(randomizer::NoValueMessage, platform::vbOKOnly | platform::vbExclamation,
                         QStringLiteral("Quillet"));
        return;
    case randomizer::BoundsCheck::UpperBelowLower:
        platform::MsgBox(randomizer::UpperBelowLowerMessage, platform::vbOKOnly, QStringLiteral("Quillet"));
        return;
    case randomizer::BoundsCheck::Accept:
        accept();
        return;
    }
}
