/*
 * Passes the program's questions to the Dialogs object in force, or to a silent default when none
 * is installed. The free functions prepare a call by splitting a packed button value, filling in a
 * start folder or building a FileDialogRequest, then use Dialogs::instance(). The installed
 * pointer is one process-wide variable without a lock, and the object is not owned here, so it
 * must live until another one or nullptr is installed.
 */
#include "Dialogs.h"

#include "Pattern.h"

#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

// Used when nothing was installed (no user interface): every question
// gets its default, cancel-like answer.
class SilentDialogs : public Dialogs
{
public:
    MsgAnswer msgBox(const QString&, MsgButtons buttons, MsgIcon, const QString&, int) override
    {
        // Yes/No and Abort/Retry/Ignore have no Cancel button, so they get No and Abort; the other
        // sets with a choice all hold Cancel.
        switch (buttons) {
        case vbOKOnly:
            return vbOK;
        case vbYesNo:
            return vbNo;
        case vbAbortRetryIgnore:
            return vbAbort;
        default:
            return vbCancel;
        }
    }
    QString inputBox(const QString&, const QString&, const QString&, bool* ok) override
    {
        if (ok) *ok = false;
        return QString();
    }
    FileDialogResult openFile(const FileDialogRequest&) override { return {}; }
    FileDialogResult saveFile(const FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return QString(); }
};

// Returns a reference so that install() can assign through it; the pointer starts as null, which
// instance() takes as nothing installed.
Dialogs*& installed()
{
    static Dialogs* d = nullptr;
    return d;
}

} // namespace

Dialogs* Dialogs::instance()
{
    static SilentDialogs silent;
    return installed() ? installed() : &silent;
}

void Dialogs::install(Dialogs* d)
{
    installed() = d;
}

bool Dialogs::isInstalled()
{
    return installed() != nullptr;
}

MsgAnswer Dialogs::msgBoxWithDetails(const QString& text, const QString& details, MsgButtons buttons,
                                     MsgIcon icon, const QString& title)
{
    return msgBox(details.isEmpty() ? text : text + "\n\n" + details, buttons, icon, title, 0);
}

MsgAnswer MsgBox(const QString& text, int buttonsAndIcon, const QString& title)
{
    // vbYesNo | vbQuestion | vbDefaultButton2 is 4 + 32 + 256 = 292 (0x124), which splits into
    // buttons 4, icon 32 and default button 1, the second one counted from 0.
    return Dialogs::instance()->msgBox(text, MsgButtons(buttonsAndIcon & 0x0f),
                                       MsgIcon(buttonsAndIcon & 0x70), title, (buttonsAndIcon & 0x300) >> 8);
}

MsgAnswer MsgBoxWithDetails(const QString& text, const QString& details, int buttonsAndIcon,
                            const QString& title)
{
    // The default-button bits are dropped here: msgBoxWithDetails takes none, and its base version
    // passes 0, the first button.
    return Dialogs::instance()->msgBoxWithDetails(text, details, MsgButtons(buttonsAndIcon & 0x0f),
                                                  MsgIcon(buttonsAndIcon & 0x70), title);
}

void warn(const QString& text)
{
    MsgBox(text, vbOKOnly | vbExclamation, QStringLiteral("Morvane"));
}

namespace {

QString startFolder(const QString& folder)
{
    return folder.isEmpty() ? QDir::homePath() : folder;
}

FileDialogResult askForFiles(bool save, FileDialogRequest request)
{
    const FileDialogResult result = save ? SaveFileDialog(request) : OpenFileDialog(request);
    // Only a confirmed result with at least one file passes; anything else becomes the empty
    // result, so callers can take the files without testing ok.
    return result.ok && !result.files.isEmpty() ? result : FileDialogResult();
}

FileDialogRequest requestFor(const QString& filter, const QString& initialFolder, const QString& fileName)
{
    FileDialogRequest r;
    r.filter = filter;
    r.initialFolder = initialFolder;
    r.fileName = fileName;
    return r;
}

} // namespace

FileDialogResult OpenFileDialog(FileDialogRequest request)
{
    request.initialFolder = startFolder(request.initialFolder);
    return Dialogs::instance()->openFile(request);
}

FileDialogResult SaveFileDialog(FileDialogRequest request)
{
    request.initialFolder = startFolder(request.initialFolder);
    FileDialogResult result = Dialogs::instance()->saveFile(request);
    for (QString& file : result.files)
        file = withDefaultSuffix(file, request.defaultSuffix);
    return result;
}

QString ChooseFolderDialog(const QString& title, const QString& initialFolder)
{
    return Dialogs::instance()->chooseFolder(title, startFolder(initialFolder));
}

QString withDefaultSuffix(const QString& path, const QString& suffix)
{
    if (suffix.isEmpty() || path.isEmpty()) return path;
    // Only the file name counts, so with the suffix map, /a.b/level becomes /a.b/level.map. A dot
    // anywhere in the name, even a leading one, leaves the path unchanged.
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || name.contains('.')) return path;
    return path + '.' + suffix;
}

QString openFileName(const QString& filter, const QString& initialFolder, const QString& fileName,
                     const QString& title)
{
    FileDialogRequest r = requestFor(filter, initialFolder, fileName);
    r.title = title;
    // value(0) gives an empty string for an empty list, which is how cancelling reaches the
    // caller.
    return askForFiles(false, r).files.value(0);
}

QString saveFileName(const QString& filter, const QString& initialFolder, const QString& defaultSuffix,
                     const QString& fileName)
{
    FileDialogRequest r = requestFor(filter, initialFolder, fileName);
    r.defaultSuffix = defaultSuffix;
    return askForFiles(true, r).files.value(0);
}

QStringList openFileNames(const QString& filter, const QString& initialFolder)
{
    FileDialogRequest r = requestFor(filter, initialFolder, QString());
    r.multiSelect = true;
    return askForFiles(false, r).files;
}

QList<QPair<QString, QStringList>> parseFilter(const QString& filter)
{
    QList<QPair<QString, QStringList>> out;
    const QStringList parts = filter.split('|');
    // Steps over pairs: Maps|*.map;*.bak|All|*.* gives Maps with two patterns and All with one. A
    // last description without patterns is dropped, and an empty filter gives no pairs.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out.append({parts[i], parts[i + 1].split(';', Qt::SkipEmptyParts)});
    return out;
}

bool filterMatches(const QStringList& patterns, const QString& fileName)
{
    for (const QString& p : patterns) {
        const QString pat = p.trimmed();
        if (pat == "*.*" || pat == "*") return true;
        if (likeMatch(fileName, pat)) return true;
    }
    return false;
}

} // namespace platform
