#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <functional>

// The controls draw their own toolbar pictures: paint draws on a grid of
// gridSize pixels, and the icon carries the picture at each size asked for.
inline QIcon paintedIcon(const std::function<void(QPainter&)>& paint, int gridSize = 16,
                         std::initializer_list<int> sizes = {16})
{
    QIcon icon;
    for (int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        if (size != gridSize) p.scale(double(size) / gridSize, double(size) / gridSize);
        paint(p);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
