#pragma once

#include "Files.h"

#include <QString>

// General helpers of the group control: joining paths, the remembered
// folders, the texts its lists show.
namespace modGeneral {
using platform::files::PathSeparator;

// The remembered paths, read once when the control starts and written back
// once when it ends.
inline QString LastExtractDir;
inline QString LastFileOpenDir;
inline QString LastFileSaveDir;
inline QString LastFileSelectDir;

// Reads the four Paths keys (missing ones give the empty text).
void LoadPaths();
// Writes all four back, empty and unchanged ones included.
void SavePaths();

// The text after the last dot of the name's last part; empty without a dot.
QString GetExtensionName(const QString& path);
// The Type column: the extension upper-cased followed by " File", or "File".
QString typeText(const QString& name);

// Where a file dialog with no remembered file starts. The program's drive
// root has no useful equal here, so it is the user's home folder.
QString programDriveRoot();

// A like pattern that can be matched: every "[" has its "]".
bool likePatternValid(const QString& pattern);

// What a drop-down item of the toolbar asks for.
struct MenuCommand {
    enum Kind { None, Add, Extract } kind = None;
    QString pattern; // upper-cased
};
// "Add ..." items add the files like their key, "Extract *.x" items extract
// the entries like "*.X".
MenuCommand buttonMenuCommand(const QString& itemText, const QString& itemKey);

} // namespace modGeneral
