#pragma once

#include <QObject>

// Stands in for the hosted launcher: counts the reloads it is asked for.
class FakeLauncher : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void ReloadRegEntries() { ++reloads; }
    int reloads = 0;
};
