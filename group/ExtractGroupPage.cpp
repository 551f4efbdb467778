#include "ExtractGroupPage.h"

#include "Dialogs.h"
#include "DriveList.h"
#include "ExtractFolder.h"
#include "ExtractOptions.h"
#include "FolderList.h"
#include "FolderListing.h"
#include "FormControls.h"
#include "GroupExtract.h"
#include "GroupListing.h"
#include "NameChoice.h"
#include "PackList.h"
#include "PageParts.h"
#include "ReportModel.h"
#include "Twips.h"
#include "WaitCursor.h"
#include "frmFileExists.h"
#include "frmFileExtract.h"
#include "modGeneral.h"
#include "modGroup.h"

#include <QDir>
#include <QGridLayout>
#include <QHash>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

using namespace PageParts;

namespace {

const QString kIdle = QStringLiteral("Morvane Version 4.0");
const QString kExtracting = QStringLiteral("Extracting files, please wait");
const QString kExtractingSelected = QStringLiteral("Extracting selected file(s), please wait");

} // namespace

ExtractGroupPage::ExtractGroupPage(QWidget* parent) : QWidget(parent)
{
    m_listing = new ReportModel(this);
    m_fileExists = std::make_unique<FileExistsDialog>(this);
    m_question = m_fileExists.get();
    build();
    startPane();
    connect(txtExtractLike, &QLineEdit::textChanged, this, &ExtractGroupPage::txtExtractLike_Change);
    connect(cmdExtractLike, &QToolButton::clicked, this, &ExtractGroupPage::cmdExtractLike_Click);
    connect(lvwExtract, &QTreeView::doubleClicked, this, &ExtractGroupPage::lvwExtract_DblClick);
    // Enter in the pattern box runs its button, enabled or not.
    txtExtractLike->installEventFilter(this);
}

ExtractGroupPage::~ExtractGroupPage() = default;

void ExtractGroupPage::build()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    lblExtract = caption(this, "lblExtract", "Extract file(s) to:");
    drvExtract = named(new DriveList(this), "drvExtract");
    cmdNewFolder = pictureButton(this, "cmdNewFolder", "NewFolder", "Create new folder...", 300);
    dirExtract = named(new FolderList(this), "dirExtract");
    lblGroupFile = caption(this, "lblGroupFile", "Group File:");
    lblGroupNameExt = caption(this, "lblGroupNameExt", QString());
    lblNumFiles = caption(this, "lblNumFiles", "Number of files in group:");
    lblNumFilesExt = caption(this, "lblNumFilesExt", "0");
    lblGroupSizeExt = caption(this, "lblGroupSizeExt", "Group size:");
    lblSizeExt = caption(this, "lblSizeExt", "0 bytes");
    lblOption = caption(this, "lblOption", QString());
    lblOption->setWordWrap(true);
    lblExtracted = caption(this, "lblExtracted", "Number of files extracted:");
    lblNumExtracted = caption(this, "lblNumExtracted", "0");
    lblNumExtracted->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2 = caption(this, "Label2", "Extract files like:");
    txtExtractLike = patternBox(this, "txtExtractLike");
    txtExtractLike->setEnabled(false);
    cmdExtractLike = pictureButton(this, "cmdExtractLike", "ExtractNow", "Extract now", 270);
    lvwExtract = reportView("lvwExtract", m_listing, this);
    lvwExtract->setSelectionMode(QAbstractItemView::ExtendedSelection);

    drvExtract->setFixedWidth(twipsToPx(1980));
    dirExtract->setFixedWidth(twipsToPx(2340));
    dirExtract->setMinimumHeight(twipsToPx(1665) / 2);
    for (QWidget* w : {static_cast<QWidget*>(lblExtract), static_cast<QWidget*>(drvExtract),
                       static_cast<QWidget*>(dirExtract)})
        w->setEnabled(false);

    grid->addWidget(lblExtract, 0, 0);
    grid->addLayout(row(drvExtract, cmdNewFolder), 1, 0);
    grid->addWidget(dirExtract, 2, 0, 6, 1);
    grid->addWidget(lblGroupFile, 0, 1);
    grid->addWidget(lblGroupNameExt, 1, 1, 1, 2);
    grid->addWidget(lblNumFiles, 2, 1);
    grid->addWidget(lblNumFilesExt, 3, 1);
    grid->addWidget(lblGroupSizeExt, 4, 1);
    grid->addWidget(lblSizeExt, 5, 1);
    grid->addWidget(lblOption, 6, 1, 1, 2);
    grid->addWidget(lblExtracted, 2, 2);
    grid->addWidget(lblNumExtracted, 3, 2, Qt::AlignLeft);
    grid->addWidget(Label2, 4, 2);
    grid->addLayout(row(txtExtractLike, cmdExtractLike), 5, 2);
    grid->setRowStretch(7, 1);
    grid->addWidget(lvwExtract, 8, 0, 1, 3);
    grid->setRowStretch(8, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
}

bool ExtractGroupPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtExtractLike && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdExtractLike_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- The extract folder pane

void ExtractGroupPage::startPane()
{
    // The pane starts in the home folder; the remembered folder comes later.
    if (!dirExtract->SetPath(QDir::homePath())) dirExtract->SetPath(QStringLiteral("/"));
    drvExtract->follow(dirExtract->Path());

    connect(drvExtract, &DriveList::Change, this, &ExtractGroupPage::drvExtract_Change);
    connect(dirExtract, &FolderList::Change, this, &ExtractGroupPage::dirExtract_Change);
    connect(cmdNewFolder, &QToolButton::clicked, this, &ExtractGroupPage::cmdNewFolder_Click);
}

void ExtractGroupPage::RestoreLastDir()
{
    // A remembered folder that is gone leaves the list where it started.
    const QString extract = modGeneral::LastExtractDir;
    if (!extract.isEmpty() && dirExtract->SetPath(extract)) drvExtract->SetDrive(extract);
}

// A drive that cannot be read keeps the folder, and the drive shown follows it back.
void ExtractGroupPage::drvExtract_Change()
{
    if (!dirExtract->SetPath(drvExtract->Drive())) drvExtract->follow(dirExtract->Path());
}

void ExtractGroupPage::dirExtract_Change()
{
    // A choice kept for the previous folder lapses.
    ExtractOptionsRules::folderChanged(ExtractOptions);
    modGeneral::LastExtractDir = dirExtract->Path();
    SetOptionLabel();
    drvExtract->follow(dirExtract->Path());
}

void ExtractGroupPage::cmdNewFolder_Click()
{
    const QString folder = dirExtract->Path();
    for (;;) {
        bool ok = false;
        const QString name = platform::Dialogs::instance()->inputBox(
            QStringLiteral("Folder to create: "), QStringLiteral("Create new folder in ") + folder, QString(),
            &ok);
        if (!ok || name.isEmpty()) return;
        QString error;
        switch (FolderListing::makeFolder(folder, name, &error)) {
        case FolderListing::MakeFolder::Created:
            dirExtract->Refresh();
            return;
        case FolderListing::MakeFolder::Exists:
            platform::MsgBox("Folder already exists.", platform::vbOKOnly | platform::vbExclamation,
                             "Packwell");
            break;
        case FolderListing::MakeFolder::Failed:
            platform::MsgBox("Error creating folder: " + error, platform::vbOKOnly | platform::vbCritical,
                             "Packwell");
            return;
        }
    }
}

void ExtractGroupPage::setExtractFolderControls(bool on)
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

// ---- The listed group

void ExtractGroupPage::SetColumns()
{
    const QList<QPair<QString, int>> columns = {
        {"File Name", 1900}, {"Size", 1200}, {"Type", 2200}, {"Extracted To", 3200}, {QString(), 200}};
    QStringList headers;
    for (const auto& column : columns)
        headers.append(column.first);
    m_listing->setHeaders(headers);
    for (int i = 0; i < columns.size(); ++i)
        lvwExtract->setColumnWidth(i, twipsToPx(columns[i].second));
}

void ExtractGroupPage::ListGroup(const QString& path)
{
    modGroup::GroupDirectoryTable table = {{path, QString()}};
    if (modGroup::GetGroupInfo(table)) return;
    const GroupListing::Listing listing = GroupListing::fromTable(table);
    setListParked(true);
    m_listing->setRows(listing.rows);
    lblGroupNameExt->setText(path);
    lblNumFilesExt->setText(QString::number(m_listing->count()));
    lblSizeExt->setText(PackList::sizeText(listing.bytes));
    setListParked(false);
    fitColumns(lvwExtract);
    setExtractFolderControls(true);
    txtExtractLike->setEnabled(true);
}

bool ExtractGroupPage::hasListing() const
{
    return m_listing->count() > 0;
}

void ExtractGroupPage::setListParked(bool parked)
{
    lvwExtract->setEnabled(!parked);
    lvwExtract->setVisible(!parked);
}

QStringList ExtractGroupPage::listedNames() const
{
    QStringList names;
    names.reserve(m_listing->count());
    for (int i = 0; i < m_listing->count(); ++i)
        names.append(m_listing->text(i, GroupListing::FileName));
    return names;
}

QList<int> ExtractGroupPage::selectedExtractRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : lvwExtract->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ExtractGroupPage::selectedExtractRow() const
{
    const QItemSelectionModel* selection = lvwExtract->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row())) return current.row();
    const QList<int> rows = selectedExtractRows();
    return rows.isEmpty() ? -1 : rows.first();
}

// ---- The extract options

void ExtractGroupPage::setFileExistsQuestion(modGroup::FileExistsQuestion* question)
{
    m_question = question ? question : m_fileExists.get();
}

void ExtractGroupPage::SetOptionLabel()
{
    lblOption->setText(ExtractOptionsRules::optionLabel(ExtractOptions));
}

bool ExtractGroupPage::PrepareExtractDir()
{
    const QString folder = dirExtract->Path();
    const QString group = lblGroupNameExt->text();
    bool cancelled = false;
    bool deleteAll = false;
    if (!ExtractOptions.UseAsDefault) {
        if (ExtractFolder::countFiles(folder) > 0) {
            frmFileExtract dialog(frmFileExtract::Form::BeforeExtract, folder, group, this);
            dialog.exec();
            cancelled = dialog.mbCancel;
            deleteAll = !cancelled && ExtractOptions.DeleteAll;
        }
    } else {
        deleteAll = ExtractOptions.DeleteAll;
    }
    // Emptying a folder is asked every time; No cancels the extraction.
    if (deleteAll && ExtractFolder::countFiles(folder) > 0 && !frmFileExtract::confirmDeleteAll(folder)) {
        cancelled = true;
    } else if (deleteAll && !ExtractFolder::deleteAllFiles(folder, group)) {
        platform::MsgBox(ExtractFolder::deleteFailureMessage(folder),
                         platform::vbOKOnly | platform::vbExclamation, "Morvane");
        cancelled = true;
    }
    SetOptionLabel();
    return cancelled;
}

void ExtractGroupPage::SetExtractOptions()
{
    {
        frmFileExtract dialog(frmFileExtract::Form::Options, dirExtract->Path(), lblGroupNameExt->text(),
                              this);
        dialog.exec();
    }
    SetOptionLabel();
}

void ExtractGroupPage::mnuPopupSetOptions_Click()
{
    SetExtractOptions();
}

// ---- The extract commands

// Nothing may be deleted for an extraction that cannot run: the group is read first.
bool ExtractGroupPage::groupReadable()
{
    return modGroup::CanExtractFrom(lblGroupNameExt->text());
}

void ExtractGroupPage::extractRows(const QList<int>& rows, const QString& progress, bool selectedEntry,
                                   const QString& noMatch)
{
    WaitCursor wait;
    if (!progress.isEmpty()) emit SettingStatusText(progress);
    repaint();
    if (rows.isEmpty()) {
        platform::warn(noMatch);
        if (!progress.isEmpty()) emit SettingStatusText(kIdle);
        return;
    }

    const QString folder = dirExtract->Path();
    QStringList names;
    QList<qint16> tags;
    QList<int> places;
    for (const int row : rows) {
        names.append(m_listing->text(row, GroupListing::FileName));
        tags.append(qint16(row + 1));
        places.append(m_listing->row(row).place);
    }
    if (!modGroup::ExtractFiles(lblGroupNameExt->text(), names, tags, folder, *m_question, places)) {
        if (tags.value(0) != -1) {
            QList<int> written;
            for (const qint16 tag : std::as_const(tags))
                written.append(tag - 1);
            m_listing->setColumn(GroupListing::ExtractedTo, written, folder);
        } else if (selectedEntry) {
            m_listing->setColumn(GroupListing::ExtractedTo, rows, QString());
        }
        CountExtracted();
    }
    if (!progress.isEmpty()) emit SettingStatusText(kIdle);
}

void ExtractGroupPage::ExtractSelectedFile()
{
    const int row = selectedExtractRow();
    if (row < 0) return;
    if (!groupReadable() || PrepareExtractDir()) return;
    extractRows({row}, kExtractingSelected, true);
}

// The rows are chosen first: a pattern that takes none leaves the folder alone.
void ExtractGroupPage::ExtractFilesLike(const QString& pattern)
{
    const QList<int> rows = NameChoice::like(listedNames(), pattern);
    if (!rows.isEmpty() && (!groupReadable() || PrepareExtractDir())) return;
    extractRows(rows, kExtracting, false, "No file like " + pattern + " found.");
}

void ExtractGroupPage::mnuPopupExtractExt_Click()
{
    const int row = selectedExtractRow();
    if (row < 0) return;
    const QStringList names = listedNames();
    const QString extension = NameChoice::extensionOf(names[row]);
    const QList<int> rows = NameChoice::withExtensions(names, {extension});
    if (!rows.isEmpty() && (!groupReadable() || PrepareExtractDir())) return;
    extractRows(rows, kExtracting, false, "No file like *." + extension + " found.");
}

void ExtractGroupPage::mnuPopupExtractMultipleFiles_Click()
{
    const QList<int> rows = selectedExtractRows();
    if (rows.isEmpty() || !groupReadable() || PrepareExtractDir()) return;
    extractRows(rows, QString(), false);
}

void ExtractGroupPage::mnuPopupExtractMultipleExt_Click()
{
    const QList<int> selected = selectedExtractRows();
    if (selected.isEmpty() || !groupReadable() || PrepareExtractDir()) return;
    const QStringList names = listedNames();
    extractRows(NameChoice::withExtensions(names, NameChoice::extensionsOf(names, selected)), QString(),
                false);
}

// Every row stays listed: each entry marks its own row as it is decided, so
// a failure part-way leaves the rows decided before it marked.
void ExtractGroupPage::mnuPopupExtractAll_Click()
{
    if (!groupReadable() || PrepareExtractDir()) return;
    WaitCursor wait;
    emit SettingStatusText(kExtracting);
    repaint();
    const QString folder = dirExtract->Path();
    QHash<int, int> rowOfPlace;
    for (int i = 0; i < m_listing->count(); ++i)
        rowOfPlace.insert(m_listing->row(i).place, i);
    modGroup::ExtractListing listing;
    listing.addRow = [&](const modGroup::ExtractedEntry& entry) {
        const auto it = rowOfPlace.constFind(entry.place);
        if (it == rowOfPlace.cend()) return;
        if (m_listing->text(*it, GroupListing::FileName).compare(entry.name, Qt::CaseInsensitive) != 0)
            return;
        m_listing->setColumn(GroupListing::ExtractedTo, {*it}, entry.written ? folder : QString());
    };
    modGroup::ExtractAllEntries(lblGroupNameExt->text(), folder, *m_question, listing);
    CountExtracted();
    emit SettingStatusText(kIdle);
}

void ExtractGroupPage::CountExtracted()
{
    int marked = 0;
    for (int i = 0; i < m_listing->count(); ++i)
        if (!m_listing->text(i, GroupListing::ExtractedTo).isEmpty()) ++marked;
    lblNumExtracted->setText(QString::number(marked));
}

void ExtractGroupPage::txtExtractLike_Change()
{
    cmdExtractLike->setEnabled(!txtExtractLike->text().isEmpty());
}

void ExtractGroupPage::cmdExtractLike_Click()
{
    if (txtExtractLike->text().isEmpty()) return;
    ExtractFilesLike(txtExtractLike->text().toUpper());
}

void ExtractGroupPage::lvwExtract_DblClick()
{
    if (m_listing->count() > 0) ExtractSelectedFile();
}

// ---- The pop-up menu's view of the panes

QAbstractItemView* ExtractGroupPage::pane(PopupChoice::Pane pane) const
{
    switch (pane) {
    case PopupChoice::Pane::dirExtract:
        return dirExtract;
    case PopupChoice::Pane::lvwExtract:
        return lvwExtract;
    default:
        return nullptr;
    }
}

PopupChoice::Input ExtractGroupPage::popupInput(PopupChoice::Pane pane)
{
    using PopupChoice::Pane;
    PopupChoice::Input in;
    in.pane = pane;
    if (pane == Pane::dirExtract) {
        // The highlighted folder becomes the current one first, with its change handling.
        if (dirExtract->highlightedPath() != dirExtract->Path())
            dirExtract->SetPath(dirExtract->highlightedPath());
        in.folder = dirExtract->Path();
    } else if (pane == Pane::lvwExtract) {
        const int row = selectedExtractRow();
        in.entries = m_listing->count();
        in.selected = int(selectedExtractRows().size());
        in.hasSelectedItem = row >= 0;
        if (row >= 0) in.name = listedNames().value(row);
    }
    return in;
}
