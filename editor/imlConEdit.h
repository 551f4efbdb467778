#pragma once

#include <QIcon>
#include <QString>

// The editor's pictures, 16 by 16: the toolbar's, by image key, and the file
// tabs' markers "BlackDot" and "RedDot". An unknown key gives an empty icon.
namespace imlConEdit {

QPixmap pixmap(const QString& key);
QIcon icon(const QString& key);

} // namespace imlConEdit
