#include "OptionPanel.h"

#include "FormControls.h"
#include "ListCombo.h"
#include "Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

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
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}
