/*
 * Works the launcher's IC panel through its real widgets: which controls each state enables, what
 * is read from ic.ini, the opponents' addresses, the web link, and a whole join launch. ICFolder
 * supplies an ini and stores its folder in the settings before a test creates the control and
 * ticks chkIC, which reads them. Modal dialogs are answered by scripts queued beforehand or, for
 * the contact book, by a timer that fires inside the dialog's own event loop. The launch test adds
 * a fake desktop and a recording script in Wine's place.
 */
#include "ContactList.h"
#include "FakeWindowSystem.h"
#include "LauncherTestUtil.h"
#include "MaskedBox.h"
#include "ScopedEnvironment.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "Shell.h"
#include "TestEnv.h"
#include "frmTelBook.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using platform::settings::GetSetting;
using platform::settings::SaveSetting;

namespace {

const char* const kJoinPart[] = {"lblIcIp", "mskIcIp", "cboICOpponent", "cmdPlayerInfo"};
const char* const kHostPart[] = {"lblTic", "cboTic", "lblIcNumPlayer", "cboICPlayers"};
// The only part with five names; the loops below recognise it by its address and take four from
// the others, so a changed length has to be changed there too.
const char* const kOnPart[] = {"optJoin", "optHost", "lblIcsGames", "lblIcqCom", "cmdChangeUrl"};

// The IC panel's controls that are enabled in themselves.
QStringList enabledIn(const ucComLn& control)
{
    // WA_ForceDisabled is set on a widget that was disabled itself, not on one that is grey only
    // because its parent is. The result therefore does not depend on the state of the surrounding
    // containers.
    QStringList on;
    // This order is fixed, so a list from names() compares equal only if kOnPart is passed ahead
    // of the join or host part.
    for (const auto* part : {kOnPart, kJoinPart, kHostPart})
        for (int i = 0; i < (part == kOnPart ? 5 : 4); ++i)
            if (QWidget* w = child<QWidget>(control, part[i]); w && !w->testAttribute(Qt::WA_ForceDisabled))
                on << part[i];
    return on;
}

QStringList names(std::initializer_list<const char* const*> parts)
{
    QStringList list;
    for (const auto* part : parts)
        for (int i = 0; i < (part == kOnPart ? 5 : 4); ++i)
            list << part[i];
    return list;
}

// An IC folder holding ic.ini, set as the tool's folder.
struct ICFolder {
    explicit ICFolder(const QByteArray& ini = "[iC]\r\nPlayerName_Text=Duke Fan\r\n[Game Setup]\r\n"
                                              "Ticdup_ItemIndex=2\r\n")
    {
        env.write("ic/ic.ini", ini);
        // Stored here so that the folder is known by the time a test ticks chkIC.
        SaveSetting("Paths", "ICPath", ic);
    }
    TestEnv env;
    // Built from env, which must therefore stay declared above it.
    QString ic = env.folder("ic");
};

void choose(ucComLn& control, const char* option)
{
    // click() emits the clicked signal as a user's click does, which setChecked() would not.
    child<QRadioButton>(control, option)->click();
}

template <typename D> void whenOpen(std::function<void(D&)> answer, bool* seen)
{
    // Has to be set up before the click that opens the dialog, because that click returns only
    // once the dialog has closed. The timer fires in the dialog's event loop; seen must live until
    // then.
    QTimer::singleShot(0, [answer, seen] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        *seen = d != nullptr;
        // With no modal window, or one of another type, seen becomes false and the answer is not
        // run.
        if (d) answer(*d);
    });
}

} // namespace

TEST(ICPanel, TickingRefusesWithoutTheToolsFolderOrItsIni)
{
    const struct {
        const char* what;
        bool folderSet;
        QString message; // after the folder
    } cases[] = {
        {"no folder", false, "Please set the location to IC.EXE in the\r\nView/Options dialog."},
        {"no ic.ini", true,
         "/ic.ini not found. Please setup IC before\r\nusing the IC launch option in Morvane."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnv env;
        const QString ic = env.folder("ic");
        // Without the setting the message has no folder in front, hence the empty prefix in the
        // check below.
        if (c.folderSet) SaveSetting("Paths", "ICPath", ic);
        ucComLn control;
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        clickBox(control, "chkIC");
        EXPECT_TRUE(dialogs.showed(0, {(c.folderSet ? ic : QString()) + c.message, platform::vbExclamation}));
        // A refused tick is taken back, and the panel stays disabled.
        EXPECT_FALSE(checked(control, "chkIC"));
        EXPECT_TRUE(enabledIn(control).isEmpty());
    }
}

TEST(ICPanel, FourStates)
{
    ICFolder folder;
    ucComLn control;
    EXPECT_TRUE(enabledIn(control).isEmpty()) << "created disabled";
    // Asks whether anything from the frame up to its container is disabled in itself: the
    // separator stays enabled while the controls around it start disabled.
    EXPECT_TRUE(child<QWidget>(control, "fraSep")->isEnabledTo(child<QWidget>(control, "picOptions(2)")));
    EXPECT_FALSE(child<QTimer>(control, "tmrOperation")->isActive());
    EXPECT_EQ(child<QTimer>(control, "tmrOperation")->interval(), 250);

    clickBox(control, "chkIC");
    // Ticking alone enables the two options and the link's row; the join and host parts wait for a
    // choice.
    EXPECT_EQ(enabledIn(control), names({kOnPart})) << "on, no option";
    EXPECT_FALSE(child<QRadioButton>(control, "optJoin")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(control, "optHost")->isChecked());

    choose(control, "optJoin");
    EXPECT_EQ(enabledIn(control), names({kOnPart, kJoinPart}));
    // An empty mask still holds its dots: four groups of three blanks, 15 characters in all.
    EXPECT_EQ(child<MaskedBox>(control, "mskIcIp")->Text(), "   .   .   .   ");

    child<ListCombo>(control, "cboTic")->SetListIndex(1);
    choose(control, "optHost");
    EXPECT_EQ(enabledIn(control), names({kOnPart, kHostPart}));

    // Typed into the join part, then back: the host part loses its choices.
    child<ListCombo>(control, "cboTic")->SetListIndex(1);
    // Index 3 and the tic above are real choices, so the -1 after the switch to join shows that
    // they were cleared.
    child<ListCombo>(control, "cboICPlayers")->SetListIndex(3);
    choose(control, "optJoin");
    EXPECT_EQ(child<ListCombo>(control, "cboTic")->ListIndex(), -1);
    EXPECT_EQ(child<ListCombo>(control, "cboICPlayers")->ListIndex(), -1);
    // Gives the address box some text, so that its emptying below can be seen.
    QTest::keyClicks(child<MaskedBox>(control, "mskIcIp"), "10");

    // Another mode unticks IC: everything off, neither option left.
    clickBox(control, "chkMulti");
    EXPECT_FALSE(checked(control, "chkIC"));
    EXPECT_TRUE(enabledIn(control).isEmpty());
    EXPECT_FALSE(child<QRadioButton>(control, "optJoin")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(control, "optHost")->isChecked());
    EXPECT_EQ(child<MaskedBox>(control, "mskIcIp")->Text(), "   .   .   .   ");
}

TEST(ICPanel, TickingReadsNameAndTicdupFromTheIni)
{
    // A key that is there but empty clears the name, while an absent one leaves what was typed.
    // The tic list has indexes 0 to 2, so 7, -1 and x select nothing, and keys in another section
    // do not count.
    const struct {
        QByteArray ini;
        const char* name;
        int tic;
    } cases[] = {
        {"[iC]\r\nPlayerName_Text=Duke Fan\r\n[Game Setup]\r\nTicdup_ItemIndex=2\r\n", "Duke Fan", 2},
        {"[iC]\nPlayerName_Text=\n[Game Setup]\nTicdup_ItemIndex=0", "", 0},
        {"[Game Setup]\r\nTicdup_ItemIndex=7\r\n", "typed", -1},
        {"[Game Setup]\r\nTicdup_ItemIndex=-1\r\n", "typed", -1},
        {"[Game Setup]\r\nTicdup_ItemIndex=x\r\n[iC]\r\n", "typed", -1},
        {"[Other]\r\nTicdup_ItemIndex=1\r\nPlayerName_Text=No\r\n", "typed", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini.toStdString());
        ICFolder folder(c.ini);
        ucComLn control;
        // Put in before the tick, to tell a name that was kept from one that was read as empty.
        child<QLineEdit>(control, "txtDukeName")->setText("typed");
        clickBox(control, "chkIC");
        EXPECT_EQ(child<QLineEdit>(control, "txtDukeName")->text(), c.name);
        EXPECT_EQ(items(control, "cboTic"), (QStringList{"1", "2", "4"}));
        EXPECT_EQ(child<ListCombo>(control, "cboTic")->ListIndex(), c.tic);
        EXPECT_EQ(items(control, "cboICPlayers"), (QStringList{"2", "3", "4", "5", "6", "7", "8"}));
        EXPECT_EQ(child<ListCombo>(control, "cboICPlayers")->ListIndex(), -1);
        if (c.tic == 2) {
            // The ini stores an index, not the value: index 2 is the third entry, "4".
            EXPECT_EQ(child<ListCombo>(control, "cboTic")->Text(), "4");
        }
    }
}

TEST(ICPanel, AnUnreadableIniSelectsNothing)
{
    // Root can read the file whatever its permissions, so the case needs an ordinary user.
    if (!asUnprivilegedUser()) return;
    ICFolder folder;
    // The file still exists, so the tick is not refused as it is without an ini; only reading it
    // fails.
    QFile::setPermissions(folder.ic + "/ic.ini", QFileDevice::Permissions());
    ucComLn control;
    clickBox(control, "chkIC");
    QFile::setPermissions(folder.ic + "/ic.ini", QFile::ReadOwner | QFile::WriteOwner);
    // The panel stays on with its lists filled, but with no tic chosen and no name.
    EXPECT_TRUE(checked(control, "chkIC"));
    EXPECT_EQ(items(control, "cboTic"), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(child<ListCombo>(control, "cboTic")->ListIndex(), -1);
    EXPECT_EQ(child<QLineEdit>(control, "txtDukeName")->text(), "");
}

TEST(ICPanel, OpponentsAndTheirAddresses)
{
    ICFolder folder;
    ContactList::writeAll({}, {"Ann", "", "", "10 .0  .0  .1  ", "", "", ""});
    ContactList::writeAll({}, {"Ben", "", "", "", "", "", ""});
    ucComLn control;
    clickBox(control, "chkIC");
    EXPECT_EQ(items(control, "cboICOpponent"), (QStringList{"Ann", "Ben"}));
    choose(control, "optJoin");
    auto* opponent = child<ListCombo>(control, "cboICOpponent");
    auto* ip = child<MaskedBox>(control, "mskIcIp");
    // Choosing to join fills the list but picks nobody.
    EXPECT_EQ(opponent->ListIndex(), -1);

    opponent->SetListIndex(0);
    EXPECT_EQ(ip->Text(), "10 .0  .0  .1  ");
    opponent->SetListIndex(1);
    EXPECT_EQ(ip->Text(), "10 .0  .0  .1  ") << "no address stored: the box keeps its text";
    ip->Clear();
    EXPECT_EQ(opponent->ListIndex(), -1) << "an emptied box drops the choice";

    // A dot moves the caret to the next octet and is never typed.
    for (const auto& [from, to] : {std::pair{2, 4}, {12, 0}, {13, 13}}) {
        // The octets start at 0, 4, 8 and 12. From 2 the caret goes on to 4; from 12, the start of
        // the last octet, it wraps to 0; from 13, further into that octet, it stays.
        ip->setCursorPosition(from);
        QTest::keyClick(ip, '.');
        EXPECT_EQ(ip->cursorPosition(), to) << from;
    }
    EXPECT_EQ(ip->Text(), "   .   .   .   ");

    // The contact book closed with one name more: it is added and chosen.
    bool seen = false;
    // Queued before the click, which blocks while the book is open. The book is closed with
    // reject(), so the panel has to notice the new contact without the dialog being accepted.
    whenOpen<frmTelBook>(
        [](frmTelBook& book) {
            ContactList::writeAll({}, {"Cy", "", "", "192.168.1  .10 ", "", "", ""});
            book.reject();
        },
        &seen);
    child<QToolButton>(control, "cmdPlayerInfo")->click();
    // Without the book the checks below would mean nothing, so the test ends here.
    ASSERT_TRUE(seen);
    EXPECT_EQ(items(control, "cboICOpponent"), (QStringList{"Ann", "Ben", "Cy"}));
    EXPECT_EQ(opponent->Text(), "Cy");
    EXPECT_EQ(ip->Text(), "192.168.1  .10 ");

    // With as many names the list is rebuilt and nothing chosen.
    whenOpen<frmTelBook>([](frmTelBook& book) { book.reject(); }, &seen);
    child<QToolButton>(control, "cmdPlayerInfo")->click();
    EXPECT_EQ(items(control, "cboICOpponent"), (QStringList{"Ann", "Ben", "Cy"}));
    // The count was three before and after, so Cy, chosen until now, is no longer selected.
    EXPECT_EQ(opponent->ListIndex(), -1);
}

TEST(ICPanel, GameRequestLinkAndItsAddress)
{
    ICFolder folder;
    ShellSpy shell;
    ucComLn control;
    control.show();
    // The mouse moves below need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    clickBox(control, "chkIC");
    auto* link = child<QLabel>(control, "lblIcqCom");
    auto* change = child<QPushButton>(control, "cmdChangeUrl");

    QTest::mouseMove(link);
    EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
              Qt::WhatsThisCursor);
    QTest::mouseMove(child<QWidget>(control, "picOptions(2)"), QPoint(2, 2));
    // Moving off the link has to take the override cursor away altogether, not replace it with an
    // arrow.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(shell.opened.size(), 1);
    // Nothing is stored yet, so this is the built-in address; only its end is compared.
    EXPECT_TRUE(shell.opened.first().endsWith("/cgi-bin/gamereq/request.pl5?actionID=1&folder=Duke Nukem 3D"))
        << shell.opened.first().toStdString();

    // The cases share one setting, and the first three expect it still unwritten, so the accepted
    // address has to come last. It is also the one that the click after the loop opens.
    const struct {
        QString answer;
        bool ok;
        QString stored; // "" keeps the key unwritten
        QString message;
    } cases[] = {
        {"https://games.example.org/x", false, "", ""},
        {"", true, "", ""},
        {"file:///x", true, "", "file:///x is not a web address."},
        {"https://games.example.org/duke", true, "https://games.example.org/duke", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        ScriptedDialogs dialogs;
        dialogs.answerInput(c.answer, c.ok);
        // The answer is queued only where a refusal is expected.
        if (!c.message.isEmpty()) dialogs.answerMsg(platform::vbOK);
        change->click();
        EXPECT_EQ(dialogs.calls().first().text, "Please enter the new URL:");
        EXPECT_EQ(dialogs.calls().first().title, "New ICQ Game Request URL");
        EXPECT_EQ(GetSetting("Paths", "IcqGameCenter", ""), c.stored);
        EXPECT_EQ(dialogs.messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(shell.opened.last(), "https://games.example.org/duke");

    // A stored address of another kind opens nothing.
    SaveSetting("Paths", "IcqGameCenter", "file:///etc/passwd");
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"file:///etc/passwd is not a web address."});
    // Still two, the built-in address and the stored one: the address is checked again when the
    // link is clicked, not only when it is entered.
    EXPECT_EQ(shell.opened.size(), 2);
}

namespace {

// The IC tool's windows: a press of "&Join" opens "Get Address", and the
// test may act at that moment.
class ToolDesktop : public platform::FakeWindowSystem
{
public:
    QStringList presses;
    // Runs inside the press, after "Get Address" and its OK exist but before the launch goes on.
    std::function<void()> onJoin;
    bool pressButton(platform::WindowId button) override
    {
        // Used unchecked, so a press must name a button that is on this desktop.
        const Window* b = find(button);
        presses << caption(b->parent) + "/" + caption(button);
        if (caption(button) == "&Join") {
            add("OK", add("Get Address"));
            if (onJoin) onJoin();
        }
        return FakeWindowSystem::pressButton(button);
    }
};

} // namespace

TEST(ICPanel, LaunchJoinsThroughTheToolAndLeavesTheGameAlone)
{
    ICFolder folder;
    TestEnv& env = folder.env;
    env.write("ic/ic.exe", "stand-in");
    const QString log = env.file("wine.log");
    const QString wine = env.recordingScript("wine.sh", log, TestEnv::Record::FolderAndArguments);
    ScopedEnvironment wineProgram("MORVANE_WINE", QFile::encodeName(wine));
    const QString game = env.folder("duke3d");
    // Values that a launch of the game itself could rewrite; both files are compared byte for byte
    // at the end.
    const QByteArray cfg = "[Comm Setup]\r\nSocketNumber = 0x1\r\nNumberPlayers = 3\r\n";
    const QByteArray commit = "[Commit]\r\nCOMMTYPE = 1\r\n";
    env.write("duke3d/DUKE3D.CFG", cfg);
    env.write("duke3d/COMMIT.DAT", commit);
    // A game is fully set up, so leaving it alone is the panel's decision and not for want of a
    // path.
    SaveSetting("Prefs", "LastVersion", "Duke13d");
    SaveSetting("Paths", "Duke13dPath", game);
    ToolDesktop desktop;
    platform::WindowSystem::install(&desktop);
    desktop.add("&Join", desktop.add("iC"));

    ucComLn control;
    control.show();
    QAction* launch = child<QToolBar>(control, "tbToolBar")->findChild<QAction*>("Launch");
    clickBox(control, "chkIC");
    {
        // With neither option chosen, Launch only shows a message. The block ends this script
        // before the real launch begins.
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        launch->trigger();
        EXPECT_TRUE(dialogs.showed(0, {"Please select IC launch options.", platform::vbInformation}));
    }
    choose(control, "optJoin");
    auto* ip = child<MaskedBox>(control, "mskIcIp");
    // The typed dots move the caret from octet to octet, so typing has to start in the first one.
    ip->setCursorPosition(0);
    QTest::keyClicks(ip, "10.0.0.1");
    // A second Launch while the first pauses between its presses.
    desktop.onJoin = [&] { QTimer::singleShot(0, launch, &QAction::trigger); };
    // The timer set in onJoin fires when the launch handles events in its pause, so the second
    // trigger arrives while this call is still running.
    launch->trigger();

    // Exactly one pair of presses: the second Launch did nothing.
    EXPECT_EQ(desktop.presses, (QStringList{"iC/&Join", "Get Address/OK"}));
    EXPECT_EQ(QString::fromLatin1(waitForFile(log)).split('\n', Qt::SkipEmptyParts),
              (QStringList{folder.ic, "start", "/min", "ic.exe"}));
    EXPECT_EQ(env.read("ic/ic.ini"),
              "[iC]\r\nPlayerName_Text=Duke Fan\r\n[Game Setup]\r\nTicdup_ItemIndex=2\r\n")
        << "no [Get Address] section: no IP written";
    EXPECT_EQ(env.read("duke3d/DUKE3D.CFG"), cfg);
    EXPECT_EQ(env.read("duke3d/COMMIT.DAT"), commit);
    // The launch leaves no busy cursor behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The desktop is a local object, so it is withdrawn before it goes out of scope.
    platform::WindowSystem::install(nullptr);
}
