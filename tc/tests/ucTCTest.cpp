/*
 * Drives the ucTC control through its real buttons, lists and toolbar actions under GoogleTest and
 * checks what it shows, stores and signals. A test creates TestEnv first, writes the settings it
 * needs, and only then builds an Editor, because the control reads its lists and options while
 * being constructed. Editor finds child widgets by object name, and its expectState compares the
 * whole form with one of four states. ScriptedDialogs supplies the answers to file and message
 * dialogs in advance and records what was asked, so answers must be queued before the press that
 * uses them.
 */
#include "ucTC.h"
#include "ListCombo.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "Shell.h"
#include "TCStore.h"
#include "TcsFile.h"
#include "TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

using namespace platform::settings;

namespace {

// All definitions share this one section; the definition's name, used as a prefix of the key, is
// what keeps their entries apart.
const QString kSection = QStringLiteral("DefinedTCs");
// These buttons are enabled and disabled together: off in the browse state and on in the other
// three.
const char* const kFileButtons[] = {"cmdGroupFile",    "cmdGameCon",    "cmdTextFile",
                                    "cmdViewTextFile", "cmdOtherFiles", "cmdOtherRemove"};

// Writes a definition straight to the settings, bypassing the control, so that loading is tested
// independently of saving. It creates five fixed entries plus one for each other file, and tests
// that count entries rely on this.
void storeDefinition(const QString& name, const QString& version, const QString& group,
                     const QStringList& others = {})
{
    SaveSetting(kSection, name + "VersionComp", version);
    SaveSetting(kSection, name + "NAME", name);
    SaveSetting(kSection, name + "GroupFile", group);
    SaveSetting(kSection, name + "GameCon", "");
    SaveSetting(kSection, name + "TextFile", "");
    // The stored numbering starts at 1 while the list starts at 0: others[0] goes to OtherFile1,
    // others[1] to OtherFile2.
    for (int i = 0; i < others.size(); ++i)
        SaveSetting(kSection, name + "OtherFile" + QString::number(i + 1), others[i]);
}

// Browse has no definition loaded, Showing has a stored one without changes, New has one that is
// not stored yet, and Edit has a stored one with unsaved changes.
enum class State { Browse, Showing, New, Edit };

const char* stateName(State s)
{
    switch (s) {
    case State::Browse:
        return "browse";
    case State::Showing:
        return "showing";
    case State::New:
        return "new";
    case State::Edit:
        return "edit";
    }
    return "";
}

// Owns one control for the length of a test and holds TestEnv by reference, so the environment
// must be declared before the Editor and outlive it.
struct Editor {
    TestEnv& env;
    std::unique_ptr<ucTC> control;
    // Declared after the control, so it is destroyed first, while the object it watches still
    // exists.
    std::unique_ptr<QSignalSpy> loadTCNames;

    // The spy is attached once the control is complete, so its counts cover only signals raised
    // after construction.
    explicit Editor(TestEnv& e) : env(e), control(std::make_unique<ucTC>())
    {
        loadTCNames = std::make_unique<QSignalSpy>(control.get(), &ucTC::LoadTCNames);
    }

    // The lookup is by exact type and object name. A miss adds the name to the failure output, but
    // the expectation does not stop the test.
    template <typename T> T* get(const char* name) const
    {
        T* w = control->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    ListCombo* list() const { return get<ListCombo>("cboTClist"); }
    ListCombo* versions() const { return get<ListCombo>("cboVersComp"); }
    QLineEdit* name() const { return get<QLineEdit>("txtTCName"); }
    QString label(const char* n) const { return get<QLabel>(n)->text(); }
    QListWidget* others() const { return get<QListWidget>("lstOtherFiles"); }
    QStringList otherFiles() const
    {
        QStringList out;
        for (int i = 0; i < others()->count(); ++i)
            out.append(others()->item(i)->text());
        return out;
    }
    QStringList listed() const
    {
        QStringList out;
        for (int i = 0; i < list()->ListCount(); ++i)
            out.append(list()->List(i));
        return out;
    }
    void press(const char* key) const { get<QAction>(key)->trigger(); }
    // QPushButton::click() does nothing on a disabled button, so a click has an effect only in a
    // state that enables that button.
    void click(const char* button) const { get<QPushButton>(button)->click(); }
    // Selects by name through the current list order. A name that is not listed gives indexOf's
    // -1, which means no selection.
    void pick(const QString& tc) const { list()->SetListIndex(int(listed().indexOf(tc))); }

    // Every control of the editor's state table.
    void expectState(State s, const QString& shownName = QString()) const
    {
        // Tags failures with the state's name, since a test calls this several times and the line
        // inside the helper would not tell which call failed.
        SCOPED_TRACE(stateName(s));
        const bool isNew = s == State::New, editing = s == State::New || s == State::Edit;
        EXPECT_EQ(list()->isEnabled(), !isNew);
        // The list is a chooser and not a display: after a pick has loaded a definition, the
        // selection is back at -1 and the name field tells which one is shown. The index is left
        // unchecked in the edit state.
        if (s != State::Edit) {
            EXPECT_EQ(list()->ListIndex(), -1);
        }
        EXPECT_EQ(name()->isEnabled(), isNew);
        // The name is compared in every state but New, where its content depends on what the test
        // typed or loaded.
        if (s == State::Browse) {
            EXPECT_EQ(name()->text(), "");
        }
        if (s == State::Showing || s == State::Edit) {
            EXPECT_EQ(name()->text(), shownName);
        }
        EXPECT_EQ(versions()->isEnabled(), s != State::Browse);
        if (s == State::Browse) {
            EXPECT_EQ(versions()->ListIndex(), -1);
        }
        for (const char* b : kFileButtons)
            EXPECT_EQ(get<QPushButton>(b)->isEnabled(), s != State::Browse) << b;
        // Unlike its two buttons, the list of other files stays enabled even in the browse state,
        // where it is empty.
        EXPECT_TRUE(others()->isEnabled());
        if (s == State::Browse) {
            EXPECT_EQ(others()->count(), 0);
            for (const char* l : {"lblGroupFile", "lblGameCon", "lblTextFile"})
                EXPECT_EQ(label(l), "") << l;
        }
        // These actions and the CancelNew and Save pair are exact opposites: one set works while
        // nothing is being edited, the other only in New and Edit.
        for (const char* key : {"New", "Delete", "Script"})
            EXPECT_EQ(get<QAction>(key)->isEnabled(), !editing) << key;
        for (const char* key : {"CancelNew", "Save"})
            EXPECT_EQ(get<QAction>(key)->isEnabled(), editing) << key;
        // A script can be loaded or viewed from any state, even over unsaved changes.
        for (const char* key : {"LoadScript", "ScriptView"})
            EXPECT_TRUE(get<QAction>(key)->isEnabled()) << key;
    }
};

// Two stored definitions, Alien (tag stored in other case) and Alien2.
void storeTwo()
{
    // The first name is a prefix of the second, so code that matched entries by prefix alone would
    // mix the two up. Alien has seven entries (five fixed, two other files) and Alien2 has five.
    storeDefinition("Alien", "1.3d", "/tc/ALIEN.GRP", {"/tc/A.MAP", "/tc/B.MAP"});
    storeDefinition("Alien2", "1.4/1.5 Atomic", "/t2/A2.GRP");
}

} // namespace

TEST(ucTC, StartsInTheBrowseStateWithTheListAndTags)
{
    TestEnv env;
    storeTwo();
    Editor e(env);
    e.expectState(State::Browse);
    EXPECT_EQ(e.listed(), QStringList({"Alien", "Alien2"}));
    QStringList tags;
    for (int i = 0; i < e.versions()->ListCount(); ++i)
        tags.append(e.versions()->List(i));
    // The order matters because tests select tags by index: 0 is "1.3D", 2 is the combined tag.
    EXPECT_EQ(tags, QStringList({"1.3D", "1.4/1.5 Atomic", "1.3D and 1.4/1.5"}));
    EXPECT_EQ(e.loadTCNames->count(), 0);
}

// Follows the form from showing to edit in two ways, by a changed tag and by a picked file, and
// leaves the edit state by another pick and by CancelNew.
TEST(ucTC, PickingShowsADefinitionAndChangesEnterTheEditState)
{
    TestEnv env;
    storeTwo();
    Editor e(env);
    e.pick("Alien");
    e.expectState(State::Showing, "Alien");
    // Stored as "1.3d": the tag is matched without regard to case and shown in the list's own
    // spelling.
    EXPECT_EQ(e.versions()->Text(), "1.3D");
    EXPECT_EQ(e.label("lblGroupFile"), "/tc/ALIEN.GRP");
    EXPECT_EQ(e.otherFiles(), QStringList({"/tc/A.MAP", "/tc/B.MAP"}));

    // Any real change counts as an edit; here the tag goes from index 0 to 2.
    e.versions()->SetListIndex(2);
    e.expectState(State::Edit, "Alien");

    // Another pick drops the changes without a question.
    e.pick("Alien2");
    e.expectState(State::Showing, "Alien2");
    EXPECT_EQ(e.versions()->Text(), "1.4/1.5 Atomic");
    EXPECT_TRUE(e.otherFiles().isEmpty());

    // A file picked while showing enters the edit state; CancelNew empties.
    {
        ScriptedDialogs dialogs;
        dialogs.answerFiles({"/t2/OTHER.CON"});
        e.click("cmdGameCon");
    }
    e.expectState(State::Edit, "Alien2");
    EXPECT_EQ(e.label("lblGameCon"), "/t2/OTHER.CON");
    e.press("CancelNew");
    e.expectState(State::Browse);
    // The picked path was only in the form, so the stored entry still has its empty value after
    // the cancel.
    EXPECT_EQ(GetSetting(kSection, "Alien2GameCon"), "");
}

TEST(ucTC, NewDefinitionIsRefusedOrStoredAndListed)
{
    TestEnv env;
    storeTwo();
    Editor e(env);
    e.control->show();
    // QApplication::focusWidget() reports a widget only in the active window, so the control must
    // be shown and activated before the focus check below.
    QApplication::setActiveWindow(e.control.get());
    e.press("New");
    e.expectState(State::New);
    EXPECT_EQ(QApplication::focusWidget(), e.versions());

    // Changes in the new-definition state keep it.
    e.name()->setText("Third");
    e.versions()->SetListIndex(0);
    {
        ScriptedDialogs dialogs;
        // The same file is picked twice on purpose: the list keeps duplicates, and both are stored
        // later as separate numbered entries.
        dialogs.answerFiles({"/t3/X.MAP"}).answerFiles({"/t3/X.MAP"});
        e.click("cmdOtherFiles");
        e.click("cmdOtherFiles");
    }
    e.expectState(State::New);
    EXPECT_EQ(e.otherFiles(), QStringList({"/t3/X.MAP", "/t3/X.MAP"}));

    // Snapshot of the whole section, to prove that the refused Save writes nothing, not even part
    // of the new definition.
    const Entries before = GetAllSettings(kSection);
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        e.press("Save");
        EXPECT_EQ(dialogs.messages(), QStringList({"Please select a group file."}));
    }
    // A refusal keeps the typed name and the state, so the user can add the group file and press
    // Save again, as happens below.
    e.expectState(State::New);
    EXPECT_EQ(e.name()->text(), "Third");
    EXPECT_EQ(GetAllSettings(kSection), before);

    // The host's handler runs inside the press and already finds the new TC.
    QStringList seenByHost;
    // Reads the store from inside the signal, which pins down the order: the definition must be
    // written before LoadTCNames is raised. Raising it first would leave "Third" out of
    // seenByHost.
    QObject::connect(e.control.get(), &ucTC::LoadTCNames,
                     [&] { seenByHost = TCStore::ListTCNames().value_or(QStringList()); });
    {
        ScriptedDialogs dialogs;
        dialogs.answerFiles({"/t3/THIRD.GRP"});
        e.click("cmdGroupFile");
        e.press("Save");
    }
    EXPECT_EQ(seenByHost, QStringList({"Alien", "Alien2", "Third"}));
    e.expectState(State::Showing, "Third");
    EXPECT_EQ(e.listed(), QStringList({"Alien", "Alien2", "Third"}));
    EXPECT_EQ(GetSetting(kSection, "ThirdNAME"), "Third");
    EXPECT_EQ(GetSetting(kSection, "ThirdGroupFile"), "/t3/THIRD.GRP");
    EXPECT_EQ(GetSetting(kSection, "ThirdOtherFile2"), "/t3/X.MAP");
    // One signal for the refused Save and one for the successful one.
    EXPECT_EQ(e.loadTCNames->count(), 2);
}

// Removes one of two other files, lets the first Save fail and then repeats it, so both the
// rollback and the renumbering are covered.
TEST(ucTC, EditedDefinitionIsSavedAndAFailedSaveKeepsTheEditState)
{
    TestEnv env;
    storeTwo();
    Editor e(env);
    e.pick("Alien");
    // The remove button acts on the selected row, so a row must be chosen first. Row 0 is A.MAP,
    // which leaves B.MAP to move up.
    e.others()->setCurrentRow(0);
    e.click("cmdOtherRemove");
    e.expectState(State::Edit, "Alien");
    EXPECT_EQ(e.otherFiles(), QStringList({"/tc/B.MAP"}));

    const Entries before = GetAllSettings(kSection);
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        // The write failure is set up for this one press and lifted right after it; otherwise the
        // second Save below could not succeed.
        failWriteAfter(1);
        e.press("Save");
        failWriteAfter(0);
        EXPECT_EQ(dialogs.messages(),
                  QStringList({"There was a problem saving the TC definition.\nSave aborted."}));
    }
    e.expectState(State::Edit, "Alien");
    // A failed save leaves the section exactly as it was, with no mix of old and new entries.
    EXPECT_EQ(GetAllSettings(kSection), before);

    e.press("Save");
    e.expectState(State::Showing, "Alien");
    EXPECT_EQ(GetSetting(kSection, "AlienOtherFile1"), "/tc/B.MAP");
    // B.MAP moved from OtherFile2 to OtherFile1, so the old second entry must go, or the next load
    // would list the file twice. The default "gone" tells a removed entry from one stored as
    // empty.
    EXPECT_EQ(GetSetting(kSection, "AlienOtherFile2", "gone"), "gone");
    // The tag was not touched in the form, yet saving replaces the stored "1.3d" with the list's
    // spelling.
    EXPECT_EQ(GetSetting(kSection, "AlienVersionComp"), "1.3D");
    EXPECT_EQ(e.loadTCNames->count(), 2);
}

// Presses Delete with nothing shown, then answers No, then Yes. The question is asked all three
// times, and only the last answer changes the store.
TEST(ucTC, DeleteAsksAndRemovesOnlyTheShownDefinition)
{
    TestEnv env;
    storeTwo();
    Editor e(env);
    const Entries before = GetAllSettings(kSection);
    ScriptedDialogs dialogs;

    // Nothing shown: Yes changes nothing.
    dialogs.answerMsg(platform::vbYes);
    e.press("Delete");
    e.expectState(State::Browse);
    EXPECT_EQ(GetAllSettings(kSection), before);

    e.pick("Alien");
    dialogs.answerMsg(platform::vbNo);
    e.press("Delete");
    e.expectState(State::Showing, "Alien");
    EXPECT_EQ(GetAllSettings(kSection), before);

    dialogs.answerMsg(platform::vbYes);
    e.press("Delete");
    e.expectState(State::Browse);
    EXPECT_EQ(e.listed(), QStringList({"Alien2"}));
    // Alien's seven entries come first, so skipping them must leave exactly Alien2's five, in the
    // same order.
    EXPECT_EQ(GetAllSettings(kSection), before.mid(7));
    EXPECT_EQ(dialogs.messages(), QStringList(3, "Are you sure you want to remove this Definition?"));
    // The signal follows each press of Delete, including the declined one and the one with nothing
    // to remove.
    EXPECT_EQ(e.loadTCNames->count(), 3);
}

// The signal reports that the action was pressed, not that the store changed: a refused Save and a
// declined Delete count, New and CancelNew do not.
TEST(ucTC, OnlySaveAndDeleteRaiseLoadTCNames)
{
    TestEnv env;
    storeTwo();
    Editor e(env);
    ScriptedDialogs dialogs;
    e.press("New");
    e.press("CancelNew");
    EXPECT_EQ(e.loadTCNames->count(), 0);
    e.press("New");
    dialogs.answerMsg(platform::vbOK);
    e.press("Save"); // refused: no name
    EXPECT_EQ(e.loadTCNames->count(), 1);
    e.press("CancelNew");
    dialogs.answerMsg(platform::vbNo);
    e.press("Delete"); // declined
    EXPECT_EQ(e.loadTCNames->count(), 2);
    e.press("Save"); // disabled in the browse state: not a press
    EXPECT_EQ(e.loadTCNames->count(), 2);
}

// Uses four kinds of picker in turn, then a cancelled one and one more, to show that they remember
// one common folder and not one each.
TEST(ucTC, PickersShareOneMemoryAndCancelReturnsToTheRoot)
{
    TestEnv env;
    Editor e(env);
    e.press("New");
    const QString folder = env.folder("tc");
    ScriptedDialogs dialogs;
    // Answers are used in the order of the clicks below, so the two sequences must stay in step.
    // The empty list is the Cancel of the fifth dialog.
    dialogs.answerFiles({folder + "/MYTC.GRP"})
        .answerFiles({folder + "/MYTC.CON"})
        .answerFiles({folder + "/README.TXT"})
        .answerFiles({folder + "/E1L1.MAP"})
        .answerFiles({})
        .answerFiles({folder + "/MYTC.CON"});
    for (const char* b :
         {"cmdGroupFile", "cmdGameCon", "cmdTextFile", "cmdOtherFiles", "cmdGroupFile", "cmdGameCon"})
        e.click(b);
    const auto& calls = dialogs.calls();
    ASSERT_EQ(calls.size(), 6);
    const char* const filters[] = {"Group Files (*.grp)|*.grp", "Con Files (*.con)|*.con",
                                   "Text Files (*.txt)|*.txt", "All Files (*.*)|*.*"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].kind, ScriptedDialogs::Kind::OpenFile);
        EXPECT_EQ(calls[i].request.filter, filters[i]);
        EXPECT_EQ(calls[i].request.filterIndex, 1);
        EXPECT_EQ(calls[i].request.fileName, "");
        // Only the first dialog opens at the root. The second, though from another button, already
        // starts in the folder of the first pick, given with a trailing slash.
        EXPECT_EQ(calls[i].request.initialFolder, i == 0 ? TcsFile::dialogRootFolder() : folder + "/") << i;
    }
    EXPECT_EQ(calls[4].request.initialFolder, folder + "/");
    EXPECT_EQ(calls[5].request.initialFolder, TcsFile::dialogRootFolder()); // after the Cancel
    EXPECT_EQ(e.label("lblGroupFile"), folder + "/MYTC.GRP");               // the Cancel changed nothing
    EXPECT_EQ(e.label("lblGameCon"), folder + "/MYTC.CON");
    EXPECT_EQ(e.label("lblTextFile"), folder + "/README.TXT");
    EXPECT_EQ(e.otherFiles(), QStringList({folder + "/E1L1.MAP"}));
    e.expectState(State::New);

    // "X" removes the selected entry only, and nothing when none is selected.
    e.click("cmdOtherRemove");
    // Adding a file does not select it, so the remove button has nothing to act on until a row is
    // set.
    EXPECT_EQ(e.otherFiles().size(), 1);
    e.others()->setCurrentRow(0);
    e.click("cmdOtherRemove");
    EXPECT_TRUE(e.otherFiles().isEmpty());
    e.expectState(State::New);
}

// Covers a missing value, differing case and an unknown value. Missing selects Rename and stores
// it; "rename" and "DELETE" are rewritten in the standard spelling; the unknown "Copy" selects no
// option and is left alone.
TEST(ucTC, CleanupPreferenceIsSelectedAtStartAndWrittenAtOnce)
{
    const struct {
        const char* stored; // nullptr: missing
        const char* selected;
        const char* after;
    } cases[] = {
        {nullptr, "optRename", "Rename"},  {"rename", "optRename", "Rename"},
        {"DELETE", "optDelete", "Delete"}, {"None", "optNone", "None"},
        {"Copy", nullptr, "Copy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        // A new environment for each case, because the clicks at the end leave "Delete" stored.
        TestEnv env;
        if (c.stored) SaveSetting("TCSettings", "Directory Cleanup", c.stored);
        Editor e(env);
        for (const char* option : {"optDelete", "optRename", "optNone"})
            EXPECT_EQ(e.get<QRadioButton>(option)->isChecked(),
                      c.selected && QLatin1String(option) == c.selected)
                << option;
        // Checked before any click, so the normalised value must have been written during
        // construction.
        EXPECT_EQ(GetSetting("TCSettings", "Directory Cleanup"), c.after);
        // Each click is stored at once; this page has no Save step.
        e.get<QRadioButton>("optNone")->click();
        EXPECT_EQ(GetSetting("TCSettings", "Directory Cleanup"), "None");
        e.get<QRadioButton>("optDelete")->click();
        EXPECT_EQ(GetSetting("TCSettings", "Directory Cleanup"), "Delete");
    }
}

TEST(ucTC, ViewTextFileOpensOnlyAnExistingTextFile)
{
    TestEnv env;
    QList<QUrl> opened;
    // Replaces the desktop opener with one that only records URLs, so no outside program starts.
    // It captures a local list by reference, which is why it must be reset before the test
    // returns.
    platform::shell::setOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    const QString text = env.write("tc/README.TXT", "hello");
    const QString program = env.write("tc/run.sh", "#!/bin/sh\n");
    // Has the execute bit set, as a real program would.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString desktop = env.write("tc/game.desktop", "[Desktop Entry]\nExec=true\n");
    const QString disguised = env.file("tc/notes.txt");
    // The link's name ends in .txt but its target is a .desktop file. It must be refused, so the
    // suffix of the picked name alone does not decide.
    QFile::link(desktop, disguised);

    Editor e(env);
    e.press("New");
    e.click("cmdViewTextFile"); // empty label: nothing at all
    EXPECT_TRUE(opened.isEmpty());

    const struct {
        QString path;
        bool opens;
    } cases[] = {
        {text, true},       {env.file("tc/MISSING.TXT"), false}, {program, false}, {desktop, false},
        {disguised, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        opened.clear();
        ScriptedDialogs dialogs;
        // The picker accepts each path, even a missing or wrong one; the check comes only when the
        // file is to be viewed.
        dialogs.answerFiles({c.path});
        e.click("cmdTextFile");
        // A message answer is queued only where a refusal is expected; the valid file must open
        // without any message.
        if (!c.opens) dialogs.answerMsg(platform::vbOK);
        e.click("cmdViewTextFile");
        EXPECT_EQ(opened, c.opens ? QList<QUrl>{QUrl::fromLocalFile(text)} : QList<QUrl>{});
        if (c.opens) {
            EXPECT_TRUE(dialogs.messages().isEmpty());
        } else {
            EXPECT_TRUE(dialogs.showed(-1, {c.path + " is not a text file.", platform::vbExclamation}));
        }
    }
    // The opener is shared beyond this test, and the recording one would refer to a list that no
    // longer exists.
    platform::shell::setOpener({});
}

// Fixes the visible wording, the toolbar order and the switching of the two pages. The texts are
// compared exactly, including their odd spellings.
TEST(ucTC, ToolbarCaptionsAndTabs)
{
    TestEnv env;
    Editor e(env);
    QStringList keys;
    for (QAction* a : e.get<QToolBar>("tbToolbar")->actions())
        keys.append(a->isSeparator() ? QStringLiteral("|") : a->objectName());
    EXPECT_EQ(keys, QStringList({"New", "CancelNew", "|", "Save", "|", "Delete", "|", "LoadScript", "Script",
                                 "ScriptView"}));
    const char* const tips[][2] = {
        {"New", "Define New TC/Custom Group"},
        {"CancelNew", "Cancel operation"},
        {"Save", "Save TC definition..."},
        {"Delete", "Remove TC Definition"},
        {"LoadScript", "Define TC using supplied script..."},
        {"Script", "Create new TC script..."},
        {"ScriptView", "View TC script..."},
    };
    for (const auto& t : tips) {
        EXPECT_EQ(e.get<QAction>(t[0])->toolTip(), t[1]);
        EXPECT_FALSE(e.get<QAction>(t[0])->icon().isNull()) << t[0];
    }
    EXPECT_EQ(e.get<QToolBar>("tbToolbar")->toolButtonStyle(), Qt::ToolButtonIconOnly);

    const char* const captions[][2] = {
        {"lblVersComp", "Duke Nukem 3D Version Compatibilty:"},
        {"lblTC", "TC Name:"},
        {"lblGroup", "Group File:"},
        {"lblGame", "Game Con:"},
        {"lblTCText", "Text File:"},
        {"lblOther", "Other Files:"},
        {"Label1", "Please select the type of directory clean-up you prefer when launching TC's:"},
        {"lblNote", "* Note: When launching IC Internet games, some files will always be renamed."},
        {"lblLaunchInfo",
         "Duke3d will use a file located in the Duke3d directory instead of a file by the same "
         "name in the group. This may cause the TC to act strangely or even crash Duke3d."},
        {"lblLaunchInfo2",
         "Typically, extra files in the Duke3d directory are from other TC's, User Maps, or "
         "Specialty Cons and can safely be deleted when launching a new TC or Custom Group. "},
    };
    for (const auto& c : captions)
        EXPECT_EQ(e.get<QLabel>(c[0])->text(), c[1]);
    const char* const buttons[][2] = {
        {"cmdGroupFile", "..."},
        {"cmdGameCon", "..."},
        {"cmdTextFile", "..."},
        {"cmdOtherFiles", "..."},
        {"cmdOtherRemove", "X"},
        {"cmdViewTextFile", ""},
        {"optDelete", "Delete all files that duplicate any files in the TC"},
        {"optRename", "Rename all files that duplicate any files in the TC (*.org)"},
        {"optNone", "Do not perform directory clean-up (Not Recommended)"},
    };
    for (const auto& b : buttons)
        EXPECT_EQ(e.get<QAbstractButton>(b[0])->text(), b[1]);
    EXPECT_TRUE(e.get<QPushButton>("cmdOtherRemove")->font().bold());
    EXPECT_EQ(e.get<QPushButton>("cmdViewTextFile")->toolTip(), "View Text File...");

    auto* tabs = e.get<QTabBar>("tbsTabStrip");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "View/Add TCs and Custom Groups");
    EXPECT_EQ(tabs->tabText(1), "Directory Clean-up");
    auto* editor = e.get<QWidget>("picTC(0)");
    auto* cleanup = e.get<QWidget>("picTC(1)");
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The control has not been shown yet, so isVisible() would be false for both pages. isHidden()
    // tells whether a page itself was hidden.
    EXPECT_TRUE(editor->isEnabled() && !editor->isHidden());
    // Before the first switch the clean-up page is hidden but still enabled. After a switch, the
    // page that was left is both hidden and disabled.
    EXPECT_TRUE(cleanup->isEnabled() && cleanup->isHidden());
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(!editor->isEnabled() && editor->isHidden());
    EXPECT_TRUE(cleanup->isEnabled() && !cleanup->isHidden());
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(editor->isEnabled() && !editor->isHidden());
    EXPECT_TRUE(!cleanup->isEnabled() && cleanup->isHidden());

    // New while the clean-up tab is up, and tiny sizes, do not fail.
    tabs->setCurrentIndex(1);
    e.control->show();
    e.press("New");
    for (const QSize size : {QSize(1, 1), QSize(0, 0), QSize(40, 10), QSize(900, 600)}) {
        e.control->resize(size);
        // Lets pending layout and paint events run at each size, so a failure on an empty or tiny
        // area would show here.
        QApplication::processEvents();
    }
    // Returns to the editor page before the state check, because Qt reports a widget under a
    // disabled parent as disabled.
    tabs->setCurrentIndex(0);
    e.expectState(State::New);
}

// Loads a script over a shown definition. The form goes to the new-definition state, while the
// store and the signal count stay untouched until a Save.
TEST(ucTC, LoadScriptFillsAnUnsavedNewDefinitionAndSharesThePickerMemory)
{
    TestEnv env;
    storeTwo();
    Editor e(env);
    e.pick("Alien");
    const Entries before = GetAllSettings(kSection);
    // The tag is written in lower case and the files without a folder: the form must show "1.4/1.5
    // Atomic" and paths inside the script's own folder.
    const QString script =
        env.write("tcs/MYTC.tcs", "definedukeversion 1.4/1.5 atomic\r\ndefinetcname MyTC\r\n"
                                  "definegroupfile MYTC.GRP\r\ndefineotherfile E1L1.MAP\r\n");
    // The files named by the script are created, so loading raises no message about missing ones.
    env.write("tcs/MYTC.GRP", "group");
    env.write("tcs/E1L1.MAP", "map");
    const QString folder = env.folder("tcs") + "/";
    ScriptedDialogs dialogs;
    dialogs.answerFiles({}); // cancelled: nothing changes
    e.press("LoadScript");
    e.expectState(State::Showing, "Alien");

    dialogs.answerFiles({script});
    e.press("LoadScript");
    e.expectState(State::New);
    EXPECT_EQ(e.versions()->Text(), "1.4/1.5 Atomic");
    EXPECT_EQ(e.name()->text(), "MyTC");
    EXPECT_EQ(e.label("lblGroupFile"), folder + "MYTC.GRP");
    EXPECT_EQ(e.label("lblGameCon"), "");
    EXPECT_EQ(e.otherFiles(), QStringList({folder + "E1L1.MAP"}));
    EXPECT_EQ(GetAllSettings(kSection), before);

    dialogs.answerFiles({});
    e.click("cmdTextFile");
    // The text file picker opens where the script was found, so LoadScript feeds the same folder
    // memory as the file buttons.
    EXPECT_EQ(dialogs.calls().last().request.initialFolder, folder);
    EXPECT_EQ(dialogs.calls().last().request.filter, "Text Files (*.txt)|*.txt");
    EXPECT_EQ(e.loadTCNames->count(), 0);
}

TEST(ucTC, ViewTextFileSaysSoWhenTheDesktopCannotOpenIt)
{
    TestEnv env;
    // Stands in for a desktop with no program for the file. The path is a valid text file, so the
    // message comes from the failed opening and not from the file check.
    platform::shell::setOpener([](const QUrl&) { return false; });
    const QString text = env.write("tc/README.TXT", "hello");
    Editor e(env);
    e.press("New");
    ScriptedDialogs dialogs;
    dialogs.answerFiles({text}).answerMsg(platform::vbOK);
    e.click("cmdTextFile");
    e.click("cmdViewTextFile");
    EXPECT_EQ(
        dialogs.messages(),
        QStringList(
            {"This file type is unknown or is not associated\r\nwith a program. Unable to open file."}));
    platform::shell::setOpener({});
}

// Two of the named files do not exist. Loading reports both in a single message and still fills
// the form, leaving the correction to the user.
TEST(ucTC, ScriptNamingMissingFilesSaysWhichAndKeepsTheDefinition)
{
    TestEnv env;
    const QString tc = env.folder("TC") + "/";
    env.write("TC/MYTC.GRP", "group");
    env.write("TC/E1L1.MAP", "map");
    // MYTC.CON and E1L2.MAP are deliberately not created. The empty definetextfile names no file
    // and must not be reported as missing.
    env.write("TC/alien.tcs", "definedukeversion 1.3D\r\ndefinetcname Alien\r\ndefinegroupfile MYTC.GRP\r\n"
                              "definegamecon MYTC.CON\r\ndefinetextfile \r\ndefineotherfile E1L1.MAP\r\n"
                              "defineotherfile E1L2.MAP\r\n");
    env.write("TC/whole.tcs", "definedukeversion 1.3D\r\ndefinetcname Whole\r\ndefinegroupfile MYTC.GRP\r\n");
    Editor e(env);
    {
        ScriptedDialogs dialogs;
        dialogs.answerFiles({tc + "alien.tcs"}).answerMsg(platform::vbOK);
        e.press("LoadScript");
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_TRUE(dialogs.showed(-1, {tc + "MYTC.CON not found.\n" + tc +
                                            "E1L2.MAP not found.\nThe TC is defined as the script says; "
                                            "correct these files before you save it.",
                                        platform::vbExclamation}));
    }
    e.expectState(State::New);
    EXPECT_EQ(e.name()->text(), "Alien");
    EXPECT_EQ(e.label("lblGameCon"), tc + "MYTC.CON");
    // The missing map stays in the list beside the existing one, in script order.
    EXPECT_EQ(e.otherFiles(), QStringList({tc + "E1L1.MAP", tc + "E1L2.MAP"}));

    e.press("CancelNew");
    ScriptedDialogs dialogs;
    dialogs.answerFiles({tc + "whole.tcs"});
    e.press("LoadScript"); // every file there: no message
    EXPECT_EQ(e.name()->text(), "Whole");
}
