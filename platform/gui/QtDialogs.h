#pragma once

#include "../Dialogs.h"

class QInputDialog;
class QMessageBox;
class QWidget;

namespace platform {

// The real dialogs, shown modally over the active window.
class QtDialogs : public Dialogs
{
public:
    MsgAnswer msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                     int defaultButton) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                     bool* ok) override;
    FileDialogResult openFile(const FileDialogRequest& request) override;
    FileDialogResult saveFile(const FileDialogRequest& request) override;
    QString chooseFolder(const QString& title, const QString& initialFolder) override;
    MsgAnswer msgBoxWithDetails(const QString& text, const QString& details, MsgButtons buttons, MsgIcon icon,
                                const QString& title) override;
};

// Fills dialog as inputBox shows it, wide enough for its caption.
void setUpInputDialog(QInputDialog& dialog, const QString& prompt, const QString& title,
                      const QString& defaultText);
// Fills box as msgBox shows it; details go into the box's scrolling detail text.
void setUpMessageBox(QMessageBox& box, const QString& text, const QString& details, MsgButtons buttons,
                     MsgIcon icon, const QString& title, int defaultButton);

// Qt's filter text for a "Desc|pat|Desc|pat" filter; "*.*" becomes "*" so
// names without a dot are shown too.
QString qtFilter(const QString& filter);

} // namespace platform
