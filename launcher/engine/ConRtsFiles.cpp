/*
 * Replaces the RTS and CON files of the game folder, either with picked files or with stored
 * originals. SetConRtsOptions and ReturnToOriginal both go through copyOver, which lifts a write
 * protection first, so files that ReturnToOriginal made read-only can still be replaced by a later
 * pick. The former treats each file on its own and reports nothing; the latter checks its
 * originals before the first copy and returns the outcome.
 */
#include "ConRtsFiles.h"

#include "AppFolders.h"
#include "Files.h"

#include <QFile>
#include <QFileInfo>

namespace comln::conrts {
namespace {

namespace files = platform::files;

constexpr auto kNoGameFolder = "Please set the path to Duke3d in the View/Options dialog.";
constexpr QFileDevice::Permissions kWriteBits =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

std::function<void(qint64)>& copyHook()
{
    // Created on first use and kept for the whole run; it stays empty until setCopyHook fills it,
    // and copyOver hands it to each copy.
    static std::function<void(qint64)> hook;
    return hook;
}

// Copies source over the game file named target (resolved ignoring case).
// The safe replace refuses a read-only target for a normal user, so the
// write bit goes back on first, and back off when the copy fails.
bool copyOver(const QString& source, const QString& gameFolder, const QString& name)
{
    const QString target = files::resolve(gameFolder, name);
    const bool existed = files::FileExists(target);
    // Read before any change, since the failure path below puts exactly these bits back.
    const QFileDevice::Permissions before = existed ? QFile::permissions(target) : QFileDevice::Permissions();
    if (existed) QFile::setPermissions(target, before | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (files::copyFile(source, target, nullptr, copyHook())) return true;
    if (existed) QFile::setPermissions(target, before);
    return false;
}

void makeReadOnly(const QString& gameFolder, const QString& name)
{
    const QString target = files::resolve(gameFolder, name);
    // Only the write bits are cleared; read and execute bits stay. A missing file is passed over.
    if (files::FileExists(target)) QFile::setPermissions(target, QFile::permissions(target) & ~kWriteBits);
}

} // namespace

void setCopyHook(const std::function<void(qint64)>& hook)
{
    copyHook() = hook;
}

QString originalPath(const QString& stem, bool duke15)
{
    // "MVUser" becomes "MVUserp.dat" with duke15 and "MVUser.dat" without.
    return platform::folders::programFile(stem + (duke15 ? "p" : "") + ".dat");
}

void SetConRtsOptions(const Picks& picks, const QString& gameFolder)
{
    if (gameFolder.isEmpty()) return;
    const std::pair<const QString*, const char*> rows[] = {{&picks.rts, "Duke.rts"},
                                                           {&picks.user, "User.con"},
                                                           {&picks.game, "Game.con"},
                                                           {&picks.defs, "Defs.con"}};
    for (const auto& [pick, name] : rows) {
        if (pick->isEmpty()) continue;
        // A bare name (SetUserCon's "MV98.CON") is a file of the game folder.
        const QString source = QFileInfo(*pick).isAbsolute() ? *pick : files::joinPath(gameFolder, *pick);
        // A vanished pick, or the game file itself, leaves the game file as it is.
        if (!files::FileExists(source)) continue;
        const QString target = files::resolve(gameFolder, QLatin1String(name));
        // Canonical paths follow links and drop "..", so a pick that reaches the game file by
        // another path is recognised. A target that does not exist gives an empty string, which
        // differs from the existing source's path, so the copy goes ahead.
        if (QFileInfo(files::resolvePath(source)).canonicalFilePath() ==
            QFileInfo(target).canonicalFilePath())
            continue;
        // A failed copy does not stop the rows after it.
        copyOver(source, gameFolder, QLatin1String(name));
    }
}

RestoreResult ReturnToOriginal(Kind kind, const QString& gameFolder, bool duke15)
{
    RestoreResult result;
    if (gameFolder.isEmpty()) {
        result.warning = kNoGameFolder;
        return result;
    }
    QList<std::pair<QString, QString>> rows; // original, game file
    if (kind == Kind::CON)
        rows = {{originalPath("MVUser", duke15), "User.con"},
                {originalPath("MVGame", duke15), "Game.con"},
                {originalPath("MVDefs", duke15), "Defs.con"}};
    else
        rows = {{originalPath("MVDuke", duke15), "Duke.rts"}};

    bool complete = true;
    for (const auto& row : rows)
        complete = complete && files::FileExists(row.first);
    // No file has been touched yet, so this return cannot leave a mix of old and restored CON
    // files.
    if (!complete) {
        if (kind == Kind::CON)
            result.warning = "One of the following files not found:\r\n\r\n" + rows[0].first + "\r\n" +
                             rows[1].first + "\r\n" + rows[2].first +
                             "\r\n\r\nDeCON has been aborted. No files changed.";
        else
            result.warning = "The following file is not found:\r\n\r\n" + rows[0].first +
                             "\r\n\r\nDeRTS has been aborted. No files changed.";
        return result;
    }
    for (const auto& [original, name] : rows) {
        // A failure is noted and the next file is still tried, so some files can be replaced
        // although restored ends up false. Only a replaced file is made read-only.
        if (copyOver(original, gameFolder, name))
            makeReadOnly(gameFolder, name);
        else
            result.failed << files::resolve(gameFolder, name);
    }
    result.restored = result.failed.isEmpty();
    return result;
}

} // namespace comln::conrts
