/*
 * Builds tool bars over a plain owner widget and inspects them through Qt, without showing a
 * window. The key given for a button or item becomes the action's object name, and it is also what
 * the matching handler receives when the action is triggered.
 */
#include "ToolBarBuilder.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

TEST(ToolBarBuilder, ButtonsAndItemsReportTheirKeys)
{
    QWidget owner;
    // Both handlers write to one list under different prefixes, so the last comparison shows the
    // order of the calls and which handler got each.
    QStringList clicks;
    ToolBarBuilder bar(
        &owner, "tbToolBar", [&](const QString& key) { clicks << "button " + key; },
        [&](const QString& key) { clicks << "item " + key; });
    QAction* launch = bar.addButton("Launch", "Launch", QIcon());
    bar.addSeparator();
    QAction* timer = bar.addButton("Timer", "Game Timer", QIcon());
    QMenu* menu = bar.addDropDown(timer, "mnuTimer");
    QAction* setup = bar.addItem(menu, "Timer Setup", "Setup &Timer");

    QToolBar* toolBar = bar.toolBar();
    EXPECT_EQ(toolBar->objectName(), "tbToolBar");
    EXPECT_EQ(toolBar->parent(), &owner);
    EXPECT_FALSE(toolBar->isMovable());
    EXPECT_EQ(toolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(toolBar->iconSize(), QSize(16, 16));
    // Two buttons and the separator: neither the drop-down nor its item adds an action to the bar
    // itself.
    ASSERT_EQ(toolBar->actions().size(), 3);
    EXPECT_TRUE(toolBar->actions()[1]->isSeparator());
    EXPECT_EQ(owner.findChild<QAction*>("Timer"), timer);
    // The second argument is the tool tip, while the button's text is the key.
    EXPECT_EQ(timer->toolTip(), "Game Timer");
    EXPECT_EQ(timer->text(), "Timer");
    EXPECT_EQ(owner.findChild<QMenu*>("mnuTimer"), menu);
    EXPECT_EQ(timer->menu(), menu);
    auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(timer));
    ASSERT_TRUE(button);
    // This mode gives the arrow a part of its own, so a click on the button still reports "button
    // Timer" although it has a menu.
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(setup->objectName(), "Timer Setup");
    EXPECT_EQ(setup->text(), "Setup &Timer");

    launch->trigger();
    timer->trigger();
    setup->trigger();
    EXPECT_EQ(clicks, (QStringList{"button Launch", "button Timer", "item Timer Setup"}));
}

TEST(ToolBarBuilder, ButtonsMayCarryNoText)
{
    QWidget owner;
    // The empty braces leave out the item handler.
    ToolBarBuilder bar(
        &owner, "tbToolBar", [](const QString&) {}, {}, ToolBarBuilder::ButtonText::None);
    QAction* open = bar.addButton("Open", "Open group...", QIcon());
    EXPECT_EQ(open->objectName(), "Open");
    EXPECT_TRUE(open->text().isEmpty());
    // Without an item handler an item only carries its key.
    QAction* item = bar.addItem(bar.addDropDown(open, "mnuOpen"), "Recent", "Recent");
    item->trigger();
    EXPECT_EQ(item->objectName(), "Recent");
}
