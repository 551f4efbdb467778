/*
 * Builds the panel for the RTS and CON files, fake multi player, no monsters and respawn, and
 * keeps its boxes consistent. The constructor works through small tables whose rows hold the
 * addresses of the member pointers to fill, then corrects positions by measured captions and
 * buttons, so later steps depend on geometry set by earlier ones. Checking fake multi player fills
 * and enables the player list and unchecking empties it, a link that clearOptions uses too.
 */
#include "RtsConMiscPanel.h"

#include "ListCombo.h"
#include "Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

RtsConMiscPanel::RtsConMiscPanel(QWidget* parent) : OptionPanel(4, 6075, parent)
{
    fraRtsCon = frame(this, "fraRtsCon", "RTS/CON");
    // The rows stand a little closer than the form's, so the frame's caption
    // and the Respawn frame below both find room in the desktop's font.
    place(fraRtsCon, 120, 120, 5535, 2175);
    place(label(fraRtsCon, nullptr, "RTS Selected:"), 240, 360, 1095, 255);
    place(label(fraRtsCon, nullptr, "CON(s) Selected:"), 240, 660, 1335, 255);
    // The first row has no caption, as "RTS Selected:" already stands to its left at the same top
    // of 360.
    const struct {
        const char* caption;
        const char* name;
        int top;
        QLabel** file;
    } files[] = {
        {nullptr, "lblRtsFile", 360, &lblRtsFile},
        {"User.con:", "lblUserCon", 960, &lblUserCon},
        {"Game.con:", "lblGameCon", 1380, &lblGameCon},
        {"Defs.con:", "lblDefsCon", 1800, &lblDefsCon},
    };
    for (const auto& f : files) {
        if (f.caption) place(label(fraRtsCon, nullptr, f.caption), 360, f.top, 1000, 255);
        *f.file = fileLabel(fraRtsCon, f.name);
        place(*f.file, 1440, f.top, 1452, 252);
    }
    const struct {
        const char* name;
        const char* tip;
        int top;
        QToolButton** button;
    } pickers[] = {
        {"cmdRTS", "Select RTS ", 240, &cmdRTS},
        {"cmdUser", "Select User Con ", 960, &cmdUser},
        {"cmdGame", "Select Game Con", 1440, &cmdGame},
        {"cmdDefs", "Select Defs Con", 1920, &cmdDefs},
    };
    // Row i of pickers belongs to row i of files, so both tables must keep the same order.
    // centreBeside replaces the y that p.top gave and needs the labels the loop above has created.
    for (int i = 0; i < 4; ++i) {
        const auto& p = pickers[i];
        auto* button = new QToolButton(fraRtsCon);
        button->setObjectName(QLatin1String(p.name));
        button->setToolTip(QLatin1String(p.tip));
        button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        place(button, 3000, p.top, 375, 375);
        centreBeside(button, *files[i].file);
        *p.button = button;
    }

    fraReturn = frame(fraRtsCon, "fraReturn", "Return to Original");
    place(fraReturn, 3720, 240, 1575, 1215);
    // Wide enough for its caption; it then starts nearer the pickers.
    const int returnWidth = std::max(fraReturn->width(), captionWidth(fraReturn));
    // The frame stays at 3720 twips unless its right end would come within 120 of the outer
    // frame's; then it moves left, but no nearer than 120 to the picker. A width of 1900 gives
    // 5535 - 1900 - 120 = 3515, which is still right of 3375 + 120 = 3495.
    const int returnLeft =
        std::max(cmdRTS->geometry().right() + twipsToPx(120),
                 std::min(fraReturn->x(), fraRtsCon->width() - returnWidth - twipsToPx(120)));
    fraReturn->setGeometry(returnLeft, fraReturn->y(), returnWidth, fraReturn->height());
    const struct {
        const char* name;
        const char* caption;
        int top;
        QPushButton** button;
    } restores[] = {{"cmdDeRTS", "DeRTS", 240, &cmdDeRTS}, {"cmdDeCon", "DeCON", 720, &cmdDeCon}};
    // Below the frame's caption, one above the other.
    int restoreTop = titleHeight(fraReturn) + twipsToPx(60);
    for (const auto& r : restores) {
        auto* button = new QPushButton(QLatin1String(r.caption), fraReturn);
        button->setObjectName(QLatin1String(r.name));
        // This sets the button's size; the move below centres it and replaces the y from r.top
        // with the running restoreTop.
        place(button, 240, r.top, 975, 375);
        button->move((fraReturn->width() - button->width()) / 2, restoreTop);
        restoreTop += button->height() + twipsToPx(90);
        *r.button = button;
    }
    // restoreTop now lies 90 twips below the last button, so the frame grows until both fit.
    fraReturn->resize(fraReturn->width(), std::max(fraReturn->height(), restoreTop));

    chkFakeMulti = checkBox(this, "chkFakeMulti", "Fake Multi Player for Level Testing");
    place(chkFakeMulti, 240, 2760, 2835, 255);
    lblFakeNum = label(this, "lblFakeNum", "Number of Players:");
    place(lblFakeNum, 480, 3120, 1455, 255);
    cboMulti = list(this, "cboMulti");
    place(cboMulti, 1920, 3120, 1095, 315);
    cboMulti->setToolTip(QStringLiteral("Number of Fake Players"));
    cboMulti->setEnabled(false);
    chkNoMons = checkBox(this, "chkNoMons", "No Monsters (Useful in MultiPlayer)");
    place(chkNoMons, 240, 3600, 2775, 255);

    fraRespawn = frame(this, "fraRespawn", "Respawn");
    place(fraRespawn, 3240, 2640, 1335, 1095);
    const char* const respawnCaptions[] = {"Monsters", "Items", "Inventory"};
    // The boxes stand below the frame's caption, one row each.
    int top = titleHeight(fraRespawn);
    for (int i = 0; i < 3; ++i) {
        chkRespawn[i] = new QCheckBox(QLatin1String(respawnCaptions[i]), fraRespawn);
        chkRespawn[i]->setObjectName(QStringLiteral("chkRespawn(%1)").arg(i));
        place(chkRespawn[i], 120, 240 * (i + 1), 1095, 255);
        // Each box gets the height its font asks for, and the next one starts where it ends.
        chkRespawn[i]->setGeometry(chkRespawn[i]->x(), top, chkRespawn[i]->width(),
                                   chkRespawn[i]->sizeHint().height());
        top += chkRespawn[i]->height();
    }
    const int respawnHeight = std::max(fraRespawn->height(), top + twipsToPx(60));
    // A frame too tall for its place moves up until it ends 2 pixels above the panel's bottom.
    fraRespawn->setGeometry(fraRespawn->x(), std::min(fraRespawn->y(), height() - respawnHeight - 2),
                            std::max(fraRespawn->width(), captionWidth(fraRespawn)), respawnHeight);

    connect(chkFakeMulti, &QCheckBox::toggled, this, &RtsConMiscPanel::chkFakeMulti_Click);
    connect(chkNoMons, &QCheckBox::toggled, this, &RtsConMiscPanel::chkNoMons_Click);
}

void RtsConMiscPanel::clearOptions()
{
    lblRtsFile->clear();
    lblUserCon->clear();
    lblGameCon->clear();
    lblDefsCon->clear();
    // toggled also fires when code changes a box, so if this one was checked, chkFakeMulti_Click
    // empties and disables cboMulti.
    chkFakeMulti->setChecked(false);
    chkNoMons->setChecked(false);
    for (QCheckBox* box : chkRespawn)
        box->setChecked(false);
}

void RtsConMiscPanel::chkFakeMulti_Click()
{
    if (chkFakeMulti->isChecked()) {
        cboMulti->AddItems(numbers(1, 8));
        // Enabled before the focus call, as a disabled widget does not take the focus.
        cboMulti->setEnabled(true);
        cboMulti->setFocus();
    } else {
        cboMulti->Clear();
        cboMulti->setEnabled(false);
    }
}

void RtsConMiscPanel::chkNoMons_Click()
{
    // Index 0 is Monsters; Items and Inventory keep their state.
    if (chkNoMons->isChecked()) chkRespawn[0]->setChecked(false);
}
