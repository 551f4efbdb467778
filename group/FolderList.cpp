/*
 * Shows a folder between its ancestors and its subfolders. Clicks and callers both go through
 * SetPath, which refills the rows and raises Change only once that has worked; Refresh refills
 * without the signal.
 */
#include "FolderList.h"

#include "FolderListing.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // The path is copied out of the item first, because fill() deletes the items.
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SetPath(item->data(Qt::UserRole).toString()); });
}

bool FolderList::SetPath(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!m_path.isEmpty() && clean == m_path) return true;
    if (!fill(clean)) return false;
    emit Change();
    return true;
}

void FolderList::Refresh()
{
    fill(m_path);
}

QString FolderList::highlightedPath() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->data(Qt::UserRole).toString() : m_path;
}

bool FolderList::fill(const QString& path)
{
    const FolderListing::FolderEntries listing = FolderListing::folderEntries(path);
    // Tested before clear(), so a failed listing leaves the rows and m_path untouched.
    if (listing.current < 0) return false;
    setUpdatesEnabled(false);
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (int i = 0; i < listing.entries.size(); ++i) {
        const FolderListing::FolderEntry& entry = listing.entries[i];
        // Rows up to the folder itself look open. Each level indents by two spaces, so depth 3
        // gets six.
        auto* item = new QListWidgetItem(i <= listing.current ? open : closed,
                                         QString(entry.depth * 2, ' ') + entry.text, this);
        item->setData(Qt::UserRole, entry.path);
    }
    m_path = listing.entries[listing.current].path;
    setCurrentRow(listing.current);
    setUpdatesEnabled(true);
    return true;
}
