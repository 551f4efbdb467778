#pragma once

// What to do with files that already exist in the extract folder. One record
// for the whole library: the options dialog writes it, the extraction reads
// LeaveExisting and ConfirmOverwrite.
struct ExtractOptionsRecord {
    bool DeleteAll = false;
    bool LeaveExisting = false;
    bool Overwrite = false;
    bool ConfirmOverwrite = false;
    bool UseAsDefault = false;
};

inline ExtractOptionsRecord ExtractOptions;
