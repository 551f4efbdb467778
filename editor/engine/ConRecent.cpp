/*
 * Keeps the recent files in memory and in the settings store in step: add() changes both, and
 * load() replays the stored entries through it.
 */
#include "ConRecent.h"

#include "Settings.h"

namespace settings = platform::settings;

QString ConRecent::titleOf(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool ConRecent::add(const QString& title, const QString& path)
{
    for (const Item& item : m_items)
        if (item.title == title && item.path == path) return false;
    if (m_items.size() >= kMaxItems) {
        settings::DeleteSetting(kSection, m_items.last().title);
        m_items.removeLast();
    }
    m_items.prepend({title, path});
    settings::SaveSetting(kSection, title.toUpper(), path);
    return true;
}

// Each add() prepends, so values stored as A, B, C are listed as C, B, A.
void ConRecent::load()
{
    m_items.clear();
    for (const settings::Entry& entry : settings::GetAllSettings(kSection))
        add(titleOf(entry.second), entry.second);
}
