/*
 * Stores the port values and the modem strings in the program's settings. A modem is spread over
 * three entries in one section, its name followed by NAME, INIT or HANGUP, and the readers build
 * the same keys as addModem. addRefusal is meant to be asked before addModem, which makes no
 * checks itself.
 */
#include "ModemSettings.h"

#include "ContactList.h"

namespace ModemSettings {

using platform::settings::GetSetting;
using platform::settings::SaveSetting;

bool isPortKey(const QString& key)
{
    return key == QLatin1String("MIRQ") || key == QLatin1String("MUART") || key == QLatin1String("SIRQ") ||
           key == QLatin1String("SUART");
}

// An empty stored value is shown as "~".
QString shownPortValue(const QString& stored)
{
    return stored.isEmpty() ? QStringLiteral("~") : stored;
}

// Values belong to kKeys by position, so their order must match. value(i) gives an empty string
// past the end of a short list, which is then saved; surplus values are ignored.
void save(const QStringList& values)
{
    for (int i = 0; i < kKeys.size(); ++i)
        SaveSetting(kSection, kKeys[i], values.value(i));
}

QStringList modemNames()
{
    return ContactList::namesIn(platform::settings::GetAllSettings(kStringsSection));
}

QString initString(const QString& modem)
{
    return GetSetting(kStringsSection, modem + "INIT");
}

QString hangUpString(const QString& modem)
{
    return GetSetting(kStringsSection, modem + "HANGUP");
}

// Returns the message of the first failing check, or an empty string when the modem may be added.
// Names are compared without regard to case, so "Home" is refused when "HOME" is listed.
QString addRefusal(const QString& name, const QString& init, const QString& hangUp, const QStringList& listed)
{
    if (name.isEmpty()) return QStringLiteral("Please enter the Modem Name.");
    if (init.isEmpty()) return QStringLiteral("Please enter the Initialization String.");
    if (hangUp.isEmpty()) return QStringLiteral("Please enter the Hang Up String.");
    for (const QString& modem : listed)
        if (modem.toUpper() == name.toUpper())
            return QStringLiteral("Modem name already exists. Please edit the existing\r\n"
                                  "modem string or save as a different name.");
    return QString();
}

// For "Home" the keys are HomeNAME, HomeINIT and HomeHANGUP. The first holds the name itself in
// the spelling given.
void addModem(const QString& name, const QString& init, const QString& hangUp)
{
    SaveSetting(kStringsSection, name + "NAME", name);
    SaveSetting(kStringsSection, name + "INIT", init);
    SaveSetting(kStringsSection, name + "HANGUP", hangUp);
}

} // namespace ModemSettings
