/*
 * Paints the toolbar pictures in code, so no image files are needed. Each function hands drawn a
 * routine that works in grid units, and paintedIcon turns it into a QIcon. Within a routine the
 * order matters: later shapes cover earlier ones, and pen and brush stay set until they are
 * changed.
 */
#include "ToolbarIcons.h"

#include "PaintedIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace toolbaricons {

namespace {

// Draws on a 32 x 32 grid at every size the toolbar may ask for.
QIcon drawn(const std::function<void(QPainter&)>& paint)
{
    return paintedIcon(paint, 32, {16, 24, 32});
}

} // namespace

QIcon clock()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2.5));
        p.setBrush(QColor(0xff, 0xfb, 0xe6));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
        // Hours 0, 3, 6 and 9 at 30 degrees each give marks at 0, 90, 180 and 270 degrees.
        for (int hour = 0; hour < 12; hour += 3) {
            // The save and restore pair undoes the move to the centre and the turn; without it
            // they would add up from mark to mark and shift the hands.
            p.save();
            p.translate(16, 16);
            p.rotate(hour * 30);
            p.drawLine(QPointF(0, -11), QPointF(0, -9));
            p.restore();
        }
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 16), QPointF(16, 8));
        p.drawLine(QPointF(16, 16), QPointF(22, 19));
        p.setPen(QPen(QColor(0xc0, 0x10, 0x10), 1.2));
        p.drawLine(QPointF(16, 16), QPointF(9, 22));
    });
}

QIcon contactBook()
{
    return drawn([](QPainter& p) {
        const QColor ink(0x20, 0x20, 0x20);
        p.setPen(QPen(ink, 1.5));
        p.setBrush(QColor(0x2a, 0x5d, 0xa8));
        p.drawRoundedRect(QRectF(6, 3, 21, 26), 2, 2);
        p.setBrush(QColor(0x1a, 0x3d, 0x78));
        p.drawRect(QRectF(6, 3, 4, 26));
        // Rings of the binding.
        p.setBrush(Qt::white);
        // Each ring spans x 4 to 8, centred on the cover's left edge at 6, so it seems to clasp
        // the spine.
        for (int y : {8, 16, 24})
            p.drawEllipse(QRectF(4, y - 1.5, 4, 3));
        // A person on the cover.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(15, 8, 6, 6));
        QPainterPath shoulders;
        shoulders.moveTo(12, 22);
        // The curve peaks at about y 16.75, which leaves a gap below the head, whose lower edge is
        // at 14.
        shoulders.cubicTo(12, 15, 24, 15, 24, 22);
        shoulders.closeSubpath();
        p.drawPath(shoulders);
    });
}

QIcon modem()
{
    return drawn([](QPainter& p) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
        p.setBrush(QColor(0xd8, 0xd8, 0xd0));
        QPainterPath body;
        body.moveTo(3, 22);
        body.lineTo(7, 14);
        body.lineTo(25, 14);
        body.lineTo(29, 22);
        body.closeSubpath();
        p.drawPath(body);
        p.drawRect(QRectF(3, 22, 26, 5));
        p.setPen(Qt::NoPen);
        const QColor lights[] = {QColor(0x20, 0xc0, 0x20), QColor(0x20, 0xc0, 0x20),
                                 QColor(0xe0, 0x30, 0x20)};
        // Lights start at x 7, 11 and 15, inside the front plate drawn from y 22 to 27.
        for (int i = 0; i < 3; ++i) {
            p.setBrush(lights[i]);
            p.drawEllipse(QRectF(7 + i * 4, 23.5, 2.5, 2.5));
        }
        // The phone line.
        p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
        // The path is open, but drawPath would still fill it, here with the red of the last light.
        p.setBrush(Qt::NoBrush);
        QPainterPath line;
        line.moveTo(22, 14);
        line.cubicTo(22, 6, 28, 9, 28, 3);
        p.drawPath(line);
    });
}

} // namespace toolbaricons
