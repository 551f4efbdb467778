#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Which of a list of names a "like" or an extension command takes. Results
// are indexes into the list, in list order.
namespace NameChoice {

// The names like the pattern (both upper-cased); a pattern that cannot be
// matched (an unclosed "[") takes none.
QList<int> like(const QStringList& names, const QString& pattern);

// The extension as the commands compare it: the text after the last dot,
// upper-cased; empty without a dot.
QString extensionOf(const QString& name);

// The distinct extensions of the chosen names, in the order first met.
QStringList extensionsOf(const QStringList& names, const QList<int>& chosen);

// The names whose extension is one of the given ones, compared as text and
// never through a pattern; an empty extension takes the names without one.
QList<int> withExtensions(const QStringList& names, const QStringList& extensions);

} // namespace NameChoice
