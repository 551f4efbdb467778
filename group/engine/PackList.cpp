/*
 * Builds the rows of files to pack, checking each source on disk before the list changes. Single
 * and bulk adds meet in addRow, which reads the file's facts, settles a name clash, then gives the
 * row to the model or, during a bulk add, parks it in m_pending. m_names shadows the upper-cased
 * names of both, so code that drops rows must keep it in step. totals, changedSource and
 * buildTable read the model alone, so they see bulk rows only once the bulk add has ended.
 */
#include "PackList.h"

#include "Dialogs.h"
#include "GroupDirectory.h"
#include "HeldFolder.h"
#include "Pattern.h"
#include "modGeneral.h"
#include "modGroup.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A member's size is a signed 32-bit number.
constexpr qint64 kLargestMember = 0x7fffffff;

// The short format of the locale shows seconds (outside its quoted texts).
bool showsSeconds()
{
    // A quote toggles the state and a doubled one toggles it twice, so literal text is skipped:
    // "HH 'hrs' mm" gives false although it holds an s.
    bool quoted = false;
    for (QChar c : QLocale().dateTimeFormat(QLocale::ShortFormat)) {
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && c == 's')
            return true;
    }
    return false;
}

} // namespace

PackList::PackList()
{
    m_model.setHeaders({"Directory", "File Name", "Size", "Type", "Last Modified", QString()});
}

// The source folder of an add, opened once: each file is one fstatat
// relative to it.
class PackList::Folder
{
public:
    explicit Folder(const QString& folder)
        : directory(folder + modGeneral::PathSeparator(folder)), m_held(directory)
    {}

    // The file's facts, or nothing when it is not a readable regular file.
    std::optional<SourceFile> read(const QString& name) const
    {
        if (name.isEmpty() || m_held.fd() < 0) return std::nullopt;
        // Plain ASCII names, the usual ones, need no encoding of their own.
        char ascii[256];
        QByteArray encoded;
        const char* path = ascii;
        // At most 255 characters, so the terminating zero still fits. A zero, a character from
        // 0x80 up or a longer name clears path and takes the encoded route below.
        if (name.size() < qsizetype(sizeof ascii)) {
            for (qsizetype i = 0; path && i < name.size(); ++i) {
                const char16_t c = name[i].unicode();
                if (c == 0 || c >= 0x80)
                    path = nullptr;
                else
                    ascii[i] = char(c);
            }
            if (path) ascii[name.size()] = 0;
        } else {
            path = nullptr;
        }
        if (!path) {
            encoded = QFile::encodeName(name);
            path = encoded.constData();
        }
        struct stat st {
        };
        // Flag 0 follows links, so a link to a regular file is listed with the size and time of
        // the file it leads to.
        if (::fstatat(m_held.fd(), path, &st, 0) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
        if (!m_held.isReadable(name, st)) return std::nullopt;
        return SourceFile{directory, name, qint64(st.st_size), qint64(st.st_mtim.tv_sec)};
    }

    // Must stay declared before m_held, which is built from it: members are initialised in
    // declaration order.
    const QString directory;
    const bool perSecond = showsSeconds();

private:
    const platform::files::HeldFolder m_held;
};

// Plain division rounds towards zero and would put -59 to 59 seconds in one minute. Subtracting 59
// first rounds down: -1 gives -60 / 60 = -1, while 0 to 59 stay at 0.
QString PackList::modifiedText(qint64 seconds, bool perSecond)
{
    // Files of one minute (or second, where the format shows seconds), as a
    // folder often holds many of, share one text.
    const qint64 key = perSecond ? seconds : (seconds >= 0 ? seconds : seconds - 59) / 60;
    // The null test covers the first call, when m_modifiedKey is 0 and could equal a real key.
    if (key != m_modifiedKey || m_modifiedText.isNull()) {
        m_modifiedKey = key;
        m_modifiedText = QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds), QLocale::ShortFormat);
    }
    return m_modifiedText;
}

QString PackList::typeText(const QString& name)
{
    // A folder holds few extensions: a short list compared in place beats
    // hashing a copy of each one.
    const qsizetype dot = name.lastIndexOf('.');
    const QStringView extension = dot < 0 ? QStringView() : QStringView(name).mid(dot + 1);
    for (const auto& known : std::as_const(m_typeTexts))
        if (known.first == extension) return known.second;
    const QString text = modGeneral::typeText(name);
    // Past 64 extensions the text is still worked out, only no longer remembered, which bounds the
    // search above.
    if (m_typeTexts.size() < 64) m_typeTexts.append({extension.toString(), text});
    return text;
}

PackList::Added PackList::AddRows(const QString& folder, const QString& name)
{
    return addRow(Folder(folder), name);
}

// Every refusal returns before the first removal, so a declined or failed add leaves the list as
// it was.
PackList::Added PackList::addRow(const Folder& folder, const QString& name)
{
    const std::optional<SourceFile> file = folder.read(name);
    if (!file) return Added::Unreadable;
    if (file->size > kLargestMember) {
        platform::MsgBox(name + " is too large for a group file.",
                         platform::vbOKOnly | platform::vbExclamation, "Morvane");
        return Added::TooLarge;
    }

    QString folded = name.toUpper();
    int replaced = -1, replacedPending = -1;
    if (m_names.contains(folded)) {
        if (platform::MsgBox(name + " is already in list. Overwrite?", platform::vbYesNo, "Morvane") !=
            platform::vbYes)
            return Added::Declined;
        // The clash may be with a row still waiting from the same bulk add, so m_pending is
        // searched when the model has no match.
        for (int i = 0; i < m_model.count() && replaced < 0; ++i)
            if (m_model.text(i, FileName).toUpper() == folded) replaced = i;
        for (int i = 0; replaced < 0 && i < m_pending.size() && replacedPending < 0; ++i)
            if (m_pending[i].cells[FileName].toUpper() == folded) replacedPending = i;
    } else if (m_model.count() + m_pending.size() >= modGroup::kMaxEntries) {
        // Waiting rows count towards the limit. A replacement skips this test, since it takes one
        // row out for the one it adds.
        platform::MsgBox("A group file holds at most 32767 files.",
                         platform::vbOKOnly | platform::vbExclamation, "Morvane");
        return Added::Full;
    }

    if (replaced >= 0) m_model.removeRowAt(replaced);
    if (replacedPending >= 0) m_pending.removeAt(replacedPending);
    ReportModel::Row row;
    row.size = file->size;
    row.cells.reserve(Closing + 1);
    // The cells follow the order of Column, ending with the empty Closing cell. row.size keeps the
    // size as a number for totals and changedSource.
    row.cells << file->directory << file->name << QString::number(file->size) << typeText(file->name)
              << modifiedText(file->modifiedSeconds, folder.perSecond) << QString();
    m_names.insert(std::move(folded));
    if (m_bulk)
        m_pending.append(std::move(row));
    else
        m_model.appendRows({std::move(row)});
    return Added::Yes;
}

void PackList::addNames(const QString& folder, const QStringList& names)
{
    // Ends with the function, after a break as well; its destructor then passes the waiting rows
    // to the model and releases the sort.
    Bulk bulk(*this);
    const Folder source(folder);
    m_pending.reserve(m_pending.size() + names.size());
    for (const QString& name : names)
        if (addRow(source, name) == Added::Full) break;
}

void PackList::addNamesLike(const QString& folder, const QStringList& names, const QString& pattern)
{
    if (!modGeneral::likePatternValid(pattern)) return;
    Bulk bulk(*this);
    const Folder source(folder);
    for (const QString& name : names)
        if (platform::likeMatch(name.toUpper(), pattern) && addRow(source, name) == Added::Full) break;
}

bool PackList::removeRow(int i)
{
    if (i < 0 || i >= m_model.count()) return false;
    // Must come before the removal: afterwards i stands for the next row or for none.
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
    // The dot is part of the ending: ".TXT" takes "b.txt" but not "mytxt".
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
        // The size has to agree because buildTable hands the listed one to the writer.
        if (!info.isFile() || info.size() != r.size) return path;
    }
    return {};
}

QList<QStringList> PackList::buildTable(const QString& target) const
{
    QList<QStringList> table;
    table.reserve(m_model.count() + 1);
    table.append({target, modGroup::GroupSignature, QString::number(m_model.count())});
    for (const ReportModel::Row& r : m_model.rows())
        table.append({r.cells[Directory] + r.cells[FileName], r.cells[FileName], r.cells[Size]});
    return table;
}

QString PackList::sizeText(qint64 bytes)
{
    return QString::number(bytes) + QStringLiteral(" bytes");
}

// Reads the model alone, so it must not run while m_pending holds rows: their names would drop out
// and a clash with them go unnoticed.
void PackList::rebuildNames()
{
    m_names.clear();
    for (const ReportModel::Row& r : m_model.rows())
        m_names.insert(r.cells[FileName].toUpper());
}
