/*
 * Turns the reader's table into rows for the report model, adding up their sizes in one pass over
 * the table.
 */
#include "GroupListing.h"

#include "modGeneral.h"

namespace GroupListing {

Listing fromTable(const modGroup::GroupDirectoryTable& table)
{
    Listing listing;
    // The reader leaves one empty row after the entries.
    const qsizetype entries = qMax<qsizetype>(0, table.size() - 1);
    listing.rows.reserve(entries);
    for (qsizetype i = 0; i < entries; ++i) {
        QString name = table[i].value(0);
        const qsizetype nul = name.indexOf(QChar(0));
        if (nul >= 0) name.truncate(nul);
        const QString size = table[i].value(1);
        ReportModel::Row row;
        row.cells = {name, size, modGeneral::typeText(name), QString(), QString()};
        // Text that is not a number converts to 0, so such a row still appears but adds nothing to
        // bytes.
        row.size = size.toLongLong();
        row.place = int(i);
        listing.bytes += row.size;
        listing.rows.append(std::move(row));
    }
    return listing;
}

} // namespace GroupListing
