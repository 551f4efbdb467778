/*
 * Keeps several CON files open in one control, an editor and a tab for each, under a toolbar and a
 * strip of six panes. The list rtbCon and the tabs of tbsRtb run in parallel, so one index names
 * the same file in both, while path, marker and colour state live in the editor. Opened files and
 * templates both enter through loadIntoFreeTab. A text change turns the marker red, and a
 * successful save turns it black; closing asks only about red ones. Code that changes tabs raises
 * m_quietTabs so that tbsRtb_Click does not run halfway through.
 */
#include "ucConEdit.h"

#include "ConEditor.h"
#include "ConTemplates.h"
#include "CurrentEditor.h"
#include "FunctionsPane.h"
#include "LevelsPane.h"
#include "PropertyPanes.h"
#include "imlConEdit.h"

#include "AppFolders.h"
#include "Dialogs.h"
#include "Files.h"
#include "GameText.h"
#include "Settings.h"

#include <QAction>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Serves as caption and also as path of a file started from a template; saveEditor takes this path
// to mean that no file exists yet.
const QString kUntitled = QStringLiteral("Untitled");
constexpr TabMarker kBlackDot = TabMarker::BlackDot;
constexpr TabMarker kRedDot = TabMarker::RedDot;
const QString kConFilter = QStringLiteral("CON Files (*.con)|*.con");

} // namespace

ucConEdit::ucConEdit(QWidget* parent) : QWidget(parent)
{
    setObjectName("ucConEdit");
    // Read once: a later change of the setting does not reach a control that is already built.
    m_conFolder =
        platform::settings::GetSetting(QStringLiteral("Paths"), QStringLiteral("CONPath"), QString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildToolbar();
    layout->addWidget(tbToolBar);
    buildPanes();
    // The panes get a function instead of an editor pointer, since the current editor changes with
    // the tab and is deleted when its file closes.
    const CurrentEditor current = [this] { return this->current(); };
    m_levelsPane = new LevelsPane(fraCon[4], current, m_conFolder);
    m_functionsPane = new FunctionsPane(fraCon[5], current);
    connect(m_functionsPane, &FunctionsPane::paneStripWanted, this, [this] {
        if (tbsCon->isHidden()) ShowHideTabs(true);
    });
    connect(m_functionsPane, &FunctionsPane::paneWanted, this, [this] { tbsCon->setCurrentIndex(5); });
    layout->addWidget(tbsCon);

    tbsRtb = new QTabWidget(this);
    tbsRtb->setObjectName("tbsRtb");
    tbsRtb->setTabPosition(QTabWidget::South);
    tbsRtb->setDocumentMode(true);
    tbsRtb->setMinimumSize(0, 0);
    layout->addWidget(tbsRtb, 1);
    connect(tbsRtb, &QTabWidget::currentChanged, this, [this] {
        if (!m_quietTabs) tbsRtb_Click();
    });
    // Comes before the first editor, because LoadNewEditor hands the menu's Undo action to each
    // editor it makes.
    buildContextMenu();

    // The empty first tab.
    LoadNewEditor();
    // The quiet flag is not raised here: the first tab added becomes current and sets off
    // tbsRtb_Click, which needs rtbCon[0] and m_levelsPane to exist.
    tbsRtb->addTab(rtbCon[0], QString());

    // Start-up, each step on its own.
    m_itemPanes = new PropertyPanes({fraCon[0], fraCon[1], fraCon[2], fraCon[3]}, current, this);
    m_itemPanes->LoadItemLists(QStringLiteral("Duke15"));
    fitPaneStrip();
    m_recent.load();
    rebuildRecentItems();
    m_functionsPane->LoadConWords();
}

ucConEdit::~ucConEdit()
{
    // The editors lose the focus and their documents go while the children
    // are destroyed, after this control's own members.
    for (ConEditor* editor : std::as_const(rtbCon)) {
        disconnect(editor, nullptr, this, nullptr);
        // The document is a sender of its own, so disconnecting the editor does not cover its
        // undoAvailable signal.
        disconnect(editor->document(), nullptr, this, nullptr);
    }
}

void ucConEdit::SetQuilletVersion(const QString&, const QString&) {}

// ---- Tabs

QString ucConEdit::tabCaption(int index) const
{
    // Undoes the doubling made in setTab: a tab text "a&&b.con" comes back as "a&b.con". An index
    // without a tab gives an empty string.
    return index >= 0 && index < tbsRtb->count() ? tbsRtb->tabText(index).replace("&&", "&") : QString();
}

QString ucConEdit::tabPath(int index) const
{
    return rtbCon.value(index) ? rtbCon[index]->path : QString();
}

QString ucConEdit::tabMarker(int index) const
{
    return rtbCon.value(index) ? markerKey(rtbCon[index]->marker) : QString();
}

int ucConEdit::GetCurrentIndex() const
{
    // QTabWidget reports -1 when it has no tab; callers get 0 instead.
    return qMax(0, tbsRtb->currentIndex());
}

// Gives 0 if the first tab can be reused, otherwise the index of a new editor that has no tab yet
// and needs AddFileTab.
int ucConEdit::GetFreeEditor()
{
    // Text typed into the empty first tab stays there; the file gets a tab of its own.
    const ConEditor* first = rtbCon[0];
    // Text typed and wiped out again leaves the marker red but the document empty, and then the
    // tab counts as free.
    const bool typedInto = first->marker == kRedDot && !first->document()->isEmpty();
    return first->path.isEmpty() && !typedInto ? 0 : LoadNewEditor();
}

int ucConEdit::LoadNewEditor()
{
    // Only rtbCon grows in this method. Until AddFileTab runs, the list is one longer than the
    // tabs.
    auto* editor = new ConEditor(tbsRtb);
    // The editor is captured, not its index, because indexes shift when a file before it closes.
    connect(editor, &ConEditor::textEdited, this, [this, editor] { rtbCon_Change(editor); });
    connect(editor, &ConEditor::mouseDown, this, [this, editor](Qt::MouseButton button, const QPoint& at) {
        rtbCon_MouseDown(editor, button, at);
    });
    connect(editor, &ConEditor::mouseDown, this, [this](Qt::MouseButton button) {
        // The first editor is made before m_itemPanes in the constructor, hence the null check.
        if (button == Qt::LeftButton && m_itemPanes) m_itemPanes->rtbCon_Click();
    });
    connect(editor, &ConEditor::focusEntered, this, &ucConEdit::rtbCon_GotFocus);
    connect(editor->document(), &QTextDocument::undoAvailable, this, &ucConEdit::refreshUndo);
    // The undo key of the editor runs the control's one-step Undo.
    editor->addAction(mnuRtbPopupEditUndo);
    rtbCon.append(editor);
    return int(rtbCon.size()) - 1;
}

void ucConEdit::AddFileTab(const QString& name)
{
    // Takes the last editor, so it must directly follow the LoadNewEditor that made it; both then
    // append at the same index.
    ConEditor* editor = rtbCon.last();
    editor->marker = kBlackDot;
    m_quietTabs = true;
    tbsRtb->addTab(editor, imlConEdit::icon(markerKey(kBlackDot)),
                   QString(name.toLower()).replace("&", "&&"));
    m_quietTabs = false;
}

void ucConEdit::setTab(int index, const QString& caption, const QString& path)
{
    // A single "&" in a tab text would mark a shortcut letter and vanish, so it is doubled.
    tbsRtb->setTabText(index, QString(caption).replace("&", "&&"));
    rtbCon[index]->path = path;
}

void ucConEdit::setMarker(int index, TabMarker marker)
{
    rtbCon[index]->marker = marker;
    tbsRtb->setTabIcon(index, marker == TabMarker::None ? QIcon() : imlConEdit::icon(markerKey(marker)));
}

void ucConEdit::selectTab(int index)
{
    // setCurrentIndex emits nothing when the tab is current already, as when tab 0 is reused.
    // Muting it and calling tbsRtb_Click directly gives one refresh in either case.
    m_quietTabs = true;
    tbsRtb->setCurrentIndex(index);
    m_quietTabs = false;
    tbsRtb_Click();
}

// Showing the selected file.
void ucConEdit::tbsRtb_Click()
{
    ConEditor* shown = rtbCon.value(GetCurrentIndex());
    if (!shown) return;
    if (QAction* colorize = m_buttons.value("Colorize")) {
        // setChecked emits toggled; blocked, the button just follows the shown file and no slot
        // takes it for the user's choice.
        const QSignalBlocker quiet(colorize);
        colorize->setChecked(shown->colourState == ColourState::Color);
    }
    refreshUndo();
    m_levelsPane->ClearEpisodeList();
    if (selectedPaneKey().toUpper() == QLatin1String("LEVEL")) {
        m_levelsPane->ResetLevelInfo();
        m_levelsPane->LoadEpisodeCombo();
    }
}

// The Levels/Maps boxes start afresh when the user goes back to the text.
void ucConEdit::rtbCon_GotFocus()
{
    if (tbsCon->currentIndex() == 4) m_levelsPane->ResetLevelInfo();
}

void ucConEdit::rtbCon_Change(ConEditor* editor)
{
    // Gives -1 for an editor no longer in the list, which is then ignored.
    const int index = int(rtbCon.indexOf(editor));
    if (index >= 0 && editor->marker != kRedDot) setMarker(index, kRedDot);
}

// ---- Opening

void ucConEdit::OpenConFile(const QString& path)
{
    if (path.isEmpty()) {
        ShowOpenCon();
        return;
    }
    if (!platform::files::FileExists(path)) {
        platform::warn("File " + path + " not found.");
        return;
    }
    const QString title = ConRecent::titleOf(path);
    for (int k = 0; k < fileCount(); ++k) {
        // The path decides, letter for letter: a.con and A.CON have equal captions but open in two
        // tabs.
        if (title.toLower() == tabCaption(k).toLower() && path == rtbCon[k]->path) {
            selectTab(k);
            return;
        }
    }
    // Read before any tab is taken: a tab of an unread file would save an
    // empty text over it.
    QString text;
    if (!formats::gametext::readText(path, &text)) {
        platform::warn("File " + path + " could not be read.");
        return;
    }
    loadIntoFreeTab(text, title.toLower(), path);
    AddRecentCon(title, path);
    m_levelsPane->ResetLevelInfo();
    m_levelsPane->LoadEpisodeCombo();
}

void ucConEdit::loadIntoFreeTab(const QString& text, const QString& caption, const QString& path)
{
    const int slot = GetFreeEditor();
    // Tab 0 has existed since the constructor, so only a higher slot still lacks its tab.
    if (slot > 0) AddFileTab(caption);
    setTab(slot, caption, path);
    ConEditor* editor = rtbCon[slot];
    editor->loadFileText(text);
    editor->colourState = ColourState::BW;
    ApplyColorize(slot);
    // Black is set after loading and colouring, so that a change signalled by either cannot leave
    // a fresh file marked as edited.
    setMarker(slot, kBlackDot);
    selectTab(slot);
}

int ucConEdit::ShowOpenCon()
{
    const QStringList chosen = platform::openFileNames(kConFilter, m_conFolder);
    // -1 means that nothing was chosen. 0 says only that files were chosen, even if one of them
    // could not be opened.
    if (chosen.isEmpty()) return -1;
    for (const QString& file : chosen)
        OpenConFile(file);
    return 0;
}

void ucConEdit::NewConFile(const QString& key)
{
    const QString file = contemplates::fileFor(key);
    if (file.isEmpty()) return;
    const QString path = platform::folders::programFile(file);
    if (!platform::files::FileExists(path)) {
        platform::warn("File " + path + " not found.");
        return;
    }
    QString text;
    if (!formats::gametext::readText(path, &text)) {
        platform::warn("File " + path + " could not be read.");
        return;
    }
    // With this path even an in-place save asks for a name, so the template is not written over.
    loadIntoFreeTab(text, kUntitled, kUntitled);
    if (selectedPaneKey().toUpper() == QLatin1String("LEVEL")) {
        m_levelsPane->ResetLevelInfo();
        m_levelsPane->LoadEpisodeCombo();
    }
}

// ---- Saving

void ucConEdit::SaveConFile(bool inPlace)
{
    saveEditor(GetCurrentIndex(), inPlace);
}

bool ucConEdit::writeFile(ConEditor* editor, const QString& path)
{
    if (formats::gametext::writeText(path, editor->fileText())) return true;
    // The warning is given here, so callers just pass the failure on.
    platform::warn("There was a problem saving " + path + ".");
    return false;
}

bool ucConEdit::saveEditor(int index, bool inPlace)
{
    ConEditor* editor = rtbCon.value(index);
    if (!editor) return false;
    // A new file, or text typed into the empty first tab, has no file of its own.
    if (!inPlace || editor->path == kUntitled || editor->path.isEmpty()) {
        const QString path = platform::saveFileName(kConFilter, m_conFolder, QStringLiteral("con"));
        if (path.isEmpty()) return false;
        if (!writeFile(editor, path)) return false;
        const QString title = ConRecent::titleOf(path);
        // The comparison needs the old path, so it comes before setTab replaces it. Marker and tab
        // change only after a successful write; a cancelled or failed save leaves both as they
        // were.
        if (path != editor->path) AddRecentCon(title, path);
        setMarker(index, kBlackDot);
        setTab(index, title.toLower(), path);
        return true;
    }
    // The file's read-only attribute goes, as the user asked to write it.
    const QString existing = platform::files::resolvePath(editor->path);
    if (QFile::exists(existing))
        QFile::setPermissions(existing, QFile::permissions(existing) | QFile::WriteOwner);
    if (!writeFile(editor, editor->path)) return false;
    setMarker(index, kBlackDot);
    return true;
}

// ---- Closing

bool ucConEdit::askToSave(int index)
{
    // True means that closing may go on, not that anything was saved; an unchanged file passes
    // without a question.
    if (rtbCon[index]->marker != kRedDot) return true;
    const platform::MsgAnswer answer = platform::MsgBox("Save changes to " + rtbCon[index]->path + "?",
                                                        platform::vbYesNoCancel, QStringLiteral("Quillet"));
    if (answer == platform::vbCancel) return false;
    if (answer == platform::vbYes) {
        saveEditor(index, false);
        // The marker tells how the save went: it is still red after a cancelled dialog or a failed
        // write, and the file then stays open.
        return rtbCon[index]->marker != kRedDot;
    }
    return true;
}

void ucConEdit::CloseConFile(int index)
{
    // The range is tested first because askToSave indexes rtbCon unchecked.
    if (index < 0 || index >= fileCount() || !askToSave(index)) return;
    ConEditor* editor = rtbCon[index];
    editor->colourState = ColourState::None;
    // The last editor is emptied instead of deleted, since GetFreeEditor counts on rtbCon[0] being
    // there.
    if (fileCount() == 1) {
        editor->clearFile();
        setTab(0, QString(), QString());
        setMarker(0, TabMarker::None);
        selectTab(0);
        return;
    }
    // Removing a tab can select another while rtbCon still holds the closed editor, so an index
    // would name the wrong file until removeAt.
    m_quietTabs = true;
    tbsRtb->removeTab(index);
    m_quietTabs = false;
    rtbCon.removeAt(index);
    // removeTab only takes the page out of the widget and does not delete it.
    delete editor;
    // Of three files, closing 1 gives min(1, 1) = 1, the former third; closing 2 gives min(2, 1) =
    // 1, the one before.
    selectTab(qMin(index, fileCount() - 1));
}

bool ucConEdit::QueryClose()
{
    for (int k = 0; k < fileCount(); ++k) {
        if (rtbCon[k]->marker != kRedDot) continue;
        // Shows the file before asking about it, and a refusal leaves that tab selected. After No
        // the marker stays red, so a later call asks again.
        selectTab(k);
        if (!askToSave(k)) return false;
    }
    return true;
}

// ---- Recent files

void ucConEdit::AddRecentCon(const QString& title, const QString& path)
{
    // When add() returns false the items of the drop-down stay in place, and pointers held to them
    // stay good.
    if (m_recent.add(title, path)) rebuildRecentItems();
}
