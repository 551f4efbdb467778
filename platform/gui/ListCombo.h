#pragma once

#include <QComboBox>

// A drop-down list that behaves as the forms expect: filled from code it has
// no selection (index -1) until one is chosen; filling and clearing run no
// handler; setting the index from code to a different value runs Click at
// once, the same value runs nothing.
class ListCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit ListCombo(QWidget* parent = nullptr);

    void AddItem(const QString& text);
    void AddItems(const QStringList& texts);
    void Clear();

    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);
    QString Text() const { return currentIndex() < 0 ? QString() : currentText(); }
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    // Every item's text, in list order.
    QStringList Items() const;
    // The first item equal to text (compared upper-cased when the case does
    // not count); -1 when none is.
    int IndexOf(const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // Selects that item as SetListIndex does; false, with the selection as
    // it was, when no item is equal.
    bool SelectText(const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive);

signals:
    // Raised for a user's choice and for a changed index set from code.
    void Click();

private:
    bool m_filling = false;
};
