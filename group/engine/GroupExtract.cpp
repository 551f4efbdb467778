#include "GroupExtract.h"

#include "Dialogs.h"
#include "ExtractOptions.h"
#include "Files.h"
#include "GroupDirectory.h"
#include "Settings.h"
#include "modGroup.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace modGroup {
namespace {

// The dialog is let go however the call ends.
struct FinishQuestion {
    FileExistsQuestion& question;
    ~FinishQuestion() { question.finished(); }
};

bool fail()
{
    platform::MsgBox(extractFailureMessage(), platform::vbOKOnly | platform::vbExclamation, "Morvane");
    return true;
}

// Reads the directory; false after the message. Member names become paths:
// one that is not a bare file name refuses the whole group before anything
// is written.
bool readChecked(const QString& groupPath, GroupDirectory* directory)
{
    if (!readGroupDirectory(groupPath, directory)) {
        fail();
        return false;
    }
    for (const GroupEntry& entry : directory->entries) {
        if (!platform::files::isBareName(entry.name())) {
            platform::MsgBox(platform::files::refusedNameMessage(entry.name()),
                             platform::vbOKOnly | platform::vbExclamation, "Morvane");
            return false;
        }
    }
    return true;
}

// chosen[k]: the wanted index that entry k answers to, or -1 when it is not wanted.
using Chooser = std::function<bool(const GroupDirectory&, QList<int>* chosen)>;

// What is at an entry's target: looked at once before anything is written
// and reused, or again when it may have changed (a question was asked, an
// entry of the same name was written).
struct Target {
    QString file; // the name in the folder: the listed one, or the entry's
    bool isFile = false;
    bool looked = false; // st holds an fstatat of file that found a regular file, no link
    struct stat st {
    };
};

// Never write through a link or a folder, nor over the group being read (its
// device and inode tell it under any name): false when one stands at the
// target. The first look trusts the listing for names it lacks; a look again
// asks the folder.
bool look(const platform::files::FolderIndex& index, const QString& name, const struct stat& groupFile,
          bool again, Target* t)
{
    *t = Target{};
    t->file = index.find(name);
    if (t->file.isEmpty()) {
        t->file = name;
        if (!again) return true;
    }
    if (::fstatat(index.fd(), QFile::encodeName(t->file).constData(), &t->st, AT_SYMLINK_NOFOLLOW) != 0)
        return true;
    if (!S_ISREG(t->st.st_mode)) return false;
    if (t->st.st_dev == groupFile.st_dev && t->st.st_ino == groupFile.st_ino) return false;
    t->isFile = t->looked = true;
    return true;
}

bool runExtraction(const QString& groupPath, const QString& folder, FileExistsQuestion& question,
                   const Chooser& choose, const std::function<void(int wanted)>& onWritten,
                   const ExtractListing* listing)
{
    FinishQuestion finish{question};
    const QString extractSize = platform::settings::GetSetting("Prefs", "ExtractSize", "Full");

    GroupDirectory directory;
    if (!readChecked(groupPath, &directory)) return true;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return fail();

    QList<int> chosen(directory.entries.size(), -1);
    if (!choose(directory, &chosen)) return fail();

    QFile group(platform::files::resolvePath(groupPath));
    struct stat groupFile {
    };
    if (!group.open(QIODevice::ReadOnly) || ::fstat(group.handle(), &groupFile) != 0) return fail();
    platform::files::FolderIndex index(folder);
    if (index.fd() < 0) return fail();

    std::vector<Target> targets(chosen.size());
    for (qsizetype k = 0; k < chosen.size(); ++k) {
        if (chosen[k] >= 0 && !look(index, directory.entries[k].name(), groupFile, false, &targets[k]))
            return fail();
    }

    FileExistsAnswer memory = FileExistsAnswer::None;
    bool listingCleared = false, asked = false;
    QSet<QString> written; // case-folded names written by this call
    for (qsizetype k = 0; k < chosen.size(); ++k) {
        if (chosen[k] < 0) continue;
        const GroupEntry& entry = directory.entries[k];
        const QString name = entry.name();
        bool fresh = asked || written.contains(name.toCaseFolded());
        for (;;) {
            Target again;
            if (fresh && !look(index, name, groupFile, true, &again)) return fail();
            const Target& t = fresh ? again : targets[k];

            // An answered Yes replaces even a read-only file; an unasked overwrite does not.
            bool write = true;
            if (t.isFile) {
                if (ExtractOptions.LeaveExisting || memory == FileExistsAnswer::NoToAll) {
                    write = false;
                } else if (memory == FileExistsAnswer::YesToAll) {
                    write = true;
                } else if (ExtractOptions.ConfirmOverwrite) {
                    memory = question.ask(name + " already exists!");
                    asked = true;
                    write = memory == FileExistsAnswer::Yes || memory == FileExistsAnswer::YesToAll;
                } else if (index.isReadOnly(t.file, t.st)) {
                    return fail();
                }
            }
            if (listing && !listingCleared) {
                listingCleared = true;
                if (listing->clear) listing->clear();
            }
            if (write) {
                // A new file goes straight to its name, an existing one is
                // replaced through a temporary once the new one is whole.
                platform::files::SafeWriter out;
                bool appeared = false;
                if (!out.openIn(index, t.file, t.looked ? &t.st : nullptr, &appeared)) {
                    if (!appeared) return fail();
                    fresh = true; // the name turned up since the last look: its rules apply
                    continue;
                }
                if (!out.copyFrom(group.handle(), entry.offset, entry.size,
                                  pieceLength(extractSize, entry.size)) ||
                    !out.commit())
                    return fail();
                index.add(name);
                written.insert(name.toCaseFolded());
                if (onWritten) onWritten(chosen[k]);
            }
            if (listing && listing->addRow)
                listing->addRow({name, entry.size, platform::files::joinPath(folder, t.file), write, int(k)});
            break;
        }
    }
    return false;
}

} // namespace

bool CanExtractFrom(const QString& groupPath)
{
    GroupDirectory directory;
    return readChecked(groupPath, &directory);
}

qint64 pieceLength(const QString& extractSize, qint64 entrySize)
{
    bool ok = false;
    const qint64 n = extractSize.trimmed().toLongLong(&ok);
    if (!ok || n < 1) return entrySize;
    return qMin(n, entrySize);
}

bool ExtractFiles(const QString& groupPath, const QStringList& wantedNames, QList<qint16>& tags,
                  const QString& folder, FileExistsQuestion& question, const QList<int>& places)
{
    const Chooser byName = [&](const GroupDirectory& directory, QList<int>* chosen) {
        if (tags.size() != wantedNames.size()) return false;
        if (!places.isEmpty()) {
            if (places.size() != wantedNames.size()) return false;
            for (qsizetype j = 0; j < places.size(); ++j) {
                const int p = places[j];
                if (p < 0 || p >= chosen->size() || (*chosen)[p] >= 0) continue;
                // A listing that no longer fits the group matches nothing.
                if (directory.entries[p].name().compare(wantedNames[j], Qt::CaseInsensitive) == 0)
                    (*chosen)[p] = int(j);
            }
            return true;
        }
        // Entries of a repeated name take the wanted names of that name in
        // turn; further ones take the last.
        QHash<QString, QList<int>> wanted;
        for (qsizetype j = 0; j < wantedNames.size(); ++j)
            wanted[wantedNames[j].toCaseFolded()].append(int(j));
        QHash<QString, int> taken;
        for (qsizetype k = 0; k < directory.entries.size(); ++k) {
            const QString key = directory.entries[k].name().toCaseFolded();
            const auto it = wanted.constFind(key);
            if (it == wanted.cend()) continue;
            int& used = taken[key];
            (*chosen)[k] = it->at(qMin<qsizetype>(used, it->size() - 1));
            ++used;
        }
        return true;
    };

    QList<qint16> written;
    if (runExtraction(
            groupPath, folder, question, byName, [&](int j) { written.append(tags[j]); }, nullptr))
        return true;
    tags = written.isEmpty() ? QList<qint16>{-1} : written;
    return false;
}

bool ExtractAllEntries(const QString& groupPath, const QString& folder, FileExistsQuestion& question,
                       const ExtractListing& listing)
{
    const Chooser all = [](const GroupDirectory&, QList<int>* chosen) {
        chosen->fill(0);
        return true;
    };
    return runExtraction(groupPath, folder, question, all, {}, &listing);
}

} // namespace modGroup
