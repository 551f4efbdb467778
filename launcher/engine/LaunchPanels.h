#pragma once

#include <QString>

#include <array>

// What a launch reads of the option panels, copied from the widgets at the
// press of "Launch". A list's index is its selected position, -1 for none;
// its text is the selected item's text.
struct LaunchPanels {
    // The four mode boxes; at most one is checked.
    bool chkSingle = false;
    bool chkMulti = false;
    bool chkModem = false;
    bool chkIC = false;

    // Shared game panel.
    int episodeIndex = -1;
    QString episodeText;
    int levelIndex = -1;
    QString levelText;
    int skillIndex = -1;
    int gameTypeIndex = -1;
    QString gameTypeText;
    QString mapLabel;    // lblMap: a map counts as chosen while it is not empty
    QString userMapPath; // UserMapPath: the chosen map's full path
    QString dukeName;

    // Single Player panel.
    int multiDukesIndex = -1;
    QString multiDukesText;
    int savedIndex = -1;
    QString savedText;

    // Multi Player panel.
    int numPlayersIndex = -1;
    QString numPlayersText;
    QString socketText;
    bool chkFakeMulti = false;
    int fakePlayersIndex = -1; // cboMulti

    // Misc options.
    bool chkNoMons = false;
    std::array<bool, 3> chkRespawn{}; // "Monsters", "Items", "Inventory"

    // Modem / Serial panel.
    bool optModem = false; // else serial
    QString connectionTypeText;
    int connectionTypeIndex = -1; // 0 dial, 1 answer, 2 already connected
    QString phoneText;            // as the box shows it; its digits are the number

    // IC panel: the "Host" option is selected.
    bool icHost = false;
};

// Launch modes, derived from the mode boxes.
enum LaunchMode { NoMode = 0, SingleMode = 1, MultiMode = 2, ModemMode = 3, ICMode = 4 };
