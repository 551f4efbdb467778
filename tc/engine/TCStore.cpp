/*
 * Reads, checks and rewrites the settings section in which the values of all definitions lie side
 * by side. A save or delete loads the whole section into a list, changes the entries that TCRecord
 * assigns to the name, and writes the whole list back, so the values of other definitions must
 * survive in that list. The checks show their own message and return true for a refusal, which
 * lets a save chain them and stop at the first. The clean-up preference is a single value in a
 * section of its own and takes no part in this.
 */
#include "TCStore.h"

#include "Dialogs.h"
#include "Files.h"
#include "TCRecord.h"

using platform::settings::Entries;
using TCRecord::Field;

namespace TCStore {
namespace {

const QString kTitle = QStringLiteral("Morvane");
const QString kCleanupSection = QStringLiteral("TCSettings");
const QString kCleanupKey = QStringLiteral("Directory Cleanup");

bool sameKey(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A write over a value whose name differs only in case keeps the old name,
// as the store itself does.
void setValue(Entries& entries, const QString& key, const QString& value)
{
    for (auto& entry : entries)
        if (sameKey(entry.first, key)) {
            // Overwriting in place keeps the entry's position as well, while new keys go to the
            // end. ListTCNames and LoadTCDefinition return their lists in entry order.
            entry.second = value;
            return;
        }
    entries.append({key, value});
}

// The result is always true, so a check can show its message and report the refusal in one return
// statement.
bool refuse(const QString& message)
{
    platform::warn(message);
    return true;
}

bool writeSection(const Entries& entries)
{
    return platform::settings::ReplaceSections({{TCRecord::kSection, entries}});
}

// One message for a save and a delete: both write the definition's record.
void reportStoreFailure()
{
    platform::warn(QStringLiteral("There was a problem saving the TC definition.\nSave aborted."));
}

} // namespace

std::optional<QStringList> ListTCNames()
{
    const Entries entries = platform::settings::GetAllSettings(TCRecord::kSection);
    // An empty section gives no list, whereas a section with values but no name value gives an
    // empty list.
    if (entries.isEmpty()) return std::nullopt;
    QStringList names;
    for (const auto& [key, value] : entries)
        if (TCRecord::marksDefinition(key)) names.append(value);
    return names;
}

std::optional<TcDefinitionFields> LoadTCDefinition(const QString& name)
{
    TcDefinitionFields definition;
    bool found = false;
    for (const auto& [key, value] : platform::settings::GetAllSettings(TCRecord::kSection)) {
        const auto m = TCRecord::match(key, name);
        if (!m) continue;
        // One matching value of any field is enough, even without a name value; fields that have
        // no value stay empty in the result.
        found = true;
        switch (m->field) {
        case Field::VersionComp:
            definition.versionTag = value;
            break;
        case Field::Name:
            definition.name = value;
            break;
        case Field::GroupFile:
            definition.groupFile = value;
            break;
        case Field::GameCon:
            definition.gameCon = value;
            break;
        case Field::TextFile:
            definition.textFile = value;
            break;
        case Field::OtherFile:
            // Appended in entry order without looking at m->number: if OtherFile2 stands before
            // OtherFile1 in the section, the list comes out in that order too.
            definition.otherFiles.append(value);
            break;
        }
    }
    if (!found) return std::nullopt;
    return definition;
}

bool CheckTCDefinition(const TcDefinitionFields& definition, bool isNew, const QStringList& listed)
{
    if (!isNew) return false;
    // An empty name would read as "no TC" in the launcher.
    if (definition.name.isEmpty()) return refuse(QStringLiteral("Please enter a TC name."));
    // Value names compare without regard to case, so "Alien" and "ALIEN" would share one set of
    // values and the second save would overwrite the first.
    const QString upper = definition.name.toUpper();
    for (const QString& entry : listed)
        if (entry.toUpper() == upper)
            return refuse(QStringLiteral("TC and Custom Group names must be unique. Save aborted."));
    if (definition.versionTag.isEmpty())
        return refuse(QStringLiteral("Please set the Version Compatibility."));
    if (definition.groupFile.isEmpty()) return refuse(QStringLiteral("Please select a group file."));
    return false;
}

bool CheckDosNames(const TcDefinitionFields& definition)
{
    // The text file is never installed.
    return CheckDosNames(definition.groupFile, definition.gameCon, definition.otherFiles);
}

bool CheckDosNames(const QString& groupFile, const QString& gameCon, const QStringList& otherFiles)
{
    for (const QString& path : QStringList{groupFile, gameCon} + otherFiles) {
        // Empty paths are legitimate here: a definition need not have a game CON.
        if (path.isEmpty()) continue;
        if (const QString refusal = platform::files::dosNameRefusal(path); !refusal.isEmpty())
            return refuse(refusal + "\nSave aborted.");
    }
    return false;
}

SaveOutcome SaveTCDefinition(const TcDefinitionFields& definition, bool isNew, const QStringList& listed)
{
    // A refusal by the first check skips the second, so the user sees one message, and the store
    // has not been touched yet.
    if (CheckTCDefinition(definition, isNew, listed) || CheckDosNames(definition))
        return SaveOutcome::Refused;

    Entries entries = platform::settings::GetAllSettings(TCRecord::kSection);
    // The whole section is written back, so a read that came back empty while
    // definitions are listed must not replace it.
    if (entries.isEmpty() && !listed.isEmpty()) {
        reportStoreFailure();
        return SaveOutcome::Failed;
    }

    const QString& n = definition.name;
    setValue(entries, TCRecord::keyFor(n, Field::VersionComp), definition.versionTag);
    if (isNew) setValue(entries, TCRecord::keyFor(n, Field::Name), n);
    // Old numbered values must go before the new ones are set. When a definition shrinks from
    // three other files to one, OtherFile2 and OtherFile3 would otherwise stay in the section and
    // be loaded again.
    DeleteOtherFileKeys(entries, n);
    setValue(entries, TCRecord::keyFor(n, Field::GroupFile), definition.groupFile);
    setValue(entries, TCRecord::keyFor(n, Field::GameCon), definition.gameCon);
    setValue(entries, TCRecord::keyFor(n, Field::TextFile), definition.textFile);
    for (int i = 0; i < definition.otherFiles.size(); ++i)
        setValue(entries, TCRecord::keyFor(n, Field::OtherFile, i + 1), definition.otherFiles[i]);

    // Up to here only the local list has changed; this call is what reaches the store.
    if (!writeSection(entries)) {
        reportStoreFailure();
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

void DeleteOtherFileKeys(Entries& entries, const QString& name)
{
    // Going through match protects similar names: for "Alien" the entry "AlienOtherFile1" is
    // removed, but "Alien2OtherFile1" stays.
    entries.removeIf([&](const platform::settings::Entry& entry) {
        const auto m = TCRecord::match(entry.first, name);
        return m && m->field == Field::OtherFile;
    });
}

DeleteOutcome DeleteTCDefinition(const QString& name, bool shown)
{
    if (platform::MsgBox(QStringLiteral("Are you sure you want to remove this Definition?"),
                         platform::vbYesNo, kTitle) != platform::vbYes)
        return DeleteOutcome::Declined;
    if (!shown) return DeleteOutcome::NothingShown;

    Entries entries = platform::settings::GetAllSettings(TCRecord::kSection);
    if (entries.isEmpty()) return DeleteOutcome::NothingStored;
    // Every field counts here, including the name value, so the definition also disappears from
    // ListTCNames.
    const qsizetype removed = entries.removeIf([&](const platform::settings::Entry& entry) {
        return TCRecord::match(entry.first, name).has_value();
    });
    // When nothing matched, the write is skipped and the result is still Deleted.
    if (removed > 0 && !writeSection(entries)) {
        reportStoreFailure();
        return DeleteOutcome::Failed;
    }
    return DeleteOutcome::Deleted;
}

CleanupOption ReadCleanupOption()
{
    // Upper-casing makes the comparison ignore case. A missing value reads as Rename through the
    // default, while an unrecognised word falls through to Unknown.
    const QString value =
        platform::settings::GetSetting(kCleanupSection, kCleanupKey, QStringLiteral("Rename")).toUpper();
    if (value == QLatin1String("DELETE")) return CleanupOption::Delete;
    if (value == QLatin1String("RENAME")) return CleanupOption::Rename;
    if (value == QLatin1String("NONE")) return CleanupOption::None;
    return CleanupOption::Unknown;
}

void SaveCleanupOption(CleanupOption option)
{
    QString word;
    switch (option) {
    case CleanupOption::Delete:
        word = QStringLiteral("Delete");
        break;
    case CleanupOption::Rename:
        word = QStringLiteral("Rename");
        break;
    case CleanupOption::None:
        word = QStringLiteral("None");
        break;
    case CleanupOption::Unknown:
        // Unknown has no word to store, so the setting is left as it is and an unrecognised value
        // is not overwritten.
        return;
    }
    platform::settings::SaveSetting(kCleanupSection, kCleanupKey, word);
}

} // namespace TCStore
