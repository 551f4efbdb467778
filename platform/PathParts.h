#pragma once

#include <QString>

// The folder and the last component of a "/" path, for the file helpers.
namespace platform::files::parts {

inline QString folderOf(const QString& path)
{
    const int cut = int(path.lastIndexOf('/'));
    if (cut < 0) return QStringLiteral(".");
    if (cut == 0) return QStringLiteral("/");
    return path.left(cut);
}

inline QString nameOf(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

} // namespace platform::files::parts
