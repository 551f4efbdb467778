/*
 * Edits one TC definition in three states, told apart by what is enabled: browsing (fields and
 * name box off), new (both on, TC list off) and showing a stored one (fields on, name box off).
 * Picking a name loads its definition from TCStore into the widgets, and shownDefinition() gathers
 * them again for saving or for a script. editingChanged tells listeners whether an edit is under
 * way. Saving and deleting change the page only after the store reports success. A loaded script
 * enters as a new, unsaved definition.
 */
#include "TCDefinitionPage.h"

#include "Dialogs.h"
#include "Files.h"
#include "FormControls.h"
#include "ListCombo.h"
#include "Shell.h"
#include "TCIcons.h"
#include "TCStore.h"
#include "TcScriptCommands.h"
#include "TcsFile.h"
#include "Twips.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QLabel* pathLabel(QWidget* parent, const char* name)
{
    QLabel* label = named(new QLabel(parent), name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(twipsToPx(1200));
    // The label's width ignores its text, so a long path cannot widen the page; the minimum width
    // above still holds.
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

TCDefinitionPage::TCDefinitionPage(QWidget* parent) : QWidget(parent)
{
    build();
    // As designed: the browse state.
    setFieldsEnabled(false);
    txtTCName->setEnabled(false);
    // Each step stands alone: one that finds nothing leaves the other to run.
    LoadTCList();
    cboVersComp->AddItems(TcsFile::versionTags());
}

void TCDefinitionPage::build()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(twipsToPx(105));
    grid->setVerticalSpacing(twipsToPx(90));
    grid->setColumnMinimumWidth(0, twipsToPx(855));
    // Stretch factors count relative to each other: these two columns share spare width at about
    // 47.5 to 52.5 percent.
    grid->setColumnStretch(1, 2292);
    grid->setColumnStretch(2, 2532);

    auto* versionRow = new QHBoxLayout;
    versionRow->addStretch(1);
    versionRow->addWidget(caption(this, "lblVersComp", "Duke Nukem 3D Version Compatibilty:"));
    cboVersComp = named(new ListCombo(this), "cboVersComp");
    cboVersComp->setMinimumWidth(twipsToPx(1692));
    versionRow->addWidget(cboVersComp);
    grid->addLayout(versionRow, 0, 0, 1, 4);

    grid->addWidget(caption(this, "lblTC", "TC Name:"), 1, 0);
    txtTCName = named(new QLineEdit(this), "txtTCName");
    txtTCName->setMinimumWidth(twipsToPx(1200));
    grid->addWidget(txtTCName, 1, 1);
    cboTClist = named(new ListCombo(this), "cboTClist");
    cboTClist->setMinimumWidth(twipsToPx(1200));
    grid->addWidget(cboTClist, 1, 2, 1, 2);

    grid->addWidget(caption(this, "lblGroup", "Group File:"), 2, 0);
    lblGroupFile = pathLabel(this, "lblGroupFile");
    grid->addWidget(lblGroupFile, 2, 1, 1, 3);
    cmdGroupFile = smallButton(this, "cmdGroupFile", "...");
    grid->addWidget(cmdGroupFile, 2, 4);

    grid->addWidget(caption(this, "lblGame", "Game Con:"), 3, 0);
    lblGameCon = pathLabel(this, "lblGameCon");
    grid->addWidget(lblGameCon, 3, 1, 1, 3);
    cmdGameCon = smallButton(this, "cmdGameCon", "...");
    grid->addWidget(cmdGameCon, 3, 4);

    grid->addWidget(caption(this, "lblTCText", "Text File:"), 4, 0);
    lblTextFile = pathLabel(this, "lblTextFile");
    grid->addWidget(lblTextFile, 4, 1, 1, 2);
    cmdViewTextFile = smallButton(this, "cmdViewTextFile", "");
    cmdViewTextFile->setIcon(TCIcons::icon(QStringLiteral("ViewText")));
    cmdViewTextFile->setToolTip(QStringLiteral("View Text File..."));
    grid->addWidget(cmdViewTextFile, 4, 3);
    cmdTextFile = smallButton(this, "cmdTextFile", "...");
    grid->addWidget(cmdTextFile, 4, 4);

    grid->addWidget(caption(this, "lblOther", "Other Files:"), 5, 0, Qt::AlignTop);
    lstOtherFiles = named(new QListWidget(this), "lstOtherFiles");
    lstOtherFiles->setMinimumHeight(twipsToPx(1230));
    grid->addWidget(lstOtherFiles, 5, 1, 3, 3);
    cmdOtherFiles = smallButton(this, "cmdOtherFiles", "...");
    grid->addWidget(cmdOtherFiles, 5, 4, Qt::AlignTop);
    cmdOtherRemove = smallButton(this, "cmdOtherRemove", "X");
    QFont bold = cmdOtherRemove->font();
    bold.setBold(true);
    cmdOtherRemove->setFont(bold);
    grid->addWidget(cmdOtherRemove, 6, 4, Qt::AlignTop);
    // The list spans rows 5 to 7 and its buttons sit in rows 5 and 6. Giving the spare height to
    // row 7 lets the list grow while the buttons stay together at the top.
    grid->setRowStretch(7, 1);

    // Each call places the second widget right after the first, so the chain has to be built from
    // front to back. The version list comes last although it is at the top of the page.
    QWidget::setTabOrder(txtTCName, cboTClist);
    QWidget::setTabOrder(cboTClist, cmdGroupFile);
    QWidget::setTabOrder(cmdGroupFile, cmdGameCon);
    QWidget::setTabOrder(cmdGameCon, cmdTextFile);
    QWidget::setTabOrder(cmdTextFile, cmdOtherFiles);
    QWidget::setTabOrder(cmdOtherFiles, cmdOtherRemove);
    QWidget::setTabOrder(cmdOtherRemove, lstOtherFiles);
    QWidget::setTabOrder(lstOtherFiles, cmdViewTextFile);
    QWidget::setTabOrder(cmdViewTextFile, cboVersComp);

    connect(cboTClist, &ListCombo::Click, this, &TCDefinitionPage::cboTClist_Click);
    connect(cboVersComp, &ListCombo::Click, this, &TCDefinitionPage::SetEditMode);
    connect(cmdGroupFile, &QPushButton::clicked, this,
            [this] { pickFile(lblGroupFile, QStringLiteral("Group Files (*.grp)|*.grp")); });
    connect(cmdGameCon, &QPushButton::clicked, this,
            [this] { pickFile(lblGameCon, QStringLiteral("Con Files (*.con)|*.con")); });
    connect(cmdTextFile, &QPushButton::clicked, this,
            [this] { pickFile(lblTextFile, QStringLiteral("Text Files (*.txt)|*.txt")); });
    connect(cmdOtherFiles, &QPushButton::clicked, this, &TCDefinitionPage::cmdOtherFiles_Click);
    connect(cmdOtherRemove, &QPushButton::clicked, this, &TCDefinitionPage::cmdOtherRemove_Click);
    connect(cmdViewTextFile, &QPushButton::clicked, this, &TCDefinitionPage::cmdViewTextFile_Click);
}

void TCDefinitionPage::ClearFields()
{
    cboVersComp->SetListIndex(-1);
    txtTCName->clear();
    lblGroupFile->clear();
    lblGameCon->clear();
    lblTextFile->clear();
    lstOtherFiles->clear();
}

void TCDefinitionPage::SetBrowseMode()
{
    ClearFields();
    setFieldsEnabled(false);
    txtTCName->setEnabled(false);
    cboTClist->SetListIndex(-1);
    cboTClist->setEnabled(true);
    // Sent last, because clearing the version list above can raise Click and so announce an edit
    // through SetEditMode().
    emit editingChanged(false);
}

void TCDefinitionPage::SetNewMode()
{
    ClearFields();
    setFieldsEnabled(true);
    txtTCName->setEnabled(true);
    cboTClist->SetListIndex(-1);
    cboTClist->setEnabled(false);
    emit editingChanged(true);
    // Comes after setFieldsEnabled(true), as a disabled widget cannot take the focus.
    cboVersComp->setFocus();
}

void TCDefinitionPage::SetEditMode()
{
    // An enabled name box means a new definition, for which SetNewMode() has already announced the
    // edit.
    if (txtTCName->isEnabled()) return;
    emit editingChanged(true);
}

void TCDefinitionPage::setShowingState()
{
    setFieldsEnabled(true);
    txtTCName->setEnabled(false);
    cboTClist->setEnabled(true);
    // The loaded name stays visible in txtTCName, so the list can drop its selection.
    cboTClist->SetListIndex(-1);
    emit editingChanged(false);
}

// The version list and the six file buttons.
void TCDefinitionPage::setFieldsEnabled(bool on)
{
    // The name box is left to the callers, because its state tells a new definition from a stored
    // one. DeleteTCDefinition() also reads the version list's state, so this is more than
    // appearance.
    cboVersComp->setEnabled(on);
    for (QPushButton* button :
         {cmdGroupFile, cmdGameCon, cmdTextFile, cmdViewTextFile, cmdOtherFiles, cmdOtherRemove})
        button->setEnabled(on);
}

void TCDefinitionPage::LoadTCList()
{
    const auto names = TCStore::ListTCNames();
    // Without a result the list stays as it was; a result with no names in it still empties the
    // list.
    if (!names) return;
    cboTClist->Clear();
    cboTClist->AddItems(*names);
}

void TCDefinitionPage::cboTClist_Click()
{
    // Clearing the selection below comes back here and ends at once.
    if (cboTClist->ListIndex() < 0) return;
    const QString name = cboTClist->Text();
    // Needed because addItems() below appends: the other files of the definition shown before
    // would remain in the list.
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
    // Has to follow the filling: selecting a version can raise Click and announce an edit, which
    // the editingChanged(false) sent in here takes back.
    setShowingState();
}

void TCDefinitionPage::selectVersion(const QString& tag)
{
    // Both callers have cleared the fields by now, so no version from an earlier definition is
    // selected when the tag is looked up.
    cboVersComp->SelectText(tag, Qt::CaseInsensitive);
}

TcDefinitionFields TCDefinitionPage::shownDefinition() const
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

QStringList TCDefinitionPage::listedNames() const
{
    return cboTClist->Items();
}

void TCDefinitionPage::SaveTCDefinition()
{
    // An enabled name box marks a new definition; setShowingState() below turns it off, so a
    // second save counts as a change to a stored one.
    const bool isNew = txtTCName->isEnabled();
    // On other outcomes the page stays as it is, with the user's entries and the new or edit state
    // intact.
    if (TCStore::SaveTCDefinition(shownDefinition(), isNew, listedNames()) != TCStore::SaveOutcome::Saved)
        return;
    // A stored definition is in the list already; adding it again would show it twice.
    if (isNew) cboTClist->AddItem(txtTCName->text());
    setShowingState();
}

void TCDefinitionPage::DeleteTCDefinition()
{
    // A definition is shown when the version list is on and the name box off.
    const bool shown = cboVersComp->isEnabled() && !txtTCName->isEnabled();
    // Copied now, since SetBrowseMode() empties the box.
    const QString name = txtTCName->text();
    if (TCStore::DeleteTCDefinition(name, shown) != TCStore::DeleteOutcome::Deleted) return;
    if (const int index = cboTClist->IndexOf(name, Qt::CaseInsensitive); index >= 0) {
        // Keeps the removal from reaching cboTClist_Click(), which could load another definition.
        // The block ends with this scope, before SetBrowseMode() runs.
        const QSignalBlocker quiet(cboTClist);
        cboTClist->removeItem(index);
    }
    SetBrowseMode();
}

bool TCDefinitionPage::ShowOpenDialog(const QString& filter, QString* chosen)
{
    // Starts where the last file was chosen: after /games/a.grp the next dialog opens in that
    // file's folder.
    const QString start =
        m_dialogFileName.isEmpty() ? TcsFile::dialogRootFolder() : TcsFile::folderOf(m_dialogFileName);
    // Forgotten before the dialog opens, so after a cancel the next one starts at
    // dialogRootFolder() again.
    m_dialogFileName.clear();
    const QString file = platform::openFileName(filter, start);
    if (file.isEmpty()) return false;
    m_dialogFileName = file;
    *chosen = m_dialogFileName;
    return true;
}

void TCDefinitionPage::pickFile(QLabel* target, const QString& filter)
{
    QString path;
    // A cancel leaves both the label and the editing state alone.
    if (!ShowOpenDialog(filter, &path)) return;
    target->setText(path);
    SetEditMode();
}

void TCDefinitionPage::cmdOtherFiles_Click()
{
    QString path;
    if (!ShowOpenDialog(QStringLiteral("All Files (*.*)|*.*"), &path)) return;
    lstOtherFiles->addItem(path);
    SetEditMode();
}

void TCDefinitionPage::cmdOtherRemove_Click()
{
    const int row = lstOtherFiles->currentRow();
    // The current row can outlast its selection, so both are checked. The test for -1 comes first
    // because item() returns null for it.
    if (row < 0 || !lstOtherFiles->item(row)->isSelected()) return;
    // takeItem() gives up the list's ownership, so the item has to be deleted here.
    delete lstOtherFiles->takeItem(row);
    // As after removing from a list box: nothing is selected now.
    lstOtherFiles->setCurrentRow(-1);
    SetEditMode();
}

// The label may come from a stranger's script, and the desktop's "open"
// starts programs: only an existing regular file named *.txt is opened.
void TCDefinitionPage::cmdViewTextFile_Click()
{
    const QString path = lblTextFile->text();
    if (path.isEmpty()) return;
    const QString resolved = platform::files::resolvePath(path);
    // Follows links to the real file. The result is empty when the target does not exist, and
    // isFile() then fails.
    const QFileInfo target(QFileInfo(resolved).canonicalFilePath());
    const auto isText = [](const QString& name) {
        return name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
    };
    // Both names are tested: a link notes.txt that leads to run.sh passes with its own name but
    // fails with its target's.
    if (platform::files::FileExists(path) && target.isFile() && isText(resolved) &&
        isText(target.fileName())) {
        platform::shell::ShellOpenOrReport(resolved);
        return;
    }
    platform::MsgBox(path + " is not a text file.", platform::vbOKOnly | platform::vbExclamation,
                     QStringLiteral("Morvane"));
}

void TCDefinitionPage::LoadScript()
{
    // The remembered path is passed by pointer, so the script command can read and update the one
    // the file buttons use.
    const auto definition = TcScriptCommands::LoadScript(&m_dialogFileName);
    if (!definition) return;
    DefineTCFromScript(*definition);
    // The launch would fail on them much later; the definition stays for editing.
    QStringList missing;
    // Empty fields are not reported; only paths that the script names are looked up.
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
void TCDefinitionPage::DefineTCFromScript(const TcDefinitionFields& definition)
{
    // Must come first, as it clears the fields filled below. It also enables the name box, so a
    // later save treats the definition as new.
    SetNewMode();
    selectVersion(definition.versionTag);
    txtTCName->setText(definition.name);
    lblGroupFile->setText(definition.groupFile);
    lblGameCon->setText(definition.gameCon);
    lblTextFile->setText(definition.textFile);
    lstOtherFiles->addItems(definition.otherFiles);
}

void TCDefinitionPage::CreateScript()
{
    // Takes the fields as shown, so edits that are not saved yet go into the script too.
    TcScriptCommands::CreateScript(shownDefinition(), this);
}

void TCDefinitionPage::ViewScript()
{
    TcScriptCommands::ViewScript(lblGroupFile->text(), this);
}
