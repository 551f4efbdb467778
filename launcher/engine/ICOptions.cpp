/*
 * Checks the IC panel's choices and supplies the web address for game requests. ValidateICOptions
 * hands back a message instead of showing it, and uses ipAddress for the join case, where an empty
 * result stands for a bad address. The functions keep no state of their own; only GetIcqGameUrl
 * reads the stored settings.
 */
#include "ICOptions.h"

#include "Settings.h"

#include <QStringList>
#include <QUrl>

namespace comln::ic {

QString ipAddress(const QString& boxText)
{
    QString address = boxText;
    address.remove(' ');
    // Empty parts are kept by split, so "1..2.3" also yields four parts and is refused below for
    // its empty octet.
    const QStringList octets = address.split('.');
    if (octets.size() != 4) return QString();
    for (const QString& octet : octets) {
        bool ok = false;
        const int value = octet.toInt(&ok);
        if (octet.isEmpty() || octet.size() > 3 || !ok || value < 0 || value > 255) return QString();
        // toInt accepts a sign, so "+4" would pass the range test as 4; this loop refuses it.
        // Leading zeros within three digits pass and are returned unchanged, as in "007".
        for (QChar c : octet)
            if (!c.isDigit()) return QString();
    }
    return address;
}

// Host is tested first and returns, so the join checks do not run when both flags are set. A join
// needs neither TICDUP nor number of players.
QString ValidateICOptions(const Choices& c)
{
    if (c.host) {
        if (c.ticText.isEmpty()) return QStringLiteral("Please select the TICDUP for the IC Host.");
        if (c.playersText.isEmpty())
            return QStringLiteral("Please select the number of players for the IC Host.");
        if (c.dukeName.isEmpty()) return QStringLiteral("Please enter a Duke Name for the IC Host.");
        return QString();
    }
    if (c.join) {
        if (ipAddress(c.ipText).isEmpty()) return QStringLiteral("Please enter a valid IP to Join.");
        if (c.dukeName.isEmpty()) return QStringLiteral("Please enter a Duke Name.");
        return QString();
    }
    return QStringLiteral("Please select IC launch options.");
}

QString defaultGameUrl()
{
    return QStringLiteral(
        "http://www.icq.com/cgi-bin/gamereq/request.pl5?actionID=1&folder=Duke%20Nukem%203D");
}

QString GetIcqGameUrl()
{
    return platform::settings::GetSetting(kUrlSection, kUrlKey, defaultGameUrl());
}

bool isWebAddress(const QString& text)
{
    // Strict mode refuses a malformed address instead of repairing it. The trimming serves this
    // test only; the caller's text keeps its blanks.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace comln::ic
