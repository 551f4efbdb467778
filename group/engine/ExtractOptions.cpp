/*
 * Writes the options record at three moments and sums it up as a label. dialogConfirmed only sets
 * the chosen flag, so it relies on dialogLoaded having cleared an earlier DeleteAll or
 * LeaveExisting.
 */
#include "ExtractOptions.h"

namespace ExtractOptionsRules {

void folderChanged(ExtractOptionsRecord& record)
{
    record.DeleteAll = false;
    record.LeaveExisting = false;
    record.ConfirmOverwrite = true;
    record.UseAsDefault = false;
}

void dialogLoaded(ExtractOptionsRecord& record)
{
    // Values follow the struct's member order, so reordering the members would change their
    // meaning.
    record = {false, false, true, true, false};
}

void dialogConfirmed(ExtractOptionsRecord& record, Choice choice, bool confirmBox, bool useDefaultBox)
{
    switch (choice) {
    case Choice::DeleteAll:
        record.DeleteAll = true;
        break;
    case Choice::Overwrite:
        record.Overwrite = true;
        // The confirm box counts for this choice alone.
        record.ConfirmOverwrite = confirmBox;
        break;
    case Choice::Leave:
        record.LeaveExisting = true;
        break;
    }
    record.UseAsDefault = useDefaultBox;
}

QString optionLabel(const ExtractOptionsRecord& record)
{
    if (!record.UseAsDefault) return {};
    // These two are tested before overwriting because Overwrite stays true from dialogLoaded
    // beside either choice.
    if (record.DeleteAll)
        return QStringLiteral("* All files will be deleted from directory prior to each extract");
    if (record.LeaveExisting) return QStringLiteral("* Duplicate files will be left in directory");
    return QStringLiteral("* Duplicate files will be overwritten ") +
           (record.ConfirmOverwrite ? QStringLiteral("(confirm first) ")
                                    : QStringLiteral("(without confirm) ")) +
           QStringLiteral("on each extract");
}

} // namespace ExtractOptionsRules
