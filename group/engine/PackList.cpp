/*
 * Keeps the list of files to be packed in a ReportModel and, beside it, a set of upper-cased names
 * that tells a duplicate without searching the rows. An added file passes readSourceFile, then the
 * size, duplicate and limit checks in AddRows, and only then becomes a row, either in the model
 * or, during a bulk add, in m_pending until the Bulk guard ends. Calls that remove rows must bring
 * the name set back in step. Once filled, the list gives its totals, the writer's table and the
 * first source that has changed.
 */
#include "PackList.h"

#include "Dialogs.h"
#include "GroupDirectory.h"
#include "Pattern.h"
#include "modGeneral.h"
#include "modGroup.h"

#include <limits>

#include <QFileInfo>
#include <QLocale>

namespace {

// A member's size is a signed 32-bit number.
constexpr qint64 kLargestMember = 0x7fffffff;

} // namespace

PackList::PackList()
{
    // Six headings, one for each value of Column; the blank one is for Closing. Their number also
    // sets how many cells the model keeps in each row.
    m_model.setHeaders({"Directory", "File Name", "Size", "Type", "Last Modified", QString()});
}

std::optional<PackList::SourceFile> PackList::readSourceFile(const QString& folder, const QString& name)
{
    if (name.isEmpty()) return std::nullopt;
    const QString directory = folder + modGeneral::PathSeparator(folder);
    const QFileInfo info(directory + name);
    if (!info.isFile() || !info.isReadable()) return std::nullopt;
    return SourceFile{directory, name, info.size(), info.lastModified()};
}

QString PackList::modifiedText(const QDateTime& modified)
{
    // The short format shows no seconds: files of one minute, as a folder
    // often holds many of, share one text.
    const qint64 seconds = modified.toSecsSinceEpoch();
    // Division rounds toward zero, so times before 1970 are shifted by 59 first: second -1 gives
    // -60 / 60 = -1 and second -61 gives -2, while plain division would put second -1 into minute
    // 0 together with second 1.
    const qint64 minute = !modified.isValid() ? std::numeric_limits<qint64>::min()
                                              : (seconds >= 0 ? seconds : seconds - 59) / 60;
    // The null text makes the first call format even when its minute equals the starting value 0.
    if (minute != m_modifiedMinute || m_modifiedText.isNull()) {
        m_modifiedMinute = minute;
        m_modifiedText = QLocale().toString(modified, QLocale::ShortFormat);
    }
    return m_modifiedText;
}

PackList::Added PackList::AddRows(const QString& folder, const QString& name)
{
    const std::optional<SourceFile> file = readSourceFile(folder, name);
    if (!file) return Added::Unreadable;
    if (file->size > kLargestMember) {
        platform::MsgBox(name + " is too large for a group file.",
                         platform::vbOKOnly | platform::vbExclamation, "Morvane");
        return Added::TooLarge;
    }

    // The set holds the names of pending rows too, so a name given twice in one bulk add is also
    // asked about.
    const QString folded = name.toUpper();
    int replaced = -1, replacedPending = -1;
    if (m_names.contains(folded)) {
        if (platform::MsgBox(name + " is already in list. Overwrite?", platform::vbYesNo, "Morvane") !=
            platform::vbYes)
            return Added::Declined;
        for (int i = 0; i < m_model.count() && replaced < 0; ++i)
            if (m_model.text(i, FileName).toUpper() == folded) replaced = i;
        for (int i = 0; replaced < 0 && i < m_pending.size() && replacedPending < 0; ++i)
            if (m_pending[i].cells[FileName].toUpper() == folded) replacedPending = i;
    } else if (m_model.count() + m_pending.size() >= modGroup::kMaxEntries) {
        platform::MsgBox("A group file holds at most 32767 files.",
                         platform::vbOKOnly | platform::vbExclamation, "Morvane");
        return Added::Full;
    }

    // Nothing is removed until every refusal is past, so a declined name keeps its row. m_names
    // keeps the name, as the new row has the same one.
    if (replaced >= 0) m_model.removeRowAt(replaced);
    if (replacedPending >= 0) m_pending.removeAt(replacedPending);
    ReportModel::Row row;
    row.size = file->size;
    row.cells = {file->directory,
                 file->name,
                 QString::number(file->size),
                 modGeneral::typeText(file->name),
                 modifiedText(file->modified),
                 QString()};
    if (m_bulk)
        m_pending.append(row);
    else
        m_model.appendRows({row});
    m_names.insert(folded);
    return Added::Yes;
}

void PackList::addNames(const QString& folder, const QStringList& names)
{
    Bulk bulk(*this);
    for (const QString& name : names)
        if (AddRows(folder, name) == Added::Full) break;
}

void PackList::addNamesLike(const QString& folder, const QStringList& names, const QString& pattern)
{
    if (!modGeneral::likePatternValid(pattern)) return;
    Bulk bulk(*this);
    for (const QString& name : names)
        if (platform::likeMatch(name.toUpper(), pattern) && AddRows(folder, name) == Added::Full) break;
}

bool PackList::removeRow(int i)
{
    if (i < 0 || i >= m_model.count()) return false;
    // The name has to be read before the row goes, since index i then means another row or none.
    m_names.remove(m_model.text(i, FileName).toUpper());
    m_model.removeRowAt(i);
    return true;
}

bool PackList::removeLikeExtension(int i)
{
    if (i < 0 || i >= m_model.count()) return false;
    const QString extension =
        modGeneral::GetExtensionName(m_model.text(i, Directory) + m_model.text(i, FileName)).toUpper();
    if (extension.isEmpty()) return true;
    // The dot is part of the ending: with TXT, A.TXT goes and MYTXT stays.
    const QString ending = '.' + extension;
    m_model.removeWhere(
        [&](const ReportModel::Row& r) { return r.cells[FileName].toUpper().endsWith(ending); });
    rebuildNames();
    return true;
}

bool PackList::removeLikeDirectory(int i)
{
    if (i < 0 || i >= m_model.count()) return false;
    const QString directory = m_model.text(i, Directory).toUpper();
    m_model.removeWhere([&](const ReportModel::Row& r) { return r.cells[Directory].toUpper() == directory; });
    rebuildNames();
    return true;
}

void PackList::clear()
{
    m_model.clear();
    m_names.clear();
}

PackList::Totals PackList::totals() const
{
    Totals t;
    t.files = m_model.count();
    for (const ReportModel::Row& r : m_model.rows())
        t.bytes += r.size;
    return t;
}

QString PackList::changedSource() const
{
    for (const ReportModel::Row& r : m_model.rows()) {
        const QString path = r.cells[Directory] + r.cells[FileName];
        const QFileInfo info(path);
        if (!info.isFile() || info.size() != r.size) return path;
    }
    return {};
}

QList<QStringList> PackList::buildTable(const QString& target) const
{
    QList<QStringList> table;
    table.reserve(m_model.count() + 1);
    // With two files listed the table has three rows, and this first one ends in "2".
    table.append({target, modGroup::GroupSignature, QString::number(m_model.count())});
    for (const ReportModel::Row& r : m_model.rows())
        table.append({r.cells[Directory] + r.cells[FileName], r.cells[FileName], r.cells[Size]});
    return table;
}

QString PackList::sizeText(qint64 bytes)
{
    return QString::number(bytes) + QStringLiteral(" bytes");
}

void PackList::rebuildNames()
{
    // Only the model's rows are read, so the names of pending rows would be lost if this ran
    // during a bulk add.
    m_names.clear();
    for (const ReportModel::Row& r : m_model.rows())
        m_names.insert(r.cells[FileName].toUpper());
}
