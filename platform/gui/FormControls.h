#pragma once

#include "Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

// The control with its form name, so tests and handlers find it by name.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A named label showing a fixed text.
inline QLabel* caption(QWidget* parent, const char* name, const QString& text)
{
    return named(new QLabel(text, parent), name);
}

// How a control placed in twips may outgrow its place.
enum class TwipsGrowth {
    None,     // the place as given
    Captions, // a frameless label, a check box or an option button widens to its text
    ToHint,   // any control grows to the size it needs
};

// Places a control by Left, Top, Width x Height in twips within its parent;
// a height of 0 takes the control's own height.
template <typename W>
W* placeTwips(W* widget, int left, int top, int width, int height, TwipsGrowth growth = TwipsGrowth::None)
{
    QSize size(twipsToPx(width), height > 0 ? twipsToPx(height) : widget->sizeHint().height());
    if (growth == TwipsGrowth::ToHint) size = size.expandedTo(widget->sizeHint());
    if (growth == TwipsGrowth::Captions) {
        auto* label = qobject_cast<QLabel*>(widget);
        if ((label && label->frameShape() == QFrame::NoFrame) || qobject_cast<QCheckBox*>(widget) ||
            qobject_cast<QRadioButton*>(widget))
            size = size.expandedTo(QSize(widget->sizeHint().width(), 0));
    }
    widget->setGeometry(QRect(QPoint(twipsToPx(left), twipsToPx(top)), size));
    return widget;
}
