#pragma once

#include <QHash>
#include <QWidget>

class QAction;
class QTabBar;
class QToolBar;
class TCCleanupPage;
class TCDefinitionPage;

// The TC control: the toolbar and the tab strip over two pages, the
// definition editor and the clean-up preference.
class ucTC : public QWidget
{
    Q_OBJECT
public:
    explicit ucTC(QWidget* parent = nullptr);

signals:
    // Raised after every press of Save or Delete, whatever the outcome.
    void LoadTCNames();

private:
    void buildToolbar();
    void tbToolbar_ButtonClick(const QString& key);
    void tbsTabStrip_Click();
    void setToolbarEditing(bool editing);

    QToolBar* tbToolbar = nullptr;
    QHash<QString, QAction*> m_buttons;
    QTabBar* tbsTabStrip = nullptr;
    TCDefinitionPage* m_definitions = nullptr;
    TCCleanupPage* m_cleanup = nullptr;
};
