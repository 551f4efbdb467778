/*
 * Edits five preferences through a drop-down list and four check boxes. The constructor builds the
 * widgets and load() sets them from prefs; nothing is written until cmdOk_Click() puts the values
 * into the store and into prefs, then asks the launcher to reload. Cancel closes without touching
 * either. The dialog keeps a reference to prefs, which therefore has to outlive it.
 */
#include "frmPrefs.h"

#include "ButtonRow.h"
#include "ControlCalls.h"
#include "FormPlacement.h"
#include "ListCombo.h"
#include "Preferences.h"
#include "Settings.h"
#include "Twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The launcher's console watch counts a preference as on in any letter case,
// so the box must show it that way too, or the user could not switch it off.
bool consolePrefOn(const QString& value)
{
    return value.toUpper() == "YES";
}

QLabel* picture(QWidget* parent, QStyle::StandardPixmap which)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(twipsToPx(240), twipsToPx(240));
    label->setPixmap(parent->style()->standardIcon(which).pixmap(twipsToPx(240), twipsToPx(240)));
    return label;
}

} // namespace

frmPrefs::frmPrefs(Preferences& prefs, QObject* launcher, QWidget* parent)
    : QDialog(parent), m_prefs(prefs), m_launcher(launcher)
{
    initFixedDialog(this, "frmPrefs", "Preferences");

    auto* fraPDM = new QGroupBox("Morvane", this);
    fraPDM->setObjectName("fraPDM");
    auto* lblPonlaunch = new QLabel("On Launch, Morvane is:", fraPDM);
    lblPonlaunch->setObjectName("lblPonlaunch");
    cmbDukeWin = new ListCombo(fraPDM);
    cmbDukeWin->setObjectName("cmbDukeWin");
    cmbDukeWin->setFixedWidth(twipsToPx(2295));
    auto* pdm = new QHBoxLayout(fraPDM);
    pdm->addWidget(picture(fraPDM, QStyle::SP_ComputerIcon));
    pdm->addWidget(lblPonlaunch);
    pdm->addStretch();
    pdm->addWidget(cmbDukeWin);

    // Builds a frame with two pictured check boxes. first and second are the addresses of the
    // dialog's own fields, which are filled here, so load() and cmdOk_Click() can use them only
    // after both calls below.
    auto checkFrame = [this](const QString& name, const QString& caption, QStyle::StandardPixmap pic,
                             QCheckBox** first, const QString& firstName, const QString& firstCaption,
                             QCheckBox** second, const QString& secondName, const QString& secondCaption) {
        auto* frame = new QGroupBox(caption, this);
        frame->setObjectName(name);
        auto* grid = new QGridLayout(frame);
        *first = new QCheckBox(firstCaption, frame);
        (*first)->setObjectName(firstName);
        *second = new QCheckBox(secondCaption, frame);
        (*second)->setObjectName(secondName);
        grid->addWidget(picture(frame, pic), 0, 0);
        grid->addWidget(*first, 0, 1);
        grid->addWidget(picture(frame, pic), 1, 0);
        grid->addWidget(*second, 1, 1);
        grid->setColumnStretch(1, 1);
        return frame;
    };
    auto* fraPDuke = checkFrame("fraPDuke", "Duke3D", QStyle::SP_FileIcon, &chkPCon, "chkPCon",
                                "Return all CONs to originals when exiting Morvane", &chkPrts, "chkPrts",
                                "Return RTS file to original when exiting Morvane");
    auto* frmStealth =
        checkFrame("frmStealth", "Stealth", QStyle::SP_DesktopIcon, &chkCloseDosWin, "chkCloseDosWin",
                   "Close DOS window after exiting Duke3d normally", &chkHideDosWin, "chkHideDosWin",
                   "Hide DOS window after exiting Duke3d with ALT+TAB");

    const ButtonRow buttons = makeButtonRow(this, {{"OK", "cmdOk"}, {"Cancel", "cmdCancel"}}, {975, 375});
    cmdOk = buttons.buttons[0];
    cmdCancel = buttons.buttons[1];

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twipsToPx(120), twipsToPx(120), twipsToPx(120), twipsToPx(120));
    layout->addWidget(fraPDM);
    layout->addWidget(fraPDuke);
    layout->addWidget(frmStealth);
    layout->addStretch();
    layout->addLayout(buttons.layout);

    fixFormSize(this, 5130, 4320);

    connect(cmdOk, &QPushButton::clicked, this, &frmPrefs::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come after the widgets exist. This is the one place where they are set from prefs;
    // showEvent() only positions the window.
    load();
}

void frmPrefs::showEvent(QShowEvent* event)
{
    centreOnScreen(this);
    QDialog::showEvent(event);
}

void frmPrefs::load()
{
    // The items stand in the order of the states, an unknown state shows none.
    cmbDukeWin->AddItems({"Normal", "Minimized", "Closed"});
    // The state's number doubles as the list index, and cmdOk_Click() casts the index back. A new
    // state therefore needs its item at the matching position.
    if (m_prefs.DukeWin != Preferences::DukeWinState::Unknown)
        cmbDukeWin->SetListIndex(static_cast<int>(m_prefs.DukeWin));
    // An empty CON or RTS preference counts as on. Otherwise the text must be exactly Yes: unlike
    // the console preferences below, YES in capitals shows as unticked here.
    chkPCon->setChecked(m_prefs.CONpref.isEmpty() || m_prefs.CONpref == "Yes");
    chkPrts->setChecked(m_prefs.RTSpref.isEmpty() || m_prefs.RTSpref == "Yes");
    chkCloseDosWin->setChecked(consolePrefOn(m_prefs.CloseDosWin));
    chkHideDosWin->setChecked(consolePrefOn(m_prefs.HideDosWin));
}

void frmPrefs::cmdOk_Click()
{
    bool saved = false;
    // Writes one key and brings the copy in prefs along, so the two agree, and notes that the
    // launcher has something to reload.
    auto save = [&saved](const QString& key, QString& copy, const QString& value) {
        platform::settings::SaveSetting("Prefs", key, value);
        copy = value;
        saved = true;
    };
    // Written only when switched, so a value the user never touched stays as stored.
    auto saveConsolePref = [&save](const QString& key, QString& copy, bool checked) {
        // With YES stored and the box still ticked, nothing is written and YES stays; unticking it
        // stores No. An empty value counts as off, so it stays empty until the box is ticked.
        if (checked != consolePrefOn(copy)) save(key, copy, checked ? "Yes" : "No");
    };

    // A negative index means that no item is chosen, as when the state was unknown and the user
    // left the list alone. The stored state is then kept.
    if (cmbDukeWin->ListIndex() >= 0) {
        const auto chosen = static_cast<Preferences::DukeWinState>(cmbDukeWin->ListIndex());
        if (chosen != m_prefs.DukeWin) {
            // This key does not go through save() because prefs holds it as a state and not as
            // text, so the store gets the text form and prefs the state.
            platform::settings::SaveSetting("Prefs", "DukeWin", Preferences::dukeWinText(chosen));
            m_prefs.DukeWin = chosen;
            saved = true;
        }
    }
    // These two are written on every OK, switched or not. An empty preference thus becomes an
    // explicit Yes or No, and saved is true from here on.
    save("CONpref", m_prefs.CONpref, chkPCon->isChecked() ? "Yes" : "No");
    save("RTSpref", m_prefs.RTSpref, chkPrts->isChecked() ? "Yes" : "No");
    saveConsolePref("CloseDosWin", m_prefs.CloseDosWin, chkCloseDosWin->isChecked());
    saveConsolePref("HideDosWin", m_prefs.HideDosWin, chkHideDosWin->isChecked());

    // Comes after the last write, so the launcher reloads a complete set. The pointer is null if
    // no launcher was given or it has since been destroyed.
    if (saved && m_launcher) ControlCalls::ReloadRegEntries(m_launcher);
    accept();
}
