/*
 * Picks names by pattern or extension and returns their indexes; extensionOf gives one upper-cased
 * key to both extension functions, so the result of extensionsOf suits withExtensions.
 */
#include "NameChoice.h"

#include "Pattern.h"
#include "modGeneral.h"

#include <QSet>

namespace NameChoice {

QList<int> like(const QStringList& names, const QString& pattern)
{
    QList<int> taken;
    if (!modGeneral::likePatternValid(pattern)) return taken;
    const QString upper = pattern.toUpper();
    for (int i = 0; i < names.size(); ++i)
        if (platform::likeMatch(names[i].toUpper(), upper)) taken.append(i);
    return taken;
}

QString extensionOf(const QString& name)
{
    return modGeneral::GetExtensionName(name).toUpper();
}

QStringList extensionsOf(const QStringList& names, const QList<int>& chosen)
{
    QStringList extensions;
    for (const int i : chosen) {
        // An index outside the list yields an empty name here, not a failure.
        const QString extension = extensionOf(names.value(i));
        if (!extensions.contains(extension)) extensions.append(extension);
    }
    return extensions;
}

QList<int> withExtensions(const QStringList& names, const QStringList& extensions)
{
    // The given extensions are not upper-cased here, so they must come that way: "txt" would match
    // nothing.
    const QSet<QString> wanted(extensions.cbegin(), extensions.cend());
    QList<int> taken;
    for (int i = 0; i < names.size(); ++i)
        if (wanted.contains(extensionOf(names[i]))) taken.append(i);
    return taken;
}

} // namespace NameChoice
