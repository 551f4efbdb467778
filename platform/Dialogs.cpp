#include "Dialogs.h"

#include "Pattern.h"

namespace platform {
namespace {

// Used when nothing was installed (no user interface): every question
// gets its default, cancel-like answer.
class SilentDialogs : public Dialogs
{
public:
    MsgAnswer msgBox(const QString&, MsgButtons buttons, MsgIcon, const QString&, int) override
    {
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

MsgAnswer MsgBox(const QString& text, int buttonsAndIcon, const QString& title)
{
    return Dialogs::instance()->msgBox(text, MsgButtons(buttonsAndIcon & 0x0f),
                                       MsgIcon(buttonsAndIcon & 0x70), title, (buttonsAndIcon & 0x300) >> 8);
}

void warn(const QString& text)
{
    MsgBox(text, vbOKOnly | vbExclamation, QStringLiteral("Morvane"));
}

namespace {

FileDialogResult askForFiles(bool save, const QString& filter, const QString& initialFolder,
                             const QString& fileName, const QString& title, bool multiSelect)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.filterIndex = 1;
    request.initialFolder = initialFolder;
    request.fileName = fileName;
    request.multiSelect = multiSelect;
    const FileDialogResult result =
        save ? Dialogs::instance()->saveFile(request) : Dialogs::instance()->openFile(request);
    return result.ok && !result.files.isEmpty() ? result : FileDialogResult();
}

} // namespace

QString openFileName(const QString& filter, const QString& initialFolder, const QString& fileName,
                     const QString& title)
{
    return askForFiles(false, filter, initialFolder, fileName, title, false).files.value(0);
}

QString saveFileName(const QString& filter, const QString& initialFolder, const QString& fileName)
{
    return askForFiles(true, filter, initialFolder, fileName, QString(), false).files.value(0);
}

QStringList openFileNames(const QString& filter, const QString& initialFolder)
{
    return askForFiles(false, filter, initialFolder, QString(), QString(), true).files;
}

QList<QPair<QString, QStringList>> parseFilter(const QString& filter)
{
    QList<QPair<QString, QStringList>> out;
    const QStringList parts = filter.split('|');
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
