#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// The per-user settings store: string values under sections and keys.
// Look-up of sections and keys ignores letter case; the case of the first
// write is kept. Every save is committed at once.
namespace platform::settings {

using Entry = QPair<QString, QString>;
using Entries = QList<Entry>;

void SaveSetting(const QString& section, const QString& key, const QString& value);
QString GetSetting(const QString& section, const QString& key, const QString& defaultValue = QString());
// (key, value) pairs in the order the keys were first written.
Entries GetAllSettings(const QString& section);
void DeleteSetting(const QString& section, const QString& key);
void DeleteSection(const QString& section);

// Replaces whole sections in one transaction: on any failure the old
// contents stay and false is returned.
bool ReplaceSections(const QList<QPair<QString, Entries>>& sections);

// The folder of the store: MORVANE_CONFIG_DIR, else $XDG_CONFIG_HOME/Morvane.
QString storeFolder();
QString storePath();

// A store that could not be opened was renamed aside and a new one started;
// the text says so (empty when the store opened normally). The caller shows it once.
QString takeStartupWarning();

// Closes the connection; the next call opens the store afresh (tests switch folders).
void closeStore();

// Test hook: the n-th write from now on (counting from 1) fails; 0 turns it off.
void failWriteAfter(int n);

} // namespace platform::settings
