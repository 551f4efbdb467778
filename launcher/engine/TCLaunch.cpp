#include "TCLaunch.h"

#include "Dialogs.h"
#include "Files.h"
#include "GroupDirectory.h"
#include "Settings.h"
#include "TCFields.h"

#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>
#include <unistd.h>

namespace comln::tc {
namespace {

using platform::settings::Entries;
namespace files = platform::files;
namespace fields = formats::tcfields;

// Except for the section name and kOriginal, these are the keys that isJournalKey claims; a new
// journal key has to be added there too, or writeJournal would keep its old value beside the new
// one.
const QString kSection = QStringLiteral("TCSettings");
const QString kLaunched = QStringLiteral("TCLaunched");
const QString kLaunchType = QStringLiteral("TCLaunchType");
const QString kFolder = QStringLiteral("TCFolder");
const QString kStep = QStringLiteral("TCStep");
const QString kOriginal = QStringLiteral("<ORIGINAL DUKE3D>");

const QString kNoDefinitions = QStringLiteral("There was an error launching the the group.\r\n"
                                              "Please check the TC Definition, Group and\r\n"
                                              "Game Con for problems. Launch aborted.");
const QString kGroupProblem =
    QStringLiteral("There was a problem getting the group information.\r\nTC Launch did not complete.");
const QString kAborted = QStringLiteral("\r\nLaunch aborted.");

// A function-local static is built on first use, so setStepHook and step share one hook whatever
// the order in which globals are initialised.
std::function<void()>& stepHook()
{
    static std::function<void()> hook;
    return hook;
}

void step()
{
    if (stepHook()) stepHook()();
}

// One recorded step. Names are the entries' real names in the game folder.
struct Step {
    enum Kind { SetAside, Delete, Copy };
    Kind kind = Copy;
    QString name;
    QString aside;                 // SetAside, and Copy over a file that was set aside
    QString source;                // Copy
    bool replacedExisting = false; // Copy: a game-folder file stood at the name
    bool existingDeleted = false;  // Copy: ... and was deleted, not set aside

    // Tab-separated; the source, the one field that may hold a tab or a
    // line break, stands between three fields and two that never do, so the
    // text reads back whatever the source's path holds.
    QString encode() const
    {
        static const char* kinds[] = {"SETASIDE", "DELETE", "COPY"};
        return QStringList{
            kinds[kind], name, aside, source, replacedExisting ? "1" : "0", existingDeleted ? "1" : "0"}
            .join('\t');
    }
    static std::optional<Step> decode(const QString& text)
    {
        const QStringList f = text.split('\t');
        if (f.size() < 6) return std::nullopt;
        const QString& kindText = f[0];
        const QString& replaced = f[f.size() - 2];
        const QString& deleted = f[f.size() - 1];
        Step s;
        if (kindText == "SETASIDE")
            s.kind = SetAside;
        else if (kindText == "DELETE")
            s.kind = Delete;
        else if (kindText == "COPY")
            s.kind = Copy;
        else
            return std::nullopt;
        auto isFlag = [](const QString& v) { return v == "0" || v == "1"; };
        if (!isFlag(replaced) || !isFlag(deleted) || !files::isBareName(f[1])) return std::nullopt;
        s.name = f[1];
        s.aside = f[2];
        s.source = f.mid(3, f.size() - 5).join('\t');
        s.replacedExisting = replaced == "1";
        s.existingDeleted = deleted == "1";
        if (!s.aside.isEmpty() && !files::isBareName(s.aside)) return std::nullopt;
        return s;
    }
};

// The entry itself, a link not followed.
bool present(const QString& path)
{
    struct stat st {
    };
    // lstat also succeeds on a dangling link, which QFileInfo::exists would report as missing, so
    // such an entry still counts as occupying its name.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// True when both names are hard links to one file, judged by device and inode. undo uses this to
// recognise a rename that stopped halfway; two files with equal content do not count as the same.
bool sameFile(const QString& a, const QString& b)
{
    struct stat sa {
    }, sb{};
    return ::lstat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::lstat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// A folder whose entries can be looked up; a drive or share not mounted yet is not.
bool reachable(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {
    };
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(path.constData(), R_OK | X_OK) == 0;
}

// The game's own program, group, settings and saved games: under "Delete"
// these are set aside all the same, since nothing else could bring them back.
bool isGamesOwn(const QString& name)
{
    static const QStringList kinds{"EXE", "COM", "BAT", "GRP", "CFG", "SAV"};
    return name.compare("COMMIT.DAT", Qt::CaseInsensitive) == 0 ||
           kinds.contains(QFileInfo(name).suffix(), Qt::CaseInsensitive);
}

// A missing entry counts as removed, so undoing a step that never ran succeeds. A directory is
// refused, which makes the undo fail and keeps its step recorded.
bool removeEntry(const QString& path)
{
    return !present(path) || (!QFileInfo(path).isDir() && QFile::remove(path));
}

// Undoing copes with a step that never happened or happened halfway.
bool undo(const Step& s, const QString& folder)
{
    const QString target = files::joinPath(folder, s.name);
    const QString aside = s.aside.isEmpty() ? QString() : files::joinPath(folder, s.aside);
    switch (s.kind) {
    // A deleted file cannot be brought back, so there is nothing to do and nothing that could
    // block the earlier steps.
    case Step::Delete:
        return true;
    case Step::Copy:
        // Either the name was free when the plan was made or its file was given up for deletion,
        // so whatever stands there now can go.
        if (!s.replacedExisting || s.existingDeleted) return removeEntry(target);
        // The copy stands at the name only once the old file was set aside.
        if (present(aside) && present(target) && !sameFile(target, aside)) return removeEntry(target);
        // Without a separate aside file, the target may still be the game's own file, because the
        // set-aside step did not run or stopped halfway. It must stay.
        return true;
    case Step::SetAside:
        // No aside file means the rename did not take place, or was already undone by an earlier
        // clean-up that stopped later on.
        if (!present(aside)) return true;
        if (present(target)) {
            // Cut off between the link and the unlink of the rename.
            if (sameFile(target, aside)) return QFile::remove(aside);
            if (!removeEntry(target)) return false;
        }
        // The name is free at this point: it was empty, or removeEntry has just cleared it.
        return files::renameExact(aside, target);
    }
    return false;
}

// Reads the number from a step key: TCStep12 gives 12, while TCStep, TCStep0 and TCStepX give -1.
// Numbers start at 1, so callers can test for a result above 0.
int stepNumber(const QString& key)
{
    if (!key.startsWith(kStep, Qt::CaseInsensitive)) return -1;
    bool ok = false;
    const int n = key.mid(kStep.size()).toInt(&ok);
    return ok && n > 0 ? n : -1;
}

bool isJournalKey(const QString& key)
{
    return key.compare(kLaunched, Qt::CaseInsensitive) == 0 ||
           key.compare(kLaunchType, Qt::CaseInsensitive) == 0 ||
           key.compare(kFolder, Qt::CaseInsensitive) == 0 || stepNumber(key) > 0;
}

// TCSettings with its journal keys replaced, the other keys ("Directory
// Cleanup") kept as they are, in one transaction.
bool writeJournal(const Entries& journal)
{
    // Everything that is not a journal key is carried over first, because the whole section is
    // replaced. Old step keys drop out here, so a shorter plan leaves no steps of a longer one
    // behind.
    Entries section;
    for (const auto& e : platform::settings::GetAllSettings(kSection))
        if (!isJournalKey(e.first)) section.append(e);
    section.append(journal);
    return platform::settings::ReplaceSections({{kSection, section}});
}

// The TC's files in the order of its definition's values.
struct Definition {
    QString groupFile;
    QString gameCon;
    QStringList copies; // group file, game CON, further files
    QString switches;
};

// The first non-empty group file and game CON win and later ones are skipped. The switches carry
// the bare file name, since the files are copied into the game folder under it, and follow the
// order of the values.
Definition readDefinition(const Entries& values, const QString& name)
{
    Definition d;
    for (const auto& [key, value] : values) {
        if (fields::isField(key, name, "GroupFile")) {
            if (!d.groupFile.isEmpty() || value.isEmpty()) continue;
            d.groupFile = value;
            d.switches += " /g" + QFileInfo(value).fileName();
            d.copies << value;
        } else if (fields::isField(key, name, "GameCon")) {
            if (!d.gameCon.isEmpty() || value.isEmpty()) continue;
            d.gameCon = value;
            d.switches += " /x" + QFileInfo(value).fileName();
            d.copies << value;
        } else if (fields::isOtherFile(key, name) && !value.isEmpty()) {
            d.copies << value;
        }
    }
    return d;
}

// Builds the steps; a refusal is returned as its message.
struct Plan {
    QList<Step> steps;
    QString refusal;
};

Plan makePlan(const Definition& d, const QStringList& members, const QString& gameFolder,
              const QString& cleanup)
{
    Plan plan;
    const files::FolderIndex index(gameFolder);
    const QString canonicalFolder = QFileInfo(gameFolder).canonicalFilePath();

    struct Target {
        QString name; // the real name when the folder holds it
        bool exists = false;
        QString source; // the file to copy; empty: a shadowed name only
        bool inPlace = false;
    };
    QList<Target> targets;
    QHash<QString, int> byName;
    auto target = [&](const QString& name) -> Target& {
        const QString key = name.toCaseFolded();
        auto it = byName.constFind(key);
        if (it != byName.cend()) return targets[*it];
        Target t;
        const QString resolved = index.resolve(name);
        t.exists = present(resolved);
        t.name = t.exists ? QFileInfo(resolved).fileName() : name;
        byName.insert(key, int(targets.size()));
        targets.append(t);
        return targets.last();
    };

    for (const QString& m : members) {
        if (!files::isBareName(m)) {
            plan.refusal = files::refusedNameMessage(m) + kAborted;
            return plan;
        }
        target(m);
    }
    for (const QString& path : d.copies) {
        const QFileInfo source(path);
        const QString name = source.fileName();
        if (!files::isBareName(name)) {
            plan.refusal = files::refusedNameMessage(path) + kAborted;
            return plan;
        }
        Target& t = target(name);
        // A TC file kept in the game folder itself is used where it is.
        if (t.exists && !canonicalFolder.isEmpty() &&
            QFileInfo(source.absolutePath()).canonicalFilePath() == canonicalFolder &&
            source.fileName().compare(t.name, Qt::CaseInsensitive) == 0)
            t.inPlace = true;
        t.source = path;
    }

    for (const Target& t : targets) {
        if (t.inPlace) continue;
        const bool copy = !t.source.isEmpty();
        Step aside;
        bool setAside = false, deleted = false;
        if (t.exists) {
            if (cleanup == "DELETE" && !isGamesOwn(t.name)) {
                Step del;
                del.kind = Step::Delete;
                del.name = t.name;
                plan.steps << del;
                deleted = true;
            } else if (cleanup == "RENAME" || cleanup == "DELETE" || copy) {
                // Under "None" a copy never overwrites: the file is set aside all the same.
                aside.kind = Step::SetAside;
                aside.name = t.name;
                aside.aside = t.name + "org";
                if (present(index.resolve(aside.aside))) {
                    plan.refusal = files::joinPath(gameFolder, aside.aside) + " already exists." + kAborted;
                    return plan;
                }
                plan.steps << aside;
                setAside = true;
            }
        }
        if (copy) {
            Step c;
            c.kind = Step::Copy;
            c.name = t.name;
            c.source = t.source;
            c.replacedExisting = t.exists;
            c.existingDeleted = deleted;
            if (setAside) c.aside = aside.aside;
            plan.steps << c;
        }
    }
    return plan;
}

// Carries out one step. The Copy case reports each piece through step, so a hook can run in the
// middle of a copy.
bool run(const Step& s, const QString& folder)
{
    const QString target = files::joinPath(folder, s.name);
    switch (s.kind) {
    case Step::Delete:
        return removeEntry(target);
    case Step::SetAside:
        return files::renameExact(target, files::joinPath(folder, s.aside));
    case Step::Copy:
        // The name is free by now; a copy never replaces a file.
        return files::copyToNewFile(s.source, target, nullptr, [](qint64) { step(); });
    }
    return false;
}

} // namespace

std::optional<QStringList> ListTCs(const QString& version)
{
    const Entries values = platform::settings::GetAllSettings("DefinedTCs");
    // No values at all differs from an empty list, which is what comes back when the filter drops
    // every name.
    if (values.isEmpty()) return std::nullopt;
    const bool duke15 = version.toUpper() == "DUKE15";
    QStringList names;
    for (const auto& [key, value] : values) {
        if (!key.endsWith("NAME", Qt::CaseSensitive)) continue;
        const QString tag = platform::settings::GetSetting("DefinedTCs", value + "VersionComp").toUpper();
        // Duke15 hides names tagged 1.3D and any other version hides those tagged 1.4/1.5 ATOMIC.
        // A name with no tag or another tag is listed for both.
        if (duke15 ? tag == "1.3D" : tag == "1.4/1.5 ATOMIC") continue;
        names << value;
    }
    return names;
}

QString RefusedDosName(const QString& tcText)
{
    if (tcText.isEmpty() || tcText.toUpper() == kOriginal) return QString();
    const Definition d = readDefinition(platform::settings::GetAllSettings("DefinedTCs"), tcText);
    for (const QString& path : d.copies)
        if (const QString refusal = files::dosNameRefusal(path); !refusal.isEmpty())
            return refusal + kAborted;
    return QString();
}

QString SetupTCLaunch(const QString& tcText, const QString& gameFolder, bool namesChecked)
{
    if (const QString refusal = namesChecked ? QString() : RefusedDosName(tcText); !refusal.isEmpty()) {
        platform::warn(refusal);
        return "ERROR";
    }
    QString failed;
    if (!CleanUpTCLaunch(&failed)) {
        platform::warn("An earlier TC launch could not be undone: " + failed + kAborted);
        return "ERROR";
    }
    if (tcText.isEmpty() || tcText.toUpper() == kOriginal) return QString();

    const Entries values = platform::settings::GetAllSettings("DefinedTCs");
    const Definition d = readDefinition(values, tcText);
    if (d.groupFile.isEmpty()) {
        platform::warn(kNoDefinitions);
        return "ERROR";
    }

    formats::group::GroupDirectory directory;
    if (!formats::group::readGroupDirectory(d.groupFile, &directory)) {
        platform::warn(kGroupProblem);
        return "ERROR";
    }
    QStringList members;
    members.reserve(directory.entries.size());
    for (const auto& entry : directory.entries)
        members << entry.gameName();

    const QString cleanup = platform::settings::GetSetting(kSection, "Directory Cleanup", "Rename").toUpper();
    const Plan plan = makePlan(d, members, gameFolder, cleanup);
    if (!plan.refusal.isEmpty()) {
        platform::warn(plan.refusal);
        return "ERROR";
    }

    Entries journal{{kLaunched, tcText.toUpper()}, {kLaunchType, QString()}, {kFolder, gameFolder}};
    for (int k = 0; k < plan.steps.size(); ++k)
        journal.append({kStep + QString::number(k + 1), plan.steps[k].encode()});
    if (!writeJournal(journal)) {
        platform::warn("The TC launch could not be recorded in the settings." + kAborted);
        return "ERROR";
    }
    step();
    // A step that fails changes nothing (a copy never overwrites), so the
    // launch goes on as the game's own files allow.
    for (const Step& s : plan.steps) {
        run(s, gameFolder);
        step();
    }
    return d.switches;
}

bool CleanUpTCLaunch(QString* why)
{
    const Entries section = platform::settings::GetAllSettings(kSection);
    QString launched, folder;
    QList<QPair<int, QString>> steps;
    for (const auto& [key, value] : section) {
        if (key.compare(kLaunched, Qt::CaseInsensitive) == 0) launched = value.toUpper();
        if (key.compare(kFolder, Qt::CaseInsensitive) == 0) folder = value;
        if (const int n = stepNumber(key); n > 0) steps.append({n, value});
    }
    if ((launched.isEmpty() || launched == kOriginal) && steps.isEmpty()) return true;

    std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // Backwards; a step that cannot be undone keeps itself and every earlier step.
    Entries remaining;
    for (const auto& [n, text] : steps) {
        if (remaining.isEmpty()) {
            const std::optional<Step> s = Step::decode(text);
            QString reason;
            if (!s)
                reason = "its record in the settings cannot be read.";
            else if (folder.isEmpty() || !reachable(folder))
                reason =
                    (folder.isEmpty() ? QStringLiteral("the game folder") : folder) + " cannot be reached.";
            else if (!undo(*s, folder))
                reason = files::joinPath(folder, s->name) + " is in the way.";
            if (reason.isEmpty()) continue;
            if (why) *why = reason;
        }
        remaining.prepend({kStep + QString::number(n), text});
    }
    if (remaining.isEmpty()) return writeJournal({{kLaunched, QString()}, {kLaunchType, QString()}});
    Entries journal{{kLaunched, launched}, {kLaunchType, QString()}, {kFolder, folder}};
    journal.append(remaining);
    writeJournal(journal);
    return false;
}

// An empty function switches the hook off, since step tests it before calling.
void setStepHook(const std::function<void()>& hook)
{
    stepHook() = hook;
}

} // namespace comln::tc
