#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

// Sets environment variables while it lives. When it goes, however the test
// ended, each one is back as it was before: its old value, or unset.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const QByteArray& name, const QByteArray& value) { set(name, value); }
    ScopedEnvironment(const QList<QByteArray>& names, const QByteArray& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    // A later set of the same name still restores the value from before the first.
    void set(const QByteArray& name, const QByteArray& value);

private:
    QList<QPair<QByteArray, std::optional<QByteArray>>> m_old;
};
