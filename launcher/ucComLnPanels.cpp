// The cascades across the launcher's option panels: the mode boxes that
// exclude one another and switch the shared game panel, and the choices of
// one panel that clear those of another.

#include "ucComLn.h"

#include "Dialogs.h"
#include "Files.h"
#include "ICPanel.h"
#include "IcIni.h"
#include "ListCombo.h"
#include "ModemSerialPanel.h"
#include "MultiPlayerPanel.h"
#include "RtsConMiscPanel.h"
#include "SavedGames.h"
#include "SharedGamePanel.h"
#include "SinglePlayerPanel.h"
#include "WaitCursor.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// Ticking a mode box first unticks the other three. Each one that was ticked runs its own handler
// at once, and that handler's else branch clears and disables the shared game panel. The panel
// must therefore be enabled only after those calls; enabled earlier, it would end up disabled
// under the newly ticked mode.
void ucComLn::chkSingle_Click()
{
    SharedGamePanel& game = *m_game;
    if (m_single->chkSingle->isChecked()) {
        m_multi->chkMulti->setChecked(false);
        m_modem->chkModem->setChecked(false);
        m_ic->chkIC->setChecked(false);
        game.EnableGameOptions();
        // Narrows what the line above opened up: single player has no use for a game type or
        // player name, so this has to follow EnableGameOptions.
        OptionPanel::enable({game.lblGameType, game.cboGameType, game.fraDukeName, game.txtDukeName}, false);
        const bool duke15 = m_module.isDuke15();
        m_single->enableForVersion(duke15);
        // The saved-game list is read afresh on each tick, and only for version 1.5.
        if (duke15) LoadSavedGames();
    } else {
        game.ClearGameOptions();
        game.DisableGameOptions();
        m_single->clearAndDisable();
    }
}

void ucComLn::chkMulti_Click()
{
    if (m_multi->chkMulti->isChecked()) {
        m_single->chkSingle->setChecked(false);
        m_ic->chkIC->setChecked(false);
        m_modem->chkModem->setChecked(false);
        m_game->EnableGameOptions();
        m_multi->enableAndFill(m_module.NumberPlayers, m_module.SocketNumber);
        // Overwrites the name box with the stored name, whatever the previous mode left there; IC
        // mode takes it from ic.ini instead.
        m_game->txtDukeName->setText(m_module.PlayerName);
    } else {
        m_game->ClearGameOptions();
        m_game->DisableGameOptions();
        m_multi->clearAndDisable();
        // Leaving the mode also resets this box on another panel, so it ends up unticked and
        // usable whatever state it was in.
        m_misc->chkNoMons->setChecked(false);
        m_misc->chkNoMons->setEnabled(true);
    }
}

void ucComLn::chkIC_Click()
{
    SharedGamePanel& game = *m_game;
    if (m_ic->chkIC->isChecked()) {
        const QString ini = platform::files::resolve(m_module.ICPath, QStringLiteral("ic.ini"));
        QString refusal;
        // The empty path is tested first, so a user who has set no location is asked for one
        // instead of being told a file is missing.
        if (m_module.ICPath.isEmpty())
            refusal = QStringLiteral("Please set the location to IC.EXE in the\r\nView/Options dialog.");
        else if (!platform::files::FileExists(ini))
            refusal = ini + " not found. Please setup IC before\r\nusing the IC launch option in Morvane.";
        if (!refusal.isEmpty()) {
            platform::MsgBox(refusal, platform::vbOKOnly | platform::vbExclamation,
                             QStringLiteral("Morvane"));
            // Unticking re-enters this handler, and its else branch has finished before the return
            // below.
            m_ic->chkIC->setChecked(false);
            return;
        }
        m_single->chkSingle->setChecked(false);
        m_multi->chkMulti->setChecked(false);
        m_modem->chkModem->setChecked(false);
        // Everything is disabled first, then only the map and name controls are opened again; the
        // reverse order would lock those too.
        game.DisableGameOptions();
        OptionPanel::enable({game.fraMap, game.lblMap, game.cmdMap, game.fraDukeName, game.txtDukeName},
                            true);
        m_ic->enableOptions();
        LoadICSettings();
        m_ic->fillOpponents();
    } else {
        game.ClearGameOptions();
        game.DisableGameOptions();
        m_ic->clearAndDisable();
    }
}

// An unreadable file leaves the lists filled and nothing chosen.
void ucComLn::LoadICSettings()
{
    WaitCursor hourglass;
    QString text;
    if (rtbText.load(platform::files::resolve(m_module.ICPath, QStringLiteral("ic.ini"))))
        text = rtbText.text();
    // The text box is shared with the saved-game reader, so it is emptied once its text has been
    // copied out.
    rtbText.setText(QString());
    m_ic->fillLists(text);
    // Without the key in the file, the name box keeps what it holds.
    if (const std::optional<QString> name =
            comln::icini::readKey(text, QStringLiteral("[iC]"), QStringLiteral("PlayerName_Text=")))
        m_game->txtDukeName->setText(*name);
}

void ucComLn::chkModem_Click()
{
    if (m_modem->chkModem->isChecked()) {
        m_single->chkSingle->setChecked(false);
        m_multi->chkMulti->setChecked(false);
        m_ic->chkIC->setChecked(false);
        m_game->EnableGameOptions();
        m_modem->enableAndFill();
    } else {
        m_game->ClearGameOptions();
        m_game->DisableGameOptions();
        m_modem->clearAndDisable();
        m_misc->chkNoMons->setChecked(false);
        m_misc->chkNoMons->setEnabled(true);
    }
}

void ucComLn::cboEpisode_Click()
{
    SharedGamePanel& game = *m_game;
    // A reset to -1 from another handler stops here after emptying the levels. If it went on, it
    // would clear the saved game whose selection caused the reset.
    if (game.cboEpisode->ListIndex() < 0) {
        game.cboLevel->Clear();
        return;
    }
    game.cboLevel->SetListIndex(-1);
    game.cboSkill->SetListIndex(-1);
    game.cboGameType->SetListIndex(-1);
    game.lblMap->clear();
    m_single->cboSaved->SetListIndex(-1);
    // Index 0 or -1 in the TC list means the standard levels; from 1 upwards the levels come from
    // the chosen TC.
    if (game.cboTotConv->ListIndex() >= 1)
        LoadTCLevels(game.cboEpisode->ListIndex());
    else
        game.LoadStandardLevels();
}

void ucComLn::cboSaved_Click()
{
    // Picking an episode sets this list to -1, which lands here. Without the return, the lines
    // below would undo the episode just picked.
    if (m_single->cboSaved->ListIndex() < 0) return;
    m_game->cboEpisode->SetListIndex(-1);
    m_game->cboLevel->SetListIndex(-1);
    m_game->cboSkill->SetListIndex(-1);
    m_game->cboTotConv->SetListIndex(-1);
    m_game->lblMap->clear();
}

void ucComLn::cmdMap_Click()
{
    const QString map = platform::openFileName(QStringLiteral("MAP Files (*.map)|*.map"), m_module.MAPPath);
    // Cancelling the dialog leaves all earlier choices as they were.
    if (map.isEmpty()) return;

    SharedGamePanel& game = *m_game;
    game.cboEpisode->SetListIndex(-1);
    game.cboLevel->SetListIndex(-1);
    game.cboSkill->SetListIndex(-1);
    game.cboGameType->SetListIndex(-1);
    game.cboTotConv->SetListIndex(-1);
    m_single->cboSaved->SetListIndex(-1);
    // Set after the TC list's reset, which empties the label.
    game.lblMap->setText(QFileInfo(map).fileName());
    // The full path is kept here, while the label shows only the file name: for maps/arena.map it
    // reads arena.map.
    m_module.UserMapPath = map;
}

void ucComLn::LoadStandardLists()
{
    m_game->fillEpisodes(m_module.isDuke15());
    m_game->fillSkillsAndGameTypes();
    LoadTCCombo();
}

void ucComLn::LoadSavedGames()
{
    // Emptied first, since ticking single player again would otherwise list each game twice.
    m_single->cboSaved->Clear();
    m_single->cboSaved->AddItems(savedgames::list(m_module.gameFolder(), rtbText));
}

void ucComLn::SetDefaultDukeName()
{
    // The default goes into the module as well as the box, so ticking multiplayer later shows the
    // same name.
    if (m_module.PlayerName.isEmpty()) m_module.PlayerName = QStringLiteral("Duke");
    m_game->txtDukeName->setText(m_module.PlayerName);
}
