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

#include <new>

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

// Copies one member into a new file beside the target, renamed over it when
// complete: a failure leaves the old file, or none, never a partial one.
bool writeEntry(QFile& group, const GroupEntry& entry, const QString& target, qint64 piece)
{
    platform::files::SafeWriter out;
    if (!out.open(target)) return false;
    return out.copyFrom(group.handle(), entry.offset, entry.size, piece) && out.commit();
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

    // Never write through a link or a folder, nor over the group being read.
    const QString groupFile = QFileInfo(platform::files::resolvePath(groupPath)).canonicalFilePath();
    platform::files::FolderIndex index(folder);
    for (qsizetype k = 0; k < chosen.size(); ++k) {
        if (chosen[k] < 0) continue;
        const QFileInfo target(index.resolve(directory.entries[k].name()));
        if (target.isSymLink() || (target.exists() && !target.isFile())) return fail();
        if (target.exists() && target.canonicalFilePath() == groupFile) return fail();
    }

    QFile group(platform::files::resolvePath(groupPath));
    if (!group.open(QIODevice::ReadOnly)) return fail();

    FileExistsAnswer memory = FileExistsAnswer::None;
    bool listingCleared = false;
    QByteArray buffer;
    for (qsizetype k = 0; k < chosen.size(); ++k) {
        if (chosen[k] < 0) continue;
        const GroupEntry& entry = directory.entries[k];
        const QString name = entry.name();
        const QString target = index.resolve(name);

        // An answered Yes replaces even a read-only file; an unasked overwrite does not.
        bool write = true;
        if (QFileInfo(target).isFile()) {
            if (ExtractOptions.LeaveExisting || memory == FileExistsAnswer::NoToAll) {
                write = false;
            } else if (memory == FileExistsAnswer::YesToAll) {
                write = true;
            } else if (ExtractOptions.ConfirmOverwrite) {
                memory = question.ask(name + " already exists!");
                write = memory == FileExistsAnswer::Yes || memory == FileExistsAnswer::YesToAll;
            } else if (platform::files::isReadOnly(target)) {
                return fail();
            }
        }
        if (listing && !listingCleared) {
            listingCleared = true;
            if (listing->clear) listing->clear();
        }
        if (write) {
            if (!writeEntry(group, entry, target, pieceLength(extractSize, entry.size))) return fail();
            index.add(name);
            if (onWritten) onWritten(chosen[k]);
        }
        if (listing && listing->addRow) listing->addRow({name, entry.size, target, write, int(k)});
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
