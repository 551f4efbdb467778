// The game option panels of the launcher: Single Player, Multi Player, the
// misc options and the shared game panel, and the mode boxes that switch them.

#include "ucComLn.h"

#include "Dialogs.h"
#include "ListCombo.h"
#include "SavedGames.h"
#include "Twips.h"
#include "ucModule.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

const QStringList kEpisodes = {"LA Meltdown", "Lunar Apocalypse", "Shrapnel City", "The Birth"};
const QStringList kSkills = {"Piece of cake", "Let's Rock", "Come get some", "Damn I'm good"};
const QStringList kGameTypes = {"DukeMatch, no spawn", "DukeMatch, spawn", "Cooperative"};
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

QStringList numbers(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}

template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption)
{
    return named(new QCheckBox(QLatin1String(caption), parent), name);
}

QGroupBox* frame(QWidget* parent, const char* name, const char* caption)
{
    return named(new QGroupBox(QLatin1String(caption), parent), name);
}

QLabel* label(QWidget* parent, const char* name, const char* caption)
{
    return named(new QLabel(QLatin1String(caption), parent), name);
}

ListCombo* list(QWidget* parent, const char* name, int widthTwips)
{
    auto* combo = named(new ListCombo(parent), name);
    combo->setMinimumWidth(twipsToPx(widthTwips));
    return combo;
}

// A white, bordered label that shows a chosen file.
QLabel* fileLabel(QWidget* parent, const char* name, int widthTwips)
{
    auto* l = named(new QLabel(parent), name);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setMinimumWidth(twipsToPx(widthTwips));
    l->setFixedHeight(twipsToPx(285));
    return l;
}

void enable(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

QVBoxLayout* column(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(twipsToPx(120), twipsToPx(120), twipsToPx(120), twipsToPx(120));
    return layout;
}

} // namespace

void ucComLn::buildSinglePanel(QWidget* panel)
{
    auto* layout = column(panel);
    chkSingle = checkBox(panel, "chkSingle", "Single Player Game");
    layout->addWidget(chkSingle);

    fraMultiDukes = frame(panel, "fraMultiDukes", "Computer Controlled  Dukes");
    auto* dukes = new QGridLayout(fraMultiDukes);
    chkMultiDuke = checkBox(fraMultiDukes, "chkMultiDuke", "Multi-Play (1.4/1.5)");
    lblDukeNum = label(fraMultiDukes, "lblDukeNum", "Number of Dukes:");
    cboMultiDukes = list(fraMultiDukes, "cboMultiDukes", 615);
    dukes->addWidget(chkMultiDuke, 0, 0, 1, 2);
    dukes->addWidget(lblDukeNum, 1, 0);
    dukes->addWidget(cboMultiDukes, 1, 1);
    layout->addWidget(fraMultiDukes);

    fraSaved = frame(panel, "fraSaved", "Saved Game (1.4/1.5)");
    auto* saved = new QVBoxLayout(fraSaved);
    cboSaved = list(fraSaved, "cboSaved", 2055);
    saved->addWidget(cboSaved);
    layout->addWidget(fraSaved);
    layout->addStretch(1);

    fraMultiDukes->setEnabled(false);
    cboMultiDukes->setEnabled(false);
    fraSaved->setEnabled(false);

    onClick(chkSingle, &ucComLn::chkSingle_Click);
    onClick(chkMultiDuke, &ucComLn::chkMultiDuke_Click);
    connect(cboSaved, &ListCombo::Click, this, &ucComLn::cboSaved_Click);
}

void ucComLn::buildMultiPanel(QWidget* panel)
{
    auto* layout = column(panel);
    chkMulti = checkBox(panel, "chkMulti", "Multi Player Net Game");
    layout->addWidget(chkMulti);

    fraSocket = frame(panel, "fraSocket", "Socket");
    fraSocket->setFixedWidth(twipsToPx(1095));
    auto* socket = new QVBoxLayout(fraSocket);
    txtSocket = named(new QLineEdit(fraSocket), "txtSocket");
    txtSocket->installEventFilter(this);
    socket->addWidget(txtSocket);
    layout->addWidget(fraSocket);

    fraPlayers = frame(panel, "fraPlayers", "Players");
    fraPlayers->setFixedWidth(twipsToPx(1095));
    auto* players = new QVBoxLayout(fraPlayers);
    cboNumPlayers = list(fraPlayers, "cboNumPlayers", 855);
    players->addWidget(cboNumPlayers);
    layout->addWidget(fraPlayers);
    layout->addStretch(1);

    fraSocket->setEnabled(false);
    fraPlayers->setEnabled(false);

    onClick(chkMulti, &ucComLn::chkMulti_Click);
    connect(txtSocket, &QLineEdit::textChanged, this, &ucComLn::txtSocket_Change);
}

void ucComLn::buildICPanel(QWidget* panel)
{
    auto* layout = column(panel);
    chkIC = checkBox(panel, "chkIC", "IC Game");
    layout->addWidget(chkIC);
    layout->addStretch(1);
    onClick(chkIC, &ucComLn::chkIC_Click);
}

void ucComLn::buildModemPanel(QWidget* panel)
{
    auto* layout = column(panel);
    chkModem = checkBox(panel, "chkModem", "Modem or Serial Game");
    layout->addWidget(chkModem);
    layout->addStretch(1);
    onClick(chkModem, &ucComLn::chkModem_Click);
}

void ucComLn::buildMiscPanel(QWidget* panel)
{
    auto* layout = column(panel);

    fraRtsCon = frame(panel, "fraRtsCon", "RTS/CON");
    auto* rtsCon = new QGridLayout(fraRtsCon);
    lblRtsFile = fileLabel(fraRtsCon, "lblRtsFile", 1452);
    lblUserCon = fileLabel(fraRtsCon, "lblUserCon", 1452);
    lblGameCon = fileLabel(fraRtsCon, "lblGameCon", 1452);
    lblDefsCon = fileLabel(fraRtsCon, "lblDefsCon", 1452);
    rtsCon->addWidget(new QLabel(QStringLiteral("RTS Selected:"), fraRtsCon), 0, 0);
    rtsCon->addWidget(lblRtsFile, 0, 1);
    rtsCon->addWidget(new QLabel(QStringLiteral("CON(s) Selected:"), fraRtsCon), 1, 0);
    const struct {
        const char* caption;
        QLabel* file;
    } cons[] = {{"User.con:", lblUserCon}, {"Game.con:", lblGameCon}, {"Defs.con:", lblDefsCon}};
    int row = 2;
    for (const auto& con : cons) {
        auto* caption = new QLabel(QLatin1String(con.caption), fraRtsCon);
        caption->setIndent(twipsToPx(120));
        rtsCon->addWidget(caption, row, 0);
        rtsCon->addWidget(con.file, row++, 1);
    }
    rtsCon->setColumnStretch(2, 1);
    layout->addWidget(fraRtsCon);

    auto* misc = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    chkFakeMulti = checkBox(panel, "chkFakeMulti", "Fake Multi Player for Level Testing");
    left->addWidget(chkFakeMulti);
    auto* fake = new QHBoxLayout;
    fake->setContentsMargins(twipsToPx(240), 0, 0, 0);
    lblFakeNum = label(panel, "lblFakeNum", "Number of Players:");
    cboMulti = list(panel, "cboMulti", 1095);
    cboMulti->setToolTip(QStringLiteral("Number of Fake Players"));
    cboMulti->setEnabled(false);
    fake->addWidget(lblFakeNum);
    fake->addWidget(cboMulti);
    fake->addStretch(1);
    left->addLayout(fake);
    chkNoMons = checkBox(panel, "chkNoMons", "No Monsters (Useful in MultiPlayer)");
    left->addWidget(chkNoMons);
    left->addStretch(1);
    misc->addLayout(left);

    fraRespawn = frame(panel, "fraRespawn", "Respawn");
    auto* respawn = new QVBoxLayout(fraRespawn);
    const char* const respawnCaptions[] = {"Monsters", "Items", "Inventory"};
    for (int i = 0; i < 3; ++i) {
        chkRespawn[i] = new QCheckBox(QLatin1String(respawnCaptions[i]), fraRespawn);
        chkRespawn[i]->setObjectName(QStringLiteral("chkRespawn(%1)").arg(i));
        respawn->addWidget(chkRespawn[i]);
    }
    misc->addWidget(fraRespawn, 0, Qt::AlignTop);
    layout->addLayout(misc);
    layout->addStretch(1);

    onClick(chkFakeMulti, &ucComLn::chkFakeMulti_Click);
    onClick(chkNoMons, &ucComLn::chkNoMons_Click);
}

void ucComLn::buildGamePanel(QWidget* panel)
{
    auto* layout = column(panel);
    auto* grid = new QGridLayout;
    lblEpisode = label(panel, "lblEpisode", "Episode:");
    cboEpisode = list(panel, "cboEpisode", 1935);
    lblLevel = label(panel, "lblLevel", "Level:");
    cboLevel = list(panel, "cboLevel", 1935);
    lblSkill = label(panel, "lblSkill", "Skill:");
    cboSkill = list(panel, "cboSkill", 1935);
    lblGameType = label(panel, "lblGameType", "Game Type:");
    cboGameType = list(panel, "cboGameType", 1935);
    const struct {
        QLabel* caption;
        ListCombo* list;
    } rows[] = {
        {lblEpisode, cboEpisode}, {lblLevel, cboLevel}, {lblSkill, cboSkill}, {lblGameType, cboGameType}};
    int row = 0;
    for (const auto& r : rows) {
        grid->addWidget(r.caption, row, 0);
        grid->addWidget(r.list, row++, 1);
    }
    layout->addLayout(grid);

    fraMap = frame(panel, "fraMap", "User Map:");
    auto* map = new QHBoxLayout(fraMap);
    lblMap = fileLabel(fraMap, "lblMap", 2175);
    cmdMap = named(new QToolButton(fraMap), "cmdMap");
    cmdMap->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    map->addWidget(lblMap, 1);
    map->addWidget(cmdMap);
    layout->addWidget(fraMap);

    fraTotConv = frame(panel, "fraTotConv", "Total Conversion/Custom Group:");
    auto* totConv = new QVBoxLayout(fraTotConv);
    cboTotConv = list(fraTotConv, "cboTotConv", 2655);
    totConv->addWidget(cboTotConv);
    layout->addWidget(fraTotConv);

    fraDukeName = frame(panel, "fraDukeName", "Duke Name");
    fraDukeName->setFixedWidth(twipsToPx(1455));
    auto* dukeName = new QVBoxLayout(fraDukeName);
    txtDukeName = named(new QLineEdit(fraDukeName), "txtDukeName");
    dukeName->addWidget(txtDukeName);
    layout->addWidget(fraDukeName);
    layout->addStretch(1);

    fraMap->setEnabled(false);
    cmdMap->setEnabled(false);
    fraTotConv->setEnabled(false);

    connect(cboEpisode, &ListCombo::Click, this, &ucComLn::cboEpisode_Click);
    connect(cboLevel, &ListCombo::Click, this, &ucComLn::cboLevel_Click);
    connect(cboSkill, &ListCombo::Click, this, &ucComLn::cboSkill_Click);
    connect(cboTotConv, &ListCombo::Click, this, &ucComLn::cboTotConv_Click);
    connect(cmdMap, &QToolButton::clicked, this, &ucComLn::cmdMap_Click);
}

void ucComLn::chkSingle_Click()
{
    if (chkSingle->isChecked()) {
        chkMulti->setChecked(false);
        chkModem->setChecked(false);
        chkIC->setChecked(false);
        EnableGameOptions();
        enable({lblGameType, cboGameType, fraDukeName, txtDukeName}, false);
        const bool duke15 = ucModule::isDuke15();
        enable({fraSaved, cboSaved, fraMultiDukes, chkMultiDuke, lblDukeNum}, duke15);
        if (duke15)
            LoadSavedGames();
        else
            cboMultiDukes->setEnabled(false);
    } else {
        ClearGameOptions();
        DisableGameOptions();
        fraSaved->setEnabled(false);
        cboSaved->SetListIndex(-1);
        cboSaved->setEnabled(false);
        fraMultiDukes->setEnabled(false);
        chkMultiDuke->setChecked(false);
        chkMultiDuke->setEnabled(false);
        lblDukeNum->setEnabled(false);
        cboMultiDukes->setEnabled(false);
    }
}

void ucComLn::chkMultiDuke_Click()
{
    if (chkMultiDuke->isChecked()) {
        cboMultiDukes->AddItems(numbers(0, 7));
        cboMultiDukes->setEnabled(true);
    } else {
        cboMultiDukes->Clear();
        cboMultiDukes->setEnabled(false);
    }
}

void ucComLn::chkMulti_Click()
{
    if (chkMulti->isChecked()) {
        chkSingle->setChecked(false);
        chkIC->setChecked(false);
        chkModem->setChecked(false);
        EnableGameOptions();
        fraPlayers->setEnabled(true);
        cboNumPlayers->setEnabled(true);
        fraSocket->setEnabled(true);
        txtSocket->setEnabled(true);
        cboNumPlayers->Clear();
        cboNumPlayers->AddItems(numbers(2, 8));
        // The loader keeps only "2" to "8" here.
        cboNumPlayers->SetListIndex(ucModule::NumberPlayers.toInt() - 2);
        txtSocket->setText(ucModule::SocketNumber);
        txtDukeName->setText(ucModule::PlayerName);
    } else {
        ClearGameOptions();
        DisableGameOptions();
        fraPlayers->setEnabled(false);
        cboNumPlayers->setEnabled(false);
        cboNumPlayers->SetListIndex(-1);
        fraSocket->setEnabled(false);
        txtSocket->setEnabled(false);
        txtSocket->clear();
        chkNoMons->setChecked(false);
        chkNoMons->setEnabled(true);
    }
}

// The IC and modem panels add their own controls to these handlers; here
// they keep the modes exclusive and set the shared game panel.
void ucComLn::chkIC_Click()
{
    if (chkIC->isChecked()) {
        chkSingle->setChecked(false);
        chkMulti->setChecked(false);
        chkModem->setChecked(false);
        DisableGameOptions();
        enable({fraMap, lblMap, cmdMap, fraDukeName, txtDukeName}, true);
    } else {
        ClearGameOptions();
        DisableGameOptions();
    }
}

void ucComLn::chkModem_Click()
{
    if (chkModem->isChecked()) {
        chkSingle->setChecked(false);
        chkMulti->setChecked(false);
        chkIC->setChecked(false);
        EnableGameOptions();
    } else {
        ClearGameOptions();
        DisableGameOptions();
        chkNoMons->setChecked(false);
        chkNoMons->setEnabled(true);
    }
}

void ucComLn::chkFakeMulti_Click()
{
    if (chkFakeMulti->isChecked()) {
        cboMulti->AddItems(numbers(1, 8));
        cboMulti->setEnabled(true);
        cboMulti->setFocus();
    } else {
        cboMulti->Clear();
        cboMulti->setEnabled(false);
    }
}

void ucComLn::chkNoMons_Click()
{
    if (chkNoMons->isChecked()) chkRespawn[0]->setChecked(false);
}

void ucComLn::cboEpisode_Click()
{
    if (cboEpisode->ListIndex() < 0) {
        cboLevel->Clear();
        return;
    }
    cboLevel->SetListIndex(-1);
    cboSkill->SetListIndex(-1);
    cboGameType->SetListIndex(-1);
    lblMap->clear();
    cboSaved->SetListIndex(-1);
    if (cboTotConv->ListIndex() >= 1)
        LoadTCLevels(cboEpisode->ListIndex());
    else
        LoadStandardLevels();
}

void ucComLn::LoadStandardLevels()
{
    const int episode = cboEpisode->ListIndex();
    if (episode >= 0 && episode <= 3) {
        cboLevel->Clear();
        cboLevel->AddItems(kLevels[episode]);
    }
    cboLevel->setFocus();
}

void ucComLn::cboLevel_Click()
{
    if (cboLevel->ListIndex() >= 0) cboSkill->setFocus();
}

void ucComLn::cboSkill_Click()
{
    if (cboSkill->ListIndex() >= 0 && cboGameType->isEnabled()) cboGameType->setFocus();
}

void ucComLn::cboSaved_Click()
{
    if (cboSaved->ListIndex() < 0) return;
    cboEpisode->SetListIndex(-1);
    cboLevel->SetListIndex(-1);
    cboSkill->SetListIndex(-1);
    cboTotConv->SetListIndex(-1);
    lblMap->clear();
}

bool ucComLn::txtSocket_KeyPress(QKeyEvent* event)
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

void ucComLn::txtSocket_Change()
{
    // The box reaches DUKE3D.CFG, so whatever arrives (typed, pasted, set
    // from code) is held to "~" or up to four digits.
    const QString text = txtSocket->text();
    QString kept;
    for (QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('~')) kept += c;
    if (kept != QLatin1String("~")) kept.remove(QLatin1Char('~'));
    kept.truncate(4);
    if (kept.isEmpty() && chkMulti->isChecked()) kept = QStringLiteral("~");
    if (kept != text) txtSocket->setText(kept);
}

void ucComLn::cmdMap_Click()
{
    platform::FileDialogRequest request;
    request.filter = QStringLiteral("MAP Files (*.map)|*.map");
    request.filterIndex = 1;
    request.initialFolder = ucModule::MAPPath;
    const platform::FileDialogResult chosen = platform::Dialogs::instance()->openFile(request);
    if (!chosen.ok || chosen.files.isEmpty()) return;

    cboEpisode->SetListIndex(-1);
    cboLevel->SetListIndex(-1);
    cboSkill->SetListIndex(-1);
    cboGameType->SetListIndex(-1);
    cboTotConv->SetListIndex(-1);
    cboSaved->SetListIndex(-1);
    // Set after the TC list's reset, which empties the label.
    lblMap->setText(QFileInfo(chosen.files.first()).fileName());
    ucModule::UserMapPath = chosen.files.first();
}

void ucComLn::setGameOptionsEnabled(bool on)
{
    enable({lblEpisode, lblLevel, lblSkill, lblGameType, cboEpisode, cboLevel, cboSkill, cboGameType,
            fraTotConv, cboTotConv, fraMap, lblMap, cmdMap, fraDukeName, txtDukeName},
           on);
}

void ucComLn::EnableGameOptions()
{
    setGameOptionsEnabled(true);
}

void ucComLn::DisableGameOptions()
{
    setGameOptionsEnabled(false);
}

void ucComLn::ClearGameOptions()
{
    cboEpisode->SetListIndex(-1);
    cboLevel->SetListIndex(-1);
    cboSkill->SetListIndex(-1);
    cboGameType->SetListIndex(-1);
    cboTotConv->SetListIndex(-1);
    lblMap->clear();
    txtDukeName->clear();
}

void ucComLn::fillEpisodes()
{
    cboEpisode->Clear();
    cboEpisode->AddItems(ucModule::isDuke15() ? kEpisodes : kEpisodes.mid(0, 3));
}

void ucComLn::LoadStandardLists()
{
    fillEpisodes();
    cboSkill->Clear();
    cboSkill->AddItems(kSkills);
    cboGameType->Clear();
    cboGameType->AddItems(kGameTypes);
    LoadTCCombo();
}

void ucComLn::LoadSavedGames()
{
    cboSaved->Clear();
    cboSaved->AddItems(savedgames::list(ucModule::gameFolder(), rtbText));
}

void ucComLn::SetDefaultDukeName()
{
    if (ucModule::PlayerName.isEmpty()) ucModule::PlayerName = QStringLiteral("Duke");
    txtDukeName->setText(ucModule::PlayerName);
}
