/*
 * Lists a folder's file names and keeps a copy beside the rows, so entries() need not read the
 * items.
 */
#include "FileList.h"

#include "FolderListing.h"

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
}

void FileList::SetFolder(const QString& folder)
{
    m_folder = folder;
    m_names = FolderListing::fileNames(folder);
    setUpdatesEnabled(false);
    clear();
    addItems(m_names);
    setCurrentRow(-1);
    setUpdatesEnabled(true);
}

QString FileList::FileName() const
{
    const QListWidgetItem* item = currentItem();
    // The current row can lose its highlight, as after a Ctrl+click on it.
    return item && item->isSelected() ? item->text() : QString();
}
