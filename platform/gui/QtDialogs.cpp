/*
 * Shows the message, input, file and folder dialogs with Qt's widgets and translates between the
 * program's request and answer types and Qt's. Each dialog is built on the stack over the active
 * window, filled by a set-up function or from the request, and run modally, so the calls return
 * only once the user has answered. Message boxes take both their buttons and the meaning of the
 * pressed one from the same table. The set-up functions are separate from the run, so a dialog can
 * be filled without being shown.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace platform {
namespace {

// Null when no window of the program is active; the dialog then opens without a parent.
QWidget* owner()
{
    return QApplication::activeWindow();
}

QString filterPatterns(const QStringList& patterns)
{
    QStringList out;
    for (const QString& p : patterns)
        out << (p.trimmed() == "*.*" ? QStringLiteral("*") : p.trimmed());
    return out.join(' ');
}

FileDialogResult fileDialog(const FileDialogRequest& r, bool save)
{
    QFileDialog dlg(owner(), r.title, r.initialFolder, qtFilter(r.filter));
    // The desktop's own dialogs (GTK, portal) match filters with case, which
    // would hide DUKE3D.GRP behind "*.grp"; Qt's dialog ignores case.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet; opening insists on existing files.
    dlg.setFileMode(save ? QFileDialog::AnyFile
                         : (r.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
    const QStringList filters = dlg.nameFilters();
    // The request counts filters from 1: 2 selects filters[1]. With 0 or a number past the end,
    // Qt's own first choice stands.
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
        dlg.selectNameFilter(filters[r.filterIndex - 1]);
    if (save && !r.defaultSuffix.isEmpty()) dlg.setDefaultSuffix(r.defaultSuffix);
    if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
    FileDialogResult result;
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return result;
    result.ok = true;
    result.files = dlg.selectedFiles();
    // Back to counting from 1; a filter not found gives -1 + 1 = 0.
    result.filterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
    return result;
}

} // namespace

QString qtFilter(const QString& filter)
{
    QStringList out;
    for (const auto& [desc, patterns] : parseFilter(filter)) {
        const QString pats = filterPatterns(patterns);
        // Qt reads the patterns from the brackets, so a description that brings its own is cut at
        // the first one: "Maps (*.map)" with the pattern *.map gives "Maps (*.map)", not two pairs
        // of brackets.
        out << (desc.contains('(') ? desc.left(desc.indexOf('(')).trimmed() : desc) + " (" + pats + ")";
    }
    return out.join(";;");
}

namespace {

struct AnswerButton {
    QMessageBox::StandardButton button;
    MsgAnswer answer;
};

// The order matters: setUpMessageBox picks the default button by its position in this list, and
// runMessageBox searches the list to turn the pressed button into an answer.
QList<AnswerButton> answerButtons(MsgButtons buttons)
{
    switch (buttons) {
    case vbOKOnly:
        return {{QMessageBox::Ok, vbOK}};
    case vbOKCancel:
        return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {
            {QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel:
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    }
    // Reached only by a value outside the cases above; the box still gets a button to close it.
    return {{QMessageBox::Ok, vbOK}};
}

MsgAnswer runMessageBox(QMessageBox& box, MsgButtons buttons)
{
    const int pressed = box.exec();
    for (const AnswerButton& b : answerButtons(buttons))
        if (b.button == pressed) return b.answer;
    // Closed with the close box: the escape answer.
    return buttons == vbOKOnly ? vbOK : (buttons == vbYesNo ? vbNo : vbCancel);
}

} // namespace

void setUpMessageBox(QMessageBox& box, const QString& text, const QString& details, MsgButtons buttons,
                     MsgIcon icon, const QString& title, int defaultButton)
{
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setText(text);
    if (!details.isEmpty()) box.setDetailedText(details);
    switch (icon) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    // Any other value leaves the box without a picture.
    default:
        break;
    }
    const QList<AnswerButton> list = answerButtons(buttons);
    QMessageBox::StandardButtons all;
    for (const AnswerButton& b : list)
        all |= b.button;
    box.setStandardButtons(all);
    // Counts from 0: with vbYesNoCancel, 1 makes No the default, while 5 is out of range and falls
    // back to the first button, Yes. The buttons must already be in the box, since Qt looks the
    // default up among them.
    box.setDefaultButton(list.value(defaultButton, list.first()).button);
}

MsgAnswer QtDialogs::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                            int defaultButton)
{
    QMessageBox box(owner());
    setUpMessageBox(box, text, QString(), buttons, icon, title, defaultButton);
    return runMessageBox(box, buttons);
}

MsgAnswer QtDialogs::msgBoxWithDetails(const QString& text, const QString& details, MsgButtons buttons,
                                       MsgIcon icon, const QString& title)
{
    QMessageBox box(owner());
    // The 0 makes the first button the default, as this call has no parameter for it.
    setUpMessageBox(box, text, details, buttons, icon, title, 0);
    return runMessageBox(box, buttons);
}

void setUpInputDialog(QInputDialog& dialog, const QString& prompt, const QString& title,
                      const QString& defaultText)
{
    const QString caption = title.isEmpty() ? QApplication::applicationName() : title;
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // Wide enough for its caption (a folder's path) beside the frame's buttons;
    // the dialog's layout sizes it to its text box.
    const QScreen* screen = dialog.screen();
    // In pixels; 1200 stands in when the dialog has no screen.
    const int room = screen ? screen->availableGeometry().width() - 80 : 1200;
    // The smaller width wins: with 1840 pixels of room, a caption 300 wide asks for 420, and one
    // 2000 wide is held at 1840.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(qMin(room, dialog.fontMetrics().horizontalAdvance(caption) + 120));
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* ok)
{
    QInputDialog dialog(owner());
    setUpInputDialog(dialog, prompt, title, defaultText);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The caller may pass null for ok. Without it, a cancelled dialog and an accepted empty text
    // both come back as an empty string.
    if (ok) *ok = accepted;
    return accepted ? dialog.textValue() : QString();
}

FileDialogResult QtDialogs::openFile(const FileDialogRequest& request)
{
    return fileDialog(request, false);
}

FileDialogResult QtDialogs::saveFile(const FileDialogRequest& request)
{
    return fileDialog(request, true);
}

QString QtDialogs::chooseFolder(const QString& title, const QString& initialFolder)
{
    // An empty string means the user cancelled. Folders have no name filter to match, and unlike
    // in fileDialog the desktop's native dialog stays allowed.
    return QFileDialog::getExistingDirectory(owner(), title, initialFolder);
}

} // namespace platform
