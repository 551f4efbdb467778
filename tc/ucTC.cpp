#include "ucTC.h"

#include "Dialogs.h"
#include "Files.h"
#include "FormControls.h"
#include "ListCombo.h"
#include "Shell.h"
#include "TCIcons.h"
#include "TcScriptCommands.h"
#include "TcsFile.h"
#include "ToolBarBuilder.h"
#include "Twips.h"

#include <QAction>
#include <QButtonGroup>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

using TCStore::CleanupOption;

namespace {

QLabel* pathLabel(QWidget* parent, const char* name)
{
    QLabel* label = named(new QLabel(parent), name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(twipsToPx(1200));
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setFixedHeight(twipsToPx(255) + 4);
    return label;
}

QPushButton* smallButton(QWidget* parent, const char* name, const char* text)
{
    QPushButton* button = named(new QPushButton(QString::fromLatin1(text), parent), name);
    button->setFixedSize(twipsToPx(252) + 6, twipsToPx(252) + 4);
    return button;
}

} // namespace

ucTC::ucTC(QWidget* parent) : QWidget(parent)
{
    setObjectName("ucTC");
    resize(twipsToPx(6495), twipsToPx(4905));

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    buildToolbar();
    top->addWidget(tbToolbar);

    tbsTabStrip = named(new QTabBar(this), "tbsTabStrip");
    tbsTabStrip->setExpanding(false);
    tbsTabStrip->addTab(QStringLiteral("View/Add TCs and Custom Groups"));
    tbsTabStrip->addTab(QStringLiteral("Directory Clean-up"));
    top->addWidget(tbsTabStrip);

    // The frame of the tab strip; the panel of the selected tab stands in it.
    auto* area = new QFrame(this);
    area->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* panels = new QVBoxLayout(area);
    panels->setContentsMargins(twipsToPx(120), twipsToPx(120), twipsToPx(120), twipsToPx(120));
    for (int i = 0; i < 2; ++i) {
        picTC[i] = new QWidget(area);
        picTC[i]->setObjectName(QStringLiteral("picTC(%1)").arg(i));
        panels->addWidget(picTC[i], 1); // the panel shown takes the room
    }
    top->addWidget(area, 1);

    buildEditorPanel(picTC[0]);
    buildCleanupPanel(picTC[1]);

    // As designed: the browse state, and the second panel parked.
    setFieldsEnabled(false);
    txtTCName->setEnabled(false);
    setToolbarEditing(false);
    picTC[1]->setVisible(false);

    connect(tbsTabStrip, &QTabBar::currentChanged, this, [this](int) { tbsTabStrip_Click(); });
    Initialize();
}

void ucTC::buildToolbar()
{
    ToolBarBuilder bar(this, "tbToolbar", [this](const QString& key) { tbToolbar_ButtonClick(key); });
    tbToolbar = bar.toolBar();

    const char* const buttons[][2] = {
        {"New", "Define New TC/Custom Group"},
        {"CancelNew", "Cancel operation"},
        {"Save", "Save TC definition..."},
        {"Delete", "Remove TC Definition"},
        {"LoadScript", "Define TC using supplied script..."},
        {"Script", "Create new TC script..."},
        {"ScriptView", "View TC script..."},
    };
    for (const auto& b : buttons) {
        const QString key = QLatin1String(b[0]);
        m_buttons.insert(key, bar.addButton(key, QLatin1String(b[1]), TCIcons::icon(key)));
        if (key == QLatin1String("CancelNew") || key == QLatin1String("Save") ||
            key == QLatin1String("Delete"))
            bar.addSeparator();
    }
}

void ucTC::buildEditorPanel(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(twipsToPx(105));
    grid->setVerticalSpacing(twipsToPx(90));
    grid->setColumnMinimumWidth(0, twipsToPx(855));
    grid->setColumnStretch(1, 2292);
    grid->setColumnStretch(2, 2532);

    auto* versionRow = new QHBoxLayout;
    versionRow->addStretch(1);
    versionRow->addWidget(caption(panel, "lblVersComp", "Duke Nukem 3D Version Compatibilty:"));
    cboVersComp = named(new ListCombo(panel), "cboVersComp");
    cboVersComp->setMinimumWidth(twipsToPx(1692));
    versionRow->addWidget(cboVersComp);
    grid->addLayout(versionRow, 0, 0, 1, 4);

    grid->addWidget(caption(panel, "lblTC", "TC Name:"), 1, 0);
    txtTCName = named(new QLineEdit(panel), "txtTCName");
    txtTCName->setMinimumWidth(twipsToPx(1200));
    grid->addWidget(txtTCName, 1, 1);
    cboTClist = named(new ListCombo(panel), "cboTClist");
    cboTClist->setMinimumWidth(twipsToPx(1200));
    grid->addWidget(cboTClist, 1, 2, 1, 2);

    grid->addWidget(caption(panel, "lblGroup", "Group File:"), 2, 0);
    lblGroupFile = pathLabel(panel, "lblGroupFile");
    grid->addWidget(lblGroupFile, 2, 1, 1, 3);
    cmdGroupFile = smallButton(panel, "cmdGroupFile", "...");
    grid->addWidget(cmdGroupFile, 2, 4);

    grid->addWidget(caption(panel, "lblGame", "Game Con:"), 3, 0);
    lblGameCon = pathLabel(panel, "lblGameCon");
    grid->addWidget(lblGameCon, 3, 1, 1, 3);
    cmdGameCon = smallButton(panel, "cmdGameCon", "...");
    grid->addWidget(cmdGameCon, 3, 4);

    grid->addWidget(caption(panel, "lblTCText", "Text File:"), 4, 0);
    lblTextFile = pathLabel(panel, "lblTextFile");
    grid->addWidget(lblTextFile, 4, 1, 1, 2);
    cmdViewTextFile = smallButton(panel, "cmdViewTextFile", "");
    cmdViewTextFile->setIcon(TCIcons::icon(QStringLiteral("ViewText")));
    cmdViewTextFile->setToolTip(QStringLiteral("View Text File..."));
    grid->addWidget(cmdViewTextFile, 4, 3);
    cmdTextFile = smallButton(panel, "cmdTextFile", "...");
    grid->addWidget(cmdTextFile, 4, 4);

    grid->addWidget(caption(panel, "lblOther", "Other Files:"), 5, 0, Qt::AlignTop);
    lstOtherFiles = named(new QListWidget(panel), "lstOtherFiles");
    lstOtherFiles->setMinimumHeight(twipsToPx(1230));
    grid->addWidget(lstOtherFiles, 5, 1, 3, 3);
    cmdOtherFiles = smallButton(panel, "cmdOtherFiles", "...");
    grid->addWidget(cmdOtherFiles, 5, 4, Qt::AlignTop);
    cmdOtherRemove = smallButton(panel, "cmdOtherRemove", "X");
    QFont bold = cmdOtherRemove->font();
    bold.setBold(true);
    cmdOtherRemove->setFont(bold);
    grid->addWidget(cmdOtherRemove, 6, 4, Qt::AlignTop);
    grid->setRowStretch(7, 1);

    QWidget::setTabOrder(txtTCName, cboTClist);
    QWidget::setTabOrder(cboTClist, cmdGroupFile);
    QWidget::setTabOrder(cmdGroupFile, cmdGameCon);
    QWidget::setTabOrder(cmdGameCon, cmdTextFile);
    QWidget::setTabOrder(cmdTextFile, cmdOtherFiles);
    QWidget::setTabOrder(cmdOtherFiles, cmdOtherRemove);
    QWidget::setTabOrder(cmdOtherRemove, lstOtherFiles);
    QWidget::setTabOrder(lstOtherFiles, cmdViewTextFile);
    QWidget::setTabOrder(cmdViewTextFile, cboVersComp);

    connect(cboTClist, &ListCombo::Click, this, &ucTC::cboTClist_Click);
    connect(cboVersComp, &ListCombo::Click, this, &ucTC::SetEditMode);
    connect(cmdGroupFile, &QPushButton::clicked, this,
            [this] { pickFile(lblGroupFile, QStringLiteral("Group Files (*.grp)|*.grp")); });
    connect(cmdGameCon, &QPushButton::clicked, this,
            [this] { pickFile(lblGameCon, QStringLiteral("Con Files (*.con)|*.con")); });
    connect(cmdTextFile, &QPushButton::clicked, this,
            [this] { pickFile(lblTextFile, QStringLiteral("Text Files (*.txt)|*.txt")); });
    connect(cmdOtherFiles, &QPushButton::clicked, this, &ucTC::cmdOtherFiles_Click);
    connect(cmdOtherRemove, &QPushButton::clicked, this, &ucTC::cmdOtherRemove_Click);
    connect(cmdViewTextFile, &QPushButton::clicked, this, &ucTC::cmdViewTextFile_Click);
}

void ucTC::buildCleanupPanel(QWidget* panel)
{
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(twipsToPx(90));

    auto wrapped = [panel](const char* name, const char* text) {
        QLabel* label = caption(panel, name, text);
        label->setWordWrap(true);
        return label;
    };
    column->addWidget(
        wrapped("Label1", "Please select the type of directory clean-up you prefer when launching TC's:"));

    auto* options = new QVBoxLayout;
    options->setContentsMargins(twipsToPx(120), 0, 0, 0);
    optDelete =
        named(new QRadioButton(QStringLiteral("Delete all files that duplicate any files in the TC"), panel),
              "optDelete");
    optRename =
        named(new QRadioButton(QStringLiteral("Rename all files that duplicate any files in the TC (*.org)"),
                               panel),
              "optRename");
    optNone =
        named(new QRadioButton(QStringLiteral("Do not perform directory clean-up (Not Recommended)"), panel),
              "optNone");
    auto* group = new QButtonGroup(panel);
    for (QRadioButton* option : {optDelete, optRename, optNone}) {
        group->addButton(option);
        options->addWidget(option);
    }
    column->addLayout(options);

    column->addWidget(
        wrapped("lblNote", "* Note: When launching IC Internet games, some files will always be renamed."));
    fraDiv = named(new QFrame(panel), "fraDiv");
    fraDiv->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    column->addWidget(fraDiv);
    column->addWidget(wrapped(
        "lblLaunchInfo", "Duke3d will use a file located in the Duke3d directory instead of a file by the "
                         "same name in the group. This may cause the TC to act strangely or even crash "
                         "Duke3d."));
    column->addWidget(wrapped(
        "lblLaunchInfo2", "Typically, extra files in the Duke3d directory are from other TC's, User Maps, or "
                          "Specialty Cons and can safely be deleted when launching a new TC or Custom "
                          "Group. "));
    column->addStretch(1);

    const std::pair<QRadioButton*, CleanupOption> writes[] = {{optDelete, CleanupOption::Delete},
                                                              {optRename, CleanupOption::Rename},
                                                              {optNone, CleanupOption::None}};
    for (const auto& [option, value] : writes)
        connect(option, &QRadioButton::toggled, this, [value](bool on) {
            if (on) TCStore::SaveCleanupOption(value);
        });
}

// Each step stands alone: one that finds nothing leaves the others to run.
void ucTC::Initialize()
{
    LoadTCList();
    LoadCleanupOption();
    cboVersComp->AddItems(TcsFile::versionTags());
}

void ucTC::tbToolbar_ButtonClick(const QString& key)
{
    if (key == QLatin1String("New")) {
        SetNewMode();
    } else if (key == QLatin1String("CancelNew")) {
        SetBrowseMode();
    } else if (key == QLatin1String("Save")) {
        SaveTCDefinition();
        emit LoadTCNames();
    } else if (key == QLatin1String("Delete")) {
        DeleteTCDefinition();
        emit LoadTCNames();
    } else if (key == QLatin1String("LoadScript")) {
        LoadScript();
    } else if (key == QLatin1String("Script")) {
        CreateScript();
    } else if (key == QLatin1String("ScriptView")) {
        ViewScript();
    }
}

void ucTC::tbsTabStrip_Click()
{
    for (int i = 0; i < 2; ++i) {
        const bool selected = i == tbsTabStrip->currentIndex();
        picTC[i]->setVisible(selected);
        picTC[i]->setEnabled(selected);
    }
}

void ucTC::ClearFields()
{
    cboVersComp->SetListIndex(-1);
    txtTCName->clear();
    lblGroupFile->clear();
    lblGameCon->clear();
    lblTextFile->clear();
    lstOtherFiles->clear();
}

void ucTC::SetBrowseMode()
{
    ClearFields();
    setFieldsEnabled(false);
    txtTCName->setEnabled(false);
    cboTClist->SetListIndex(-1);
    cboTClist->setEnabled(true);
    setToolbarEditing(false);
}

void ucTC::SetNewMode()
{
    ClearFields();
    setFieldsEnabled(true);
    txtTCName->setEnabled(true);
    cboTClist->SetListIndex(-1);
    cboTClist->setEnabled(false);
    setToolbarEditing(true);
    cboVersComp->setFocus();
}

void ucTC::SetEditMode()
{
    if (txtTCName->isEnabled()) return;
    setToolbarEditing(true);
}

void ucTC::setShowingState()
{
    setFieldsEnabled(true);
    txtTCName->setEnabled(false);
    cboTClist->setEnabled(true);
    cboTClist->SetListIndex(-1);
    setToolbarEditing(false);
}

// The version list and the six file buttons.
void ucTC::setFieldsEnabled(bool on)
{
    cboVersComp->setEnabled(on);
    for (QPushButton* button :
         {cmdGroupFile, cmdGameCon, cmdTextFile, cmdViewTextFile, cmdOtherFiles, cmdOtherRemove})
        button->setEnabled(on);
}

void ucTC::setToolbarEditing(bool editing)
{
    for (const char* key : {"New", "Delete", "Script"})
        m_buttons.value(QLatin1String(key))->setEnabled(!editing);
    for (const char* key : {"CancelNew", "Save"})
        m_buttons.value(QLatin1String(key))->setEnabled(editing);
}

void ucTC::LoadTCList()
{
    const auto names = TCStore::ListTCNames();
    if (!names) return;
    cboTClist->Clear();
    cboTClist->AddItems(*names);
}

void ucTC::cboTClist_Click()
{
    // Clearing the selection below comes back here and ends at once.
    if (cboTClist->ListIndex() < 0) return;
    const QString name = cboTClist->Text();
    ClearFields();
    const auto definition = TCStore::LoadTCDefinition(name);
    if (!definition) {
        // Gone from the store meanwhile: nothing to show or to save again.
        SetBrowseMode();
        return;
    }
    selectVersion(definition->versionTag);
    txtTCName->setText(definition->name);
    lblGroupFile->setText(definition->groupFile);
    lblGameCon->setText(definition->gameCon);
    lblTextFile->setText(definition->textFile);
    lstOtherFiles->addItems(definition->otherFiles);
    setShowingState();
}

void ucTC::selectVersion(const QString& tag)
{
    cboVersComp->SelectText(tag, Qt::CaseInsensitive);
}

TcDefinitionFields ucTC::shownDefinition() const
{
    TcDefinitionFields d;
    d.name = txtTCName->text();
    d.versionTag = cboVersComp->Text();
    d.groupFile = lblGroupFile->text();
    d.gameCon = lblGameCon->text();
    d.textFile = lblTextFile->text();
    for (int i = 0; i < lstOtherFiles->count(); ++i)
        d.otherFiles.append(lstOtherFiles->item(i)->text());
    return d;
}

QStringList ucTC::listedNames() const
{
    return cboTClist->Items();
}

void ucTC::SaveTCDefinition()
{
    const bool isNew = txtTCName->isEnabled();
    if (TCStore::SaveTCDefinition(shownDefinition(), isNew, listedNames()) != TCStore::SaveOutcome::Saved)
        return;
    if (isNew) cboTClist->AddItem(txtTCName->text());
    setShowingState();
}

void ucTC::DeleteTCDefinition()
{
    // A definition is shown when the version list is on and the name box off.
    const bool shown = cboVersComp->isEnabled() && !txtTCName->isEnabled();
    const QString name = txtTCName->text();
    if (TCStore::DeleteTCDefinition(name, shown) != TCStore::DeleteOutcome::Deleted) return;
    if (const int index = cboTClist->IndexOf(name, Qt::CaseInsensitive); index >= 0) {
        const QSignalBlocker quiet(cboTClist);
        cboTClist->removeItem(index);
    }
    SetBrowseMode();
}

bool ucTC::ShowOpenDialog(const QString& filter, QString* chosen)
{
    const QString start =
        m_dialogFileName.isEmpty() ? TcsFile::dialogRootFolder() : TcsFile::folderOf(m_dialogFileName);
    m_dialogFileName.clear();
    const QString file = platform::openFileName(filter, start);
    if (file.isEmpty()) return false;
    m_dialogFileName = file;
    *chosen = m_dialogFileName;
    return true;
}

void ucTC::pickFile(QLabel* target, const QString& filter)
{
    QString path;
    if (!ShowOpenDialog(filter, &path)) return;
    target->setText(path);
    SetEditMode();
}

void ucTC::cmdOtherFiles_Click()
{
    QString path;
    if (!ShowOpenDialog(QStringLiteral("All Files (*.*)|*.*"), &path)) return;
    lstOtherFiles->addItem(path);
    SetEditMode();
}

void ucTC::cmdOtherRemove_Click()
{
    const int row = lstOtherFiles->currentRow();
    if (row < 0 || !lstOtherFiles->item(row)->isSelected()) return;
    delete lstOtherFiles->takeItem(row);
    // As after removing from a list box: nothing is selected now.
    lstOtherFiles->setCurrentRow(-1);
    SetEditMode();
}

// The label may come from a stranger's script, and the desktop's "open"
// starts programs: only an existing regular file named *.txt is opened.
void ucTC::cmdViewTextFile_Click()
{
    const QString path = lblTextFile->text();
    if (path.isEmpty()) return;
    const QString resolved = platform::files::resolvePath(path);
    const QFileInfo target(QFileInfo(resolved).canonicalFilePath());
    const auto isText = [](const QString& name) {
        return name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
    };
    if (platform::files::FileExists(path) && target.isFile() && isText(resolved) &&
        isText(target.fileName())) {
        platform::shell::ShellOpenOrReport(resolved);
        return;
    }
    platform::MsgBox(path + " is not a text file.", platform::vbOKOnly | platform::vbExclamation,
                     QStringLiteral("Morvane"));
}

void ucTC::LoadCleanupOption()
{
    switch (TCStore::ReadCleanupOption()) {
    case CleanupOption::Delete:
        optDelete->setChecked(true);
        break;
    case CleanupOption::Rename:
        optRename->setChecked(true);
        break;
    case CleanupOption::None:
        optNone->setChecked(true);
        break;
    case CleanupOption::Unknown:
        break;
    }
}

void ucTC::LoadScript()
{
    const auto definition = TcScriptCommands::LoadScript(&m_dialogFileName);
    if (!definition) return;
    DefineTCFromScript(*definition);
    // The launch would fail on them much later; the definition stays for editing.
    QStringList missing;
    for (const QString& path : QStringList{definition->groupFile, definition->gameCon, definition->textFile} +
                                   definition->otherFiles)
        if (!path.isEmpty() && !platform::files::FileExists(path)) missing << path + " not found.";
    if (!missing.isEmpty())
        platform::MsgBox(
            missing.join('\n') +
                "\nThe TC is defined as the script says; correct these files before you save it.",
            platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Morvane"));
}

// The script's definition as a new, unsaved one; Save checks it as any new one.
void ucTC::DefineTCFromScript(const TcDefinitionFields& definition)
{
    SetNewMode();
    selectVersion(definition.versionTag);
    txtTCName->setText(definition.name);
    lblGroupFile->setText(definition.groupFile);
    lblGameCon->setText(definition.gameCon);
    lblTextFile->setText(definition.textFile);
    lstOtherFiles->addItems(definition.otherFiles);
}

void ucTC::CreateScript()
{
    TcScriptCommands::CreateScript(shownDefinition(), this);
}

void ucTC::ViewScript()
{
    TcScriptCommands::ViewScript(lblGroupFile->text(), this);
}
