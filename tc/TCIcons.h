#pragma once

#include <QIcon>
#include <QString>

// The TC control's own 16 by 16 pictures, drawn at run time: one per toolbar
// key and "ViewText" for the text file's view button.
namespace TCIcons {
QIcon icon(const QString& key);
}
