#include "DriveList.h"

#include "FolderListing.h"

#include <QSignalBlocker>

DriveList::DriveList(QWidget* parent) : ListCombo(parent)
{
    AddItems(FolderListing::drives());
    connect(this, &ListCombo::Click, this, &DriveList::Change);
}

int DriveList::indexFor(const QString& path) const
{
    const QStringList roots = Items();
    return int(roots.indexOf(FolderListing::driveOf(path, roots)));
}

void DriveList::SetDrive(const QString& path)
{
    const int i = indexFor(path);
    if (i >= 0) SetListIndex(i);
}

void DriveList::follow(const QString& path)
{
    // With signals blocked, moving the row cannot send the folder list back to the drive's root.
    const QSignalBlocker quiet(this);
    setCurrentIndex(indexFor(path));
}
