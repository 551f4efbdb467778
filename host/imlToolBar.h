#pragma once

#include <QIcon>

// The toolbar's pictures, 16 by 16, drawn on light grey that is then made
// transparent.
namespace imlToolBar {

enum Picture { Launch = 0, Quillet = 1, Group = 2, Tessary = 3, TessaryAlt = 4, Count = 5 };

QPixmap pixmap(Picture picture);
QIcon icon(Picture picture);

} // namespace imlToolBar
