/*
 * Lists a folder once and answers later look-ups from a hash keyed by case-folded name. Entries
 * made after the listing are unknown until add records them.
 */
#include "FolderIndex.h"

#include "Files.h"

#include <QDir>

namespace platform::files {

FolderIndex::FolderIndex(const QString& folder) : m_folder(folder)
{
    QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries) {
        const QString key = e.toCaseFolded();
        // The listing is in name order, so keeping the first of several equal keys gives
        // findEntry's choice.
        if (!m_byFolded.contains(key)) m_byFolded.insert(key, e);
    }
}

QString FolderIndex::resolve(const QString& name) const
{
    const auto it = m_byFolded.constFind(name.toCaseFolded());
    return joinPath(m_folder, it == m_byFolded.cend() ? name : it.value());
}

void FolderIndex::add(const QString& name)
{
    const QString key = name.toCaseFolded();
    if (!m_byFolded.contains(key)) m_byFolded.insert(key, name);
}

} // namespace platform::files
