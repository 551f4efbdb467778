/*
 * Lets the user pick files from a drive, folder and file list and gathers them in a pack list,
 * from which a group file is written. The source lists follow one another through their Change
 * signals, while buttons, double clicks and menu commands feed names to m_pack, whose model the
 * lower view shows directly. Code that changes m_pack must refresh the totals afterwards. Rows
 * count from 0 in the view and in m_pack, but from 1 in RemoveSelectedRow.
 */
#include "CreateGroupPage.h"

#include "Dialogs.h"
#include "DriveList.h"
#include "FileList.h"
#include "FolderList.h"
#include "FormControls.h"
#include "NameChoice.h"
#include "PageParts.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "modGeneral.h"
#include "modGroup.h"

#include <QDir>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

using namespace PageParts;

namespace {

// The source list's selected entries, in list order.
QStringList selectedFiles(const FileList* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) names.append(list->item(i)->text());
    return names;
}

// Turns positions back into names. The positions must come from this same list, as they are not
// checked against its length.
QStringList pick(const QStringList& names, const QList<int>& chosen)
{
    QStringList picked;
    for (const int i : chosen)
        picked.append(names[i]);
    return picked;
}

} // namespace

// The widgets must exist before startPane sets their folders and before the signals are connected.
CreateGroupPage::CreateGroupPage(QWidget* parent) : QWidget(parent)
{
    build();
    startPane();
    connect(txtAddLike, &QLineEdit::textChanged, this, &CreateGroupPage::txtAddLike_Change);
    connect(cmdAddFilesLike, &QToolButton::clicked, this, &CreateGroupPage::cmdAddFilesLike_Click);
    connect(flbFiles, &QListWidget::itemDoubleClicked, this, &CreateGroupPage::flbFiles_DblClick);
    // Enter in the pattern box runs its button, enabled or not.
    txtAddLike->installEventFilter(this);
}

void CreateGroupPage::build()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    lblDrivePath = caption(this, "lblDrivePath", "Drive and folder:");
    drvCreate = named(new DriveList(this), "drvCreate");
    dirCreate = named(new FolderList(this), "dirCreate");
    lblFileCount = caption(this, "lblFileCount", "Files available: (0)");
    flbFiles = named(new FileList(this), "flbFiles");
    lblFilesInGroup = caption(this, "lblFilesInGroup", "Number of files in group:");
    lblTotFiles = caption(this, "lblTotFiles", "0");
    lblGroupSize = caption(this, "lblGroupSize", "Group size:");
    lblSize = caption(this, "lblSize", "0 bytes");
    Label1 = caption(this, "Label1", "Add files like:");
    txtAddLike = patternBox(this, "txtAddLike");
    cmdAddFilesLike = pictureButton(this, "cmdAddFilesLike", "AddNow", "Add now", 270);
    // The view works on m_pack's own model, so rows added or removed there need no copying into
    // the view.
    lvwGroup = reportView("lvwGroup", m_pack.model(), this);
    lvwGroup->setSelectionMode(QAbstractItemView::SingleSelection);

    drvCreate->setFixedWidth(twipsToPx(2340));
    dirCreate->setFixedWidth(twipsToPx(2340));
    flbFiles->setFixedWidth(twipsToPx(2100));
    dirCreate->setMinimumHeight(twipsToPx(1665) / 2);

    grid->addWidget(lblDrivePath, 0, 0);
    grid->addWidget(drvCreate, 1, 0);
    // The folder list covers rows 2 to 7 and the file list rows 1 to 7. Row 6 stretches, so spare
    // height goes to the lists and the labels in the third column stay together at the top.
    grid->addWidget(dirCreate, 2, 0, 6, 1);
    grid->addWidget(lblFileCount, 0, 1);
    grid->addWidget(flbFiles, 1, 1, 7, 1);
    grid->addWidget(lblFilesInGroup, 0, 2);
    grid->addWidget(lblTotFiles, 1, 2);
    grid->addWidget(lblGroupSize, 2, 2);
    grid->addWidget(lblSize, 3, 2);
    grid->addWidget(Label1, 4, 2);
    grid->addLayout(row(txtAddLike, cmdAddFilesLike), 5, 2);
    grid->setRowStretch(6, 1);
    grid->addWidget(lvwGroup, 8, 0, 1, 3);
    grid->setRowStretch(8, 3);
    grid->setColumnStretch(2, 1);

    // The clicked index is dropped; the handler goes by the selected row.
    connect(lvwGroup, &QTreeView::doubleClicked, this, [this] { lvwGroup_DblClick(); });
}

bool CreateGroupPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtAddLike && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdAddFilesLike_Click();
            // The key is used up here, so the line edit and the window around it do not act on
            // Enter as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- The source pane

void CreateGroupPage::startPane()
{
    // The pane starts in the home folder; the remembered folder comes later.
    if (!dirCreate->SetPath(QDir::homePath())) dirCreate->SetPath(QStringLiteral("/"));
    // The Change signals are not connected yet, so the file list and the drive are brought in line
    // by hand.
    flbFiles->SetFolder(dirCreate->Path());
    drvCreate->follow(dirCreate->Path());

    // Connecting only now keeps the starting folder out of LastFileSelectDir, which RestoreLastDir
    // still has to read.
    connect(drvCreate, &DriveList::Change, this, &CreateGroupPage::drvCreate_Change);
    connect(dirCreate, &FolderList::Change, this, &CreateGroupPage::dirCreate_Change);
}

void CreateGroupPage::RestoreLastDir()
{
    // A remembered folder that is gone leaves the list where it started.
    const QString source = modGeneral::LastFileSelectDir;
    // The source is a copy, because a folder change runs dirCreate_Change, which overwrites the
    // remembered folder.
    if (!source.isEmpty() && dirCreate->SetPath(source)) drvCreate->SetDrive(source);
}

// A drive that cannot be read keeps the folder, and the drive shown follows it back.
void CreateGroupPage::drvCreate_Change()
{
    if (!dirCreate->SetPath(drvCreate->Drive())) drvCreate->follow(dirCreate->Path());
}

void CreateGroupPage::dirCreate_Change()
{
    // The file list is filled first, since the count in the next line is read from it.
    flbFiles->SetFolder(dirCreate->Path());
    lblFileCount->setText(QStringLiteral("Files available: (%1)").arg(flbFiles->ListCount()));
    modGeneral::LastFileSelectDir = dirCreate->Path();
    drvCreate->follow(dirCreate->Path());
}

// ---- The list of files to pack

void CreateGroupPage::SetColumns()
{
    // Widths are in twips and become pixels below; the narrow last column has no heading.
    const QList<QPair<QString, int>> columns = {{"Directory", 3200},     {"File Name", 1300},
                                                {"Size", 1000},          {"Type", 1800},
                                                {"Last Modified", 1700}, {QString(), 200}};
    QStringList headers;
    for (const auto& column : columns)
        headers.append(column.first);
    // Headings go in before the widths, which are set by column position.
    m_pack.model()->setHeaders(headers);
    for (int i = 0; i < columns.size(); ++i)
        lvwGroup->setColumnWidth(i, twipsToPx(columns[i].second));
}

QString CreateGroupPage::AddRows(const QString& strFile)
{
    // An empty argument means the file chosen in the source list; the name that was used is
    // returned.
    const QString name = strFile.isEmpty() ? flbFiles->FileName() : strFile;
    m_pack.AddRows(dirCreate->Path(), name);
    showTotals();
    return name;
}

bool CreateGroupPage::RemoveSelectedRow(short iSelectedIndex)
{
    // The index counts from 1, so the view's row 0 arrives as 1. Zero or less means no row, which
    // counts as success and changes nothing.
    if (iSelectedIndex < 1) return true;
    if (!m_pack.removeRow(iSelectedIndex - 1)) return false;
    showTotals();
    return true;
}

bool CreateGroupPage::RemoveRowsLikeExt()
{
    // With nothing selected the row passed on is -1. When m_pack reports false, the totals on
    // screen stay as they are.
    if (!m_pack.removeLikeExtension(selectedGroupRow())) return false;
    showTotals();
    return true;
}

bool CreateGroupPage::RemoveRowsLikeDir()
{
    if (!m_pack.removeLikeDirectory(selectedGroupRow())) return false;
    showTotals();
    return true;
}

// Sets the two labels itself instead of calling showTotals, so the column widths are kept for the
// next files.
void CreateGroupPage::RemoveAllRows()
{
    m_pack.clear();
    lblTotFiles->setText("0");
    lblSize->setText("0 bytes");
}

void CreateGroupPage::AddFilesLike(const QString& pattern)
{
    // The pattern is tried on all entries of the file list, whether selected or not.
    m_pack.addNamesLike(dirCreate->Path(), flbFiles->entries(), pattern);
    showTotals();
}

void CreateGroupPage::AddAllFiles()
{
    WaitCursor wait;
    m_pack.addNames(dirCreate->Path(), flbFiles->entries());
    showTotals();
}

void CreateGroupPage::NewGroup()
{
    RemoveAllRows();
}

// Works the totals out again from the whole list rather than adding to the old figures, so it
// suits additions and removals alike. The columns are refitted at the same time.
void CreateGroupPage::showTotals()
{
    const PackList::Totals totals = m_pack.totals();
    lblTotFiles->setText(QString::number(totals.files));
    lblSize->setText(PackList::sizeText(totals.bytes));
    fitColumns(lvwGroup);
}

int CreateGroupPage::selectedGroupRow() const
{
    const QModelIndexList selected = lvwGroup->selectionModel()->selectedRows();
    // The view allows a single selected row, so the first is the only one; -1 stands for none.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void CreateGroupPage::lvwGroup_DblClick()
{
    const int row = selectedGroupRow();
    // Turns the view's row into the index from 1 that RemoveSelectedRow expects.
    if (m_pack.count() > 0 && row >= 0) RemoveSelectedRow(short(row + 1));
}

// Disables and hides the list together, and undoes both with false, so each call with true needs
// its counterpart.
void CreateGroupPage::setListParked(bool parked)
{
    lvwGroup->setEnabled(!parked);
    lvwGroup->setVisible(!parked);
}

void CreateGroupPage::updateList()
{
    lvwGroup->viewport()->update();
}

// Builds the table while the list is parked, then checks the sources, and writes only if none has
// changed. The list is back before either the writer or the message box runs, so neither outcome
// leaves it hidden.
void CreateGroupPage::WriteGroup(const QString& path)
{
    setListParked(true);
    const modGroup::GroupBuildTable table = m_pack.buildTable(path);
    // The writer copies the listed sizes: a file that changed since it was
    // listed would be cut or lost, so nothing is written then.
    const QString changed = m_pack.changedSource();
    setListParked(false);
    if (changed.isEmpty())
        modGroup::CreateGroupFile(table);
    else
        platform::MsgBox("The file " + changed + " has changed since it was added to the list.\r\n" +
                             "File group aborted.",
                         platform::vbOKOnly | platform::vbExclamation, "Morvane");
}

// ---- Removing and adding from the pop-up menu

void CreateGroupPage::mnuPopupRemoveFile_Click()
{
    const int row = selectedGroupRow();
    if (row >= 0) RemoveSelectedRow(short(row + 1));
}

void CreateGroupPage::mnuPopupRemoveDir_Click()
{
    // An empty list is left at once, before the wait cursor appears.
    if (m_pack.count() == 0) return;
    WaitCursor wait;
    RemoveRowsLikeDir();
}

void CreateGroupPage::mnuPopupRemoveExt_Click()
{
    if (m_pack.count() == 0) return;
    WaitCursor wait;
    RemoveRowsLikeExt();
}

void CreateGroupPage::txtAddLike_Change()
{
    // This governs the button alone; Enter in the box reaches the click handler through
    // eventFilter whatever the button's state.
    cmdAddFilesLike->setEnabled(!txtAddLike->text().isEmpty());
}

void CreateGroupPage::cmdAddFilesLike_Click()
{
    // Needed because Enter can arrive here while the button is disabled.
    if (txtAddLike->text().isEmpty()) return;
    WaitCursor wait;
    // The pattern is passed on in upper case: "*.con" becomes "*.CON".
    AddFilesLike(txtAddLike->text().toUpper());
}

void CreateGroupPage::flbFiles_DblClick()
{
    // No argument, so AddRows takes the file chosen in the list.
    AddRows();
}

void CreateGroupPage::mnuPopupAddFile_Click()
{
    AddRows();
}

void CreateGroupPage::mnuPopupAddDir_Click()
{
    m_pack.addNames(dirCreate->Path(), flbFiles->entries());
    showTotals();
    lvwGroup->viewport()->update();
}

// Extensions are compared as text: a pattern made from one holding "[", "#"
// or "?" would take other files and could miss the file's own.
void CreateGroupPage::AddRowsLikeExt()
{
    // A file without an extension adds nothing, not even itself; only the repaint below still
    // happens.
    const QString extension = NameChoice::extensionOf(flbFiles->FileName());
    if (!extension.isEmpty()) {
        // One copy of the entries serves both calls, since the positions found by withExtensions
        // are looked up in it again.
        const QStringList names = flbFiles->entries();
        m_pack.addNames(dirCreate->Path(), pick(names, NameChoice::withExtensions(names, {extension})));
        showTotals();
    }
    lvwGroup->viewport()->update();
}

void CreateGroupPage::mnuPopupAddExt_Click()
{
    AddRowsLikeExt();
}

void CreateGroupPage::mnuPopupAddMultipleFiles_Click()
{
    WaitCursor wait;
    // Takes exactly the selected files, unlike the extension commands, which also bring in files
    // that are not selected.
    m_pack.addNames(dirCreate->Path(), selectedFiles(flbFiles));
    showTotals();
}

// One pass per distinct extension: a second pass over the same extension
// would only ask again about every file the first one added.
void CreateGroupPage::mnuPopupAddMultipleExt_Click()
{
    WaitCursor wait;
    const QStringList names = flbFiles->entries();
    const QStringList selected = selectedFiles(flbFiles);
    // extensionsOf works on chosen positions, and here every selected file counts: three files
    // give 0, 1, 2.
    QList<int> all;
    for (int i = 0; i < selected.size(); ++i)
        all.append(i);
    // With A.CON, B.ART and C.CON selected there are two passes, each over the whole folder's
    // entries and not just the selection.
    for (const QString& extension : NameChoice::extensionsOf(selected, all)) {
        // Selected files without an extension are passed over.
        if (extension.isEmpty()) continue;
        m_pack.addNames(dirCreate->Path(), pick(names, NameChoice::withExtensions(names, {extension})));
    }
    // One refresh after the last pass covers them all.
    showTotals();
}

// ---- The pop-up menu's view of the panes

QAbstractItemView* CreateGroupPage::pane(PopupChoice::Pane pane) const
{
    // Gives the widget behind a pane value; a caller must be ready for nullptr with any other
    // value.
    switch (pane) {
    case PopupChoice::Pane::dirCreate:
        return dirCreate;
    case PopupChoice::Pane::flbFiles:
        return flbFiles;
    case PopupChoice::Pane::lvwGroup:
        return lvwGroup;
    default:
        return nullptr;
    }
}

// Collects what the menu needs to know about one pane; fields that do not apply keep their
// defaults. It is not const, because asking about the folder pane can change the current folder
// and with it the file list.
PopupChoice::Input CreateGroupPage::popupInput(PopupChoice::Pane pane)
{
    using PopupChoice::Pane;
    PopupChoice::Input in;
    in.pane = pane;
    switch (pane) {
    case Pane::dirCreate:
        // The highlighted folder becomes the current one first, with its change handling.
        if (dirCreate->highlightedPath() != dirCreate->Path())
            dirCreate->SetPath(dirCreate->highlightedPath());
        // Read after the possible change, so it names the folder that is really current, even if
        // the highlighted one could not be opened.
        in.folder = dirCreate->Path();
        break;
    case Pane::flbFiles:
        in.entries = flbFiles->ListCount();
        // Counts the selected files, while the name below is the list's single current choice.
        in.selected = int(selectedFiles(flbFiles).size());
        in.folder = dirCreate->Path();
        in.name = flbFiles->FileName();
        break;
    case Pane::lvwGroup: {
        const int row = selectedGroupRow();
        in.entries = m_pack.count();
        in.selected = int(lvwGroup->selectionModel()->selectedRows().size());
        in.hasSelectedItem = row >= 0;
        // Without a selected row the name and directory stay empty, as row -1 has no text to read.
        if (row >= 0) {
            in.name = m_pack.rows().text(row, PackList::FileName);
            in.directory = m_pack.rows().text(row, PackList::Directory);
        }
        break;
    }
    default:
        break;
    }
    return in;
}
