/*
 * Fills a Preferences value from the settings store and translates between stored texts and typed
 * state. load reads each key through the two section helpers, settles the version last because it
 * depends on Duke15Path, and gameFolder then picks a path by that version.
 */
#include "Preferences.h"

#include "Settings.h"

namespace {

QString prefs(const QString& key, const QString& def = QString())
{
    return platform::settings::GetSetting(QStringLiteral("Prefs"), key, def);
}

QString paths(const QString& key)
{
    return platform::settings::GetSetting(QStringLiteral("Paths"), key);
}

} // namespace

Preferences Preferences::load()
{
    Preferences p;
    p.HideDosWin = prefs(QStringLiteral("HideDosWin"), QStringLiteral("No"));
    p.CloseDosWin = prefs(QStringLiteral("CloseDosWin"), QStringLiteral("No"));
    p.CONpref = prefs(QStringLiteral("CONpref"));
    p.RTSpref = prefs(QStringLiteral("RTSpref"));
    p.DukeWin = dukeWinFromText(prefs(QStringLiteral("DukeWin"), QStringLiteral("0")));
    p.Duke13dPath = paths(QStringLiteral("Duke13dPath"));
    p.Duke15Path = paths(QStringLiteral("Duke15Path"));
    p.ICPath = paths(QStringLiteral("ICPath"));
    p.MAPPath = paths(QStringLiteral("MAPPath"));
    p.RTSPath = paths(QStringLiteral("RTSPath"));
    p.CONPath = paths(QStringLiteral("CONPath"));
    p.LastVersion = prefs(QStringLiteral("LastVersion"));
    // GetSetting gives its default only when there is no row, so a key stored with an empty value
    // ends up here just as a missing one does.
    if (p.LastVersion.isEmpty())
        p.LastVersion = p.Duke15Path.isEmpty() ? QStringLiteral("Duke13d") : QStringLiteral("Duke15");
    return p;
}

bool Preferences::isDuke15(const QString& version)
{
    return version.toUpper() == QLatin1String("DUKE15");
}

bool Preferences::isDuke15() const
{
    return isDuke15(LastVersion);
}

QString Preferences::gameFolder() const
{
    return isDuke15() ? Duke15Path : Duke13dPath;
}

Preferences::DukeWinState Preferences::dukeWinFromText(const QString& stored)
{
    // The match is exact: "01" or an empty stored text gives Unknown, while a missing key has
    // already become "0" in load.
    if (stored == QLatin1String("0")) return DukeWinState::Normal;
    if (stored == QLatin1String("1")) return DukeWinState::Minimized;
    if (stored == QLatin1String("2")) return DukeWinState::Closed;
    return DukeWinState::Unknown;
}

QString Preferences::dukeWinText(DukeWinState state)
{
    switch (state) {
    case DukeWinState::Normal:
        return QStringLiteral("0");
    case DukeWinState::Minimized:
        return QStringLiteral("1");
    case DukeWinState::Closed:
        return QStringLiteral("2");
    case DukeWinState::Unknown:
        break;
    }
    // The text that led to Unknown is not kept, so it cannot be given back.
    return QString();
}
