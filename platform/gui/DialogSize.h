#pragma once

#include "Twips.h"

#include <QLayout>
#include <QWidget>

// Fixes a dialog at its designed size in twips, grown where the platform's
// font needs more room, so that no text of the dialog is cut off.
inline void setFixedDialogSize(QWidget* dialog, int widthTwips, int heightTwips)
{
    QSize size(twipsToPx(widthTwips), twipsToPx(heightTwips));
    if (QLayout* layout = dialog->layout()) {
        size = size.expandedTo(layout->totalMinimumSize());
        if (layout->hasHeightForWidth())
            size.setHeight(qMax(size.height(), layout->totalHeightForWidth(size.width())));
    }
    dialog->setFixedSize(size);
}
