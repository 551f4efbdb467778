#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The episode, level and skill names of a total conversion, read from the
// first CON member of its group file that defines level names.
namespace comln::tc {

// Rows of 41 cells: cell (0, 0) the TC the table was read for ("1.4/1.5"
// TCs only), (r, 0) episode names from r = 1, (0, s) skill names from s = 1,
// (v + 1, l + 1) the name of level l of episode v.
class TCNameTable
{
public:
    static constexpr int kColumns = 41;

    bool isEmpty() const { return m_rows == 0; }
    int rows() const { return m_rows; }
    QString cell(int row, int column) const;
    void reset(int rows); // all cells empty
    void set(int row, int column, const QString& text);
    // The cell holds source[from, to) of the text given to setSource, copied
    // only when read: a CON of one long line names many levels "the rest of
    // the line", and copying each would take time by the square of its size.
    void setSource(const QString& text) { m_source = text; }
    void setSpan(int row, int column, qsizetype from, qsizetype to);
    void clear() { reset(0); }

    // The lists' items, each name through the casing rule.
    QStringList episodes() const;
    QStringList levels(int episodeIndex) const;
    QStringList skills() const;

private:
    struct Cell {
        QString text;
        qsizetype from = -1, to = -1; // a span of m_source when from >= 0
    };
    QString m_source;
    QHash<qsizetype, Cell> m_cells; // row * kColumns + column; only cells set
    int m_rows = 0;
};

// Lower case with the first character in upper case.
QString displayName(const QString& name);

// The standard lists shown without a TC ("The Birth" for "Duke15" only).
QStringList standardEpisodes(const QString& version);
QStringList standardSkills();

// The table and its read-once cache, owned by the launcher control.
class TCNameCache
{
public:
    // Reads the names of the TC listed as tcText unless the cache has them:
    // the table was read for that TC's current definition (name, version tag,
    // group file path) and group file (size, modification time).
    // 0: the table serves the lists; -1: its message was shown, nothing is
    // cached and the lists stay disabled.
    int pick(const QString& tcText);

    // Reads into the table, whatever the cache says.
    int ReadTCNames(const QString& tcText);

    const TCNameTable& table() const { return m_table; }
    int reads() const { return m_reads; } // group files opened, for tests

private:
    // What a read depends on: a change of any part reads again.
    struct Source {
        QString name; // upper case
        QString tag;
        QString groupPath;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Source&) const = default;
    };
    static Source sourceOf(const QString& tcText);

    TCNameTable m_table;
    Source m_readFrom;
    bool m_readOnce = false;
    int m_reads = 0;
};

} // namespace comln::tc
