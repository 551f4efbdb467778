#pragma once

#include <QIcon>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

// Builds a control's fixed toolbar of 16-pixel pictures: buttons named by
// their keys, with tips and pictures, separators, and drop-down menus whose
// items carry keys too. A click calls the bar's handler with the button's key,
// a chosen item the item handler with the item's key.
class ToolBarBuilder
{
public:
    using KeyHandler = std::function<void(const QString& key)>;
    // Whether a button's (hidden) text is its key or nothing; the text shows
    // where a narrow bar moves the button into its overflow menu.
    enum class ButtonText { Key, None };

    ToolBarBuilder(QWidget* owner, const char* objectName, KeyHandler onButton, KeyHandler onItem = {},
                   ButtonText text = ButtonText::Key);

    QToolBar* toolBar() const { return m_bar; }

    QAction* addButton(const QString& key, const QString& tip, const QIcon& picture);
    void addSeparator();
    // Gives the button a drop-down menu, opened by the arrow beside it.
    QMenu* addDropDown(QAction* button, const QString& menuName);
    // An item named by its key; choosing it calls the item handler.
    QAction* addItem(QMenu* menu, const QString& key, const QString& text);

private:
    QWidget* m_owner;
    QToolBar* m_bar;
    KeyHandler m_onButton;
    KeyHandler m_onItem;
    ButtonText m_text;
};
