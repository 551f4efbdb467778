/*
 * Drives the contact dialog frmTelBook through its widgets and compares what it shows with what
 * ContactList has stored in the settings. The helpers press tool bar buttons by key and type with
 * key events, so the form reacts as it does to a user. Questions and warnings are answered from
 * ScriptedDialogs, whose answers must be queued before the action that asks. ShellSpy records what
 * would be opened.
 */
#include "frmTelBook.h"
#include "ContactList.h"
#include "LauncherTestUtil.h"
#include "MaskedBox.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "Shell.h"
#include "TestEnv.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

using platform::settings::GetAllSettings;

namespace {

// The action's object name is the button's key, so the tests depend on neither captions nor button
// order.
QAction* button(frmTelBook& book, const char* key)
{
    return child<QToolBar>(book, "tbToolBar")->findChild<QAction*>(key);
}

void press(frmTelBook& book, const char* key)
{
    // The button must be enabled as well as present, since trigger() on a disabled action does
    // nothing and the test would fail later for no visible reason. The ASSERT leaves press alone;
    // the calling test goes on.
    QAction* a = button(book, key);
    ASSERT_TRUE(a && a->isEnabled()) << key;
    a->trigger();
}

template <typename W> void type(frmTelBook& book, const char* name, const QString& text)
{
    // Finds the box by base class too, so the masked boxes can be typed into as QLineEdit. The
    // text is added at the caret and nothing is cleared first.
    auto* w = book.findChild<W*>(name);
    ASSERT_NE(w, nullptr) << name;
    w->setFocus();
    QTest::keyClicks(w, text);
}

QStringList listed(const frmTelBook& book)
{
    QStringList names;
    for (int i = 0; i < child<QListWidget>(book, "lstName")->count(); ++i)
        names << child<QListWidget>(book, "lstName")->item(i)->text();
    return names;
}

QStringList keys()
{
    QStringList k;
    // Keeps the order in which the settings list their entries, which the tests compare with the
    // order of writing.
    for (const auto& e : GetAllSettings(ContactList::kSection))
        k << e.first;
    return k;
}

bool editing(frmTelBook& book)
{
    // Editing means three things together: the name list is locked, Save is on and New is off.
    // Checking one alone would not notice a half-made switch.
    return !child<QListWidget>(book, "lstName")->isEnabled() && button(book, "Save")->isEnabled() &&
           !button(book, "New")->isEnabled();
}

// Bob with every field, as the user enters him.
void enterBob(frmTelBook& book)
{
    press(book, "New");
    type<QLineEdit>(book, "txtName", "Bob");
    type<QLineEdit>(book, "mskPhone", "0123456");
    type<QLineEdit>(book, "txtIcqUIN", "12345678");
    type<QLineEdit>(book, "mskIP", "10.0.0.1");
    type<QLineEdit>(book, "txtWebPage", "example.org");
    type<QLineEdit>(book, "txtEmail", "bob@example.org");
    type<QPlainTextEdit>(book, "txtComments", "plays at night");
}

} // namespace

TEST(frmTelBook, AddedContactsComeBackInTheOrderWritten)
{
    TestEnv env;
    {
        // The inner block destroys this book before the second one opens, so what "again" shows
        // can only come from the settings.
        frmTelBook book;
        EXPECT_EQ(book.windowTitle(), "Nukem List");
        EXPECT_TRUE(listed(book).isEmpty());
        EXPECT_EQ(child<MaskedBox>(book, "mskIP")->displayText(), "   .   .   .   ");
        EXPECT_EQ(child<MaskedBox>(book, "mskPhone")->Text(), "");
        EXPECT_FALSE(editing(book));

        // A name typed into the empty book and saved is its first contact, and only its name is stored.
        type<QLineEdit>(book, "txtName", "Alice");
        // Typing alone started the edit; New was not pressed.
        EXPECT_TRUE(editing(book));
        press(book, "Save");
        EXPECT_EQ(keys(), QStringList{"AliceNAME"});
        EXPECT_EQ(book.currentIndex(), 0);

        enterBob(book);
        press(book, "Save");
        EXPECT_FALSE(editing(book));
        child<QPushButton>(book, "cmdOk")->click();
    }
    EXPECT_EQ(keys(), (QStringList{"AliceNAME", "BobNAME", "BobNUMBER", "BobICQUIN", "BobIP", "BobWEBPAGE",
                                   "BobEMAIL", "BobCOMMENTS"}));
    // The masked box keeps its unfilled places as blanks, and they are stored with the digits.
    EXPECT_EQ(platform::settings::GetSetting("ContactList", "BobNUMBER"), "0123456             ");
    EXPECT_EQ(platform::settings::GetSetting("ContactList", "BobIP"), "10 .0  .0  .1  ");

    frmTelBook again;
    EXPECT_EQ(listed(again), (QStringList{"Alice", "Bob"}));
    EXPECT_EQ(child<QLineEdit>(again, "txtName")->text(), "Alice");
    // Alice has no stored number, and the box then reports an empty text rather than a row of
    // blanks.
    EXPECT_EQ(child<MaskedBox>(again, "mskPhone")->Text(), "");
    press(again, "MoveNext");
    EXPECT_EQ(child<QLineEdit>(again, "txtName")->text(), "Bob");
    EXPECT_EQ(child<MaskedBox>(again, "mskPhone")->Text(), "0123456             ");
    EXPECT_EQ(child<QPlainTextEdit>(again, "txtComments")->toPlainText(), "plays at night");
    // Next on the last, Previous on the first change nothing.
    press(again, "MoveNext");
    EXPECT_EQ(again.currentIndex(), 1);
    press(again, "MoveFirst");
    press(again, "MovePrevious");
    EXPECT_EQ(again.currentIndex(), 0);
    child<QPushButton>(again, "cmdCancel")->click(); // nothing changed: no question
}

TEST(frmTelBook, RenameMovesTheRecordAndDuplicatesAreRefused)
{
    TestEnv env;
    // The first argument is the name the record had before, empty for a new contact. The record's
    // order is name, number, ICQ number, IP, web page, e-mail, comments.
    ContactList::writeAll({}, {"Alice", "041", "", "", "", "", ""});
    ContactList::writeAll({}, {"Bob", "0123456", "1", "", "", "", ""});
    frmTelBook book;
    press(book, "MoveLast");

    // Renaming Bob to Alice in other case is refused; nothing is written and editing goes on.
    child<QLineEdit>(book, "txtName")->setFocus();
    // Selecting first makes the typing replace the old name; otherwise it would be added to it.
    child<QLineEdit>(book, "txtName")->selectAll();
    QTest::keyClicks(child<QLineEdit>(book, "txtName"), "ALICE");
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        press(book, "Save");
        EXPECT_TRUE(dialogs.showed(0, {"A contact named ALICE already exists.", platform::vbExclamation}));
    }
    EXPECT_TRUE(editing(book));
    EXPECT_EQ(ContactList::names(), (QStringList{"Alice", "Bob"}));

    child<QLineEdit>(book, "txtName")->selectAll();
    QTest::keyClicks(child<QLineEdit>(book, "txtName"), "Robert");
    press(book, "Save");
    EXPECT_EQ(listed(book), (QStringList{"Alice", "Robert"}));
    // "gone" is the default handed in, so getting it back proves the entry under the old name was
    // removed.
    EXPECT_EQ(platform::settings::GetSetting("ContactList", "BobNUMBER", "gone"), "gone");
    const ContactList::Record robert = ContactList::read("Robert");
    // Written back as the box shows it, every digit kept.
    EXPECT_EQ(robert[ContactList::Number], "0123456             ");
    EXPECT_EQ(robert[ContactList::IcqUin], "1");

    // A new contact under a listed name is refused as well.
    press(book, "New");
    QTest::keyClicks(child<QLineEdit>(book, "txtName"), "robert");
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    // OK tries to save the open edit first. The refusal must keep the dialog from being accepted,
    // or the typed contact would be lost.
    child<QPushButton>(book, "cmdOk")->click();
    EXPECT_EQ(dialogs.messages(), QStringList{"A contact named robert already exists."});
    EXPECT_FALSE(book.result() == QDialog::Accepted);
    EXPECT_EQ(ContactList::names(), (QStringList{"Alice", "Robert"}));
}

TEST(frmTelBook, DeleteCancelAndTheQuestions)
{
    TestEnv env;
    for (const char* name : {"Ann", "Ben", "Cid"})
        ContactList::writeAll({}, {name, "", "", "", "", "", ""});
    // No answers are queued yet: the first block expects no question, and checks that calls() is
    // empty.
    ScriptedDialogs dialogs;
    {
        // Cancel while editing the third contact shows the first.
        frmTelBook book;
        press(book, "MoveLast");
        type<QLineEdit>(book, "txtEmail", "c@x.org");
        press(book, "Cancel");
        EXPECT_EQ(child<QLineEdit>(book, "txtName")->text(), "Ann");
        EXPECT_FALSE(editing(book));
        // A bare New, then "&Cancel": nothing was changed, nothing is asked.
        press(book, "New");
        child<QPushButton>(book, "cmdCancel")->click();
        EXPECT_EQ(book.result(), QDialog::Rejected);
        EXPECT_TRUE(dialogs.calls().isEmpty());
    }
    frmTelBook book;

    // The answers are used in order: No for the first Delete, which keeps the three contacts, then
    // Yes for each of the three that follow.
    dialogs.answerMsg(platform::vbNo)
        .answerMsg(platform::vbYes)
        .answerMsg(platform::vbYes)
        .answerMsg(platform::vbYes);
    press(book, "Delete");
    EXPECT_EQ(listed(book).size(), 3);
    EXPECT_TRUE(dialogs.showed(-1, {"Are you sure you want to delete this record?", platform::vbQuestion,
                                    "Delete Record?", platform::vbYesNo}));
    EXPECT_EQ(dialogs.calls().last().defaultButton, 1); // No
    for (int i = 0; i < 3; ++i)
        press(book, "Delete");
    EXPECT_TRUE(listed(book).isEmpty());
    EXPECT_TRUE(keys().isEmpty());
    EXPECT_EQ(child<QLineEdit>(book, "txtName")->text(), "");
    // With no contact left the index is -1, not 0.
    EXPECT_EQ(book.currentIndex(), -1);

    // After the last is gone, a typed name makes a new contact.
    type<QLineEdit>(book, "txtName", "Dee");
    press(book, "Save");
    EXPECT_EQ(listed(book), QStringList{"Dee"});
    EXPECT_EQ(keys(), QStringList{"DeeNAME"});

    // "&Cancel" with a change asks; No closes without saving.
    type<QLineEdit>(book, "txtIcqUIN", "5");
    dialogs.answerMsg(platform::vbNo);
    child<QPushButton>(book, "cmdCancel")->click();
    EXPECT_TRUE(dialogs.showed(
        -1, {"Do you wish to save changes?", platform::vbNoIcon, "mvcomln", platform::vbYesNoCancel}));
    // The default "none" comes back, so the typed number was not stored.
    EXPECT_EQ(platform::settings::GetSetting("ContactList", "DeeICQUIN", "none"), "none");
}

TEST(frmTelBook, IPBoxMovesTheCaretOnADot)
{
    TestEnv env;
    frmTelBook book;
    // The dots stand at 3, 7 and 11. From 0 to 3 the caret goes to 4, from 4 to 7 to 8, from 8 to
    // 11 to 12. At 12, the start of the last part, it wraps to 0, but further inside that part it
    // stays.
    const struct {
        int from, to;
    } cases[] = {{0, 4}, {2, 4}, {3, 4}, {4, 8}, {7, 8}, {8, 12}, {11, 12}, {12, 0}, {13, 13}, {15, 15}};
    for (const auto& c : cases) {
        child<MaskedBox>(book, "mskIP")->setCursorPosition(c.from);
        QTest::keyClick(child<MaskedBox>(book, "mskIP"), '.');
        EXPECT_EQ(child<MaskedBox>(book, "mskIP")->cursorPosition(), c.to) << c.from;
        EXPECT_EQ(child<MaskedBox>(book, "mskIP")->displayText(), "   .   .   .   ");
    }
}

TEST(frmTelBook, ShellActions)
{
    TestEnv env;
    ContactList::writeAll({}, {"Ann", "", "", "", "", "", ""});
    ShellSpy shell;
    frmTelBook book;
    // Nothing typed: nothing happens.
    press(book, "ICQ");
    press(book, "Email");
    press(book, "Web");
    EXPECT_TRUE(shell.opened.isEmpty());

    // Writes past the open form, which still shows the old record; pressing MoveFirst makes it
    // read the contact again.
    ContactList::writeAll("Ann", {"Ann", "", "12345678", "", "www.example.org", "ann@example.org", ""});
    press(book, "MoveFirst");
    press(book, "ICQ");
    press(book, "Email");
    press(book, "Web");
    EXPECT_EQ(shell.opened, (QStringList{QUrl::fromLocalFile(env.file("data/contact.uin")).toString(),
                                         "mailto:ann@example.org", "http://www.example.org"}));
    EXPECT_EQ(env.read("data/contact.uin").size(), 78);

    // A file: address and a mail address with extra header fields must be refused before they
    // reach the shell.
    ContactList::writeAll("Ann", {"Ann", "", "", "", "file:///etc", "ann@example.org?bcc=x@y.org", ""});
    press(book, "MoveFirst");
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK).answerMsg(platform::vbOK);
    press(book, "Email");
    press(book, "Web");
    EXPECT_EQ(dialogs.messages(), (QStringList{"ann@example.org?bcc=x@y.org is not a mail address.",
                                               "file:///etc is not a web address."}));
    // Still the three from before: neither refused entry was opened.
    EXPECT_EQ(shell.opened.size(), 3);
}
