#pragma once

#include <QListWidget>

// The type-ahead's scroll: the row comes to the top of the list, unselected.
// The caller holds its busy flag meanwhile, so the list's own events do not act.
inline void scrollWordListTo(QListWidget* list, int row, bool& busy)
{
    busy = true;
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(row), QAbstractItemView::PositionAtTop);
    list->clearSelection();
    busy = false;
}
