/*
 * Saves a variable's earlier state when it is first set and puts it back in the destructor.
 */
#include "ScopedEnvironment.h"

#include <QtGlobal>

#include <algorithm>

ScopedEnvironment::ScopedEnvironment(const QList<QByteArray>& names, const QByteArray& value)
{
    for (const QByteArray& name : names)
        set(name, value);
}

ScopedEnvironment::~ScopedEnvironment()
{
    for (const auto& [name, value] : m_old)
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
}

void ScopedEnvironment::set(const QByteArray& name, const QByteArray& value)
{
    // With A unset, set(A, 1) then set(A, 2) leave one entry, (A, nullopt), so A ends up unset.
    if (std::none_of(m_old.cbegin(), m_old.cend(), [&](const auto& old) { return old.first == name; }))
        m_old.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    qputenv(name, value);
}
