#include "ucGroup.h"

#include "DriveList.h"
#include "FileList.h"
#include "FolderList.h"
#include "GroupPictures.h"
#include "PopupChoice.h"
#include "ToolBarBuilder.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "frmFileExists.h"
#include "frmOptimize.h"
#include "modGeneral.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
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
    m_fileExists = std::make_unique<FileExistsDialog>(this);
    m_question = m_fileExists.get();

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
    mnuPopup->setTitle("&Popup");
    const auto popupItem = [this](const char* name, const char* caption, void (ucGroup::*handler)()) {
        QAction* item = mnuPopup->addAction(QLatin1String(caption));
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    mnuPopupExplore = popupItem("mnuPopupExplore", "&Explore folder", &ucGroup::mnuPopupExplore_Click);
    mnuPopupRemoveFile = popupItem("mnuPopupRemoveFile", "Remove &File", &ucGroup::mnuPopupRemoveFile_Click);
    mnuPopupRemoveExt = popupItem("mnuPopupRemoveExt", "Remove files having same &Extension",
                                  &ucGroup::mnuPopupRemoveExt_Click);
    mnuPopupRemoveDir = popupItem("mnuPopupRemoveDir", "Remove files having same &Directory",
                                  &ucGroup::mnuPopupRemoveDir_Click);
    mnuPopupAddFile = popupItem("mnuPopupAddFile", "Add &File", &ucGroup::mnuPopupAddFile_Click);
    mnuPopupAddExt =
        popupItem("mnuPopupAddExt", "Add files having same &Extension", &ucGroup::mnuPopupAddExt_Click);
    mnuPopupAddDir =
        popupItem("mnuPopupAddDir", "Add files having same &Directory", &ucGroup::mnuPopupAddDir_Click);
    mnuPopupAddMultipleFiles = popupItem("mnuPopupAddMultipleFiles", "Add all &Selected files",
                                         &ucGroup::mnuPopupAddMultipleFiles_Click);
    mnuPopupAddMultipleExt = popupItem("mnuPopupAddMultipleExt", "Add all files with selected &Extensions",
                                       &ucGroup::mnuPopupAddMultipleExt_Click);
    mnuPopupExtractFile = popupItem("mnuPopupExtractFile", "Extract &File", &ucGroup::ExtractSelectedFile);
    mnuPopupExtractExt = popupItem("mnuPopupExtractExt", "Extract files having same &Extension",
                                   &ucGroup::mnuPopupExtractExt_Click);
    mnuPopupExtractAll =
        popupItem("mnuPopupExtractAll", "Extract &All files from group", &ucGroup::mnuPopupExtractAll_Click);
    mnuPopupExtractMultipleFiles = popupItem("mnuPopupExtractMultipleFiles", "Extract all &Selected files",
                                             &ucGroup::mnuPopupExtractMultipleFiles_Click);
    mnuPopupExtractMultipleExt =
        popupItem("mnuPopupExtractMultipleExt", "Extract all files with selected &Extensions",
                  &ucGroup::mnuPopupExtractMultipleExt_Click);
    mnuSep = mnuPopup->addSeparator();
    mnuSep->setObjectName("mnuSep");
    mnuPopupSetOptions =
        popupItem("mnuPopupSetOptions", "Set extract directory &options", &ucGroup::mnuPopupSetOptions_Click);
    HidePopupItems();

    startPanes();
    connect(txtExtractLike, &QLineEdit::textChanged, this, &ucGroup::txtExtractLike_Change);
    connect(cmdExtractLike, &QToolButton::clicked, this, &ucGroup::cmdExtractLike_Click);
    connect(lvwExtract, &QTreeView::doubleClicked, this, &ucGroup::lvwExtract_DblClick);
    connect(txtAddLike, &QLineEdit::textChanged, this, &ucGroup::txtAddLike_Change);
    connect(cmdAddFilesLike, &QToolButton::clicked, this, &ucGroup::cmdAddFilesLike_Click);
    connect(flbFiles, &QListWidget::itemDoubleClicked, this, &ucGroup::flbFiles_DblClick);
    // Enter in a pattern box runs its button, enabled or not.
    txtExtractLike->installEventFilter(this);
    txtAddLike->installEventFilter(this);
    for (QAbstractItemView* pane : panes())
        pane->viewport()->installEventFilter(this);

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

bool ucGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == txtExtractLike || watched == txtAddLike)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtExtractLike)
                cmdExtractLike_Click();
            else
                cmdAddFilesLike_Click();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const QList<QAbstractItemView*> views = panes();
        for (int i = 0; i < views.size(); ++i) {
            if (watched != views[i]->viewport()) continue;
            // The left button belongs to the list; the others open the menu
            // without moving the selection.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) break;
            paneMouseDown(PopupChoice::Pane(i));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QList<QAbstractItemView*> ucGroup::panes() const
{
    // In the order of PopupChoice::Pane.
    return {dirCreate, dirExtract, flbFiles, lvwGroup, lvwExtract};
}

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
        addMenu->addAction("Add " + pattern)->setData(pattern);
        extractMenu->addAction("Extract " + pattern);
    }
    for (QMenu* menu : {addMenu, extractMenu})
        connect(menu, &QMenu::triggered, this, &ucGroup::tbToolBar_ButtonMenuClick);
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
        mnuPopupExtractAll_Click();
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
