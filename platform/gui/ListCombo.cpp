/*
 * Turns Qt's index change signal into Click, which m_filling holds back while items are added or
 * cleared.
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
    // Qt selects the first item when an empty list is filled; going back to -1 undoes that. It
    // must happen before m_filling drops, or Click would run.
    setCurrentIndex(before);
    m_filling = false;
}

void ListCombo::Clear()
{
    m_filling = true;
    clear();
    m_filling = false;
}

QStringList ListCombo::Items() const
{
    QStringList texts;
    for (int i = 0; i < count(); ++i)
        texts.append(itemText(i));
    return texts;
}

int ListCombo::IndexOf(const QString& text, Qt::CaseSensitivity cs) const
{
    const QString wanted = cs == Qt::CaseSensitive ? text : text.toUpper();
    for (int i = 0; i < count(); ++i)
        if ((cs == Qt::CaseSensitive ? itemText(i) : itemText(i).toUpper()) == wanted) return i;
    return -1;
}

bool ListCombo::SelectText(const QString& text, Qt::CaseSensitivity cs)
{
    const int index = IndexOf(text, cs);
    // Leaves before SetListIndex, which would take -1 as a request to clear the selection.
    if (index < 0) return false;
    SetListIndex(index);
    return true;
}

void ListCombo::SetListIndex(int index)
{
    // With three items, 3 or -2 becomes -1, no selection.
    if (index < -1 || index >= count()) index = -1;
    setCurrentIndex(index);
}
