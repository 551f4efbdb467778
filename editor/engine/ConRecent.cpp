/*
 * Keeps the list and the settings store in step: each listed file carries the name of its stored
 * value, so dropping the file deletes exactly that value.
 */
#include "ConRecent.h"

#include "Settings.h"

namespace settings = platform::settings;

QString ConRecent::titleOf(const QString& path)
{
    // Without a "/" lastIndexOf gives -1, and the whole path is the title.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool ConRecent::listed(const QString& title, const QString& path) const
{
    for (const Item& item : m_items)
        if (item.title == title && item.path == path) return true;
    return false;
}

QString ConRecent::freeKey(const QString& title) const
{
    const QString base = title.toUpper();
    auto used = [this](const QString& key) {
        for (const Item& item : m_items)
            if (item.key.compare(key, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    QString key = base;
    // With "USER.CON" and "USER.CON (2)" taken, the result is "USER.CON (3)".
    for (int n = 2; used(key); ++n)
        key = QStringLiteral("%1 (%2)").arg(base).arg(n);
    return key;
}

void ConRecent::dropOldest()
{
    if (m_items.size() < kMaxItems) return;
    settings::DeleteSetting(kSection, m_items.last().key);
    m_items.removeLast();
}

bool ConRecent::add(const QString& title, const QString& path)
{
    if (listed(title, path)) return false;
    // The oldest goes first, so that its name is free again.
    dropOldest();
    const Item item{title, path, freeKey(title)};
    m_items.prepend(item);
    settings::SaveSetting(kSection, item.key, path);
    return true;
}

void ConRecent::load()
{
    m_items.clear();
    for (const settings::Entry& entry : settings::GetAllSettings(kSection)) {
        const QString title = titleOf(entry.second);
        // A path stored twice is listed once; its second value goes.
        if (listed(title, entry.second)) {
            settings::DeleteSetting(kSection, entry.first);
        } else {
            // With six different paths stored, the first one read is dropped from the list and
            // from the store.
            dropOldest();
            // Keeps the stored name instead of forming a new one, as a later deletion needs it.
            m_items.prepend({title, entry.second, entry.first});
        }
    }
}
