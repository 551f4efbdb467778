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
// The panes work on the current editor and ask for the pane strip through
// their signals; the widgets are found by their object names.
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

    // ---- Files, as the toolbar and the context menu run them
    void NewConFile(const QString& key);
    void SaveConFile(bool inPlace);
    void CloseConFile(int index);
    void ColorizeCon(int index);

    // ---- The toolbar's dispatch by key; tag is a recent file's path.
    void tbToolBar_ButtonClick(const QString& key);
    void tbToolBar_ButtonMenuClick(const QString& key, const QString& tag = QString());

    // The randomizer's run on the current file with the bounds its dialog gives.
    void RandomizeSection(const QString& key, const randomizer::Bounds& bounds);
    // The randomizer's numbers: the program's one generator unless a test sets its own.
    void setRandomSource(randomizer::RandomSource source) { m_randomSource = std::move(source); }

    // ---- State as the tabs show it
    int GetCurrentIndex() const;
    int fileCount() const { return int(rtbCon.size()); }
    ConEditor* editor(int index) const { return rtbCon.value(index); }
    QString tabCaption(int index) const;
    QString tabPath(int index) const;
    QString tabMarker(int index) const; // "BlackDot", "RedDot" or empty
    const ConRecent& recent() const { return m_recent; }
    // The initial folder of the Open and Save dialogs, read once at start.
    const QString& conFolder() const { return m_conFolder; }
    // The find state, module-wide in the forms: one control lives as long as the program.
    FindState& findState() { return m_findState; }

signals:
    void SettingTextColor(const QString& StatusText);

private:
    void buildToolbar();
    void buildContextMenu();
    void buildPanes();
    void rebuildRecentItems();
    void run(const concommands::Dispatch& dispatch, const QString& tag);

    // ---- Files and tabs
    int ShowOpenCon();
    void AddRecentCon(const QString& title, const QString& path);
    int GetFreeEditor();
    int LoadNewEditor();
    void AddFileTab(const QString& name);
    void tbsRtb_Click();
    void rtbCon_Change(ConEditor* editor);
    void rtbCon_MouseDown(ConEditor* editor, Qt::MouseButton button, const QPoint& globalPos);
    void rtbCon_GotFocus();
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
    ConEditor* current() const { return editor(GetCurrentIndex()); }
    // Runs a command of the current editor, when there is one.
    void onCurrent(void (ConEditor::*command)());

    // ---- Frame
    void tbsCon_Click();
    // The pane strip as high as the panes' contents need.
    void fitPaneStrip();
    void ShowHideTabs(bool show);
    // The key of the chosen pane tab ("Player" ... "Functions").
    QString selectedPaneKey() const;
    void refreshUndo();

    // ---- Commands of the colouring, find, randomizer and converter parts
    void ApplyColorize(int index);
    void ShowRandomizer(const QString& key);
    void ConvertUserCon();
    void mnuRtbPopupEditUndo_Click();
    void FindText();
    void FindNext();

    QToolBar* tbToolBar = nullptr;
    QTabWidget* tbsCon = nullptr; // the pane strip
    std::array<QWidget*, 6> picCon{};
    // The panes' frames; each pane fills its own.
    std::array<QFrame*, 6> fraCon{};
    QTabWidget* tbsRtb = nullptr; // the file tabs
    QList<ConEditor*> rtbCon;
    QMenu* mnuRtbPopup = nullptr;
    QAction* mnuRtbPopupFileSave = nullptr;
    QAction* mnuRtbPopupFileSaveAs = nullptr;
    QAction* mnuRtbPopupEditUndo = nullptr;
    QHash<QString, QAction*> m_buttons;
    QMenu* m_fileNewMenu = nullptr;
    QList<QAction*> m_recentItems;

    PropertyPanes* m_itemPanes = nullptr; // the four item panes in fraCon[0..3]
    LevelsPane* m_levelsPane = nullptr;
    FunctionsPane* m_functionsPane = nullptr;
    frmFind* m_frmFind = nullptr; // made on first use, then only hidden

    QString m_conFolder;
    ConRecent m_recent;
    FindState m_findState;
    randomizer::RandomSource m_randomSource = randomizer::processRandom();
    bool m_quietTabs = false; // tab changes made by the code itself
};
