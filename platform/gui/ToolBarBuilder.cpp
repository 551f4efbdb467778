/*
 * Builds a toolbar whose buttons and menu items hand their keys to one of two callbacks. Each
 * connection copies its handler and key, so clicks go on working after the builder is gone. The
 * owner is the connections' context as well as the Qt parent of the bar and menus, so its
 * destruction ends them all.
 */
#include "ToolBarBuilder.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

ToolBarBuilder::ToolBarBuilder(QWidget* owner, const char* objectName, KeyHandler onButton, KeyHandler onItem,
                               ButtonText text)
    : m_owner(owner), m_bar(new QToolBar(owner)), m_onButton(std::move(onButton)),
      m_onItem(std::move(onItem)), m_text(text)
{
    m_bar->setObjectName(QLatin1String(objectName));
    m_bar->setMovable(false);
    m_bar->setFloatable(false);
    m_bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_bar->setIconSize(QSize(16, 16));
}

QAction* ToolBarBuilder::addButton(const QString& key, const QString& tip, const QIcon& picture)
{
    QAction* button = m_bar->addAction(picture, m_text == ButtonText::Key ? key : QString());
    button->setObjectName(key);
    button->setToolTip(tip);
    QObject::connect(button, &QAction::triggered, m_owner, [handler = m_onButton, key] { handler(key); });
    return button;
}

void ToolBarBuilder::addSeparator()
{
    m_bar->addSeparator();
}

QMenu* ToolBarBuilder::addDropDown(QAction* button, const QString& menuName)
{
    auto* menu = new QMenu(m_owner);
    menu->setObjectName(menuName);
    button->setMenu(menu);
    // The bar makes the tool button itself when the action is added, so it has to be looked up
    // before the popup mode can be set.
    if (auto* tool = qobject_cast<QToolButton*>(m_bar->widgetForAction(button)))
        tool->setPopupMode(QToolButton::MenuButtonPopup);
    return menu;
}

QAction* ToolBarBuilder::addItem(QMenu* menu, const QString& key, const QString& text)
{
    QAction* item = menu->addAction(text);
    item->setObjectName(key);
    // An empty std::function throws when called, so without an item handler the item stays
    // unconnected.
    if (m_onItem)
        QObject::connect(item, &QAction::triggered, m_owner, [handler = m_onItem, key] { handler(key); });
    return item;
}
