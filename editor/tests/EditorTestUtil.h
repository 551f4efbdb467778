/*
 * Gives GoogleTest global PrintTo overloads, found by argument-dependent lookup, so that failed
 * comparisons show strings as quoted text.
 */
#pragma once

#include <QStringList>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[';
    for (const QString& s : list)
        *os << " \"" << s.toStdString() << '"';
    *os << " ]";
}
