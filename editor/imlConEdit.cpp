/*
 * Paints the small pictures in code. pixmap() fills a 16 by 16 canvas with one background colour,
 * picks a draw function by key and then turns that background into transparency; icon() wraps the
 * result. The draw functions work on a painter opened by the caller and leave their pen, brush and
 * render hints changed, so whatever is drawn after one of them has to set its own.
 */
#include "imlConEdit.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

namespace imlConEdit {
namespace {

// One exact colour is both the canvas and the mask key, so anything drawn in 192, 192, 192 would
// become a hole. The greys in use, such as 200 and 230, differ from it for that reason to hold.
const QColor kTransparent(192, 192, 192);
const QColor kInk(48, 48, 48);

void drawPage(QPainter& p, const QColor& fill = Qt::white)
{
    // A one-pixel outline reaches one column and one row past the given size: 9 by 13 at (3, 1)
    // covers x 3 to 12 and y 1 to 14.
    p.setPen(kInk);
    p.setBrush(fill);
    p.drawRect(3, 1, 9, 13);
    p.setPen(QColor(0, 0, 160));
    for (int y = 4; y <= 11; y += 2)
        p.drawLine(5, y, 10, y);
}

void drawDot(QPainter& p, const QColor& colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(160));
    p.setBrush(colour);
    // The half-pixel corner centres the dot: 4.5 + 3.5 = 8, the middle of 16.
    p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
}

void drawFolder(QPainter& p)
{
    p.setPen(QColor(96, 64, 0));
    p.setBrush(QColor(232, 192, 64));
    p.drawRect(1, 5, 13, 9);
    p.drawRect(1, 3, 5, 2);
}

void drawDisk(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(QColor(40, 80, 170));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(3, 9, 9, 5);
}

void drawScissors(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(4, 2), QPointF(10, 10));
    p.drawLine(QPointF(11, 2), QPointF(5, 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2, 10, 4, 4));
    p.drawEllipse(QRectF(9, 10, 4, 4));
}

void drawCopy(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 8, 10);
    // Drawn second, so that its white fill hides the corner of the first sheet.
    p.drawRect(6, 4, 8, 10);
}

void drawPaste(QPainter& p)
{
    p.setPen(QColor(96, 64, 0));
    p.setBrush(QColor(200, 150, 80));
    p.drawRect(1, 2, 10, 12);
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawRect(6, 6, 8, 9);
}

void drawFind(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QRectF(2, 2, 8, 8));
    p.setPen(QPen(kInk, 2.5));
    p.drawLine(QPointF(9, 9), QPointF(14, 14));
}

void drawTools(QPainter& p)
{
    p.setPen(QColor(0, 128, 0));
    QFont f = p.font();
    // Sized in pixels, not points, so that the screen resolution does not change how the text fits
    // the canvas.
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("/*"));
}

void drawDie(QPainter& p, const QColor& fill, bool allFaces)
{
    p.setPen(kInk);
    p.setBrush(fill);
    p.drawRoundedRect(1, 1, 13, 13, 2, 2);
    p.setBrush(kInk);
    // The order matters: the first three pips form one diagonal, and the last two add the other
    // corners for a five.
    const QPoint pips[] = {{4, 4}, {10, 10}, {7, 7}, {10, 4}, {4, 10}};
    for (int i = 0; i < (allFaces ? 5 : 3); ++i)
        p.drawRect(pips[i].x(), pips[i].y(), 1, 1);
}

void drawConvert(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 6);
    arrow.lineTo(9, 6);
    arrow.lineTo(9, 2);
    arrow.lineTo(15, 8);
    arrow.lineTo(9, 14);
    arrow.lineTo(9, 10);
    arrow.lineTo(1, 10);
    arrow.closeSubpath();
    p.setPen(QColor(0, 80, 0));
    p.setBrush(QColor(40, 170, 60));
    p.drawPath(arrow);
}

void drawColorize(QPainter& p)
{
    p.fillRect(2, 3, 12, 2, QColor(200, 0, 0));
    p.fillRect(2, 7, 8, 2, QColor(0, 0, 192));
    p.fillRect(2, 11, 10, 2, QColor(0, 128, 0));
}

void drawShowTabs(QPainter& p)
{
    p.setPen(kInk);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(1, 5, 13, 9);
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 5, 3);
    p.drawRect(6, 2, 5, 3);
}

} // namespace

QPixmap pixmap(const QString& key)
{
    QPixmap pm(16, 16);
    // A new pixmap holds undefined pixels, so the fill has to come before any drawing.
    pm.fill(kTransparent);
    {
        // The inner block destroys the painter before the mask is set; Qt does not support
        // changing a pixmap's mask while it is being painted on.
        QPainter p(&pm);
        if (key == "BlackDot")
            drawDot(p, QColor(24, 24, 24));
        else if (key == "RedDot")
            drawDot(p, QColor(220, 0, 0));
        else if (key == "FileNew")
            drawPage(p);
        else if (key == "FileOpen")
            drawFolder(p);
        else if (key == "FileClose") {
            drawPage(p, QColor(235, 235, 235));
            // Set after drawPage, which leaves the blue pen of its text lines behind.
            p.setPen(QPen(QColor(200, 0, 0), 2));
            p.drawLine(8, 8, 14, 14);
            p.drawLine(14, 8, 8, 14);
        } else if (key == "FileSave")
            drawDisk(p);
        else if (key == "Cut")
            drawScissors(p);
        else if (key == "Copy")
            drawCopy(p);
        else if (key == "Paste")
            drawPaste(p);
        else if (key == "Find")
            drawFind(p);
        else if (key == "Tools")
            drawTools(p);
        else if (key == "RandAll")
            drawDie(p, QColor(250, 250, 250), true);
        else if (key == "RandSec")
            drawDie(p, QColor(250, 230, 150), false);
        else if (key == "Convert")
            drawConvert(p);
        else if (key == "Colorize")
            drawColorize(p);
        else if (key == "Showtabs")
            drawShowTabs(p);
        else
            return QPixmap();
    }
    // Only exact matches turn transparent. Antialiased edges are blends with the grey canvas, so
    // they stay opaque.
    pm.setMask(pm.createMaskFromColor(kTransparent, Qt::MaskInColor));
    return pm;
}

QIcon icon(const QString& key)
{
    const QPixmap pm = pixmap(key);
    return pm.isNull() ? QIcon() : QIcon(pm);
}

} // namespace imlConEdit
