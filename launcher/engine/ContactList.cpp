/*
 * Stores contacts as flat settings entries, each key being the contact's name followed by a field
 * suffix, and turns typed contact details into a file or a URL. Both ways of saving meet in
 * writeFields, which rebuilds the whole section from a filtered copy and hands it over in one
 * call, while reads and deletes go value by value. No copy of the section is kept between calls,
 * so each read asks the settings store again.
 */
#include "ContactList.h"

#include "AppFolders.h"
#include "ConfigWriters.h"
#include "Files.h"
#include "GameText.h"

namespace ContactList {

using platform::settings::Entries;

// The value is answered, not the front part of the key, so the two must agree for read() to find
// the record again.
QStringList namesIn(const Entries& entries)
{
    QStringList list;
    for (const auto& [key, value] : entries)
        if (key.endsWith(QLatin1String("NAME"), Qt::CaseSensitive)) list << value;
    return list;
}

QStringList names()
{
    return namesIn(platform::settings::GetAllSettings(kSection));
}

Record read(const QString& name)
{
    Record r;
    for (int f = 0; f < FieldCount; ++f)
        r[f] = field(name, Field(f));
    return r;
}

QString field(const QString& name, Field f)
{
    return platform::settings::GetSetting(kSection, name + kSuffixes[f]);
}

namespace {

// The whole key must equal the name plus one suffix: for "Al" the key "AlNAME" matches and
// "AlanNAME" does not. Testing only the start of the key would drop other contacts' values.
bool belongsTo(const QString& key, const QString& name)
{
    for (const QString& suffix : kSuffixes)
        if (key.compare(name + suffix, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The section without the values of a name.
Entries without(const QString& name)
{
    Entries kept;
    for (const auto& entry : platform::settings::GetAllSettings(kSection))
        if (name.isEmpty() || !belongsTo(entry.first, name)) kept << entry;
    return kept;
}

bool writeFields(const QString& oldName, const Record& record, const std::array<bool, FieldCount>& which)
{
    Entries entries;
    // The new name's entries are dropped as well as the old one's, so renaming "Bob" to an
    // existing "Al" leaves one "Al" record and no duplicate keys. It also means that a field not
    // marked in which is gone for that name.
    for (const auto& entry : without(oldName))
        if (!belongsTo(entry.first, record[Name])) entries << entry;
    for (int f = 0; f < FieldCount; ++f)
        if (which[f]) entries << qMakePair(record[Name] + kSuffixes[f], record[f]);
    return platform::settings::ReplaceSections({{kSection, entries}});
}

} // namespace

bool writeAll(const QString& oldName, const Record& record)
{
    std::array<bool, FieldCount> all;
    all.fill(true);
    return writeFields(oldName, record, all);
}

bool writeNew(const Record& record, const std::array<bool, FieldCount>& changed)
{
    std::array<bool, FieldCount> which = changed;
    // The name is written even when it is unmarked, since names() finds a contact only through its
    // NAME value.
    which[Name] = true;
    return writeFields(QString(), record, which);
}

void deleteRecord(const QString& name)
{
    for (const QString& suffix : kSuffixes)
        platform::settings::DeleteSetting(kSection, name + suffix);
}

// An exceptIndex outside the list, such as -1, leaves no entry out of the comparison.
bool nameTaken(const QStringList& listed, const QString& name, int exceptIndex)
{
    for (int i = 0; i < listed.size(); ++i)
        if (i != exceptIndex && listed[i].compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QByteArray uinFileText(const QString& uin)
{
    const QString text = "\r\n[ICQ Message User]\r\nUIN=" + comln::fileValue(uin) +
                         "\r\nEmail=\r\nNickName=\r\nFirstName=\r\nLastName=\r\n";
    return formats::gametext::toBytes(text);
}

QString writeUinFile(const QString& uin)
{
    const QString path =
        platform::files::joinPath(platform::folders::userDataFolder(), QStringLiteral("contact.uin"));
    return platform::files::replaceFile(path, uinFileText(uin)) ? path : QString();
}

namespace {

bool hasBlankOrControl(const QString& text)
{
    for (QChar c : text)
        if (c.isSpace() || c.category() == QChar::Other_Control || c.unicode() == 0x7f) return true;
    return false;
}

// "name:" at the start, where the name is a URL scheme; "host:8080" has none.
QString schemeOf(const QString& text)
{
    const int colon = text.indexOf(':');
    if (colon <= 0) return QString();
    for (int i = 0; i < colon; ++i) {
        const QChar c = text[i];
        const bool ok = (c.isLetter() && c.unicode() < 128) ||
                        (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!ok) return QString();
    }
    if (colon + 1 < text.size() && text[colon + 1].isDigit()) return QString();
    return text.left(colon).toLower();
}

} // namespace

std::optional<QUrl> webPageUrl(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || hasBlankOrControl(t)) return std::nullopt;
    const QString scheme = schemeOf(t);
    if (!scheme.isEmpty() && scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    const QUrl url(scheme.isEmpty() ? "http://" + t : t, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
    return url;
}

std::optional<QUrl> mailUrl(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || hasBlankOrControl(t)) return std::nullopt;
    // These characters could change what the URL means: "?" would start header fields such as a
    // subject, and a comma would add a second recipient.
    for (QChar c : QStringLiteral("?&#,;:/\\\"<>%"))
        if (t.contains(c)) return std::nullopt;
    // Exactly one "@" with text on both sides passes; "@b", "a@" and "a@b@c" are refused.
    const int at = t.indexOf('@');
    if (at <= 0 || at == t.size() - 1 || t.indexOf('@', at + 1) >= 0) return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(t, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

} // namespace ContactList
