#include "OptionPanel.h"

#include "ListCombo.h"
#include "Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

OptionPanel::OptionPanel(int index, int widthTwips, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picOptions(%1)").arg(index));
    setFixedSize(twipsToPx(widthTwips), twipsToPx(kHeightTwips));
    setMouseTracking(true);
}

void OptionPanel::place(QWidget* w, int left, int top, int width, int height)
{
    QSize size(twipsToPx(width), twipsToPx(height));
    const bool captioned =
        (qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->frameShape() == QFrame::NoFrame) ||
        qobject_cast<QCheckBox*>(w) || w->inherits("QRadioButton");
    if (captioned) size = size.expandedTo(QSize(w->sizeHint().width(), 0));
    w->setGeometry(QRect(QPoint(twipsToPx(left), twipsToPx(top)), size));
}

void OptionPanel::enable(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

QStringList OptionPanel::numbers(int from, int to)
{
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

QLabel* OptionPanel::label(QWidget* parent, const char* name, const char* caption)
{
    return named(new QLabel(QLatin1String(caption), parent), name);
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
