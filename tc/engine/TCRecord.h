#pragma once

#include <QString>

#include <optional>

// The record of one TC definition in the DefinedTCs section: one value per
// field, named by the TC name exactly as typed followed by the field's
// suffix. Names compare without regard to case; the match itself is the
// platform's, which the launcher reads the section with.
namespace TCRecord {

inline const QString kSection = QStringLiteral("DefinedTCs");

enum class Field { VersionComp, Name, GroupFile, GameCon, TextFile, OtherFile };

// "VersionComp", "NAME", "GroupFile", "GameCon", "TextFile", "OtherFile".
QString suffix(Field field);
// The value name of a field; other files carry their number (from 1).
QString keyFor(const QString& tcName, Field field, int number = 0);

struct Match {
    Field field;
    int number = 0; // other files only
};

// The field of definition tcName that the value name belongs to, if any.
// Named fields are the TC name and the suffix exactly; other files are the
// TC name, "OtherFile" and one or more digits, so "Alien" never takes a value
// of "Alien2" or of "AlienOTHERFILE".
std::optional<Match> match(const QString& key, const QString& tcName);

// A value whose name ends in "NAME" (with case) marks a definition; its
// value is the TC name.
bool marksDefinition(const QString& key);

} // namespace TCRecord
