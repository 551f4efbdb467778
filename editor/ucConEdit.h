#pragma once

#include "ConCommands.h"
#include "ConRecent.h"
#include "FindState.h"
#include "Randomizer.h"

#include <QList>
#include <QWidget>

#include <array>

class ConEditor;
enum class TabMarker : int;
class FunctionsPane;
class LevelsPane;
class PropertyPanes;
class QAction;
class QFrame;
class QMenu;
class QTabWidget;
class QToolBar;
class frmFind;

// The CON script editor: one tab per open file at the foot, each with its own
// editor, the pane strip above them and the toolbar on top. Tab k (from 0)
// belongs to editor k; tab 0 with an empty path is the empty first tab.
class ucConEdit : public QWidget
{
    Q_OBJECT
public:
    explicit ucConEdit(QWidget* parent = nullptr);
    ~ucConEdit() override;

    // ---- Public interface, called by name
    Q_INVOKABLE void SetQuilletVersion(const QString& strVersion, const QString& strDefault);
    Q_INVOKABLE void Convert();
    // Asks about each changed file in tab order; false keeps the program open.
    Q_INVOKABLE bool QueryClose();
    Q_INVOKABLE void OpenConFile(const QString& path);

    // ---- Files and tabs
    int ShowOpenCon();
    void NewConFile(const QString& key);
    void SaveConFile(bool inPlace);
    void CloseConFile(int index);
    void AddRecentCon(const QString& title, const QString& path);
    int GetCurrentIndex() const;
    int GetFreeEditor();
    int LoadNewEditor();
    void AddFileTab(const QString& name);

    // The initial folder of the Open and Save dialogs, read once at start.
    QString ConFolder;

    int fileCount() const { return int(rtbCon.size()); }
    ConEditor* editor(int index) const { return rtbCon.value(index); }
    QString tabCaption(int index) const;
    QString tabPath(int index) const;
    QString tabMarker(int index) const; // "BlackDot", "RedDot" or empty
    const ConRecent& recent() const { return m_recent; }

    // ---- Toolbar, menus and layout
    void tbToolBar_ButtonClick(const QString& key);
    // An item of a drop-down; tag is a recent file's path.
    void tbToolBar_ButtonMenuClick(const QString& key, const QString& tag = QString());
    void ShowHideTabs(bool show);
    // The key of the chosen pane tab ("Player" ... "Functions").
    QString selectedPaneKey() const;

    QToolBar* tbToolBar = nullptr;
    QTabWidget* tbsCon = nullptr; // the pane strip
    std::array<QWidget*, 6> picCon{};
    // The panes' frames; each pane fills its own.
    std::array<QFrame*, 6> fraCon{};
    QTabWidget* tbsRtb = nullptr; // the file tabs
    QMenu* mnuRtbPopup = nullptr;
    LevelsPane* levelsPane = nullptr;
    FunctionsPane* functionsPane = nullptr;
    // The find state, module-wide in the forms: one control lives as long as the program.
    FindState findState;

    // The four item panes in fraCon[0..3]; made by LoadItemLists.
    PropertyPanes* itemPanes = nullptr;
    // The randomizer's numbers: the program's one generator unless a test sets its own.
    randomizer::RandomSource randomSource = randomizer::processRandom();
    void RandomizeSection(const QString& key, const randomizer::Bounds& bounds);

    // ---- Commands of the colouring, pane, find and converter parts.
    void ApplyColorize(int index);
    void ColorizeCon(int index);
    void LoadEpisodeCombo();
    bool EpisodeListEmpty() const;
    void ClearEpisodeList();
    void ResetLevelInfo();
    void LoadItemLists(const QString& version);
    void LoadConWords();
    void ShowRandomizer(const QString& key);
    void ConvertUserCon();
    void FindText();
    void mnuRtbPopupEditUndo_Click();
    void mnuRtbPopupEditCut_Click();
    void mnuRtbPopupEditCopy_Click();
    void mnuRtbPopupEditPaste_Click();
    void mnuRtbPopupEditDelete_Click();
    void mnuRtbPopupEditSel_Click();
    void mnuRtbPopupToolsUpper_Click();
    void mnuRtbPopupToolsLower_Click();
    void mnuRtbPopupToolsMremark_Click();
    void mnuRtbPopupToolsRremark_Click();
    void mnuRtbPopupToolsIndent_Click();
    void mnuRtbPopupToolsParameters_Click();
    void mnuRtbPopupFindNext_Click();

signals:
    void SettingTextColor(const QString& StatusText);

private:
    void buildToolbar();
    void buildContextMenu();
    void buildPanes();
    void rebuildRecentItems();
    void run(const concommands::Dispatch& dispatch, const QString& tag);

    void tbsRtb_Click();
    void tbsCon_Click();
    void fitPaneStrip();
    void rtbCon_Change(ConEditor* editor);
    void rtbCon_MouseDown(ConEditor* editor, Qt::MouseButton button, const QPoint& globalPos);
    void selectTab(int index);
    void setMarker(int index, TabMarker marker);
    void setTab(int index, const QString& caption, const QString& path);
    // Shows the text in a free tab as the file path under caption, uncoloured
    // until Colorize says otherwise, and selects that tab.
    void loadIntoFreeTab(const QString& text, const QString& caption, const QString& path);
    // Asks the close question for a changed file; false when it stays open.
    bool askToSave(int index);
    bool saveEditor(int index, bool inPlace);
    bool writeFile(ConEditor* editor, const QString& path);

    QList<ConEditor*> rtbCon;
    ConRecent m_recent;
    QHash<QString, QAction*> m_buttons;
    QMenu* m_fileNewMenu = nullptr;
    QList<QAction*> m_recentItems;
    QAction* mnuRtbPopupFileSave = nullptr;
    QAction* mnuRtbPopupFileSaveAs = nullptr;
    QAction* mnuRtbPopupEditUndo = nullptr;
    bool m_quietTabs = false;     // tab changes made by the code itself
    frmFind* m_frmFind = nullptr; // made on first use, then only hidden
    // Finds FindWhat in the current file from a position and selects the hit.
    int findInCurrent(int from);
};
