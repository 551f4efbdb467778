#pragma once

#include <QString>

#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform::files {

// A folder held open (O_PATH) for callers that look at many of its entries:
// each entry is one fstatat relative to it, and the checks below answer from
// that stat result, asking the system again only where it must.
class HeldFolder
{
public:
    explicit HeldFolder(const QString& folder);
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    // A descriptor of the folder, -1 when it could not be opened.
    int fd() const { return m_fd; }

    // For an entry name of the folder and st, an fstatat of it: the
    // read-only attribute as isReadOnly reads it (the owner's write bit, a
    // read-only mount, and what access says, asked only when the owner is
    // someone else), and whether this user may read it.
    bool isReadOnly(const QString& name, const struct stat& st) const;
    bool isReadable(const QString& name, const struct stat& st) const;

private:
    int m_fd = -1;
    uid_t m_user;
    mutable std::optional<bool> m_readOnlyMount;
};

} // namespace platform::files
