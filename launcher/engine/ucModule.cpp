/*
 * Loads and saves the launcher's preferences and network settings, passing the socket number and
 * player count through the same checks in both directions, so a bad value is replaced by its
 * default whether it comes from the store or from the fields.
 */
#include "ucModule.h"

#include "Files.h"
#include "Settings.h"
#include "Shell.h"

namespace {

QString network(const QString& key, const QString& def)
{
    return platform::settings::GetSetting(QStringLiteral("NetworkSettings"), key, def);
}

} // namespace

void ucModule::LoadRegEntries(LoadKind kind)
{
    // Kept aside because the assignment below replaces the whole Preferences part at once.
    const QString version = LastVersion;
    static_cast<Preferences&>(*this) = Preferences::load();
    // On a reload the host already told us the version through ChangeVersion;
    // taking it (or a fallback) from the store again could make the two disagree.
    if (kind == LoadKind::Reload) LastVersion = version;

    // A damaged value would otherwise reach the player list or DUKE3D.CFG.
    const QString socket = network(QStringLiteral("SocketNumber"), QStringLiteral("~")).trimmed();
    // Trimmed first, as the check refuses blanks: " 12 " loads as "12", while "12a" becomes "~".
    SocketNumber = isValidSocketNumber(socket) ? socket : QStringLiteral("~");
    const QString players = network(QStringLiteral("NumberPlayers"), QStringLiteral("2")).trimmed();
    NumberPlayers = isValidNumberPlayers(players) ? players : QStringLiteral("2");
    PlayerName = network(QStringLiteral("PlayerName"), QStringLiteral("DUKE"));
}

void ucModule::saveNetworkSettings() const
{
    // The fields themselves are not corrected; only what is written falls back.
    const QString section = QStringLiteral("NetworkSettings");
    platform::settings::SaveSetting(section, QStringLiteral("SocketNumber"),
                                    isValidSocketNumber(SocketNumber) ? SocketNumber : QStringLiteral("~"));
    platform::settings::SaveSetting(section, QStringLiteral("NumberPlayers"),
                                    isValidNumberPlayers(NumberPlayers) ? NumberPlayers
                                                                        : QStringLiteral("2"));
    platform::settings::SaveSetting(section, QStringLiteral("PlayerName"), PlayerName);
}

bool ucModule::isValidNumberPlayers(const QString& value)
{
    // A single character from 2 to 8, so "1", "9", "10" and an empty value are refused.
    return value.size() == 1 && value.at(0) >= QLatin1Char('2') && value.at(0) <= QLatin1Char('8');
}

bool ucModule::isValidSocketNumber(const QString& value)
{
    if (value == QLatin1String("~")) return true;
    if (value.isEmpty() || value.size() > 4) return false;
    // Compared with plain 0 to 9, so digits of other scripts are refused; "0" to "9999" pass,
    // leading zeros included.
    for (QChar c : value)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

void ucModule::ShellOpen(const QString& target)
{
    platform::shell::ShellOpenOrReport(target);
}
