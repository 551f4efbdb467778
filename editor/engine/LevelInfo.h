#pragma once

#include "DefineValue.h"

#include <QString>
#include <QStringList>

// Reading the definelevelname statements of a CON script for the levels
// pane. The widget fills cboEpisode from LoadEpisodeCombo(text) and, for a
// chosen item, puts ShowLevelInfo's map and title into the boxes and selects
// its selection; both run in the text model's suppress scope.
namespace levelinfo {

// One item per "definelevelname" hit (any case, comments included), in text
// order: the text between the first and third blanks from the hit on, the
// volume and level numbers. A hit with fewer than three blanks before its line
// end adds no item.
QStringList LoadEpisodeCombo(const QString& text);

struct LevelInfo {
    bool found = false;
    QString map;                 // from the level number's blank to the next blank
    QString title;               // from the fourth character after the line's second ":" to the line end
    definevalue::Span selection; // the map file name to the line end
};

// The level "definelevelname " + item + " " (the item must match whole, so
// "1 1" never finds "1 10"), searched ignoring case.
LevelInfo ShowLevelInfo(const QString& text, const QString& item);

} // namespace levelinfo
