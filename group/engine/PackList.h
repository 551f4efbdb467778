#pragma once

#include "ReportModel.h"

#include <QList>
#include <QPair>
#include <QSet>

#include <optional>
#include <utility>

// The list of files to pack: one row per source file, no two rows whose
// names agree ignoring case. Its rules live here, the list view only shows
// the model.
class PackList
{
public:
    enum Column { Directory, FileName, Size, Type, LastModified, Closing };

    struct SourceFile {
        QString directory; // ends in a separator
        QString name;
        qint64 size = 0;
        qint64 modifiedSeconds = 0; // since the epoch
    };

    // What an add came to. Full stops a bulk add; the others let it go on.
    enum class Added { Yes, Declined, Unreadable, TooLarge, Full };

    struct Totals {
        int files = 0;
        qint64 bytes = 0;
    };

    PackList();

    ReportModel* model() { return &m_model; }
    const ReportModel& rows() const { return m_model; }
    int count() const { return m_model.count(); }

    // Adds folder + name as a row. The file is read first, so a file that
    // cannot be read adds nothing and keeps any row of its name. A row of the
    // same name (ignoring case) is replaced only when the user says Yes.
    // Files of 2 GB and more and a row past the format's limit are refused
    // with a message.
    Added AddRows(const QString& folder, const QString& name);
    // Adds the names in order; stops when the list is full.
    void addNames(const QString& folder, const QStringList& names);
    // The same for the names like the pattern; a pattern that cannot be
    // matched (an unclosed "[") adds nothing.
    void addNamesLike(const QString& folder, const QStringList& names, const QString& pattern);

    // Row i counted from 0; false when there is no such row.
    bool removeRow(int i);
    // The rows whose names end in "." + the row's extension; nothing when it has none.
    bool removeLikeExtension(int i);
    // The rows from the row's folder, compared ignoring case.
    bool removeLikeDirectory(int i);
    void clear();

    Totals totals() const;

    // The first listed file that is gone or no longer has its listed size,
    // as a full path; empty when every one is as listed.
    QString changedSource() const;
    // The writer's table: the target, the game's signature and the count,
    // then one row per list row in the order shown.
    QList<QStringList> buildTable(const QString& target) const;
    // The Size text of the totals label.
    static QString sizeText(qint64 bytes);

    // While a bulk command runs, sorting waits for its end.
    class Bulk
    {
    public:
        // Rows added meanwhile reach the model in one insertion at the end.
        explicit Bulk(PackList& list) : m_list(list)
        {
            m_list.m_model.holdSort(true);
            m_list.m_bulk = true;
        }
        ~Bulk()
        {
            m_list.m_bulk = false;
            m_list.m_model.appendRows(std::exchange(m_list.m_pending, {}));
            m_list.m_model.holdSort(false);
        }

    private:
        PackList& m_list;
    };

private:
    class Folder;
    Added addRow(const Folder& folder, const QString& name);
    void rebuildNames();
    QString modifiedText(qint64 seconds, bool perSecond);
    QString typeText(const QString& name);

    ReportModel m_model;
    bool m_bulk = false;
    qint64 m_modifiedKey = 0;
    QString m_modifiedText;
    QList<QPair<QString, QString>> m_typeTexts; // extension, type text
    QList<ReportModel::Row> m_pending;          // rows of a bulk add, after the model's
    QSet<QString> m_names;                      // upper-cased file names of the rows
};
