/*
 * Keeps the user's menu entries in step with the settings store. Each entry's action is marked
 * with a property and holds the raw name as its data, so the code can find and replace its own
 * actions and leave the menu's others alone. The path is not kept in the menu: a click looks it up
 * by name at that moment.
 */
#include "modUserMenu.h"

#include "Dialogs.h"
#include "Files.h"
#include "Settings.h"
#include "Shell.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace modUserMenu {
namespace {

constexpr const char* kEntryProperty = "userMenuEntry";

bool isEntry(const QAction* a)
{
    // An action without the property yields an invalid variant, which reads as false.
    return a->property(kEntryProperty).toBool();
}

// Captions show the name as typed: "&" is no access key here, and a tab
// would start a shortcut column.
QString caption(QString name)
{
    return name.replace('&', "&&").replace('\t', ' ');
}

} // namespace

QStringList EntryNames(QMenu* menu, QAction* separator)
{
    QStringList names;
    if (!menu) return names;
    const QList<QAction*> actions = menu->actions();
    // The walk ends at the first unmarked action: with a separator at 1, entries at 2 and 3 and a
    // fixed item at 4, it reads 2 and 3.
    for (qsizetype i = actions.indexOf(separator) + 1; i < actions.size() && isEntry(actions[i]); ++i)
        names << actions[i]->data().toString();
    return names;
}

void SetEntries(QMenu* menu, QAction* separator, const QStringList& names)
{
    if (!menu || !separator) return;
    for (QAction* a : menu->actions()) {
        if (!isEntry(a)) continue;
        menu->removeAction(a);
        delete a;
    }
    separator->setVisible(!names.isEmpty());
    separator->setEnabled(true);
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(separator) + 1;
    // Looked up after the old entries are gone, so it cannot be one of the deleted actions.
    // Inserting each name before this same action keeps their order; null appends at the menu's
    // end.
    QAction* before = at > 0 && at < actions.size() ? actions[at] : nullptr;
    for (const QString& name : names) {
        auto* a = new QAction(caption(name), menu);
        a->setData(name);
        a->setProperty(kEntryProperty, true);
        QObject::connect(a, &QAction::triggered, menu, [name] { OpenUserEntry(name); });
        menu->insertAction(before, a);
    }
}

void RebuildUserMenu(QMenu* menu, QAction* separator)
{
    QStringList names;
    for (const auto& [key, value] : platform::settings::GetAllSettings("MenuName"))
        names << value;
    SetEntries(menu, separator, names);
}

QString EntryPath(const QString& name)
{
    return platform::settings::GetSetting("MenuPath", name + "Path", "");
}

bool SaveEntries(const QList<Entry>& entries)
{
    platform::settings::Entries names, paths;
    for (const auto& [name, path] : entries) {
        // An entry called Notes is stored as NotesName in one section and NotesPath in the other.
        names.append({name + "Name", name});
        paths.append({name + "Path", path});
    }
    return platform::settings::ReplaceSections({{"MenuName", names}, {"MenuPath", paths}});
}

void OpenUserEntry(const QString& name)
{
    const QString path = EntryPath(name);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return;
    // The program started inherits the current folder, so it starts in its own.
    const QString folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
    if (!QDir::setCurrent(folder)) return;
    if (!platform::files::FileExists(path)) {
        platform::MsgBox(path + " not found.", platform::vbOKOnly, "MVV4");
        return;
    }
    platform::shell::ShellOpenOrReport(path);
}

} // namespace modUserMenu
