#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "Twips.h"

// The host's dialogs centre themselves on the screen, not over their owner.
inline void centreOnScreen(QWidget* w)
{
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    w->move(area.x() + (area.width() - w->width()) / 2, area.y() + (area.height() - w->height()) / 2);
}

// The forms are laid out for an 8.25-point face; a larger desktop default
// would clip their captions at the fixed dialog sizes.
inline void useFormFont(QWidget* w)
{
    QFont f = w->font();
    f.setPointSizeF(8.25);
    w->setFont(f);
}

// Fixes the dialog at the forms' size, grown only where the desktop's font
// would otherwise clip a caption.
inline void fixFormSize(QWidget* w, int widthTwips, int heightTwips)
{
    w->setFixedSize(QSize(twipsToPx(widthTwips), twipsToPx(heightTwips)).expandedTo(w->sizeHint()));
}
