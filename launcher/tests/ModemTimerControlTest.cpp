#include "ConfigWriters.h"
#include "ContactList.h"
#include "LauncherTestUtil.h"
#include "MaskedBox.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"
#include "frmGameTimer.h"
#include "frmTelBook.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using platform::settings::SaveSetting;

namespace {

// Runs answer on the next modal dialog of type D once it is open.
template <typename D> void whenOpen(std::function<void(D&)> answer, bool* seen = nullptr)
{
    // A zero timeout fires when an event loop next runs, here the one the dialog starts, so this
    // must be called before the step that opens it. If another dialog or none is active, seen
    // becomes false and answer is not run. What seen points to has to live until then.
    QTimer::singleShot(0, [answer, seen] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (seen) *seen = d != nullptr;
        if (d) answer(*d);
    });
}

void pressToolbar(ucComLn& control, const char* key)
{
    child<QToolBar>(control, "tbToolBar")->findChild<QAction*>(key)->trigger();
}

QAction* timerItem(ucComLn& control, const char* key)
{
    return child<QMenu>(control, "mnuTimer")->findChild<QAction*>(key);
}

// Emits the signal itself, so the connected handlers run before this returns, whatever the
// interval and even if the timer is stopped.
void fireTimer(ucComLn& control, const char* name)
{
    QMetaObject::invokeMethod(child<QTimer>(control, name), "timeout", Qt::DirectConnection);
}

void addContact(frmTelBook& book, const QString& name, const QString& phone)
{
    child<QToolBar>(book, "tbToolBar")->findChild<QAction*>("New")->trigger();
    QTest::keyClicks(child<QLineEdit>(book, "txtName"), name);
    // Typed characters go in at the cursor, so it is put at the start of the mask first.
    child<MaskedBox>(book, "mskPhone")->setCursorPosition(0);
    QTest::keyClicks(child<MaskedBox>(book, "mskPhone"), phone);
    child<QToolBar>(book, "tbToolBar")->findChild<QAction*>("Save")->trigger();
}

struct ModemRig : StandInGame {
    ModemRig() : StandInGame("duke3d", "COMMIT.EXE", "[Comm Setup]\r\nSocketNumber = 0x8849\r\n")
    {
        // The base has already set game when this body runs, so the path can be stored from it.
        SaveSetting("Prefs", "LastVersion", "Duke13d");
        SaveSetting("Paths", "Duke13dPath", game);
    }
};

} // namespace

TEST(ModemPanel, OpponentsFromTheContactBook)
{
    TestEnv env;
    ucComLn control;
    clickBox(control, "chkModem");
    EXPECT_EQ(items(control, "cboModConType"),
              (QStringList{"Dial Mode", "Answer Mode", "Already Connected"}));
    EXPECT_EQ(child<ListCombo>(control, "cboModConType")->ListIndex(), -1);
    EXPECT_TRUE(items(control, "cboModOpponent").isEmpty());
    EXPECT_TRUE(child<QRadioButton>(control, "optModem")->isChecked());

    bool seen = false;
    whenOpen<frmTelBook>(
        [](frmTelBook& book) {
            addContact(book, "Ann", "0123456");
            addContact(book, "Ben", "0044");
            child<QPushButton>(book, "cmdOk")->click();
        },
        &seen);
    child<QToolButton>(control, "cmdModPlayerInfo")->click();
    ASSERT_TRUE(seen);
    // Both new contacts are listed as soon as the book is closed with OK, and the one added last
    // is the one chosen.
    EXPECT_EQ(items(control, "cboModOpponent"), (QStringList{"Ann", "Ben"}));
    auto* opponent = child<ListCombo>(control, "cboModOpponent");
    auto* phone = child<MaskedBox>(control, "mskPhone");
    EXPECT_EQ(opponent->Text(), "Ben");
    // Text() includes the mask's blanks up to its full width, so a short number comes back padded.
    EXPECT_EQ(phone->Text(), "0044                ");

    // Choosing one fills its number as stored; one without a number empties the box and the choice.
    opponent->SetListIndex(0);
    EXPECT_EQ(phone->Text(), "0123456             ");
    // Changes the store without telling the panel: Ann loses her number while the list keeps its
    // rows. Moving to row 1 and back makes row 0 a new choice, and the number is looked up again
    // at that point.
    ContactList::writeAll("Ann", {"Ann", "", "", "", "", "", ""});
    opponent->SetListIndex(1);
    opponent->SetListIndex(0);
    EXPECT_EQ(phone->Text(), "");
    EXPECT_EQ(opponent->ListIndex(), -1);

    // Unchecked and checked again: the lists are rebuilt, the phone box keeps its text.
    // (Ann, written again, now comes last in the store.)
    opponent->SetListIndex(1);
    clickBox(control, "chkModem");
    EXPECT_FALSE(child<QRadioButton>(control, "optModem")->isChecked());
    clickBox(control, "chkModem");
    EXPECT_EQ(items(control, "cboModOpponent"), (QStringList{"Ben", "Ann"}));
    EXPECT_EQ(opponent->ListIndex(), -1);
    EXPECT_EQ(phone->Text(), "0044                ");
}

TEST(ModemPanel, ModemAndSerialLaunchesWriteCommitDat)
{
    // Both runs take the same steps except for the radio button: modem is the default, so only
    // serial needs a click. The rig is built inside the loop to give each run its own folder and
    // log.
    for (const bool modem : {true, false}) {
        ModemRig rig;
        // Only two settings are stored. The others are expected as empty values in Commit.dat, not
        // as whatever the template holds.
        SaveSetting("ModemSettings", "INIT", "AT&F");
        SaveSetting("ModemSettings", "SPORTSPEED", "38400");
        ucComLn control;
        QSignalSpy launched(&control, &ucComLn::Dukelaunched);
        clickBox(control, "chkModem");
        if (!modem) child<QRadioButton>(control, "optSerial")->click();
        child<ListCombo>(control, "cboGameType")->setCurrentIndex(2);
        child<QLineEdit>(control, "txtDukeName")->setText("Ann");
        child<ListCombo>(control, "cboModConType")->setCurrentIndex(1);
        auto* phone = child<MaskedBox>(control, "mskPhone");
        phone->setCursorPosition(0);
        QTest::keyClicks(phone, "0555");
        pressToolbar(control, "Launch");

        ASSERT_EQ(launched.count(), 1) << modem;
        // Index 7 is the command after the fourth "-c" in the list that RecordingDosbox::expected
        // builds. value() yields an empty string for a shorter list, so the check fails without
        // stopping the run.
        EXPECT_TRUE(rig.dosboxArguments().value(7).startsWith("commit.exe ", Qt::CaseInsensitive));
        // The expected file starts as the launcher's own template and is rewritten one key at a
        // time, so comparing whole files also covers the lines that must stay untouched.
        QString expected = comln::GetCommitTemplate();
        const auto set = [&expected](const char* key, const QString& value) {
            expected = comln::rewriteCommitDat(expected, {{key, value}});
        };
        if (modem) {
            // The two modem strings and the phone number are written in quotes, even when empty,
            // and the other values bare. The number loses the mask's blanks: "0555" is all that is
            // written. Row 1, Answer Mode, gives CONNECTTYPE 1.
            for (const auto& [key, value] : comln::KeyValues{{"COMMTYPE", "2"},
                                                             {"INITSTRING", "\"AT&F\""},
                                                             {"PORTSPEED", ""},
                                                             {"COMPORT", ""},
                                                             {"HANGUPSTRING", "\"\""},
                                                             {"USETONE", ""},
                                                             {"PHONENUMBER", "\"0555\""},
                                                             {"IRQNUMBER", ""},
                                                             {"UARTADDRESS", ""},
                                                             {"CONNECTTYPE", "1"}})
                set(key.toLatin1(), value);
        } else {
            // The speed comes from SPORTSPEED. The modem run has the same entry stored and still
            // expects an empty PORTSPEED, which keeps the two speeds apart. The strings and the
            // phone number keep the template's values, although a number was typed.
            for (const auto& [key, value] : comln::KeyValues{{"COMMTYPE", "1"},
                                                             {"PORTSPEED", "38400"},
                                                             {"COMPORT", ""},
                                                             {"IRQNUMBER", ""},
                                                             {"UARTADDRESS", ""}})
                set(key.toLatin1(), value);
        }
        EXPECT_EQ(rig.env.read("duke3d/Commit.dat"), expected.toLatin1()) << modem;
        // A literal check that does not lean on the template helpers. Serial stays at 0 even
        // though Answer Mode was chosen in both runs.
        EXPECT_TRUE(rig.env.read("duke3d/Commit.dat")
                        .contains(modem ? "\r\nCONNECTTYPE = 1\r\n" : "\r\nCONNECTTYPE = 0\r\n"));
    }
}

TEST(ModemPanel, AnEmptyPhoneBoxStopsTheLaunch)
{
    ModemRig rig;
    ScriptedDialogs dialogs;
    ucComLn control;
    clickBox(control, "chkModem");
    // Game type, name and connection type are all filled in, which leaves the phone box as the one
    // thing to object to. Row 0 of the connection types is Dial Mode.
    child<ListCombo>(control, "cboGameType")->setCurrentIndex(2);
    child<QLineEdit>(control, "txtDukeName")->setText("Ann");
    child<ListCombo>(control, "cboModConType")->setCurrentIndex(0);
    dialogs.answerMsg(platform::vbOK);
    pressToolbar(control, "Launch");
    EXPECT_EQ(dialogs.messages(), QStringList{"Please EnterA Phone Number For Modem Game"});
}

TEST(GameTimerControl, SetUpPauseStartCancelExpiryAndBeeps)
{
    ModemRig rig;
    ucComLn control;
    auto* caption = child<QLabel>(control, "lblGameTimer");
    auto* display = child<QWidget>(control, "picGameTimer");
    // Sums up the four menu items in one string: the letter after "Timer " when the item is
    // enabled, a dash when not. "SC-S" means Setup, Cancel and Start are enabled and Pause is not;
    // the two S are told apart by position.
    auto menu = [&control] {
        QString m;
        for (const char* key : {"Timer Setup", "Timer Cancel", "Timer Pause", "Timer Start"})
            m += timerItem(control, key)->isEnabled() ? key[6] : '-';
        return m;
    };
    auto* tick = child<QTimer>(control, "tmrGameTimer");
    auto* beep = child<QTimer>(control, "tmrBeep");
    EXPECT_EQ(menu(), "S---");

    // The toolbar press returns only after the dialog has closed, so the local seen is still alive
    // when the answer sets it.
    const auto setUp = [&control](int index, bool force) {
        bool seen = false;
        whenOpen<frmGameTimer>(
            [index, force](frmGameTimer& d) {
                EXPECT_EQ(d.cmbGameTimer->ListCount(), 24);
                d.cmbGameTimer->SetListIndex(index);
                d.chkForce->setChecked(force);
                d.cmdOk->click();
            },
            &seen);
        pressToolbar(control, "Timer");
        EXPECT_TRUE(seen);
    };
    // The rows go up by five minutes from 5, so row 5 is (5 + 1) * 5 = 30. The forced setting
    // shows as /F in the caption.
    setUp(5, true); // 30 minutes
    EXPECT_EQ(caption->text(), "Game Timer: 30 /F");
    EXPECT_FALSE(display->isHidden());
    // Setting up does not start anything: Pause and Start stay disabled until a launch.
    EXPECT_EQ(menu(), "SC--");
    // A second setup replaces the first, both its minutes and its force mark.
    setUp(0, false); // 5 minutes
    EXPECT_EQ(caption->text(), "Game Timer: 5");

    // A launch starts it; a pause before the next launch is resumed by it.
    clickBox(control, "chkSingle");
    child<ListCombo>(control, "cboEpisode")->setCurrentIndex(0);
    child<ListCombo>(control, "cboLevel")->setCurrentIndex(0);
    child<ListCombo>(control, "cboSkill")->setCurrentIndex(0);
    pressToolbar(control, "Launch");
    EXPECT_TRUE(tick->isActive());
    EXPECT_EQ(menu(), "SCP-");
    timerItem(control, "Timer Pause")->trigger();
    EXPECT_EQ(caption->text(), "Game Timer: 5   P");
    EXPECT_FALSE(tick->isActive());
    EXPECT_EQ(menu(), "SC-S");
    timerItem(control, "Timer Start")->trigger();
    EXPECT_EQ(caption->text(), "Game Timer: 5");
    EXPECT_EQ(menu(), "SCP-");

    // Each timeout counts as one minute, so four of them leave the five-minute timer one short of
    // expiry.
    for (int minute = 1; minute <= 4; ++minute)
        fireTimer(control, "tmrGameTimer");
    EXPECT_FALSE(beep->isActive());
    // A second launch does not begin the pending minute again: a restart
    // would stop the running timer and start it anew.
    int activeChanges = 0;
    // The callback stays registered only while the returned notifier lives, hence the named
    // variable. isActive() alone could not show a restart, as it would be true afterwards as well.
    const QPropertyNotifier restarts = tick->bindableActive().addNotifier([&] { ++activeChanges; });
    pressToolbar(control, "Launch");
    EXPECT_TRUE(tick->isActive());
    EXPECT_EQ(activeChanges, 0);
    // The minutes already counted survive the second launch: 4 * 60000 = 240000 ms.
    EXPECT_EQ(control.gameTimer().elapsedMs(), 4 * 60000);

    // The fifth minute: the beep starts and the dialog opens, once, even at a further expiry.
    int dialogs = 0;
    // Scheduled before the fifth timeout is fired, because that call does not return until the
    // dialog is closed.
    whenOpen<frmGameTimer>([&](frmGameTimer& d) {
        ++dialogs;
        EXPECT_TRUE(beep->isActive());
        // Five more minutes pass while the dialog is open. They must not open a second one, which
        // would wait here for an answer that is already used up.
        for (int minute = 1; minute <= 5; ++minute)
            fireTimer(control, "tmrGameTimer");
        EXPECT_FALSE(tick->isActive());
        d.cmdOk->click();
    });
    fireTimer(control, "tmrGameTimer");
    EXPECT_EQ(dialogs, 1);
    // Closing the dialog leaves the beep running; it is Cancel that ends it.
    EXPECT_TRUE(beep->isActive());
    fireTimer(control, "tmrBeep");
    fireTimer(control, "tmrBeep");
    EXPECT_EQ(control.gameTimer().beeps(), 2);

    timerItem(control, "Timer Cancel")->trigger();
    EXPECT_FALSE(beep->isActive());
    EXPECT_FALSE(tick->isActive());
    EXPECT_TRUE(display->isHidden());
    EXPECT_EQ(caption->text(), "");
    EXPECT_EQ(menu(), "S---");
    // The beep timer is stopped by now, but its signal can still be emitted by hand. The count
    // stays at 2, so the handler itself ignores a timeout that comes after a cancel.
    fireTimer(control, "tmrBeep");
    EXPECT_EQ(control.gameTimer().beeps(), 2);
}

TEST(GameTimerControl, RefusedWhenTheLauncherClosesAfterALaunch)
{
    TestEnv env;
    // Stored before the control is built. With this preference the Timer button brings up a
    // message instead of the setup dialog, so no whenOpen is prepared.
    SaveSetting("Prefs", "DukeWin", "2");
    ucComLn control;
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    pressToolbar(control, "Timer");
    // An ASSERT, since the first recorded call is examined next.
    ASSERT_EQ(dialogs.calls().size(), 1);
    // Text, icon and title are all compared. The line breaks here are plain \n, unlike the \r\n of
    // the launch refusals.
    EXPECT_TRUE(dialogs.showed(0, {"Morvane is configured to Close\nafter Launching. You will need to\n"
                                   "reconfigure the Launch Preference\nbefore using the Game Timer.",
                                   platform::vbNoIcon, "mvcomln"}));
}
