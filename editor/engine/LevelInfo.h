#pragma once

#include "DefineValue.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reading the definelevelname statements of a CON script for the levels
// pane. The widget fills cboEpisode from LoadEpisodeCombo(text) and, for a
// chosen item, puts ShowLevelInfo's map and title into the boxes and selects
// its selection; both run in the text model's suppress scope.
//
// A statement's fields are separated by runs of blanks and tabs, as released
// scripts align them: the keyword, the volume, the level, the map file, two
// times and the title, which runs to the last field of the line.
namespace levelinfo {

struct Level {
    QString item;            // the volume, one blank and the level
    definevalue::Span line;  // from the keyword's hit to the line end
    definevalue::Span map;   // the map file field; invalid when the line has none
    definevalue::Span title; // the seventh field to the line's last; invalid when missing
};

// Every "definelevelname" hit (any case, comments included) in text order that
// has a volume and a level field followed by a blank or tab; the keyword's
// field runs from the hit to the next blank. Each line is split once, so the
// time taken grows with the text's size only.
QList<Level> Levels(const QString& text);

// The levels' items.
QStringList LoadEpisodeCombo(const QString& text);

struct LevelInfo {
    bool found = false;
    QString map;
    QString title;
    definevalue::Span selection; // the map file name to the line end
    Level level;
};

// The level of the list's entry index, when it still carries item; else the
// first level whose item is item, letter case ignored (the list may be older
// than the text).
LevelInfo ShowLevelInfo(const QString& text, const QString& item, int index = -1);

} // namespace levelinfo
