/*
 * Paints the toolbar pictures in code instead of loading image files. pixmap() fills a 16 by 16
 * square with one grey, lets the drawing routine for the picture paint over it, then masks out the
 * pixels still in that grey; icon() wraps the result.
 */
#include "imlToolBar.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace imlToolBar {
namespace {

// A pixel of exactly this colour becomes a hole, even inside a shape, so no pen or brush below may
// use it.
const QColor kTransparent(192, 192, 192);

void drawLaunch(QPainter& p)
{
    // A play arrow.
    QPainterPath arrow;
    arrow.moveTo(3, 2);
    arrow.lineTo(14, 8);
    arrow.lineTo(3, 14);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(96, 0, 0), 1));
    p.setBrush(QColor(220, 40, 20));
    p.drawPath(arrow);
}

void drawQuillet(QPainter& p)
{
    // A page with lines of text and a pen across it.
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 10, 13);
    p.setPen(QColor(0, 0, 160));
    for (int y = 4; y <= 11; y += 2)
        p.drawLine(4, y, 10, y);
    p.setPen(QPen(QColor(160, 100, 0), 2));
    p.drawLine(8, 14, 14, 6);
}

void drawGroup(QPainter& p)
{
    // Three boxes stacked into one file.
    p.setPen(QColor(80, 48, 0));
    p.setBrush(QColor(200, 140, 60));
    p.drawRect(1, 9, 6, 5);
    p.drawRect(8, 9, 6, 5);
    p.drawRect(4, 3, 6, 5);
}

void drawTessary(QPainter& p, const QColor& accent)
{
    // Four tiles, one of them set apart: a game made over from its parts.
    p.setPen(QColor(32, 32, 32));
    p.setBrush(QColor(40, 120, 200));
    p.drawRect(1, 1, 6, 6);
    p.drawRect(8, 1, 6, 6);
    p.drawRect(1, 8, 6, 6);
    p.setBrush(accent);
    p.drawRect(9, 9, 6, 6);
}

} // namespace

QPixmap pixmap(Picture picture)
{
    QPixmap pm(16, 16);
    pm.fill(kTransparent);
    {
        // The block ends the painter before setMask() runs, since a pixmap's mask must not change
        // while it is being painted. Antialiasing stays off: blended edge pixels would miss the
        // colour match and leave a grey fringe.
        QPainter p(&pm);
        switch (picture) {
        case Launch:
            drawLaunch(p);
            break;
        case Quillet:
            drawQuillet(p);
            break;
        case Group:
            drawGroup(p);
            break;
        case Tessary:
            drawTessary(p, QColor(240, 200, 0));
            break;
        case TessaryAlt:
        case Count:
            drawTessary(p, QColor(40, 170, 60));
            break;
        }
    }
    pm.setMask(pm.createMaskFromColor(kTransparent, Qt::MaskInColor));
    return pm;
}

QIcon icon(Picture picture)
{
    return QIcon(pixmap(picture));
}

} // namespace imlToolBar
