#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Copying members of a group out into a folder as ordinary files.
namespace modGroup {

enum class FileExistsAnswer { None, Yes, YesToAll, No, NoToAll };

// Asks whether an existing file may be written over. The widgets answer with
// the file-exists dialog, tests with a script; the engine stays free of widgets.
class FileExistsQuestion
{
public:
    virtual ~FileExistsQuestion() = default;
    // caption: the entry's name followed by " already exists!". None (the
    // dialog closed without an answer) counts as No.
    virtual FileExistsAnswer ask(const QString& caption) = 0;
    // The call is over (success or failure): the dialog is let go.
    virtual void finished() {}
};

// The piece length for an entry under the Prefs/ExtractSize text: a number of
// at least 1 caps the piece; anything else ("Full", empty, below 1) is the
// whole entry.
qint64 pieceLength(const QString& extractSize, qint64 entrySize);

// The group's directory reads and every member name is a bare file name:
// what an extraction needs before it may touch the extract folder. False
// after the message an extraction would show.
bool CanExtractFrom(const QString& groupPath);

// Extracts the entries whose names are wanted (ignoring case). Each entry is
// matched once: by its place in the directory when places are given (one per
// wanted name), else by name, taking the wanted names of the same name in
// turn. On success the tags become those of the entries written, in
// directory order, or the single tag -1, and the result is false. After a
// failure the message has been shown, the tags are as passed and the result
// is true.
bool ExtractFiles(const QString& groupPath, const QStringList& wantedNames, QList<qint16>& tags,
                  const QString& folder, FileExistsQuestion& question, const QList<int>& places = {});

// One entry of an extract-all call, for the group listing.
struct ExtractedEntry {
    QString name; // NULs removed
    qint32 size = 0;
    QString targetPath; // the file now at the target (written or left)
    bool written = false;
    int place = 0; // the entry's index in the directory
};

struct ExtractListing {
    std::function<void()> clear; // once, when the first entry has been decided
    std::function<void(const ExtractedEntry&)> addRow;
};

// Extracts every entry; the listing is told about each one. False on
// success, true after the failure message.
bool ExtractAllEntries(const QString& groupPath, const QString& folder, FileExistsQuestion& question,
                       const ExtractListing& listing = {});

} // namespace modGroup
