#pragma once

#include <QIcon>
#include <QString>

// The group control's own 16 x 16 pictures: the toolbar's seven keys
// ("New", "Open", "Save", "Addall", "Extract", "Options", "Optimize") and
// the picture buttons ("AddNow", "ExtractNow", "NewFolder").
QIcon groupPicture(const QString& key);
