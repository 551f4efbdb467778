/*
 * Keeps report rows of text cells in the order shown and sorts the rows themselves, with no proxy
 * model. Changes are wrapped in the model signals that let attached views follow, and added rows
 * are resized to the number of headers. Once a sort is on, appended rows are put in order right
 * away unless holdSort postpones it, so a row number holds only until the next sort or removal.
 */
#include "ReportModel.h"

#include <algorithm>
#include <numeric>

ReportModel::ReportModel(QObject* parent) : QAbstractTableModel(parent) {}

void ReportModel::setHeaders(const QStringList& headers)
{
    beginResetModel();
    m_headers = headers;
    for (Row& r : m_rows)
        r.cells.resize(headers.size());
    endResetModel();
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return text(index.row(), index.column());
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return m_headers.value(section);
}

QString ReportModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rows.size()) return {};
    return m_rows[row].cells.value(column);
}

void ReportModel::appendRows(QList<Row> rows)
{
    // beginInsertRows takes the last row inclusively: 3 rows added to 5 are announced as 5 to 7.
    // An empty list would announce an end before its start, hence the early return.
    if (rows.isEmpty()) return;
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_rows.reserve(m_rows.size() + rows.size());
    for (Row& r : rows) {
        if (r.cells.size() != m_headers.size()) r.cells.resize(m_headers.size());
        m_rows.append(std::move(r));
    }
    endInsertRows();
    // Runs after endInsertRows because sortRows announces a layout change of its own.
    if (m_sorting && !m_held) sortRows();
}

void ReportModel::removeRowAt(int i)
{
    if (i < 0 || i >= m_rows.size()) return;
    beginRemoveRows({}, i, i);
    m_rows.removeAt(i);
    endRemoveRows();
}

void ReportModel::rowsRemoved(QList<Row> kept)
{
    beginResetModel();
    m_rows = std::move(kept);
    endResetModel();
}

void ReportModel::clear()
{
    if (m_rows.isEmpty()) return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ReportModel::setRows(QList<Row> rows)
{
    beginResetModel();
    for (Row& r : rows)
        r.cells.resize(m_headers.size());
    m_rows = std::move(rows);
    endResetModel();
    if (m_sorting) sortRows();
}

void ReportModel::setColumn(int column, const QList<int>& rowIndexes, const QString& text)
{
    if (column < 0 || column >= m_headers.size() || rowIndexes.isEmpty()) return;
    // The bounds start crossed, so high stays -1 when no index is in range. Indexes 7 and 2 send
    // one signal for rows 2 to 7, untouched ones between included.
    int low = int(m_rows.size()), high = -1;
    for (int i : rowIndexes) {
        if (i < 0 || i >= m_rows.size()) continue;
        m_rows[i].cells[column] = text;
        low = qMin(low, i);
        high = qMax(high, i);
    }
    if (high >= 0) emit dataChanged(index(low, column), index(high, column), {Qt::DisplayRole});
}

void ReportModel::headerClick(int column)
{
    if (column == m_sortColumn) {
        m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        if (!m_sorting) return;
    } else {
        m_sortColumn = column;
        m_sorting = true;
        m_order = Qt::AscendingOrder;
    }
    sortRows();
}

void ReportModel::sort(int column, Qt::SortOrder order)
{
    m_sorting = true;
    m_sortColumn = column;
    m_order = order;
    sortRows();
}

void ReportModel::holdSort(bool hold)
{
    // Only the step from held to released sorts. Holds are not counted, so the first release ends
    // them all.
    const bool release = m_held && !hold;
    m_held = hold;
    if (release && m_sorting) sortRows();
}

void ReportModel::sortRows()
{
    const int column = m_sortColumn;
    const bool descending = m_order == Qt::DescendingOrder;
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Cells compare as text, so "1000" comes before "9". The strict tests leave equal rows in
    // their present order, descending as well.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c =
            m_rows[a].cells.value(column).compare(m_rows[b].cells.value(column), Qt::CaseInsensitive);
        return descending ? c > 0 : c < 0;
    });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The inverse of order: with order {2, 0, 1} old row 2 moves to the top, so newPlace[2] is 0
    // and newPlace[0] is 1.
    std::vector<int> newPlace(order.size());
    QList<Row> sorted;
    sorted.reserve(m_rows.size());
    for (size_t i = 0; i < order.size(); ++i) {
        newPlace[order[i]] = int(i);
        sorted.append(std::move(m_rows[order[i]]));
    }
    m_rows = std::move(sorted);
    // Fetched after layoutAboutToBeChanged, since views may make persistent indexes in answer to
    // it; they still carry the old row numbers.
    const QModelIndexList persistent = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (const QModelIndex& old : persistent)
        moved.append(index(newPlace[old.row()], old.column()));
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
