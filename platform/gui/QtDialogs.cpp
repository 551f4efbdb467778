/*
 * Asks the user through modal Qt dialogs owned by the active window. Opening and saving share one
 * helper, which turns the request's filter text into Qt's form, runs the dialog and reports the
 * chosen files with a filter number counted from 1. A message box is built from an ordered list
 * that pairs Qt buttons with answers, and the same list translates the pressed button back.
 */
#include "QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

QWidget* owner()
{
    return QApplication::activeWindow();
}

QString filterPatterns(const QStringList& patterns)
{
    QStringList out;
    for (const QString& p : patterns)
        out << (p.trimmed() == "*.*" ? QStringLiteral("*") : p.trimmed());
    // Qt separates the patterns of one filter by spaces, so "*.con;*.txt" ends as "*.con *.txt".
    return out.join(' ');
}

FileDialogResult fileDialog(const FileDialogRequest& r, bool save)
{
    QFileDialog dlg(owner(), r.title, r.initialFolder, qtFilter(r.filter));
    // The desktop's own dialogs (GTK, portal) match filters with case, which
    // would hide DUKE3D.GRP behind "*.grp"; Qt's dialog ignores case.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A save may name a file that does not exist yet; an open may not.
    dlg.setFileMode(save ? QFileDialog::AnyFile
                         : (r.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
    const QStringList filters = dlg.nameFilters();
    // filterIndex counts from 1, so 2 picks filters[1]; a number outside the list leaves the first
    // filter selected.
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
        dlg.selectNameFilter(filters[r.filterIndex - 1]);
    if (!r.fileName.isEmpty()) dlg.selectFile(r.fileName);
    FileDialogResult result;
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return result;
    result.ok = true;
    result.files = dlg.selectedFiles();
    // The first filter gives 1; a name that is not in the list gives -1 + 1 = 0.
    result.filterIndex = int(filters.indexOf(dlg.selectedNameFilter())) + 1;
    return result;
}

} // namespace

QString qtFilter(const QString& filter)
{
    QStringList out;
    for (const auto& [desc, patterns] : parseFilter(filter)) {
        const QString pats = filterPatterns(patterns);
        // Qt reads the patterns from the parentheses, so those in the description are cut off and
        // the converted ones added: "All Files (*.*)" becomes "All Files (*)".
        out << (desc.contains('(') ? desc.left(desc.indexOf('(')).trimmed() : desc) + " (" + pats + ")";
    }
    return out.join(";;");
}

MsgAnswer QtDialogs::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                            int defaultButton)
{
    QMessageBox box(owner());
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    box.setText(text);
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
    default:
        break;
    }
    struct B {
        QMessageBox::StandardButton button;
        MsgAnswer answer;
    };
    QList<B> list;
    // A button set added to MsgButtons needs its own case here, because list.first() below must
    // not meet an empty list.
    switch (buttons) {
    case vbOKOnly:
        list = {{QMessageBox::Ok, vbOK}};
        break;
    case vbOKCancel:
        list = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbAbortRetryIgnore:
        list = {
            {QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        list = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo:
        list = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
        break;
    case vbRetryCancel:
        list = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
        break;
    }
    QMessageBox::StandardButtons all;
    for (const B& b : list)
        all |= b.button;
    box.setStandardButtons(all);
    // defaultButton counts from 0 in list order: with vbYesNo, 1 makes No the default. An index
    // outside the list falls back to the first button.
    box.setDefaultButton(list.value(defaultButton, list.first()).button);
    const int pressed = box.exec();
    for (const B& b : list)
        if (b.button == pressed) return b.answer;
    // Closed with the close box: the escape answer.
    return buttons == vbOKOnly ? vbOK : (buttons == vbYesNo ? vbNo : vbCancel);
}

QString QtDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* ok)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(owner(), title.isEmpty() ? QApplication::applicationName() : title, prompt,
                              QLineEdit::Normal, defaultText, &accepted);
    // A cancel and an empty answer both return an empty text; only ok tells them apart.
    if (ok) *ok = accepted;
    return accepted ? text : QString();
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
    return QFileDialog::getExistingDirectory(owner(), title, initialFolder);
}

} // namespace platform
