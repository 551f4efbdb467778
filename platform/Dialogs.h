#pragma once

#include <QString>
#include <QStringList>

// Every dialog the program shows goes through one interface, so tests can
// answer them in advance and see what was asked.
namespace platform {

// Buttons, icons and answers of a message box, with the values the game's
// tools world knows them by.
enum MsgButtons {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5
};
enum MsgIcon { vbNoIcon = 0, vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64 };
constexpr int operator|(MsgButtons b, MsgIcon i)
{
    return int(b) | int(i);
}
// Which button is the default: the first unless one of these is added.
enum MsgDefault { vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512 };
enum MsgAnswer { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct FileDialogRequest {
    QString title;
    // Filter text as "Description|pattern;pattern|Description|pattern";
    // "*.*" matches names without a dot too.
    QString filter;
    int filterIndex = 1; // 1-based
    QString initialFolder;
    QString fileName; // proposed name
    bool multiSelect = false;
    // Save dialogs: the extension (without the dot) a name typed without one gets.
    QString defaultSuffix;
};

struct FileDialogResult {
    bool ok = false;   // false: cancelled
    QStringList files; // full paths
    int filterIndex = 1;
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // defaultButton counts from 0 in the order the buttons stand.
    virtual MsgAnswer msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                             int defaultButton) = 0;
    // ok is false when the user cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                             bool* ok) = 0;
    virtual FileDialogResult openFile(const FileDialogRequest& request) = 0;
    virtual FileDialogResult saveFile(const FileDialogRequest& request) = 0;
    // Empty when cancelled.
    virtual QString chooseFolder(const QString& title, const QString& initialFolder) = 0;
    // A message whose long part (a list) is shown where it scrolls, so the box
    // fits the screen however long the list is.
    virtual MsgAnswer msgBoxWithDetails(const QString& text, const QString& details, MsgButtons buttons,
                                        MsgIcon icon, const QString& title);

    // The dialogs in force; never null once installed.
    static Dialogs* instance();
    // Installs d (not owned); nullptr restores the default.
    static void install(Dialogs* d);
    static bool isInstalled();
};

// Shorthands for the usual calls.
// buttonsAndIcon: buttons | icon | default button, as the constants above add up.
MsgAnswer MsgBox(const QString& text, int buttonsAndIcon = vbOKOnly, const QString& title = QString());

MsgAnswer MsgBoxWithDetails(const QString& text, const QString& details, int buttonsAndIcon = vbOKOnly,
                            const QString& title = QString());

// The file and folder dialogs as the forms call them: with no start folder
// they start in the home folder, and a saved name typed without an extension
// gets the request's default suffix.
FileDialogResult OpenFileDialog(FileDialogRequest request);
FileDialogResult SaveFileDialog(FileDialogRequest request);
QString ChooseFolderDialog(const QString& title, const QString& initialFolder);
// path with ".suffix" added when its file name has no extension.
QString withDefaultSuffix(const QString& path, const QString& suffix);

// A warning the user confirms: the text under the title "Morvane", with the
// exclamation icon and an OK button.
void warn(const QString& text);

// The one file chosen in an Open or Save dialog (as OpenFileDialog and
// SaveFileDialog show them) of the filter's first entry, starting in
// initialFolder and proposing fileName; empty when cancelled.
QString openFileName(const QString& filter, const QString& initialFolder, const QString& fileName = QString(),
                     const QString& title = QString());
QString saveFileName(const QString& filter, const QString& initialFolder, const QString& defaultSuffix,
                     const QString& fileName = QString());
// The files chosen in an Open dialog that takes several; empty when cancelled.
QStringList openFileNames(const QString& filter, const QString& initialFolder);

// Splits "Desc|pat;pat|Desc|pat" into (description, patterns) pairs.
QList<QPair<QString, QStringList>> parseFilter(const QString& filter);
// True when the name matches one of the patterns ("*.*" matches every name).
bool filterMatches(const QStringList& patterns, const QString& fileName);

} // namespace platform
