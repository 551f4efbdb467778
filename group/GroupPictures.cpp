/*
 * Paints the toolbar and button pictures in code instead of loading images. groupPicture passes
 * paintedIcon a callback, draw picks the shapes by key, and the helpers set the pen and brush they
 * need. Filled shapes cover what was drawn before them, so the order of calls matters.
 */
#include "GroupPictures.h"

#include "PaintedIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kFolder(230, 190, 80);
const QColor kGreen(40, 150, 60);
const QColor kBlue(50, 90, 190);
const QColor kRed(190, 50, 40);

void page(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
    p.drawPolyline(QPolygon({{10, 1}, {10, 4}, {13, 4}}));
}

void folder(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(kFolder);
    p.drawPolygon(QPolygon({{1, 4}, {5, 4}, {7, 6}, {14, 6}, {14, 13}, {1, 13}}));
}

void box(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(QColor(200, 160, 110));
    p.drawRect(2, 6, 11, 8);
    p.drawLine(2, 9, 13, 9);
}

// The head is a triangle along the shaft: d is its unit direction and n the same turned a quarter.
// From (8, 12) to (8, 2), d is (0, -1) and n is (1, 0), so the corners are (8, 1), (11, 5) and (5,
// 5).
void arrow(QPainter& p, QPoint from, QPoint to, const QColor& colour)
{
    p.setPen(QPen(colour, 2));
    p.drawLine(from, to);
    // The lower bound of 1 prevents a division by zero when both points coincide.
    const QPointF d =
        QPointF(to - from) / std::max(1.0, std::hypot(double(to.x() - from.x()), double(to.y() - from.y())));
    const QPointF n(-d.y(), d.x());
    const QPointF tip(to);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({tip + d, tip - 3 * d + 3 * n, tip - 3 * d - 3 * n}));
}

// The arms reach 3 from the centre: at (8, 3) the upright runs from 0 to 6, so a smaller cy would
// leave the picture.
void plus(QPainter& p, int cx, int cy, const QColor& colour)
{
    p.setPen(QPen(colour, 2));
    p.drawLine(cx - 3, cy, cx + 3, cy);
    p.drawLine(cx, cy - 3, cx, cy + 3);
}

// A key that matches no branch paints nothing.
void draw(QPainter& p, const QString& key)
{
    if (key == QLatin1String("New")) {
        page(p);
    } else if (key == QLatin1String("Open")) {
        folder(p);
        arrow(p, {8, 12}, {8, 2}, kBlue);
    } else if (key == QLatin1String("Save")) {
        p.setPen(kInk);
        p.setBrush(kBlue);
        p.drawRect(1, 1, 13, 13);
        p.setBrush(kPaper);
        p.drawRect(4, 1, 7, 5);
        p.drawRect(3, 9, 9, 5);
    } else if (key == QLatin1String("Addall")) {
        box(p);
        plus(p, 8, 3, kGreen);
    } else if (key == QLatin1String("Extract")) {
        box(p);
        arrow(p, {8, 8}, {8, 0}, kRed);
    } else if (key == QLatin1String("Options")) {
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(2, 1, 11, 13);
        p.setPen(QPen(kGreen, 2));
        for (int y : {4, 8, 12})
            p.drawLine(4, y, 11, y);
    } else if (key == QLatin1String("Optimize")) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawEllipse(1, 2, 13, 13);
        p.setPen(QPen(kRed, 2));
        p.drawLine(8, 9, 12, 5);
    } else if (key == QLatin1String("AddNow")) {
        plus(p, 7, 7, kGreen);
    } else if (key == QLatin1String("ExtractNow")) {
        arrow(p, {2, 7}, {13, 7}, kRed);
    } else if (key == QLatin1String("NewFolder")) {
        folder(p);
        plus(p, 11, 3, kGreen);
    }
}

} // namespace

QIcon groupPicture(const QString& key)
{
    // The lambda holds key by reference, so it is valid only during this call.
    return paintedIcon([&key](QPainter& p) { draw(p, key); });
}
