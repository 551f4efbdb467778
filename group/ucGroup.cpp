#include "ucGroup.h"

#include "DriveList.h"
#include "FolderList.h"
#include "GroupPictures.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "frmOptimize.h"
#include "modGeneral.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

ucGroup::ucGroup(QWidget* parent) : QWidget(parent)
{
    setObjectName("ucGroup");
    resize(twipsToPx(7335), twipsToPx(4905));
    m_extract = new ReportModel(this);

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
    picTc[0] = buildCreatePage();
    picTc[1] = buildExtractPage();
    for (int i = 0; i < 2; ++i) {
        picTc[i]->setParent(area);
        picTc[i]->setObjectName(QStringLiteral("picTc(%1)").arg(i));
        pages->addWidget(picTc[i], 1);
    }
    top->addWidget(area, 1);

    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName("mnuPopup");
    const auto popupItem = [this](const char* name, const QString& caption, void (ucGroup::*handler)()) {
        QAction* item = mnuPopup->addAction(caption);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    mnuPopupExplore = popupItem("mnuPopupExplore", "&Explore", &ucGroup::mnuPopupExplore_Click);
    mnuPopupRemoveFile = popupItem("mnuPopupRemoveFile", "Remove", &ucGroup::mnuPopupRemoveFile_Click);
    mnuPopupRemoveDir = popupItem("mnuPopupRemoveDir", "Remove folder", &ucGroup::mnuPopupRemoveDir_Click);
    mnuPopupRemoveExt = popupItem("mnuPopupRemoveExt", "Remove extension", &ucGroup::mnuPopupRemoveExt_Click);

    startPanes();

    // Initialize.
    SetColumns();
    modGeneral::LoadPaths();
    RestoreLastDirs();
    connect(tbsTabStrip, &QTabBar::currentChanged, this, [this](int) { tbsTabStrip_Click(); });
    tbsTabStrip_Click();
}

// Terminate.
ucGroup::~ucGroup()
{
    modGeneral::SavePaths();
}

void ucGroup::buildToolbar()
{
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName("tbToolBar");
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbToolBar->setIconSize(QSize(16, 16));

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
        if (!m_buttons.isEmpty()) tbToolBar->addSeparator();
        const QString key = QLatin1String(b.key);
        QAction* action = tbToolBar->addAction(groupPicture(key), QString());
        action->setObjectName(key);
        action->setToolTip(QLatin1String(b.tip));
        action->setEnabled(b.enabled);
        connect(action, &QAction::triggered, this, [this, key] { tbToolBar_ButtonClick(key); });
        m_buttons.insert(key, action);
    }

    const char* const extensions[] = {"anm", "art", "con", "dmo", "h", "map", "mid", "rts", "voc", "wav"};
    auto* addMenu = new QMenu(this);
    addMenu->setObjectName("mnuAddall");
    auto* extractMenu = new QMenu(this);
    extractMenu->setObjectName("mnuExtract");
    for (const char* extension : extensions) {
        const QString pattern = QStringLiteral("*.") + QLatin1String(extension);
        addMenu->addAction("Add " + pattern)->setData(pattern);
        extractMenu->addAction("Extract " + pattern);
    }
    for (QMenu* menu : {addMenu, extractMenu})
        connect(menu, &QMenu::triggered, this, &ucGroup::tbToolBar_ButtonMenuClick);
    m_buttons.value("Addall")->setMenu(addMenu);
    m_buttons.value("Extract")->setMenu(extractMenu);
    for (const char* key : {"Addall", "Extract"})
        if (auto* button = qobject_cast<QToolButton*>(tbToolBar->widgetForAction(m_buttons.value(key))))
            button->setPopupMode(QToolButton::MenuButtonPopup);
}

void ucGroup::tbToolBar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("New"))
        NewGroup();
    else if (key == QLatin1String("Save"))
        SaveGroup();
    else if (key == QLatin1String("Addall"))
        AddAllFiles();
    else if (key == QLatin1String("Open"))
        OpenGroup();
    else if (key == QLatin1String("Extract"))
        ExtractAll();
    else if (key == QLatin1String("Options"))
        SetExtractOptions();
    else if (key == QLatin1String("Optimize"))
        ShowOptimize();
}

void ucGroup::tbToolBar_ButtonMenuClick(QAction* item)
{
    WaitCursor wait;
    repaint();
    setListParked(lvwGroup, true);
    ButtonMenuAction(item);
    setListParked(lvwGroup, false);
}

void ucGroup::ButtonMenuAction(QAction* item)
{
    const modGeneral::MenuCommand command =
        modGeneral::buttonMenuCommand(item->text(), item->data().toString());
    if (command.kind == modGeneral::MenuCommand::Add)
        AddFilesLike(command.pattern);
    else if (command.kind == modGeneral::MenuCommand::Extract)
        ExtractFilesLike(command.pattern);
    lvwGroup->viewport()->update();
}

void ucGroup::tbsTabStrip_Click()
{
    const int s = tbsTabStrip->currentIndex() + 1;
    for (int i = 0; i < 2; ++i) {
        picTc[i]->setVisible(i == s - 1);
        picTc[i]->setEnabled(i == s - 1);
    }
    SetTabControls(short(s));
}

void ucGroup::SetTabControls(short s)
{
    for (const char* key : {"New", "Save", "Addall"})
        m_buttons.value(key)->setEnabled(s == 1);
    for (const char* key : {"Open", "Extract"})
        m_buttons.value(key)->setEnabled(s != 1);
    setExtractFolderControls(m_extract->count() > 0);
}

void ucGroup::setExtractFolderControls(bool on)
{
    // Disabled folder lists take the page's colour, enabled ones are white.
    const QColor background = on ? QColor(255, 255, 255) : lblGroupNameExt->palette().color(QPalette::Window);
    for (QWidget* w : {static_cast<QWidget*>(drvExtract), static_cast<QWidget*>(dirExtract)}) {
        QPalette colours = w->palette();
        colours.setColor(QPalette::Base, background);
        w->setPalette(colours);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblExtract), static_cast<QWidget*>(drvExtract),
                       static_cast<QWidget*>(dirExtract), static_cast<QWidget*>(cmdNewFolder)})
        w->setEnabled(on);
}

void ucGroup::ShowOptimize()
{
    frmOptimize::ShowInstance();
}

// The extract and options commands come with those features.
void ucGroup::SetExtractOptions() {}
void ucGroup::ExtractAll() {}
void ucGroup::ExtractFilesLike(const QString&) {}
// The kept extract choice's summary comes with the extract options; a folder
// change lets the choice lapse, so the summary is empty.
void ucGroup::SetOptionLabel()
{
    lblOption->clear();
}
