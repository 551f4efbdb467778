/*
 * Works out where the program reads and writes its files, with environment variables going before
 * the built-in places, and looks up a read-only file in both folders.
 */
#include "AppFolders.h"

#include "Files.h"

#include <QCoreApplication>
#include <QDir>

namespace platform::folders {

QString programFolder()
{
    const QString env = qEnvironmentVariable("MORVANE_PROGRAM_DIR");
    if (!env.isEmpty()) return env;
    return QCoreApplication::applicationDirPath();
}

QString userDataFolder()
{
    QString folder = qEnvironmentVariable("MORVANE_DATA_DIR");
    if (folder.isEmpty()) {
        QString base = qEnvironmentVariable("XDG_DATA_HOME");
        if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
        folder = base + "/Morvane";
    }
    QDir().mkpath(folder);
    return folder;
}

QString programFile(const QString& name)
{
    const QString beside = programFolder();
    // Both folders are worked out before the loop starts, so the data folder is made even when the
    // file lies beside the program.
    for (const QString& folder : {beside, userDataFolder()})
        if (const QString found = files::findEntry(folder, name);
            !found.isEmpty() && files::FileExists(found))
            return found;
    return files::joinPath(beside, name);
}

} // namespace platform::folders
