/*
 * Draws the toolbar pictures in code on a 16 by 16 grid. icon() hands paintedIcon() a callback
 * into draw(), which picks the picture by key and composes it from sheet(), textLines(), lens()
 * and plain shapes. Later shapes cover earlier ones, and pen and brush stay set from one shape to
 * the next, so the order of calls matters.
 */
#include "TCIcons.h"

#include "PaintedIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace TCIcons {
namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 245);

// A sheet with a folded corner, the base of several pictures.
void sheet(QPainter& p, int left = 2)
{
    // With left 2 the sheet spans x 2 to 12; callers pass 1 to gain a column on the right for what
    // they draw over it.
    QPainterPath path;
    path.moveTo(left, 1);
    path.lineTo(left + 7, 1);
    path.lineTo(left + 10, 4);
    path.lineTo(left + 10, 14);
    path.lineTo(left, 14);
    path.closeSubpath();
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(left + 7, 1, left + 7, 4);
    p.drawLine(left + 7, 4, left + 10, 4);
}

void textLines(QPainter& p, int left, int count)
{
    p.setPen(QColor(120, 120, 120));
    // A count of 3 gives lines at y 6, 8 and 10; 4 adds y 12, still above the sheet's lower edge
    // at 14. left must equal the one given to sheet().
    for (int i = 0; i < count; ++i)
        p.drawLine(left + 2, 6 + 2 * i, left + 8, 6 + 2 * i);
}

void lens(QPainter& p)
{
    p.setPen(QPen(QColor(30, 60, 140), 2));
    p.setBrush(QColor(200, 225, 255));
    p.drawEllipse(QRectF(7.5, 6.5, 5, 5));
    p.drawLine(12, 12, 15, 15);
}

void draw(QPainter& p, const QString& key)
{
    // Keys compare with case, and an unknown key gets the picture of the last branch.
    if (key == QLatin1String("New")) {
        sheet(p);
        p.setPen(QPen(QColor(20, 130, 40), 2));
        p.drawLine(11, 7, 11, 14);
        p.drawLine(8, 10, 14, 10);
    } else if (key == QLatin1String("CancelNew")) {
        p.setPen(QPen(QColor(190, 30, 30), 2.5));
        p.drawLine(4, 4, 12, 12);
        p.drawLine(12, 4, 4, 12);
    } else if (key == QLatin1String("Save")) {
        p.setPen(kInk);
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(2, 2, 12, 12);
        p.setBrush(kPaper);
        p.drawRect(4, 2, 8, 5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(5, 10, 6, 4);
    } else if (key == QLatin1String("Delete")) {
        p.setPen(kInk);
        p.setBrush(QColor(170, 170, 175));
        p.drawRect(4, 5, 8, 9);
        p.drawLine(3, 4, 13, 4);
        p.drawLine(6, 2, 10, 2);
        p.drawLine(6, 7, 6, 12);
        p.drawLine(8, 7, 8, 12);
        p.drawLine(10, 7, 10, 12);
    } else if (key == QLatin1String("LoadScript")) {
        p.setPen(kInk);
        p.setBrush(QColor(230, 190, 80));
        p.drawRect(1, 5, 10, 8);
        p.drawLine(1, 5, 3, 3);
        p.drawLine(3, 3, 6, 3);
        p.setPen(QPen(QColor(20, 130, 40), 2));
        p.drawLine(13, 3, 13, 10);
        p.drawLine(10, 7, 13, 10);
        p.drawLine(15, 8, 13, 10);
    } else if (key == QLatin1String("Script")) {
        sheet(p, 1);
        textLines(p, 1, 3);
        p.setPen(QPen(QColor(150, 60, 20), 2));
        p.drawLine(8, 14, 14, 8);
    } else if (key == QLatin1String("ScriptView")) {
        sheet(p, 1);
        textLines(p, 1, 3);
        lens(p);
    } else { // ViewText
        sheet(p, 1);
        textLines(p, 1, 4);
        lens(p);
    }
}

} // namespace

QIcon icon(const QString& key)
{
    // key is captured by reference, so the callback must not run after icon() has returned.
    return paintedIcon([&key](QPainter& p) { draw(p, key); });
}

} // namespace TCIcons
