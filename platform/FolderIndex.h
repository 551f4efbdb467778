#pragma once

#include "HeldFolder.h"

#include <QHash>
#include <QString>

#include <optional>
#include <sys/types.h>

namespace platform::files {

// The entries of one folder, listed once, for callers that look up many
// names in it (extracting thousands of members). Same matching as findEntry.
// The folder is held open, so the names found are looked up and written
// relative to it.
class FolderIndex : public HeldFolder
{
public:
    explicit FolderIndex(const QString& folder);
    ~FolderIndex();
    FolderIndex(const FolderIndex&) = delete;
    FolderIndex& operator=(const FolderIndex&) = delete;

    // The path of the entry matched ignoring case, or folder/name as given.
    QString resolve(const QString& name) const;
    // The entry's own name when one matches ignoring case, else empty.
    QString find(const QString& name) const;
    // Records an entry the caller has just made.
    void add(const QString& name);

    const QString& folder() const { return m_folder; }
    // The mode a file created here with the requested mode gets, when the
    // umask alone decides it (no default ACL on the folder).
    std::optional<mode_t> createdMode(mode_t requested) const;

private:
    QString m_folder;
    std::optional<mode_t> m_umask;
    QHash<QString, QString> m_byFolded;
};

} // namespace platform::files
