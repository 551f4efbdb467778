#pragma once

#include <QList>
#include <QString>

// What the control's pop-up menu offers over each of its five panes, and
// with which captions. The widgets only show the result.
namespace PopupChoice {

enum class Pane { dirCreate, dirExtract, flbFiles, lvwGroup, lvwExtract };

struct Input {
    Pane pane = Pane::dirCreate;
    int entries = 0;             // rows or entries of the list
    int selected = 0;            // how many of them are selected
    bool hasSelectedItem = true; // a list view names a selected row
    QString folder;              // the folder list's path, or the source folder
    QString name;                // the selected row's or highlighted file's name
    QString directory;           // the Directory of the selected files-to-pack row
};

struct Item {
    QString name;    // the menu item's object name ("mnuSep" for the separator)
    QString caption; // empty for the separator
};

// The items in screen order; empty when no menu shows.
QList<Item> choose(const Input& input);

// A name shown in a caption: "&" is doubled so that it shows as itself.
QString literal(const QString& text);

} // namespace PopupChoice
