#pragma once

#include "ReportModel.h"
#include "modGroup.h"

// The rows of the group listing, made from the reader's table. Nothing is
// written to disk: the Type text comes from the name.
namespace GroupListing {

enum Column { FileName, Size, Type, ExtractedTo, Closing };

struct Listing {
    QList<ReportModel::Row> rows;
    qint64 bytes = 0;
};

// One row per entry, in directory order: the name up to its first NUL, the
// size text as read, the type text and an empty "Extracted To". Each row
// keeps its entry's place in the directory.
Listing fromTable(const modGroup::GroupDirectoryTable& table);

} // namespace GroupListing
