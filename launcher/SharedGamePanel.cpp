/*
 * Builds the column of game options and fills its lists from fixed tables of names. Positions
 * carry the meaning: the selected episode's index picks the row of kLevels, so the episode list
 * must be filled in table order before LoadStandardLevels is of use. Choosing a level leads the
 * focus to the skill, and choosing a skill leads it to the game type. Enabling, disabling and
 * clearing treat the options as one group.
 */
#include "SharedGamePanel.h"

#include "ListCombo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {

const QStringList kEpisodes = {"LA Meltdown", "Lunar Apocalypse", "Shrapnel City", "The Birth"};
const QStringList kSkills = {"Piece of cake", "Let's Rock", "Come get some", "Damn I'm good"};
const QStringList kGameTypes = {"DukeMatch, no spawn", "DukeMatch, spawn", "Cooperative"};
// Row n holds the levels of kEpisodes[n]; adding or moving an episode needs the same change here
// and in the 0 to 3 check of LoadStandardLevels.
const QStringList kLevels[4] = {
    {"Hollywood Holocaust", "Red Light District", "Death Row", "Toxic Dump", "The Abyss", "Launch Facility",
     "Faces Of Death"},
    {"Spaceport", "Incubator", "Warp Factor", "Fusion Station", "Occupied Territory", "Tiberius Station",
     "Lunar Reactor", "Dark Side", "Overlord", "Spin Cycle", "Lunatic Fringe"},
    {"Raw Meat", "Bank Roll", "Flood Zone", "L.A. Rumble", "Movie Set", "Rabid Transit", "Fahrenheit",
     "Hotel Hell", "Stadium", "Tier Drops", "Freeway"},
    {"It's Impossible", "Duke-Burger", "Shop-N-Bag", "Babe Land", "Pigsty", "Going Postal", "XXX-Stacy",
     "Critical Mass", "Derelict", "The Queen", "Area 51"},
};

} // namespace

SharedGamePanel::SharedGamePanel(QWidget* parent) : OptionPanel(5, 3045, parent)
{
    const struct {
        const char* labelName;
        const char* caption;
        int labelWidth;
        const char* listName;
        QLabel** label;
        ListCombo** list;
    } rows[] = {
        {"lblEpisode", "Episode:", 855, "cboEpisode", &lblEpisode, &cboEpisode},
        {"lblLevel", "Level:", 735, "cboLevel", &lblLevel, &cboLevel},
        {"lblSkill", "Skill:", 735, "cboSkill", &lblSkill, &cboSkill},
        {"lblGameType", "Game Type:", 975, "cboGameType", &lblGameType, &cboGameType},
    };
    int top = 120;
    for (const auto& r : rows) {
        *r.label = label(this, r.labelName, r.caption);
        place(*r.label, 75, top, r.labelWidth, 255);
        *r.list = list(this, r.listName);
        place(*r.list, 1080, top, 1935, 315);
        // Four rows of 360 end at 120 + 4 * 360 = 1560, the top of fraMap below.
        top += 360;
    }

    fraMap = frame(this, "fraMap", "User Map:");
    place(fraMap, 120, 1560, 2895, 670);
    lblMap = fileLabel(fraMap, "lblMap");
    place(lblMap, 120, 285, 2175, 285);
    cmdMap = new QToolButton(fraMap);
    cmdMap->setObjectName("cmdMap");
    cmdMap->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    place(cmdMap, 2400, 200, 375, 375);
    centreBeside(cmdMap, lblMap);

    fraTotConv = frame(this, "fraTotConv", "Total Conversion/Custom Group:");
    place(fraTotConv, 120, 2280, 2895, 670);
    cboTotConv = list(fraTotConv, "cboTotConv");
    place(cboTotConv, 120, 240, 2655, 315);

    fraDukeName = frame(this, "fraDukeName", "Duke Name");
    place(fraDukeName, 120, 3000, 1455, 615);
    txtDukeName = textBox(fraDukeName, "txtDukeName");
    place(txtDukeName, 120, 240, 1215, 285);

    // cmdMap is disabled by itself as well as through its frame, so enabling fraMap alone would
    // leave it disabled; setGameOptionsEnabled therefore lists both.
    fraMap->setEnabled(false);
    cmdMap->setEnabled(false);
    fraTotConv->setEnabled(false);

    connect(cboLevel, &ListCombo::Click, this, &SharedGamePanel::cboLevel_Click);
    connect(cboSkill, &ListCombo::Click, this, &SharedGamePanel::cboSkill_Click);
}

void SharedGamePanel::setGameOptionsEnabled(bool on)
{
    enable({lblEpisode, lblLevel, lblSkill, lblGameType, cboEpisode, cboLevel, cboSkill, cboGameType,
            fraTotConv, cboTotConv, fraMap, lblMap, cmdMap, fraDukeName, txtDukeName},
           on);
}

void SharedGamePanel::EnableGameOptions()
{
    setGameOptionsEnabled(true);
}

void SharedGamePanel::DisableGameOptions()
{
    setGameOptionsEnabled(false);
}

void SharedGamePanel::ClearGameOptions()
{
    // -1 stands for no selection, the case that the >= 0 checks in the click handlers sort out.
    cboEpisode->SetListIndex(-1);
    cboLevel->SetListIndex(-1);
    cboSkill->SetListIndex(-1);
    cboGameType->SetListIndex(-1);
    cboTotConv->SetListIndex(-1);
    lblMap->clear();
    txtDukeName->clear();
}

void SharedGamePanel::fillEpisodes(bool duke15)
{
    cboEpisode->Clear();
    // mid(0, 3) leaves out "The Birth", the fourth episode. The Clear before it keeps a second
    // call from adding to the old entries.
    cboEpisode->AddItems(duke15 ? kEpisodes : kEpisodes.mid(0, 3));
}

void SharedGamePanel::fillSkillsAndGameTypes()
{
    cboSkill->Clear();
    cboSkill->AddItems(kSkills);
    cboGameType->Clear();
    cboGameType->AddItems(kGameTypes);
}

void SharedGamePanel::LoadStandardLevels()
{
    const int episode = cboEpisode->ListIndex();
    // With no episode selected (-1) or an index past the table, the level list stays as it is; the
    // focus moves to it either way.
    if (episode >= 0 && episode <= 3) {
        cboLevel->Clear();
        cboLevel->AddItems(kLevels[episode]);
    }
    cboLevel->setFocus();
}

void SharedGamePanel::cboLevel_Click()
{
    // A Click without a selected entry leaves the focus where it is.
    if (cboLevel->ListIndex() >= 0) cboSkill->setFocus();
}

void SharedGamePanel::cboSkill_Click()
{
    // A disabled game type list is passed over, as it could not take the focus.
    if (cboSkill->ListIndex() >= 0 && cboGameType->isEnabled()) cboGameType->setFocus();
}
