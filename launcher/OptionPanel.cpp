/*
 * Shared helpers for the launcher's option panels: they create named controls, place them in twips
 * and measure group box captions in the current style. A panel creates a control, places it, then
 * corrects it with centreBeside, titleHeight and captionWidth; these read geometry already set, so
 * placing comes first. fitFrames makes such a correction for a finished tree of frames. The
 * helpers keep no state of their own and change only the widgets.
 */
#include "OptionPanel.h"

#include "FormControls.h"
#include "ListCombo.h"
#include "Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

OptionPanel::OptionPanel(int index, int widthTwips, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picOptions(%1)").arg(index));
    setFixedSize(twipsToPx(widthTwips), twipsToPx(kHeightTwips));
    setMouseTracking(true);
}

void OptionPanel::place(QWidget* w, int left, int top, int width, int height)
{
    placeTwips(w, left, top, width, height, TwipsGrowth::Captions);
}

void OptionPanel::enable(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

QStringList OptionPanel::numbers(int from, int to)
{
    // A "from" above "to" gives an empty list; 1 to 8 gives "1" through "8".
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}

QCheckBox* OptionPanel::checkBox(QWidget* parent, const char* name, const char* caption)
{
    return named(new QCheckBox(QLatin1String(caption), parent), name);
}

QGroupBox* OptionPanel::frame(QWidget* parent, const char* name, const char* caption)
{
    return named(new QGroupBox(QLatin1String(caption), parent), name);
}

// The text goes through caption(), so the parameter is not called caption as in the header: it
// would hide that function.
QLabel* OptionPanel::label(QWidget* parent, const char* name, const char* text)
{
    return caption(parent, name, QLatin1String(text));
}

ListCombo* OptionPanel::list(QWidget* parent, const char* name)
{
    return named(new ListCombo(parent), name);
}

QLineEdit* OptionPanel::textBox(QWidget* parent, const char* name)
{
    return named(new QLineEdit(parent), name);
}

QLabel* OptionPanel::fileLabel(QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(parent), name);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this the Window colour set below would not be painted.
    l->setAutoFillBackground(true);
    // White while it can be used; disabled it keeps the style's greyed look.
    QPalette p = l->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, Qt::white);
        p.setColor(group, QPalette::WindowText, Qt::black);
    }
    l->setPalette(p);
    return l;
}

void OptionPanel::centreBeside(QWidget* button, const QWidget* box)
{
    // Only y changes, and both widgets need the same parent. For a box at y 24, 17 high, and a
    // button 25 high, 24 + (17 - 25) / 2 = 20, so the button starts 4 above the box.
    button->move(button->x(), box->y() + (box->height() - button->height()) / 2);
}

int OptionPanel::titleHeight(const QGroupBox* frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // At least 200 high, so a frame that is still low is measured with room for contents below the
    // title.
    option.rect = QRect(0, 0, frame->width(), std::max(frame->height(), 200));
    const QRect contents =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, frame);
    return contents.top() + 1;
}

int OptionPanel::captionWidth(const QGroupBox* frame)
{
    return frame->fontMetrics().horizontalAdvance(frame->title()) + twipsToPx(360);
}

void OptionPanel::fitFrames(QWidget* container)
{
    QList<QGroupBox*> frames = container->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    // Top to bottom, so a frame pushed down by one above it is already in its new place when its
    // own bottom is read.
    std::sort(frames.begin(), frames.end(), [](QGroupBox* a, QGroupBox* b) { return a->y() < b->y(); });
    for (QGroupBox* box : frames) {
        fitFrames(box);
        const QList<QWidget*> inside = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (inside.isEmpty()) continue;
        int top = box->height();
        for (QWidget* w : inside)
            top = std::min(top, w->y());
        // With a title height of 20 and the topmost child at 14, the contents move down 6 and the
        // frame grows by 6. A topmost child at 20 or lower leaves the frame as it is.
        const int shift = titleHeight(box) - top;
        if (shift <= 0) continue;
        // Read before the resize, as what stands below is judged against the old edge.
        const int oldBottom = box->geometry().bottom();
        for (QWidget* w : inside)
            w->move(w->x(), w->y() + shift);
        box->resize(box->width(), box->height() + shift);
        for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool below = w != box && w->y() >= oldBottom - 2;
            const bool beside = w->x() < box->geometry().right() && w->geometry().right() > box->x();
            // The panel's height is fixed: what would fall off its bottom stops there.
            if (below && beside)
                w->move(w->x(),
                        std::max(w->y(), std::min(w->y() + shift, container->height() - w->height() - 1)));
        }
    }
}
