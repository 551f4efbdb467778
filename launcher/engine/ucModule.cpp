#include "ucModule.h"

#include "Files.h"
#include "Settings.h"
#include "Shell.h"

namespace {

QString prefs(const QString& key, const QString& def = QString())
{
    return platform::settings::GetSetting(QStringLiteral("Prefs"), key, def);
}

QString paths(const QString& key)
{
    return platform::settings::GetSetting(QStringLiteral("Paths"), key);
}

QString network(const QString& key, const QString& def)
{
    return platform::settings::GetSetting(QStringLiteral("NetworkSettings"), key, def);
}

} // namespace

void ucModule::LoadRegEntries(LoadKind kind)
{
    HideDosWin = prefs(QStringLiteral("HideDosWin"), QStringLiteral("No"));
    CloseDosWin = prefs(QStringLiteral("CloseDosWin"), QStringLiteral("No"));
    CONpref = prefs(QStringLiteral("CONpref"));
    RTSpref = prefs(QStringLiteral("RTSpref"));
    DukeWin = prefs(QStringLiteral("DukeWin"), QStringLiteral("0"));
    const QString storedVersion = prefs(QStringLiteral("LastVersion"));

    Duke13dPath = paths(QStringLiteral("Duke13dPath"));
    Duke15Path = paths(QStringLiteral("Duke15Path"));
    ICPath = paths(QStringLiteral("ICPath"));
    MAPPath = paths(QStringLiteral("MAPPath"));
    RTSPath = paths(QStringLiteral("RTSPath"));
    CONPath = paths(QStringLiteral("CONPath"));

    // On a reload the host already told us the version through ChangeVersion;
    // taking it (or a fallback) from the store again could make the two disagree.
    if (kind == LoadKind::Start) {
        if (!storedVersion.isEmpty())
            LastVersion = storedVersion;
        else
            LastVersion = Duke15Path.isEmpty() ? QStringLiteral("Duke13d") : QStringLiteral("Duke15");
    }

    // A damaged value would otherwise reach the player list or DUKE3D.CFG.
    const QString socket = network(QStringLiteral("SocketNumber"), QStringLiteral("~")).trimmed();
    SocketNumber = isValidSocketNumber(socket) ? socket : QStringLiteral("~");
    const QString players = network(QStringLiteral("NumberPlayers"), QStringLiteral("2")).trimmed();
    NumberPlayers = isValidNumberPlayers(players) ? players : QStringLiteral("2");
    PlayerName = network(QStringLiteral("PlayerName"), QStringLiteral("DUKE"));
}

void ucModule::saveNetworkSettings() const
{
    const QString section = QStringLiteral("NetworkSettings");
    platform::settings::SaveSetting(section, QStringLiteral("SocketNumber"),
                                    isValidSocketNumber(SocketNumber) ? SocketNumber : QStringLiteral("~"));
    platform::settings::SaveSetting(section, QStringLiteral("NumberPlayers"),
                                    isValidNumberPlayers(NumberPlayers) ? NumberPlayers
                                                                        : QStringLiteral("2"));
    platform::settings::SaveSetting(section, QStringLiteral("PlayerName"), PlayerName);
}

bool ucModule::isDuke15(const QString& version)
{
    return version.toUpper() == QLatin1String("DUKE15");
}

bool ucModule::isDuke15() const
{
    return isDuke15(LastVersion);
}

QString ucModule::gameFolder() const
{
    return isDuke15() ? Duke15Path : Duke13dPath;
}

bool ucModule::isValidNumberPlayers(const QString& value)
{
    return value.size() == 1 && value.at(0) >= QLatin1Char('2') && value.at(0) <= QLatin1Char('8');
}

bool ucModule::isValidSocketNumber(const QString& value)
{
    if (value == QLatin1String("~")) return true;
    if (value.isEmpty() || value.size() > 4) return false;
    for (QChar c : value)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

void ucModule::ShellOpen(const QString& target)
{
    platform::shell::ShellOpenOrReport(target);
}
