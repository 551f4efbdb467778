#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// The host's dialogs centre themselves on the screen, not over their owner.
inline void centreOnScreen(QWidget* w)
{
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    w->move(area.x() + (area.width() - w->width()) / 2, area.y() + (area.height() - w->height()) / 2);
}
