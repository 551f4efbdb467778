#pragma once

#include <QString>

// What to do with files that already exist in the extract folder. One record
// for the whole library: the options dialog writes it, the extraction reads
// LeaveExisting and ConfirmOverwrite. It starts as a fresh extract folder
// leaves it, so nothing is written over unasked before the user chose so.
struct ExtractOptionsRecord {
    bool DeleteAll = false;
    bool LeaveExisting = false;
    bool Overwrite = false;
    bool ConfirmOverwrite = true;
    bool UseAsDefault = false;
};

inline ExtractOptionsRecord ExtractOptions;

// The moments the record is written at.
namespace ExtractOptionsRules {

enum class Choice { DeleteAll, Overwrite, Leave };

// A new extract folder: a kept choice lapses, duplicates are asked about.
void folderChanged(ExtractOptionsRecord& record);
// The options dialog is loaded: overwrite after asking, nothing kept.
void dialogLoaded(ExtractOptionsRecord& record);
// The dialog is confirmed with a choice and the states of its two boxes.
void dialogConfirmed(ExtractOptionsRecord& record, Choice choice, bool confirmBox, bool useDefaultBox);
// The summary of a kept choice; empty when none is kept.
QString optionLabel(const ExtractOptionsRecord& record);

} // namespace ExtractOptionsRules
