/*
 * Builds the group control, a toolbar and a tab strip above two pages that share one area, and
 * passes the user's actions on to those pages. Toolbar clicks arrive as a key and drop-down items
 * as a QAction, and both are turned into calls on the create or the extract page. The current tab
 * decides which page is visible and which buttons are enabled. The remembered paths are loaded in
 * the constructor and saved in the destructor, so they last between runs.
 */
#include "ucGroup.h"

#include "CreateGroupPage.h"
#include "ExtractGroupPage.h"
#include "GroupPictures.h"
#include "PopupChoice.h"
#include "ToolBarBuilder.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "frmOptimize.h"
#include "modGeneral.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

ucGroup::ucGroup(QWidget* parent) : QWidget(parent)
{
    setObjectName("ucGroup");
    resize(twipsToPx(7335), twipsToPx(4905));

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    buildToolbar();
    top->addWidget(tbToolBar);

    tbsTabStrip = new QTabBar(this);
    tbsTabStrip->setObjectName("tbsTabStrip");
    tbsTabStrip->setExpanding(false);
    tbsTabStrip->addTab("Create New Group");
    tbsTabStrip->addTab("View/Extract Group");
    top->addWidget(tbsTabStrip);

    auto* area = new QFrame(this);
    area->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* pages = new QVBoxLayout(area);
    const int margin = twipsToPx(120);
    pages->setContentsMargins(margin, margin, margin, margin);
    // Both pages sit in the same layout. One is always hidden by tbsTabStrip_Click, so the visible
    // one gets the whole area.
    m_create = new CreateGroupPage(area);
    m_extract = new ExtractGroupPage(area);
    const QList<QWidget*> picTc = {m_create, m_extract};
    for (int i = 0; i < 2; ++i) {
        picTc[i]->setObjectName(QStringLiteral("picTc(%1)").arg(i));
        pages->addWidget(picTc[i], 1);
    }
    top->addWidget(area, 1);
    connect(m_extract, &ExtractGroupPage::SettingStatusText, this, &ucGroup::SettingStatusText);

    buildPopup();
    // An item view receives its mouse events through its viewport, so a filter on the view itself
    // would miss the clicks.
    for (QAbstractItemView* pane : panes())
        pane->viewport()->installEventFilter(this);

    // Initialize.
    SetColumns();
    // The paths are loaded before the pages are told to restore their last folders; the other way
    // round they would be restored before the stored values had been read.
    modGeneral::LoadPaths();
    m_create->RestoreLastDir();
    m_extract->RestoreLastDir();
    // Connected only now because QTabBar already signals a change when its first tab is added, at
    // a time when the pages do not exist. The direct call below sets the starting state instead.
    connect(tbsTabStrip, &QTabBar::currentChanged, this, [this](int) { tbsTabStrip_Click(); });
    tbsTabStrip_Click();
}

// Terminate.
ucGroup::~ucGroup()
{
    modGeneral::SavePaths();
}

// Turns a press of any button but the left one on a pane into the popup menu, and swallows the
// event.
bool ucGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QList<QAbstractItemView*> views = panes();
        for (int i = 0; i < views.size(); ++i) {
            if (watched != views[i]->viewport()) continue;
            // The left button belongs to the list; the others open the menu
            // without moving the selection.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) break;
            // The position in panes() is cast to the enum, so the order of that list must match
            // the values of PopupChoice::Pane.
            paneMouseDown(PopupChoice::Pane(i));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The keys in the table tie the parts together: they name the picture, index m_buttons and are
// compared in tbToolBar_ButtonClick. A renamed key has to change in each of these places.
void ucGroup::buildToolbar()
{
    ToolBarBuilder bar(
        this, "tbToolBar", [this](const QString& key) { tbToolBar_ButtonClick(key); }, {},
        ToolBarBuilder::ButtonText::None);
    tbToolBar = bar.toolBar();

    const struct {
        const char* key;
        const char* tip;
        bool enabled;
    } buttons[] = {
        {"New", "New Group", true},
        {"Save", "Save group...", true},
        {"Addall", "Add all files in folder to group", true},
        {"Open", "Open group...", false},
        {"Extract", "Extract all files from group", false},
        {"Options", "Set extract options", false},
        {"Optimize", "Optimize extraction", true},
    };
    for (const auto& b : buttons) {
        // The map is empty only on the first pass, so separators stand between the buttons and
        // none comes before the first.
        if (!m_buttons.isEmpty()) bar.addSeparator();
        const QString key = QLatin1String(b.key);
        QAction* action = bar.addButton(key, QLatin1String(b.tip), groupPicture(key));
        action->setEnabled(b.enabled);
        m_buttons.insert(key, action);
    }

    const char* const extensions[] = {"anm", "art", "con", "dmo", "h", "map", "mid", "rts", "voc", "wav"};
    QMenu* addMenu = bar.addDropDown(m_buttons.value("Addall"), "mnuAddall");
    QMenu* extractMenu = bar.addDropDown(m_buttons.value("Extract"), "mnuExtract");
    for (const char* extension : extensions) {
        const QString pattern = QStringLiteral("*.") + QLatin1String(extension);
        // Only the Add items carry the pattern as data. For Extract items buttonMenuCommand has to
        // take it from the text, so the wording "Extract *.map" is part of the logic and not just
        // a label.
        addMenu->addAction("Add " + pattern)->setData(pattern);
        extractMenu->addAction("Extract " + pattern);
    }
    for (QMenu* menu : {addMenu, extractMenu})
        connect(menu, &QMenu::triggered, this, &ucGroup::tbToolBar_ButtonMenuClick);
}

void ucGroup::tbToolBar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("New"))
        m_create->NewGroup();
    else if (key == QLatin1String("Save"))
        SaveGroup();
    else if (key == QLatin1String("Addall"))
        m_create->AddAllFiles();
    else if (key == QLatin1String("Open"))
        OpenGroup();
    else if (key == QLatin1String("Extract"))
        m_extract->mnuPopupExtractAll_Click();
    else if (key == QLatin1String("Options"))
        m_extract->SetExtractOptions();
    else if (key == QLatin1String("Optimize"))
        ShowOptimize();
}

void ucGroup::tbToolBar_ButtonMenuClick(QAction* item)
{
    WaitCursor wait;
    // Paints at once, before the action below keeps the event loop busy.
    repaint();
    // The list stays parked for the whole action and is released afterwards. ButtonMenuAction must
    // therefore return normally, or the release is skipped.
    m_create->setListParked(true);
    ButtonMenuAction(item);
    m_create->setListParked(false);
}

void ucGroup::ButtonMenuAction(QAction* item)
{
    const modGeneral::MenuCommand command =
        modGeneral::buttonMenuCommand(item->text(), item->data().toString());
    if (command.kind == modGeneral::MenuCommand::Add)
        m_create->AddFilesLike(command.pattern);
    else if (command.kind == modGeneral::MenuCommand::Extract)
        m_extract->ExtractFilesLike(command.pattern);
    // Runs for each kind of command, also after an extraction or an item that was not recognised.
    m_create->updateList();
}

void ucGroup::tbsTabStrip_Click()
{
    // Tab indexes start at 0 but s starts at 1, so "Create New Group" gives s = 1 and shows
    // picTc[0].
    const int s = tbsTabStrip->currentIndex() + 1;
    const QList<QWidget*> picTc = {m_create, m_extract};
    for (int i = 0; i < 2; ++i) {
        picTc[i]->setVisible(i == s - 1);
        picTc[i]->setEnabled(i == s - 1);
    }
    SetTabControls(short(s));
}

// Takes the tab number counted from 1. Optimize is in neither list and stays enabled on both tabs.
void ucGroup::SetTabControls(short s)
{
    for (const char* key : {"New", "Save", "Addall"})
        m_buttons.value(key)->setEnabled(s == 1);
    for (const char* key : {"Open", "Extract"})
        m_buttons.value(key)->setEnabled(s != 1);
    // Depends on whether a group is listed, not on the tab, and is refreshed at each tab change.
    m_extract->setExtractFolderControls(m_extract->hasListing());
}

void ucGroup::ShowOptimize()
{
    frmOptimize::ShowInstance();
}

// ---- The row methods, callable by name

QString ucGroup::AddRows(const QString& strFile)
{
    return m_create->AddRows(strFile);
}

bool ucGroup::RemoveSelectedRow(short iSelectedIndex)
{
    return m_create->RemoveSelectedRow(iSelectedIndex);
}

bool ucGroup::RemoveRowsLikeExt()
{
    return m_create->RemoveRowsLikeExt();
}

bool ucGroup::RemoveRowsLikeDir()
{
    return m_create->RemoveRowsLikeDir();
}

void ucGroup::AddRowsLikeExt()
{
    m_create->AddRowsLikeExt();
}

void ucGroup::RemoveAllRows()
{
    m_create->RemoveAllRows();
}

void ucGroup::SetColumns()
{
    m_create->SetColumns();
    m_extract->SetColumns();
}

// Passes the pointer straight to the extract page; this class keeps no copy of it.
void ucGroup::setFileExistsQuestion(modGroup::FileExistsQuestion* question)
{
    m_extract->setFileExistsQuestion(question);
}
