/*
 * Turns index changes into Click, except while m_filling marks a fill or clear in progress.
 */
#include "ListCombo.h"

ListCombo::ListCombo(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!m_filling) emit Click();
    });
}

void ListCombo::AddItem(const QString& text)
{
    AddItems({text});
}

void ListCombo::AddItems(const QStringList& texts)
{
    const int before = currentIndex();
    m_filling = true;
    addItems(texts);
    // Qt selects the first item added to an empty list; this returns the index to -1.
    setCurrentIndex(before);
    m_filling = false;
}

void ListCombo::Clear()
{
    m_filling = true;
    clear();
    m_filling = false;
}

void ListCombo::SetListIndex(int index)
{
    if (index < -1 || index >= count()) index = -1;
    setCurrentIndex(index);
}
