#pragma once

#include <QString>

// What the editor's toolbar buttons and drop-down items do, by key.
namespace concommands {

enum class Command {
    None,
    NewConFile,    // argument: the template key
    OpenConFile,   // the Open dialog
    OpenRecent,    // the item's path
    CloseConFile,  // the current file
    SaveConFileAs, // always through the Save dialog
    Cut,
    Copy,
    Paste,
    FindText,
    CommentBlock,
    CommentLine,
    Uppercase,
    Lowercase,
    Indent,
    ParameterInfo,
    ShowRandomizer,     // argument: the section key
    RandomizeShownPane, // the selected pane tab's key
    ConvertUserCon,
    ApplyColorize,
    ShowHideTabs,
};

struct Dispatch {
    Command command = Command::None;
    QString argument;
};

// A button's face.
Dispatch buttonClick(const QString& key);
// An item of a drop-down; recent files have an empty key.
Dispatch buttonMenuClick(const QString& key);

} // namespace concommands
