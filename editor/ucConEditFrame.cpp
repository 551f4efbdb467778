// The editor's frame: toolbar, drop-downs, context menu, pane strip and their dispatch.
#include "ucConEdit.h"

#include "ConEditor.h"
#include "ConFormats.h"
#include "ConTemplates.h"
#include "imlConEdit.h"

#include "ToolBarBuilder.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "Twips.h"

using concommands::Command;

namespace {

// Builds what surrounds the text: the toolbar with its drop-downs, the right-click menu and the
// strip of six panes. Toolbar and drop-down clicks arrive as keys, concommands turns a key into a
// command, and run calls the method for it; the right-click menu calls the methods directly. The
// buttons are kept by key in m_buttons, and buildPanes ends by switching the RandSec button, so
// buildToolbar has to run first. One index, 0 to 5, ties together a pane's page, its frame and its
// tab.
constexpr int kPaneStripHeightTwips = 2055;

// The key becomes the object name, which lets findChild reach the item; the menu owns the action.
QAction* addItem(QMenu* menu, const QString& key, const QString& text)
{
    QAction* item = menu->addAction(text);
    item->setObjectName(key);
    return item;
}

} // namespace

// Works in two passes: the table makes the buttons and fills m_buttons, then the drop-downs are
// attached to buttons looked up there. A drop-down's key must therefore already be in the table.
void ucConEdit::buildToolbar()
{
    ToolBarBuilder bar(
        this, "tbToolBar", [this](const QString& key) { tbToolBar_ButtonClick(key); },
        [this](const QString& key) { tbToolBar_ButtonMenuClick(key); });
    tbToolBar = bar.toolBar();

    enum Style { Button, DropDown, Check, Separator };
    struct Entry {
        const char* key;
        Style style;
        const char* tooltip;
    };
    static const Entry entries[] = {
        {"FileNew", DropDown, "New con file"},
        {nullptr, Separator, nullptr},
        {"FileOpen", Button, "Open con file"},
        {"FileClose", Button, "Close con file"},
        {"FileSave", Button, "Save con file"},
        {nullptr, Separator, nullptr},
        {"Cut", Button, "Cut"},
        {"Copy", Button, "Copy"},
        {"Paste", Button, "Paste"},
        {"Find", Button, "Find..."},
        {nullptr, Separator, nullptr},
        {"Tools", DropDown, "Tools"},
        {nullptr, Separator, nullptr},
        {"RandAll", Button, "Randomize all sections"},
        {"RandSec", DropDown, "Randomize current section"},
        {nullptr, Separator, nullptr},
        {"Convert", Button, "Convert con to Version 1.5"},
        {"Colorize", Check, "Colorize code editor"},
        {nullptr, Separator, nullptr},
        {"ShowTabs", Check, "Show/Hide Tabs"},
    };
    for (const Entry& entry : entries) {
        if (entry.style == Separator) {
            bar.addSeparator();
            continue;
        }
        const QString key = QLatin1String(entry.key);
        // The image list spells this one key differently, so only the icon lookup uses the other
        // form; m_buttons keeps "ShowTabs".
        const QString imageKey = key == QLatin1String("ShowTabs") ? QStringLiteral("Showtabs") : key;
        QAction* button = bar.addButton(key, QLatin1String(entry.tooltip), imlConEdit::icon(imageKey));
        // Has to come before the setChecked below, since isChecked is true only for a checkable
        // action.
        button->setCheckable(entry.style == Check);
        m_buttons.insert(key, button);
    }
    m_buttons.value("ShowTabs")->setChecked(true);

    // Captures the local builder by reference, so it may be used only within this method. The menu
    // for "Tools" is named "mnuTools".
    auto dropDown = [this, &bar](const QString& key) {
        return bar.addDropDown(m_buttons.value(key), "mnu" + key);
    };

    m_fileNewMenu = dropDown("FileNew");
    const QList<contemplates::Template>& templates = contemplates::all();
    for (int i = 0; i < templates.size(); ++i) {
        bar.addItem(m_fileNewMenu, templates[i].key, templates[i].text);
        // Puts a separator after each second template: with four templates, after indexes 1 and 3.
        // With an even count the last one also divides the templates from the recent files that
        // rebuildRecentItems appends.
        if (i % 2 == 1) m_fileNewMenu->addSeparator();
    }

    QMenu* tools = dropDown("Tools");
    struct Item {
        const char* text;
        const char* key;
    };
    static const Item toolItems[] = {
        {"Comment Block /* */", "CommentBlock"},
        {"Comment Line //", "CommentLine"},
        {"-", "Sep"},
        {"Uppercase Selected Text", "Uppercase"},
        {"Lowercase Selected Text", "Lowercase"},
        {"-", "spc"},
        {"Indent Selected Text", "Indent"},
        {"-", "spc2"},
        {"Parameter Info", "Parameter"},
    };
    for (const Item& item : toolItems) {
        // A text of "-" marks a separator, and its key serves only as the object name.
        if (QLatin1String(item.text) == QLatin1String("-"))
            tools->addSeparator()->setObjectName(QLatin1String(item.key));
        else
            bar.addItem(tools, QLatin1String(item.key), QLatin1String(item.text));
    }

    QMenu* sections = dropDown("RandSec");
    static const Item sectionItems[] = {
        {"Randomize Player Items", "Player"},
        {"Randomize Weapon Items", "Weapon"},
        {"Randomize Enemy Items", "Enemy"},
        {"Randomize Misc Items", "Misc"},
    };
    for (const Item& item : sectionItems)
        bar.addItem(sections, QLatin1String(item.key), QLatin1String(item.text));
}

// Replaces the recent files at the end of the FileNew menu with the present list. The menu must
// exist already, and the templates stay, because only actions held in m_recentItems are deleted.
void ucConEdit::rebuildRecentItems()
{
    // Deleting an action also takes it out of the menu; the list is cleared next so that no
    // dangling pointers remain.
    for (QAction* item : m_recentItems)
        delete item;
    m_recentItems.clear();
    for (const ConRecent::Item& recent : m_recent.items()) {
        // A single & would mark a mnemonic and vanish from the text, so "A&B" is passed as "A&&B"
        // and shows as "A&B". The title is copied first because replace changes the string in
        // place.
        QAction* item = m_fileNewMenu->addAction(QString(recent.title).replace("&", "&&"));
        item->setData(recent.path);
        const QString path = recent.path;
        // The lambda holds its own copy of the path, so it doesn't depend on the entry in
        // m_recent. The key is empty and the path travels as the tag.
        connect(item, &QAction::triggered, this,
                [this, path] { tbToolBar_ButtonMenuClick(QString(), path); });
        m_recentItems.append(item);
    }
}

void ucConEdit::buildContextMenu()
{
    mnuRtbPopup = new QMenu(this);
    mnuRtbPopup->setObjectName("mnuRtbPopup");
    // Shown shortcuts only: the editor's own keys and the control's key
    // preview handle them, so no second shortcut is registered.
    auto item = [](QMenu* menu, const char* name, const char* caption, const char* shortcut = nullptr) {
        QString text = QLatin1String(caption);
        // Qt shows what follows the tab in the shortcut column, without binding a key to it.
        if (shortcut) text += '\t' + QLatin1String(shortcut);
        return addItem(menu, QLatin1String(name), text);
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
    };

    QMenu* file = mnuRtbPopup->addMenu("&File...");
    file->setObjectName("mnuRtbPopupFile");
    connect(item(file, "mnuRtbPopupFileOpen", "&Open"), &QAction::triggered, this,
            [this] { OpenConFile(QString()); });
    connect(item(file, "mnuRtbPopupFileClose", "&Close"), &QAction::triggered, this,
            [this] { CloseConFile(GetCurrentIndex()); });
    // Save, Save As and Undo are kept in members because their enabled state changes later, as
    // rtbCon_MouseDown does before showing the menu.
    mnuRtbPopupFileSave = item(file, "mnuRtbPopupFileSave", "&Save");
    // True saves in place, false below is Save As; the toolbar's own save command also passes
    // false.
    connect(mnuRtbPopupFileSave, &QAction::triggered, this, [this] { SaveConFile(true); });
    mnuRtbPopupFileSaveAs = item(file, "mnuRtbPopupFileSaveAs", "Save &As...");
    connect(mnuRtbPopupFileSaveAs, &QAction::triggered, this, [this] { SaveConFile(false); });

    QMenu* edit = mnuRtbPopup->addMenu("&Edit");
    edit->setObjectName("mnuRtbPopupEdit");
    mnuRtbPopupEditUndo = item(edit, "mnuRtbPopupEditUndo", "&Undo", "Ctrl+Z");
    connect(mnuRtbPopupEditUndo, &QAction::triggered, this, [this] { mnuRtbPopupEditUndo_Click(); });
    separator(edit, "mnuPopupSpcOne");
    connect(item(edit, "mnuRtbPopupEditCut", "C&ut", "Ctrl+X"), &QAction::triggered, this,
            [this] { mnuRtbPopupEditCut_Click(); });
    connect(item(edit, "mnuRtbPopupEditCopy", "&Copy", "Ctrl+C"), &QAction::triggered, this,
            [this] { mnuRtbPopupEditCopy_Click(); });
    connect(item(edit, "mnuRtbPopupEditPaste", "&Paste", "Ctrl+V"), &QAction::triggered, this,
            [this] { mnuRtbPopupEditPaste_Click(); });
    connect(item(edit, "mnuRtbPopupEditDelete", "&Delete"), &QAction::triggered, this,
            [this] { mnuRtbPopupEditDelete_Click(); });
    connect(item(edit, "mnuRtbPopupEditSel", "&Select All", "Ctrl+A"), &QAction::triggered, this,
            [this] { mnuRtbPopupEditSel_Click(); });
    separator(mnuRtbPopup, "mnuPopupSpcTwo");

    QMenu* tools = mnuRtbPopup->addMenu("&Tools");
    tools->setObjectName("mnuRtbPopupTools");
    connect(item(tools, "mnuRtbPopupToolsUpper", "&Uppercase"), &QAction::triggered, this,
            [this] { mnuRtbPopupToolsUpper_Click(); });
    connect(item(tools, "mnuRtbPopupToolsLower", "&Lowercase"), &QAction::triggered, this,
            [this] { mnuRtbPopupToolsLower_Click(); });
    separator(tools, "mnuSpc1");
    connect(item(tools, "mnuRtbPopupToolsMremark", "Re&mark (/* */)"), &QAction::triggered, this,
            [this] { mnuRtbPopupToolsMremark_Click(); });
    connect(item(tools, "mnuRtbPopupToolsRremark", "&Remark (//)"), &QAction::triggered, this,
            [this] { mnuRtbPopupToolsRremark_Click(); });
    separator(tools, "mnuSpc2");
    connect(item(tools, "mnuRtbPopupToolsIndent", "&Indent"), &QAction::triggered, this,
            [this] { mnuRtbPopupToolsIndent_Click(); });
    separator(tools, "mnuspc4");
    connect(item(tools, "mnuRtbPopupToolsParameters", "&Parameter Info"), &QAction::triggered, this,
            [this] { mnuRtbPopupToolsParameters_Click(); });
    separator(mnuRtbPopup, "mnuspc3");
    connect(item(mnuRtbPopup, "mnuRtbPopupFind", "F&ind...", "Ctrl+F"), &QAction::triggered, this,
            [this] { FindText(); });
    connect(item(mnuRtbPopup, "mnuRtbPopupFindNext", "Find &Next", "F3"), &QAction::triggered, this,
            [this] { mnuRtbPopupFindNext_Click(); });
}

void ucConEdit::buildPanes()
{
    tbsCon = new QTabWidget(this);
    tbsCon->setObjectName("tbsCon");
    tbsCon->setFixedHeight(twipsToPx(kPaneStripHeightTwips));
    static const char* const tabs[][2] = {
        {"Player Items", "Player"}, {"Weapon Items", "Weapon"}, {"Enemy Items", "Enemy"},
        {"Misc Items", "Misc"},     {"Levels/Maps", "Level"},   {"Functions", "Functions"},
    };
    for (int k = 0; k < 6; ++k) {
        // Made without a parent, since addTab below hands the page to the tab widget.
        picCon[k] = new QWidget;
        picCon[k]->setObjectName(QStringLiteral("picCon%1").arg(k));
        auto* layout = new QVBoxLayout(picCon[k]);
        layout->setContentsMargins(twipsToPx(120), 0, 0, 0);
        fraCon[k] = new QFrame(picCon[k]);
        fraCon[k]->setObjectName(QStringLiteral("fraCon%1").arg(k));
        layout->addWidget(fraCon[k]);
        tbsCon->addTab(picCon[k], QLatin1String(tabs[k][0]));
        // The key is stored as tab data, where selectedPaneKey reads it, so the caption can change
        // without affecting the commands.
        tbsCon->tabBar()->setTabData(k, QLatin1String(tabs[k][1]));
    }
    tbsCon->setCurrentIndex(0);
    // Connected only after the tabs are added, as adding the first one already changes the current
    // index. The direct call that follows brings the panes and RandSec into their starting state.
    connect(tbsCon, &QTabWidget::currentChanged, this, [this] { tbsCon_Click(); });
    tbsCon_Click();
}

// The strip is as high as its tallest pane needs in the desktop's font.
void ucConEdit::fitPaneStrip()
{
    // Reads the geometry the children have now, so the panes must be filled and laid out before
    // this is called. With empty frames bottom stays 0 and the minimum height wins.
    int bottom = 0;
    for (QFrame* frame : fraCon)
        for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            bottom = qMax(bottom, w->geometry().bottom());
    const int needed = tbsCon->tabBar()->sizeHint().height() + bottom + twipsToPx(240);
    // The strip never gets lower than the constant. At 96 dpi 15 twips make a pixel, so 2055 are
    // 137 and the 240 of spare room are 16: a tab bar of 25 and a bottom of 150 need 191, which
    // wins over 137.
    tbsCon->setFixedHeight(qMax(twipsToPx(kPaneStripHeightTwips), needed));
}

QString ucConEdit::selectedPaneKey() const
{
    // Empty before buildPanes has made the strip, and also when no tab is current.
    return tbsCon ? tbsCon->tabBar()->tabData(tbsCon->currentIndex()).toString() : QString();
}

// Choosing a pane.
void ucConEdit::tbsCon_Click()
{
    const int chosen = tbsCon->currentIndex();
    // Just the chosen page stays enabled; an index of -1 disables all six.
    for (int k = 0; k < 6; ++k)
        picCon[k]->setEnabled(k == chosen);
    // Pane 4 is Levels/Maps. Its episodes are loaded when it is first shown, and again after the
    // list has been emptied.
    if (chosen == 4 && EpisodeListEmpty()) LoadEpisodeCombo();
    // Panes 0 to 3 are the item panes, the ones with an entry in the RandSec menu; Levels and
    // Functions have none.
    m_buttons.value("RandSec")->setEnabled(chosen >= 0 && chosen <= 3);
}

// Shows or hides the pane strip and keeps the ShowTabs button in step. When the button itself
// started the call its check already matches, so setting it matters for calls from other code.
void ucConEdit::ShowHideTabs(bool show)
{
    if (QAction* button = m_buttons.value("ShowTabs")) {
        const QSignalBlocker quiet(button);
        button->setChecked(show);
    }
    if (show) {
        // Hiding disabled all the pages, so the chosen one must be enabled again; the tab widget
        // has kept its current index meanwhile.
        tbsCon_Click();
        tbsCon->show();
    } else {
        tbsCon->hide();
        for (QWidget* pane : picCon)
            pane->setEnabled(false);
    }
    // Lays the control out at once instead of waiting for the posted layout event, so sizes are up
    // to date when this returns.
    layout()->activate();
}

void ucConEdit::rtbCon_MouseDown(ConEditor* editor, Qt::MouseButton button, const QPoint& globalPos)
{
    // Both save items go off on any press and come back only for a button other than the left, and
    // then only if the document has text.
    mnuRtbPopupFileSave->setEnabled(false);
    mnuRtbPopupFileSaveAs->setEnabled(false);
    if (button == Qt::LeftButton) return;
    const bool hasText = !editor->document()->isEmpty();
    mnuRtbPopupFileSave->setEnabled(hasText);
    mnuRtbPopupFileSaveAs->setEnabled(hasText);
    // Asks the editor that was clicked, which is passed in, not the current tab.
    mnuRtbPopupEditUndo->setEnabled(conformats::CanUndo(editor));
    // popup returns at once, so the states above have to be set before it.
    mnuRtbPopup->popup(globalPos);
}

// ---- Dispatch

void ucConEdit::tbToolBar_ButtonClick(const QString& key)
{
    run(concommands::buttonClick(key), QString());
}

void ucConEdit::tbToolBar_ButtonMenuClick(const QString& key, const QString& tag)
{
    // The recent files use this same entry, with an empty key and the path as tag.
    run(concommands::buttonMenuClick(key), tag);
}

// Carries out one command. The tag matters to OpenRecent alone, and the argument to NewConFile and
// ShowRandomizer; the other cases work on the current file or state. With no default case, a
// compiler's switch warning can point out a command that was added without a branch here.
void ucConEdit::run(const concommands::Dispatch& dispatch, const QString& tag)
{
    switch (dispatch.command) {
    case Command::None:
        break;
    case Command::NewConFile:
        NewConFile(dispatch.argument);
        break;
    case Command::OpenConFile:
        // An empty path stands for no particular file; OpenRecent passes the path from the menu
        // item instead.
        OpenConFile(QString());
        break;
    case Command::OpenRecent:
        OpenConFile(tag);
        break;
    case Command::CloseConFile:
        CloseConFile(GetCurrentIndex());
        break;
    case Command::SaveConFileAs:
        SaveConFile(false);
        break;
    case Command::Cut:
        mnuRtbPopupEditCut_Click();
        break;
    case Command::Copy:
        mnuRtbPopupEditCopy_Click();
        break;
    case Command::Paste:
        mnuRtbPopupEditPaste_Click();
        break;
    case Command::FindText:
        FindText();
        break;
    case Command::CommentBlock:
        mnuRtbPopupToolsMremark_Click();
        break;
    case Command::CommentLine:
        mnuRtbPopupToolsRremark_Click();
        break;
    case Command::Uppercase:
        mnuRtbPopupToolsUpper_Click();
        break;
    case Command::Lowercase:
        mnuRtbPopupToolsLower_Click();
        break;
    case Command::Indent:
        mnuRtbPopupToolsIndent_Click();
        break;
    case Command::ParameterInfo:
        mnuRtbPopupToolsParameters_Click();
        break;
    case Command::ShowRandomizer:
        ShowRandomizer(dispatch.argument);
        break;
    case Command::RandomizeShownPane:
        // The section comes from the pane strip, not from the dispatch: with Weapon Items in front
        // the key is "Weapon".
        ShowRandomizer(selectedPaneKey());
        break;
    case Command::ConvertUserCon:
        ConvertUserCon();
        break;
    case Command::ApplyColorize:
        ApplyColorize(GetCurrentIndex());
        break;
    case Command::ShowHideTabs:
        // A checkable action flips its check before it emits triggered, so this reads the state
        // the user has just chosen.
        ShowHideTabs(m_buttons.value("ShowTabs")->isChecked());
        break;
    }
}
