#pragma once

#include "OptionPanel.h"

class QToolButton;

// The shared game panel, shown beside the first four tabs: episode, level,
// skill, game type, user map, total conversion and Duke name.
class SharedGamePanel : public OptionPanel
{
    Q_OBJECT
public:
    explicit SharedGamePanel(QWidget* parent);

    // Its Left beside the panel of the selected tab.
    static constexpr int kLeftTwips = 3045 + 120;

    void EnableGameOptions();
    void DisableGameOptions();
    void ClearGameOptions();
    // The episodes of a version, then skills and game types.
    void fillEpisodes(bool duke15);
    void fillSkillsAndGameTypes();
    void LoadStandardLevels();

    QLabel* lblEpisode = nullptr;
    ListCombo* cboEpisode = nullptr;
    QLabel* lblLevel = nullptr;
    ListCombo* cboLevel = nullptr;
    QLabel* lblSkill = nullptr;
    ListCombo* cboSkill = nullptr;
    QLabel* lblGameType = nullptr;
    ListCombo* cboGameType = nullptr;
    QGroupBox* fraMap = nullptr;
    QLabel* lblMap = nullptr;
    QToolButton* cmdMap = nullptr;
    QGroupBox* fraTotConv = nullptr;
    ListCombo* cboTotConv = nullptr;
    QGroupBox* fraDukeName = nullptr;
    QLineEdit* txtDukeName = nullptr;

private:
    void setGameOptionsEnabled(bool on);
    void cboLevel_Click();
    void cboSkill_Click();
};
