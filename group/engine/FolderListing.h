#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the folder panes list: the mounted volumes, a folder with its
// ancestors and subfolders, and a folder's files.
namespace FolderListing {

// The roots of the mounted volumes that are folders and ready, "/" first.
QStringList drives();
// Test hook: the volume roots come from here instead; empty restores the system's.
void setDriveSource(const std::function<QStringList()>& source);
// The root of the listed drive that the path lies on (the longest that
// holds it), or "/" when none does.
QString driveOf(const QString& path, const QStringList& drives);

struct FolderEntry {
    QString path;
    QString text;
    int depth = 0; // 0 for "/"
};

// The folder's ancestors from "/", the folder itself, then its subfolders
// (hidden ones left out), sorted ignoring case. current is the folder's own
// entry. Empty when the folder cannot be read.
struct FolderEntries {
    QList<FolderEntry> entries;
    int current = -1;
};
FolderEntries folderEntries(const QString& folder);

// Regular files not starting with ".", sorted ignoring case.
QStringList fileNames(const QString& folder);

// The folder is there and can be listed.
bool isListableFolder(const QString& folder);

enum class MakeFolder { Created, Exists, Failed };
// Makes parent/name; error gets the system's description of a failure.
MakeFolder makeFolder(const QString& parent, const QString& name, QString* error);

} // namespace FolderListing
