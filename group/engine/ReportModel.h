#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// The rows of a report-view list: texts per column, kept in the order shown.
// Sorting compares a column's texts as text (ignoring case), so sizes sort by
// their digits. Rows go to the end while sorting is off; while it is on, a
// batch of new rows is sorted into place once the batch is in.
class ReportModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Row {
        QStringList cells;
        qint64 size = 0; // the Size column as a number
        int place = -1;  // the entry's index in its group's directory
    };

    explicit ReportModel(QObject* parent = nullptr);

    void setHeaders(const QStringList& headers);
    QStringList headers() const { return m_headers; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_rows.size()); }
    const Row& row(int i) const { return m_rows[i]; }
    const QList<Row>& rows() const { return m_rows; }
    QString text(int row, int column) const;

    // Rows built at the model's width are moved in as they are.
    void appendRows(QList<Row> rows);
    void removeRowAt(int i);
    // Removes the rows the test picks, in one change.
    template <typename Pick> int removeWhere(Pick pick);
    void clear();
    // Replaces every row at once.
    void setRows(QList<Row> rows);
    // Sets one column of the given rows, announced as one change.
    void setColumn(int column, const QList<int>& rowIndexes, const QString& text);

    // A click on a header: the sort column reverses its order; another column
    // becomes the sort column, ascending. While sorting is still off a click
    // on the sort column only flips the stored order.
    void headerClick(int column);
    bool sorting() const { return m_sorting; }
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_order; }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // While held, new rows stay at the end; letting go sorts them in once.
    void holdSort(bool hold);

private:
    void sortRows();
    void rowsRemoved(QList<Row> kept);

    QStringList m_headers;
    QList<Row> m_rows;
    bool m_sorting = false;
    bool m_held = false;
    int m_sortColumn = 0;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};

template <typename Pick> int ReportModel::removeWhere(Pick pick)
{
    QList<Row> kept;
    kept.reserve(m_rows.size());
    for (const Row& r : std::as_const(m_rows))
        if (!pick(r)) kept.append(r);
    const int removed = int(m_rows.size() - kept.size());
    if (removed > 0) rowsRemoved(std::move(kept));
    return removed;
}
