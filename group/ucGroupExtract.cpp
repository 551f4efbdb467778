// The extract options and the commands that extract entries of the listed group.

#include "Dialogs.h"
#include "ExtractFolder.h"
#include "ExtractOptions.h"
#include "FolderList.h"
#include "GroupExtract.h"
#include "GroupListing.h"
#include "NameChoice.h"
#include "WaitCursor.h"
#include "frmFileExists.h"
#include "frmFileExtract.h"
#include "modGroup.h"
#include "ucGroup.h"

#include <QHash>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

namespace {

// Runs the extraction commands against the group named in lblGroupNameExt. A command picks rows of
// lvwExtract, checks that the group can be read, lets PrepareExtractDir ask about and empty the
// target folder, and then hands the rows to extractRows; extracting the whole group goes straight
// to ExtractAllEntries instead. Results are written to the Extracted To column of m_extract, and
// CountExtracted derives the displayed figure from that column. The order matters, because
// preparing the folder can delete files.
const QString kIdle = QStringLiteral("Morvane Version 4.0");
const QString kExtracting = QStringLiteral("Extracting files, please wait");
const QString kExtractingSelected = QStringLiteral("Extracting selected file(s), please wait");

} // namespace

void ucGroup::setFileExistsQuestion(modGroup::FileExistsQuestion* question)
{
    // The pointer is kept, not copied from, and extraction dereferences it later, so the object
    // passed in has to outlive its use here.
    m_question = question ? question : m_fileExists.get();
}

void ucGroup::SetOptionLabel()
{
    lblOption->setText(ExtractOptionsRules::optionLabel(ExtractOptions));
}

// True means "do not extract": the user cancelled, refused the deletion, or the deletion failed.
// With UseAsDefault set, the stored DeleteAll applies without a dialog; otherwise the dialog
// appears when the folder holds files, and an empty folder goes through with no question.
bool ucGroup::PrepareExtractDir()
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
            // DeleteAll is read after the dialog has closed, and a cancelled dialog leaves
            // deleteAll false whatever the option says.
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
    // Reached on the cancelled paths too, so the label agrees with ExtractOptions however the
    // questions ended.
    SetOptionLabel();
    return cancelled;
}

void ucGroup::SetExtractOptions()
{
    {
        // The inner block destroys the dialog before the label is rewritten from ExtractOptions.
        frmFileExtract dialog(frmFileExtract::Form::Options, dirExtract->Path(), lblGroupNameExt->text(),
                              this);
        dialog.exec();
    }
    SetOptionLabel();
}

void ucGroup::mnuPopupSetOptions_Click()
{
    SetExtractOptions();
}

// Nothing may be deleted for an extraction that cannot run: the group is read first.
bool ucGroup::groupReadable()
{
    return modGroup::CanExtractFrom(lblGroupNameExt->text());
}

// Index i of the result is row i of the list, so positions that NameChoice returns can be used
// directly as row numbers.
QStringList ucGroup::listedNames() const
{
    QStringList names;
    names.reserve(m_extract->count());
    for (int i = 0; i < m_extract->count(); ++i)
        names.append(m_extract->text(i, GroupListing::FileName));
    return names;
}

QList<int> ucGroup::selectedExtractRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : lvwExtract->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model promises no row order, so the rows are sorted to follow the list from
    // top to bottom.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ucGroup::selectedExtractRow() const
{
    const QItemSelectionModel* selection = lvwExtract->selectionModel();
    const QModelIndex current = selection->currentIndex();
    // The current row can be valid yet unselected. With rows 2 and 5 selected and 5 current, the
    // answer is 5; once 5 is deselected but still current, it falls to the lowest selected row, 2.
    // With nothing selected it is -1.
    if (current.isValid() && selection->isRowSelected(current.row())) return current.row();
    const QList<int> rows = selectedExtractRows();
    return rows.isEmpty() ? -1 : rows.first();
}

// Shared by the commands that extract chosen rows. An empty progress text leaves the status line
// untouched, and noMatch is the warning given when rows is empty. Callers have already checked the
// group and prepared the folder.
void ucGroup::extractRows(const QList<int>& rows, const QString& progress, bool selectedEntry,
                          const QString& noMatch)
{
    WaitCursor wait;
    if (!progress.isEmpty()) emit SettingStatusText(progress);
    // Paints at once; update() would wait for the event loop to run again.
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
        names.append(m_extract->text(row, GroupListing::FileName));
        // Tags count from 1, so row 4 goes out as tag 5 and comes back to row 4 through tag - 1
        // below. The place is sent as well, because sorting can move an entry to another row.
        tags.append(qint16(row + 1));
        places.append(m_extract->row(row).place);
    }
    if (!modGroup::ExtractFiles(lblGroupNameExt->text(), names, tags, folder, *m_question, places)) {
        // The tags are read again after the call: a first tag of -1 means there are no rows to
        // mark. For a single selected entry that clears its old mark; for the other commands
        // existing marks stay.
        if (tags.value(0) != -1) {
            QList<int> written;
            for (const qint16 tag : std::as_const(tags))
                written.append(tag - 1);
            m_extract->setColumn(GroupListing::ExtractedTo, written, folder);
        } else if (selectedEntry) {
            m_extract->setColumn(GroupListing::ExtractedTo, rows, QString());
        }
        CountExtracted();
    }
    if (!progress.isEmpty()) emit SettingStatusText(kIdle);
}

void ucGroup::ExtractSelectedFile()
{
    const int row = selectedExtractRow();
    if (row < 0) return;
    // The order of these two tests is essential: PrepareExtractDir may empty the folder, so it
    // must not run for a group that cannot be read.
    if (!groupReadable() || PrepareExtractDir()) return;
    extractRows({row}, kExtractingSelected, true);
}

// The rows are chosen first: a pattern that takes none leaves the folder alone.
void ucGroup::ExtractFilesLike(const QString& pattern)
{
    const QList<int> rows = NameChoice::like(listedNames(), pattern);
    // With no matching rows this test is skipped as a whole, and extractRows runs just to show the
    // warning.
    if (!rows.isEmpty() && (!groupReadable() || PrepareExtractDir())) return;
    extractRows(rows, kExtracting, false, "No file like " + pattern + " found.");
}

void ucGroup::mnuPopupExtractExt_Click()
{
    const int row = selectedExtractRow();
    if (row < 0) return;
    const QStringList names = listedNames();
    const QString extension = NameChoice::extensionOf(names[row]);
    const QList<int> rows = NameChoice::withExtensions(names, {extension});
    if (!rows.isEmpty() && (!groupReadable() || PrepareExtractDir())) return;
    extractRows(rows, kExtracting, false, "No file like *." + extension + " found.");
}

void ucGroup::mnuPopupExtractMultipleFiles_Click()
{
    const QList<int> rows = selectedExtractRows();
    if (rows.isEmpty() || !groupReadable() || PrepareExtractDir()) return;
    extractRows(rows, QString(), false);
}

void ucGroup::mnuPopupExtractMultipleExt_Click()
{
    const QList<int> selected = selectedExtractRows();
    if (selected.isEmpty() || !groupReadable() || PrepareExtractDir()) return;
    const QStringList names = listedNames();
    // Widens the selection by extension: selecting one .txt and one .bmp entry takes in the other
    // entries with those extensions too.
    extractRows(NameChoice::withExtensions(names, NameChoice::extensionsOf(names, selected)), QString(),
                false);
}

// Every row stays listed: each entry marks its own row as it is decided, so
// a failure part-way leaves the rows decided before it marked.
void ucGroup::mnuPopupExtractAll_Click()
{
    if (!groupReadable() || PrepareExtractDir()) return;
    WaitCursor wait;
    emit SettingStatusText(kExtracting);
    repaint();
    const QString folder = dirExtract->Path();
    // Maps an entry's place in the group to its present row, since a sorted list may show place 0
    // in row 3, for example.
    QHash<int, int> rowOfPlace;
    for (int i = 0; i < m_extract->count(); ++i)
        rowOfPlace.insert(m_extract->row(i).place, i);
    modGroup::ExtractListing listing;
    // Captures locals by reference, so the callback is valid only until this method returns.
    listing.addRow = [&](const modGroup::ExtractedEntry& entry) {
        const auto it = rowOfPlace.constFind(entry.place);
        if (it == rowOfPlace.cend()) return;
        // A row whose name differs from the entry at that place is left unmarked; letter case is
        // ignored.
        if (m_extract->text(*it, GroupListing::FileName).compare(entry.name, Qt::CaseInsensitive) != 0)
            return;
        // An entry that was not written gets an empty text, which also removes a mark from an
        // earlier extraction.
        m_extract->setColumn(GroupListing::ExtractedTo, {*it}, entry.written ? folder : QString());
    };
    modGroup::ExtractAllEntries(lblGroupNameExt->text(), folder, *m_question, listing);
    CountExtracted();
    emit SettingStatusText(kIdle);
}

// Recounts the marked rows instead of adding to the old figure, so extracting the same entry twice
// still counts once.
void ucGroup::CountExtracted()
{
    int marked = 0;
    for (int i = 0; i < m_extract->count(); ++i)
        if (!m_extract->text(i, GroupListing::ExtractedTo).isEmpty()) ++marked;
    lblNumExtracted->setText(QString::number(marked));
}

void ucGroup::txtExtractLike_Change()
{
    cmdExtractLike->setEnabled(!txtExtractLike->text().isEmpty());
}

void ucGroup::cmdExtractLike_Click()
{
    if (txtExtractLike->text().isEmpty()) return;
    // The pattern is matched, and quoted in the warning, in upper case: "*.txt" is reported as
    // "*.TXT".
    ExtractFilesLike(txtExtractLike->text().toUpper());
}

void ucGroup::lvwExtract_DblClick()
{
    if (m_extract->count() > 0) ExtractSelectedFile();
}
