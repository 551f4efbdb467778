// Adding files from the source pane, and the pop-up menu of the five panes.

#include "FileList.h"
#include "FolderList.h"
#include "NameChoice.h"
#include "PackList.h"
#include "PopupChoice.h"
#include "WaitCursor.h"
#include "ucGroup.h"

#include <QAction>
#include <QCursor>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

namespace {

// The source list's selected entries, in list order.
QStringList selectedFiles(const FileList* list)
{
    // Walks the items by row, because selectedItems() promises no order.
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) names.append(list->item(i)->text());
    return names;
}

QStringList pick(const QStringList& names, const QList<int>& chosen)
{
    QStringList picked;
    for (const int i : chosen)
        picked.append(names[i]);
    return picked;
}

} // namespace

void ucGroup::txtAddLike_Change()
{
    cmdAddFilesLike->setEnabled(!txtAddLike->text().isEmpty());
}

void ucGroup::cmdAddFilesLike_Click()
{
    if (txtAddLike->text().isEmpty()) return;
    WaitCursor wait;
    AddFilesLike(txtAddLike->text().toUpper());
}

void ucGroup::flbFiles_DblClick()
{
    // Without an argument AddRows falls back on the current file of the source list.
    AddRows();
}

void ucGroup::mnuPopupAddFile_Click()
{
    AddRows();
}

void ucGroup::mnuPopupAddDir_Click()
{
    m_pack.addNames(dirCreate->Path(), flbFiles->entries());
    showTotals();
    lvwGroup->viewport()->update();
}

// Extensions are compared as text: a pattern made from one holding "[", "#"
// or "?" would take other files and could miss the file's own.
void ucGroup::AddRowsLikeExt()
{
    const QString extension = NameChoice::extensionOf(flbFiles->FileName());
    // With no extension there is nothing to match, so no rows are added and only the repaint runs.
    if (!extension.isEmpty()) {
        const QStringList names = flbFiles->entries();
        m_pack.addNames(dirCreate->Path(), pick(names, NameChoice::withExtensions(names, {extension})));
        showTotals();
    }
    lvwGroup->viewport()->update();
}

void ucGroup::mnuPopupAddExt_Click()
{
    AddRowsLikeExt();
}

void ucGroup::mnuPopupAddMultipleFiles_Click()
{
    WaitCursor wait;
    m_pack.addNames(dirCreate->Path(), selectedFiles(flbFiles));
    showTotals();
}

// One pass per distinct extension: a second pass over the same extension
// would only ask again about every file the first one added.
void ucGroup::mnuPopupAddMultipleExt_Click()
{
    WaitCursor wait;
    const QStringList names = flbFiles->entries();
    const QStringList selected = selectedFiles(flbFiles);
    // extensionsOf takes indexes into the list it is given. That list holds just the selected
    // names here, so every index goes in: three selected files give 0, 1, 2.
    QList<int> all;
    for (int i = 0; i < selected.size(); ++i)
        all.append(i);
    for (const QString& extension : NameChoice::extensionsOf(selected, all)) {
        if (extension.isEmpty()) continue;
        m_pack.addNames(dirCreate->Path(), pick(names, NameChoice::withExtensions(names, {extension})));
    }
    // Once after the loop is enough, as the totals are taken from the whole pack list.
    showTotals();
}

// Leaves the separator as the one visible action. paneMouseDown then hides that too before it
// shows the chosen items.
void ucGroup::HidePopupItems()
{
    for (QAction* item : mnuPopup->actions())
        item->setVisible(item == mnuSep);
}

// Gathers the state of the clicked pane into a PopupChoice::Input, lets choose() pick the items
// from it and shows those. Fields that do not apply to a pane are left as constructed.
void ucGroup::paneMouseDown(PopupChoice::Pane pane)
{
    using PopupChoice::Pane;
    PopupChoice::Input in;
    in.pane = pane;
    switch (pane) {
    case Pane::dirCreate:
    case Pane::dirExtract: {
        FolderList* list = pane == Pane::dirCreate ? dirCreate : dirExtract;
        // The highlighted folder becomes the current one first, with its change handling.
        if (list->highlightedPath() != list->Path()) list->SetPath(list->highlightedPath());
        // Read back from the list, because SetPath can fail and leave the old folder current.
        in.folder = list->Path();
        // popup() returns before an item is chosen, so the folder travels with the action to
        // mnuPopupExplore_Click.
        mnuPopupExplore->setData(in.folder);
        break;
    }
    case Pane::flbFiles:
        in.entries = flbFiles->ListCount();
        in.selected = int(selectedFiles(flbFiles).size());
        in.folder = dirCreate->Path();
        in.name = flbFiles->FileName();
        break;
    case Pane::lvwGroup: {
        const int row = selectedGroupRow();
        in.entries = m_pack.count();
        in.selected = int(lvwGroup->selectionModel()->selectedRows().size());
        in.hasSelectedItem = row >= 0;
        if (row >= 0) {
            in.name = m_pack.rows().text(row, PackList::FileName);
            in.directory = m_pack.rows().text(row, PackList::Directory);
        }
        break;
    }
    case Pane::lvwExtract: {
        const int row = selectedExtractRow();
        in.entries = m_extract->count();
        in.selected = int(selectedExtractRows().size());
        in.hasSelectedItem = row >= 0;
        if (row >= 0) in.name = listedNames().value(row);
        break;
    }
    }

    const QList<PopupChoice::Item> items = PopupChoice::choose(in);
    // Leaves before the actions are touched, so no menu opens when there is nothing to offer.
    if (items.isEmpty()) return;
    HidePopupItems();
    mnuSep->setVisible(false);
    for (const PopupChoice::Item& item : items) {
        // item.name must equal the object name of an action directly under mnuPopup. A name
        // without a match is skipped.
        QAction* action = mnuPopup->findChild<QAction*>(item.name, Qt::FindDirectChildrenOnly);
        if (!action) continue;
        // Texts set here outlast the menu, so an item with an empty caption keeps the one it had
        // before.
        if (!item.caption.isEmpty()) action->setText(item.caption);
        action->setVisible(true);
    }
    mnuPopup->popup(QCursor::pos());
}
