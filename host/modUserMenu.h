#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

// The user-defined menu: entries of a name and a file's path, kept in the
// settings sections MenuName and MenuPath under keys made of the name
// followed by "Name" or "Path". The entries stand in the menu right after
// its separator, which shows only when there are entries.
namespace modUserMenu {

using Entry = QPair<QString, QString>; // name, path

// The entries' names as the menu shows them, in order.
QStringList EntryNames(QMenu* menu, QAction* separator);
// Replaces the menu's entries with these names.
void SetEntries(QMenu* menu, QAction* separator, const QStringList& names);
// Puts the entries of MenuName into the menu, in the order they were stored.
void RebuildUserMenu(QMenu* menu, QAction* separator);

// The stored path of an entry; empty when there is none.
QString EntryPath(const QString& name);
// Rewrites both sections with these entries in one go; on failure the old
// entries stay and false is returned.
bool SaveEntries(const QList<Entry>& entries);

// Opens the entry's file with the user's own program, after making its
// folder the current one; a missing file or one no program opens is
// reported. A path without a folder opens nothing.
void OpenUserEntry(const QString& name);

} // namespace modUserMenu
