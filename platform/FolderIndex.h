#pragma once

#include <QHash>
#include <QString>

namespace platform::files {

// The entries of one folder, listed once, for callers that look up many
// names in it (extracting thousands of members). Same matching as findEntry.
class FolderIndex
{
public:
    explicit FolderIndex(const QString& folder);
    // The path of the entry matched ignoring case, or folder/name as given.
    QString resolve(const QString& name) const;
    // Records an entry the caller has just made.
    void add(const QString& name);

private:
    QString m_folder;
    QHash<QString, QString> m_byFolded;
};

} // namespace platform::files
