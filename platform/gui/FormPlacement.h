#pragma once

#include "Twips.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

// The forms are laid out for an 8.25-point face; a larger desktop default
// would clip their captions at the fixed dialog sizes.
inline void useFormFont(QWidget* w)
{
    QFont f = w->font();
    f.setPointSizeF(8.25);
    w->setFont(f);
}

// A fixed dialog's frame: a title and a close box, no minimize or maximize
// button. Without CustomizeWindowHint Qt would add the window manager's defaults.
constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                              Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The start of every fixed dialog of the forms: its name, caption, a frame
// with a close box only, and the forms' font.
inline void initFixedDialog(QWidget* dialog, const char* objectName, const QString& caption)
{
    dialog->setObjectName(QString::fromLatin1(objectName));
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(kFixedDialogFlags);
    useFormFont(dialog);
}

// Dialogs centre themselves on the screen, not over their owner.
inline void centreOnScreen(QWidget* w)
{
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    w->move(area.x() + (area.width() - w->width()) / 2, area.y() + (area.height() - w->height()) / 2);
}

// Fixes the dialog at the forms' size, grown only where the desktop's font
// would otherwise clip a caption.
inline void fixFormSize(QWidget* w, int widthTwips, int heightTwips)
{
    w->setFixedSize(QSize(twipsToPx(widthTwips), twipsToPx(heightTwips)).expandedTo(w->sizeHint()));
}

// The same for a dialog whose layout wraps its texts: grown to the layout's
// minimum and to the height its wrapped labels need at that width.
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
