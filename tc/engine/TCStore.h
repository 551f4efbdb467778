#pragma once

#include "Settings.h"
#include "TcDefinitionFields.h"

#include <QString>
#include <QStringList>

#include <optional>

// The stored TC definitions and the clean-up preference that a TC launch
// applies. Saving or deleting one definition is one settings transaction:
// after a failure the store holds the old values.
namespace TCStore {

// The names of the stored definitions in the order of their creation; none
// when the section holds no value at all (the list is then left as it is).
std::optional<QStringList> ListTCNames();

// The values that belong to the definition, in the order they were written;
// none when no value belongs to it. The version tag is as stored.
std::optional<TcDefinitionFields> LoadTCDefinition(const QString& name);

// True when a new definition is refused; the refusal has been shown. Stored
// definitions are never refused. listed: the names in the TC list.
bool CheckTCDefinition(const TcDefinitionFields& definition, bool isNew, const QStringList& listed);

// True when a file the launcher installs (the group file, the game CON, an
// other file) has a name DOS cannot open; the refusal has been shown. Holds
// for stored definitions too.
bool CheckDosNames(const TcDefinitionFields& definition);
// The same for the files of a TC script.
bool CheckDosNames(const QString& groupFile, const QString& gameCon, const QStringList& otherFiles);

enum class SaveOutcome { Refused, Failed, Saved };

// Validates a new definition and the DOS names of any, then writes it: the version tag, the name
// value at the first save only, the three files and the other files
// numbered from 1 in list order. Earlier other-file values of the name go.
SaveOutcome SaveTCDefinition(const TcDefinitionFields& definition, bool isNew, const QStringList& listed);

// Removes the other-file values of the definition from the entries.
void DeleteOtherFileKeys(platform::settings::Entries& entries, const QString& name);

enum class DeleteOutcome {
    Declined,      // the question was not answered Yes
    NothingShown,  // Yes, but no definition is shown: nothing changes
    NothingStored, // the section holds no value: nothing changes
    Deleted,       // every value of the name is gone (there may have been none)
    Failed         // the store kept the old values; the failure has been shown
};

// Asks, then deletes every value of the shown definition.
DeleteOutcome DeleteTCDefinition(const QString& name, bool shown);

// The "Directory Cleanup" preference of TCSettings, default "Rename".
enum class CleanupOption { Delete, Rename, None, Unknown };
CleanupOption ReadCleanupOption();
void SaveCleanupOption(CleanupOption option);

} // namespace TCStore
