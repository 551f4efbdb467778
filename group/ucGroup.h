#pragma once

#include <QHash>
#include <QWidget>

namespace modGroup {
class FileExistsQuestion;
}
namespace PopupChoice {
enum class Pane;
}

class CreateGroupPage;
class ExtractGroupPage;
class QAbstractItemView;
class QAction;
class QMenu;
class QTabBar;
class QToolBar;

// The group file control: a "Create New Group" page that collects files into
// a list to pack, and a "View/Extract Group" page that lists a group; the
// control holds the toolbar, the tab strip and the pop-up menu of their panes.
// The host connects SettingStatusText by name; the row methods are callable by name.
class ucGroup : public QWidget
{
    Q_OBJECT
public:
    explicit ucGroup(QWidget* parent = nullptr);
    ~ucGroup() override;

    // Row numbers count from 1. The removals answer false, changing nothing,
    // when there is no such row (or no selected row to take it from).
    Q_INVOKABLE bool RemoveSelectedRow(short iSelectedIndex);
    Q_INVOKABLE bool RemoveRowsLikeExt();
    Q_INVOKABLE bool RemoveRowsLikeDir();
    Q_INVOKABLE void AddRowsLikeExt();
    Q_INVOKABLE void SetColumns();
    // Adds a file of the source folder; with no name, the highlighted source
    // file. Gives back the name it took.
    Q_INVOKABLE QString AddRows(const QString& strFile = QString());
    Q_INVOKABLE void RemoveAllRows();

    // Where the extraction asks before a file is written over: the control's
    // own file-exists dialog, or (tests) another answerer; nullptr restores
    // the dialog.
    void setFileExistsQuestion(modGroup::FileExistsQuestion* question);

signals:
    void SettingStatusText(const QString& StatusText);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The shell.
    void buildToolbar();
    void buildPopup();
    void tbToolBar_ButtonClick(const QString& key);
    void tbToolBar_ButtonMenuClick(QAction* item);
    void ButtonMenuAction(QAction* item);
    void tbsTabStrip_Click();
    void SetTabControls(short s);
    void ShowOptimize();

    // The pop-up menu over the five panes (ucGroupPopup.cpp).
    void mnuPopupExplore_Click();
    void HidePopupItems();
    // A press of a button other than the left one over one of the five panes.
    void paneMouseDown(PopupChoice::Pane pane);
    QList<QAbstractItemView*> panes() const;

    // Opening a group and saving the list (ucGroupOpenSave.cpp).
    void OpenGroup();
    void ShowOpenDialog(bool& mbCancel);
    void SaveGroup();
    void ShowSaveDialog(bool& mbCancel);
    void showGroupDialog(bool save, QString& lastFile, bool& mbCancel);

    QToolBar* tbToolBar = nullptr;
    QHash<QString, QAction*> m_buttons;
    QTabBar* tbsTabStrip = nullptr;
    CreateGroupPage* m_create = nullptr;
    ExtractGroupPage* m_extract = nullptr;
    QMenu* mnuPopup = nullptr;
    QAction* mnuPopupExplore = nullptr;
    QAction* mnuSep = nullptr;

    // The file dialog's file name and title, kept from one use to the next.
    QString m_dialogFile;
    QString m_dialogTitle;
};
