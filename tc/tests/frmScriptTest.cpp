/*
 * Drives the script form and the three commands around it (create, view and load) as a user would:
 * set controls, click buttons, and answer the dialogs from a queue. ScriptedDialogs hands out its
 * answers in order and records each call, so answers must be queued before the click and the call
 * indexes below follow the sequence of dialogs. Saving passes through a fixed path in which values
 * and file names are checked before a place is asked for, and the form closes only after a
 * successful write. Real files in a TestEnv folder show what was or was not written.
 */
#include "frmScript.h"
#include "Files.h"
#include "ListCombo.h"
#include "ScriptedDialogs.h"
#include "TcScriptCommands.h"
#include "TcsFile.h"
#include "TestEnv.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using platform::vbExclamation;
using platform::vbNo;
using platform::vbYes;
using Kind = ScriptedDialogs::Kind;

namespace {

// Reports a missing control but still returns the null pointer, because the fatal assertions of
// the test library cannot be used in a function that returns a value.
template <typename T> T* child(QWidget* form, const char* name)
{
    T* w = form->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The click is delivered synchronously, so the button's handler and its scripted dialogs have
// finished when this returns.
void click(QWidget* form, const char* name)
{
    QTest::mouseClick(child<QPushButton>(form, name), Qt::LeftButton);
}

// Labels are tried first and text boxes second, so one call reads a field whether the user types
// it or picks it.
QString text(QWidget* form, const char* name)
{
    if (auto* l = form->findChild<QLabel*>(name)) return l->text();
    return child<QLineEdit>(form, name)->text();
}

QStringList otherFiles(QWidget* form)
{
    QStringList out;
    auto* list = child<QListWidget>(form, "lstOtherFiles");
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The locale's short date, or the ISO one where that would not fit the box.
QString today()
{
    // The date box holds ten characters. "31.12.2025" just fits, while a locale that writes "31.
    // 12. 2025" needs twelve.
    const QString local = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The ISO form, such as 2025-12-31, is exactly ten characters long.
    return local.size() <= 10 ? local : QDate::currentDate().toString(Qt::ISODate);
}

} // namespace

// Pins the look of a new form: fixed size, captions, an empty version list selection, today's date
// and the tab order.
TEST(frmScript, StartsWithItsControlsTodayAndNoVersion)
{
    frmScript form;
    EXPECT_EQ(form.windowTitle(), "Morvane TC Script");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes are what makes the window impossible to resize.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    // Captions are compared as set, so the "&" that marks a button's shortcut key is part of the
    // text.
    const std::pair<const char*, const char*> captions[] = {
        {"lblVersComp", "Duke Nukem 3D Version Compatibilty:"},
        {"lblTC", "TC Name:"},
        {"lblVersion", "Version:"},
        {"lblReleaseDate", "Release Date:"},
        {"lblGroup", "Group file:"},
        {"lblGame", "Game Con:"},
        {"lblTCText", "Text File:"},
        {"lblOther", "Other Files:"},
        {"lblAuthor", "Author(s):"},
        {"lblEmail", "Email:"},
        {"lblWeb", "Web:"},
        {"cmdGroupFile", "..."},
        {"cmdGameCon", "..."},
        {"cmdTextFile", "..."},
        {"cmdOtherFiles", "..."},
        {"cmdOtherRemove", "X"},
        {"cmdSave", "&Save"},
        {"cmdCancel", "&Cancel"},
    };
    for (const auto& [name, caption] : captions) {
        QWidget* w = form.findChild<QWidget*>(name);
        // Fatal, because the lines below call into the control. Anything that is no label is taken
        // to be a push button, which holds for the names listed.
        ASSERT_NE(w, nullptr) << name;
        const QString shown = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                       : qobject_cast<QPushButton*>(w)->text();
        EXPECT_EQ(shown, caption) << name;
    }
    EXPECT_TRUE(form.cmdOtherRemove->font().bold());

    auto* cbo = child<ListCombo>(&form, "cboVersComp");
    EXPECT_EQ(cbo->ListIndex(), -1);
    // The order matters beyond looks: another test expects index 2 for "1.3D and 1.4/1.5".
    EXPECT_EQ(QStringList({cbo->List(0), cbo->List(1), cbo->List(2)}),
              QStringList({"1.3D", "1.4/1.5 Atomic", "1.3D and 1.4/1.5"}));
    EXPECT_EQ(text(&form, "txtReleaseDate"), today());
    for (const char* name : {"txtTCName", "txtVersion", "txtAuthor", "txtEmail", "txtWeb", "lblGroupFile",
                             "lblGameCon", "lblTextFile"})
        EXPECT_EQ(text(&form, name), "") << name;

    // Tab order, from the version list to Cancel.
    QStringList order;
    // The focus chain is a ring through every child, labels included. The walk starts at the
    // version list, notes the controls that take focus by Tab, and ends when it is back at the
    // start; the check stands at the end because start and stop are the same control.
    QWidget* w = form.cboVersComp;
    do {
        if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != form.cboVersComp);
    EXPECT_EQ(order,
              QStringList({"cboVersComp", "txtTCName", "txtVersion", "txtReleaseDate", "cmdGroupFile",
                           "cmdGameCon", "cmdTextFile", "cmdOtherFiles", "lstOtherFiles", "cmdOtherRemove",
                           "txtAuthor", "txtEmail", "txtWeb", "cmdSave", "cmdCancel"}));
}

// Typing and inserting are filtered character by character against what one script line can hold,
// while text set from code is only cut to length and cleaned of line breaks.
TEST(frmScript, TextBoxesKeepTheirLimitsAndTakeOnlyWhatALineCanHold)
{
    frmScript form;
    const std::pair<const char*, int> limits[] = {{"txtTCName", 25},      {"txtVersion", 6},
                                                  {"txtReleaseDate", 10}, {"txtAuthor", 200},
                                                  {"txtEmail", 80},       {"txtWeb", 80}};
    for (const auto& [name, limit] : limits) {
        auto* box = child<QLineEdit>(&form, name);
        // Five characters too many, so the box has to cut the text to its limit.
        box->setText(QString(limit + 5, 'x'));
        EXPECT_EQ(box->text(), QString(limit, 'x')) << name;
    }

    auto* name = form.txtTCName;
    name->clear();
    QTest::keyClicks(name, "Caf");
    name->insert(QString::fromLatin1("\xe9"));
    // The whole insert is dropped, not just the line break, so nothing of "second line" reaches
    // the box.
    name->insert("\nsecond line");
    name->insert(QString(QChar(0x0101)));
    // The euro sign lies above Latin-1 but within the script's code page, so it is accepted,
    // unlike the character inserted before it. That leaves "Café" and the euro sign.
    name->insert(QString(QChar(0x20ac)));
    EXPECT_EQ(name->text(), QString::fromUtf16(u"Caf\u00e9\u20ac"));

    // From code a line break shows as "?"; a character outside the code page
    // stays for Save to refuse.
    TcsFile::ScriptFields f;
    f.tcName = QString("a\nb") + QChar(0x0101);
    form.SetFields(f);
    EXPECT_EQ(name->text(), QString("a?b") + QChar(0x0101));
}

// Each picker shows the name without its folder, and the folder is remembered for the next dialog,
// whichever button opens it. Cancel empties a single-file field but leaves the list of other files
// alone.
TEST(frmScript, FilePicksKeepNamesOnlyAndCancelTakesAFileOut)
{
    TestEnv env;
    const QString tc = env.folder("TC") + "/";
    frmScript form;
    {
        // The recorder lives in its own block, so the second block counts its calls from 0 again
        // while the form keeps its state.
        ScriptedDialogs dialogs;
        // The third answer is a cancel, and it goes to the group file that the first answer had
        // set.
        dialogs.answerFiles({tc + "MYTC.GRP"}).answerFiles({tc + "GAME.CON"}).answerFiles({});
        click(&form, "cmdGroupFile");
        click(&form, "cmdGameCon");
        click(&form, "cmdGroupFile");
        ASSERT_EQ(dialogs.calls().size(), 3);
        EXPECT_EQ(dialogs.calls()[0].request.filter, "Group Files (*.grp)|*.grp");
        EXPECT_EQ(dialogs.calls()[0].request.initialFolder, TcsFile::dialogRootFolder());
        EXPECT_EQ(dialogs.calls()[1].request.filter, "Con Files (*.con)|*.con");
        // The second dialog belongs to another field, yet it starts in the folder and with the
        // name of the pick before it.
        EXPECT_EQ(dialogs.calls()[1].request.initialFolder, tc);
        EXPECT_EQ(dialogs.calls()[1].request.fileName, "MYTC.GRP");
    }
    EXPECT_EQ(text(&form, "lblGroupFile"), "");
    EXPECT_EQ(text(&form, "lblGameCon"), "GAME.CON");

    {
        ScriptedDialogs dialogs;
        // The cancel in the middle adds nothing, and the same file picked again is listed twice,
        // because the list does not look for duplicates.
        dialogs.answerFiles({tc + "A.MAP"})
            .answerFiles({})
            .answerFiles({tc + "A.MAP"})
            .answerFiles({tc + "TEXT.TXT"});
        click(&form, "cmdOtherFiles");
        click(&form, "cmdOtherFiles");
        click(&form, "cmdOtherFiles");
        click(&form, "cmdTextFile");
        EXPECT_EQ(dialogs.calls()[0].request.filter, "All Files (*.*)|*.*");
        EXPECT_EQ(dialogs.calls()[3].request.filter, "Text Files (*.txt)|*.txt");
    }
    EXPECT_EQ(otherFiles(&form), QStringList({"A.MAP", "A.MAP"}));
    EXPECT_EQ(text(&form, "lblTextFile"), "TEXT.TXT");

    click(&form, "cmdOtherRemove");
    // No row is selected yet, so Remove has nothing to act on and both entries stay.
    EXPECT_EQ(otherFiles(&form).size(), 2);
    form.lstOtherFiles->setCurrentRow(1);
    click(&form, "cmdOtherRemove");
    EXPECT_EQ(otherFiles(&form), QStringList({"A.MAP"}));
}

// A name has to pass the rules for bare names and fit the script's code page. A refused pick shows
// a message and keeps the value that was there, unlike a cancel.
TEST(frmScript, APickedNameThatIsNoBareNameIsRefused)
{
    TestEnv env;
    const QString tc = env.folder("TC") + "/";
    frmScript form;
    form.lblGroupFile->setText("OLD.GRP");
    ScriptedDialogs dialogs;
    // Some file systems allow a line break in a file name, but in a script it would end the line
    // in the middle of the value.
    const QString bad = "MY\nTC.GRP";
    // Outside the script's code page, which does hold the euro sign.
    const QString outside = QString(QChar(0x0117)) + ".MAP";
    // Each pick is followed by its message, so the messages are calls 1 and 3.
    dialogs.answerFiles({tc + bad})
        .answerMsg(platform::vbOK)
        .answerFiles({tc + outside})
        .answerMsg(platform::vbOK);
    click(&form, "cmdGroupFile");
    click(&form, "cmdOtherFiles");
    EXPECT_TRUE(dialogs.showed(1, {platform::files::refusedNameMessage(bad), vbExclamation}));
    EXPECT_TRUE(dialogs.showed(3, {platform::files::refusedNameMessage(outside), vbExclamation}));
    EXPECT_EQ(text(&form, "lblGroupFile"), "OLD.GRP");
    EXPECT_TRUE(otherFiles(&form).isEmpty());
}

// The proposed name comes from the group file and the folder from the last pick. Cancelling the
// Save dialog leaves the form open with nothing written, and a second click may still succeed.
TEST(frmScript, SaveProposesTheGroupsScriptNameWritesAndCloses)
{
    TestEnv env;
    const QString tc = env.folder("TC") + "/";
    frmScript form;
    // Shown explicitly, because the checks below use visibility to tell whether the form has
    // closed.
    form.show();
    // A fixed date makes the bytes of the file predictable.
    form.txtReleaseDate->setText("1/2/25");
    ScriptedDialogs dialogs;
    dialogs.answerFiles({tc + "MYTC.GRP"}).answerSave({}).answerSave(tc + "myscript");
    click(&form, "cmdGroupFile");
    click(&form, "cmdSave");
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(QFile::exists(tc + "myscript.tcs"));
    click(&form, "cmdSave");

    // Call 0 was the pick of the group file, so call 1 is the first Save dialog, the one that was
    // cancelled.
    const auto& save = dialogs.calls()[1].request;
    EXPECT_EQ(dialogs.calls()[1].kind, Kind::SaveFile);
    EXPECT_EQ(save.initialFolder, tc);
    // The group file's extension is replaced: MYTC.GRP gives MYTC.tcs.
    EXPECT_EQ(save.fileName, "MYTC.tcs");
    EXPECT_EQ(save.filter, "Morvane TC Scripts (*.tcs)|*.tcs");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // A name typed without an extension gets the dialog's own.
    EXPECT_EQ(readAll(tc + "myscript.tcs"),
              "definedukeversion \r\ndefinetcname \r\ndefinetcversion \r\ndefinereldate 1/2/25\r\n"
              "definegroupfile MYTC.GRP\r\ndefinegamecon \r\ndefinetextfile \r\ndefineauthor \r\n"
              "defineemail \r\ndefineweb \r\n");
}

// A player's launch copies the files into the game folder, where DOS opens
// them by these names; the text file is never copied.
TEST(frmScript, SaveRefusesNamesDosCannotOpenBeforeAskingWhereTo)
{
    TestEnv env;
    // A blank in the group file, a device name with an extension, a device name without one among
    // the other files, a "=" in a map name, and a base name of ten characters. The last column is
    // the name the message has to quote.
    const struct {
        const char* group;
        const char* con;
        const char* other;
        const char* refused;
    } cases[] = {
        {"MY TC.GRP", "", "", "MY TC.GRP"},           {"MYTC.GRP", "NUL.CON", "", "NUL.CON"},
        {"MYTC.GRP", "MYTC.CON", "LPT1", "LPT1"},     {"MYTC.GRP", "", "E1L1=.MAP", "E1L1=.MAP"},
        {"LONGERNAME.GRP", "", "", "LONGERNAME.GRP"},
    };
    for (const auto& c : cases) {
        frmScript form;
        form.show();
        // Set directly on the labels, as the pickers would otherwise be needed to bring the names
        // in. The check must therefore happen at Save and not rest on the pick alone.
        form.lblGroupFile->setText(c.group);
        form.lblGameCon->setText(c.con);
        // This name breaks the 8.3 rules in every round, yet no message quotes it.
        form.lblTextFile->setText("read me first.txt");
        // An empty string would add an empty entry, so rows without an other file skip this.
        if (*c.other) form.lstOtherFiles->addItem(c.other);
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        click(&form, "cmdSave");
        // The single call is the message. A user is not asked for a place to save a script that
        // will not be written.
        EXPECT_EQ(dialogs.calls().size(), 1) << "no Save dialog";
        EXPECT_TRUE(dialogs.showed(
            0, {platform::files::dosNameRefusal(c.refused) + "\nSave aborted.", vbExclamation}));
        EXPECT_TRUE(form.isVisible());
    }
    frmScript form;
    form.show();
    // Seven characters with an underscore and a tilde, which are allowed, so this save goes
    // through.
    form.lblGroupFile->setText("MY_TC~1.GRP");
    form.lblTextFile->setText("read me first.txt");
    ScriptedDialogs dialogs;
    dialogs.answerSave(env.file("MYTC.tcs"));
    click(&form, "cmdSave");
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(readAll(env.file("MYTC.tcs")).contains("definegroupfile MY_TC~1.GRP\r\n"));
}

// A group file called MYTC.tcs would lead to the proposal MYTC.tcs, and accepting it would
// overwrite the very file the script names. The box is left empty instead.
TEST(frmScript, SaveNeverProposesOneOfTheScriptsOwnFiles)
{
    frmScript form;
    form.lblGroupFile->setText("MYTC.tcs");
    ScriptedDialogs dialogs;
    dialogs.answerSave({});
    click(&form, "cmdSave");
    EXPECT_EQ(dialogs.calls()[0].request.fileName, "");
    // The name was set without a picker, so there is no remembered folder and the home folder is
    // used.
    EXPECT_EQ(dialogs.calls()[0].request.initialFolder, TcsFile::dialogRootFolder());
}

TEST(frmScript, AFailedWriteSaysSoAndKeepsTheForm)
{
    TestEnv env;
    frmScript form;
    form.show();
    form.txtTCName->setText("Kept");
    // The folder "gone" was not created, so the file cannot be opened for writing.
    const QString path = env.file("gone/x.tcs");
    ScriptedDialogs dialogs;
    dialogs.answerSave(path).answerMsg(platform::vbOK);
    click(&form, "cmdSave");
    EXPECT_TRUE(
        dialogs.showed(1, {"There was a problem writing " + path + ".\nSave aborted.", vbExclamation}));
    // The form stays open with its contents, so the user can choose another place without typing
    // everything again.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(text(&form, "txtTCName"), "Kept");
}

// Text set from code or typed as plain letters can still spell a keyword, so the boxes alone
// cannot keep such values out and Save has to check.
TEST(frmScript, AValueThatWouldNotReadBackIsRefusedBeforeAFileIsChosen)
{
    TestEnv env;
    frmScript form;
    form.show();
    form.txtTCName->setText("My DefineGroupFile X");
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    click(&form, "cmdSave");
    // The message is call 0, so no Save dialog came before it. It quotes the keyword as typed in
    // the box, not in the script's lower case.
    EXPECT_TRUE(dialogs.showed(0, {"\"TC Name\" holds \"DefineGroupFile\", which a TC script reads "
                                   "as a keyword.\nSave aborted.",
                                   vbExclamation}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(text(&form, "txtTCName"), "My DefineGroupFile X");

    form.txtTCName->setText("Mine");
    // setText bypasses the filter for typed input, which lets this character reach the check at
    // Save.
    form.txtWeb->setText(QString::fromUtf16(u"http://x/\u0101"));
    dialogs.answerMsg(platform::vbOK);
    click(&form, "cmdSave");
    EXPECT_EQ(
        dialogs.messages().value(1),
        QString::fromUtf16(u"\"Web\" holds \"\u0101\", a character a TC script cannot hold.\nSave aborted."));
    EXPECT_TRUE(form.isVisible());
    // Neither attempt left a file behind, not even an empty one.
    EXPECT_EQ(QDir(env.path()).entryList(QDir::Files), QStringList());
}

// The close box has to act as Cancel does. The dialog counts as rejected both ways, and the folder
// stays empty.
TEST(frmScript, CancelAndTheCloseBoxWriteNothing)
{
    TestEnv env;
    for (bool closeBox : {false, true}) {
        frmScript form;
        form.show();
        if (closeBox)
            form.close();
        else
            click(&form, "cmdCancel");
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    EXPECT_EQ(QDir(env.path()).entryList(QDir::Files), QStringList());
}

// Copies the current definition into the form after a Yes. Paths shrink to the part behind the
// last separator, and values without such a part are left empty or, for other files, left out.
TEST(CreateScript, CopiesTheDefinitionsNamesWhenAnsweredYes)
{
    TestEnv env;
    TcDefinitionFields current;
    current.versionTag = "1.3D and 1.4/1.5";
    // Five characters more than the name box takes, so the form shows the first 25.
    current.name = QString(30, 'N');
    current.groupFile = "/games/TC/MYTC.GRP";
    // Without a separator there is no name part, so the Game Con stays empty and the second other
    // file disappears.
    current.gameCon = "NOSEP";
    // Ends in the separator, so the part behind it is empty as well.
    current.textFile = "/games/TC/";
    current.otherFiles = {"/games/TC/A.MAP", "NOSEP"};

    ScriptedDialogs dialogs;
    dialogs.answerMsg(vbYes);
    auto form = TcScriptCommands::PrepareCreateScript(current, nullptr);
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.showed(
        0, {"Use current TC Definition as default?", platform::vbNoIcon, "Morvane", platform::vbYesNo}));
    // "1.3D and 1.4/1.5" is the third entry of the version list, counted from 0.
    EXPECT_EQ(form->cboVersComp->ListIndex(), 2);
    EXPECT_EQ(text(form.get(), "txtTCName"), QString(25, 'N'));
    EXPECT_EQ(text(form.get(), "lblGroupFile"), "MYTC.GRP");
    EXPECT_EQ(text(form.get(), "lblGameCon"), "");
    EXPECT_EQ(text(form.get(), "lblTextFile"), "");
    EXPECT_EQ(otherFiles(form.get()), QStringList({"A.MAP"}));
    // A definition carries no release date, so the form's own default of today remains.
    EXPECT_EQ(text(form.get(), "txtReleaseDate"), today());
}

// Without a name there is no current definition to offer, so no question is asked. With a name,
// the answer No has the same effect.
TEST(CreateScript, NoOrNoNameLeavesTheFormEmpty)
{
    TcDefinitionFields current;
    current.versionTag = "1.3D";
    // A group file is present in both rounds, so an empty label proves that nothing was copied.
    current.groupFile = "/games/TC/MYTC.GRP";
    for (const char* name : {"", "Alien"}) {
        current.name = name;
        ScriptedDialogs dialogs;
        // An answer is queued only where the question is expected, which is for the name "Alien".
        if (*name) dialogs.answerMsg(vbNo);
        auto form = TcScriptCommands::PrepareCreateScript(current, nullptr);
        EXPECT_EQ(form->cboVersComp->ListIndex(), -1) << name;
        EXPECT_EQ(text(form.get(), "lblGroupFile"), "") << name;
        EXPECT_EQ(text(form.get(), "txtTCName"), "") << name;
        EXPECT_EQ(text(form.get(), "txtReleaseDate"), today()) << name;
    }
}

TEST(CreateScript, ShowsTheFormModallyUntilItCloses)
{
    TestEnv env;
    bool shown = false;
    // The command blocks until the form closes, so the check has to be queued beforehand. It runs
    // inside the dialog's own event loop, finds the visible form and cancels it; without that
    // click the command below would not return.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmScript*>(w); f && f->isVisible()) {
                shown = f->isModal();
                click(f, "cmdCancel");
            }
    });
    TcScriptCommands::CreateScript({}, nullptr);
    // Set inside the callback, so this also fails when the form was not modal or did not appear in
    // time.
    EXPECT_TRUE(shown);
}

// Opens a script written in another order, shows it, and saves it twice. The first save may
// reorder and normalise lines, but must keep the values; the second must not change a byte.
TEST(ViewScript, ShowsTheScriptAndSavesItBackUnchanged)
{
    TestEnv env;
    const QString tc = env.folder("TC") + "/";
    // The keywords stand in another order than the writer uses, the version is in lower case, the
    // author ends in two blanks and one other file is empty. The literal is split before the D,
    // which the hex escape would otherwise take as one of its digits.
    const QByteArray old =
        "defineauthor Jos\xe9 \x93"
        "D\x94  \r\ndefinedukeversion 1.3d\r\ndefinetcname Alien\r\n"
        "definereldate 2000-01-01\r\ndefinegroupfile MYTC.GRP\r\ndefinegamecon GAME.CON\r\n"
        "definetextfile \r\ndefineotherfile A.MAP\r\ndefineotherfile \r\ndefineotherfile B.MAP\r\n"
        "defineemail me@x\r\ndefineweb w\r\ndefinetcversion 1\r\n";
    env.write("TC/old.tcs", old);

    ScriptedDialogs dialogs;
    dialogs.answerFiles({tc + "old.tcs"});
    auto form = TcScriptCommands::PrepareViewScript(tc + "MYTC.GRP", nullptr);
    ASSERT_NE(form, nullptr);
    const auto& open = dialogs.calls()[0].request;
    EXPECT_EQ(open.filter, "Morvane TC Scripts (*.tcs)|*.tcs");
    // The group file passed in only supplies the folder. Its name is not proposed, since it is no
    // script.
    EXPECT_EQ(open.initialFolder, tc);
    EXPECT_EQ(open.fileName, "");
    EXPECT_EQ(form->windowTitle(), "Morvane TC Script - old.tcs");
    EXPECT_EQ(form->cboVersComp->Text(), "1.3D");
    EXPECT_EQ(text(form.get(), "txtTCName"), "Alien");
    EXPECT_EQ(text(form.get(), "txtReleaseDate"), "2000-01-01");
    // The bytes 93 and 94 show as curly quotes, and the two blanks at the end survive.
    EXPECT_EQ(text(form.get(), "txtAuthor"), QString::fromUtf16(u"Jos\u00e9 \u201cD\u201d  "));
    EXPECT_EQ(otherFiles(form.get()), QStringList({"A.MAP", "", "B.MAP"}));

    // Written back in the writer's order, a second time byte for byte the same.
    dialogs.answerSave(tc + "old.tcs");
    form->show();
    click(form.get(), "cmdSave");
    EXPECT_EQ(dialogs.calls()[1].request.initialFolder, tc);
    // An opened script is offered under its own name. A new form would have derived MYTC.tcs from
    // the group file.
    EXPECT_EQ(dialogs.calls()[1].request.fileName, "old.tcs");
    const QByteArray saved = readAll(tc + "old.tcs");
    // The version line now comes first and carries the tag's own spelling, 1.3D in place of 1.3d.
    EXPECT_TRUE(saved.startsWith("definedukeversion 1.3D\r\ndefinetcname Alien\r\ndefinetcversion 1\r\n"));
    EXPECT_TRUE(saved.contains("defineotherfile A.MAP\r\ndefineotherfile \r\ndefineotherfile B.MAP\r\n"));
    EXPECT_TRUE(saved.contains("defineauthor Jos\xe9 \x93"
                               "D\x94  \r\n"));

    dialogs.answerFiles({tc + "old.tcs"}).answerSave(tc + "old.tcs");
    auto again = TcScriptCommands::PrepareViewScript("", nullptr);
    // Calls 0 and 1 were the first open and save, so this is the second open. It was given no path
    // and starts in the home folder.
    EXPECT_EQ(dialogs.calls()[2].request.initialFolder, TcsFile::dialogRootFolder());
    again->show();
    click(again.get(), "cmdSave");
    // The comparison is with the first saved file, not with the original, whose order was
    // different.
    EXPECT_EQ(readAll(tc + "old.tcs"), saved);
}

// Each of the three ways to get no script returns a null pointer and no form. Only the file that
// is too large gives a message; a cancel and a missing file stay silent.
TEST(ViewScript, CancelOrAnUnreadableFileShowsNothing)
{
    TestEnv env;
    const QString big = env.write("big.tcs", QByteArray(TcsFile::kMaxScriptBytes + 1, ' '));
    ScriptedDialogs dialogs;
    dialogs.answerFiles({})
        .answerFiles({env.file("missing.tcs")})
        .answerFiles({big})
        .answerMsg(platform::vbOK);
    EXPECT_EQ(TcScriptCommands::PrepareViewScript("", nullptr), nullptr);
    EXPECT_EQ(TcScriptCommands::PrepareViewScript("", nullptr), nullptr);
    EXPECT_EQ(TcScriptCommands::PrepareViewScript("", nullptr), nullptr);
    EXPECT_EQ(dialogs.messages(), QStringList({big + " is not a TC script."}));
}

// The bare names of the script become full paths in the folder the script lies in, not in the
// folder that the dialog started from.
TEST(LoadScript, DefinesTheTcInTheScriptsFolder)
{
    TestEnv env;
    const QString tc = env.folder("TC") + "/";
    env.write("TC/alien.tcs", "definedukeversion 1.4/1.5 ATOMIC\r\ndefinetcname Alien\r\n"
                              "definegroupfile MYTC.GRP\r\ndefinegamecon \r\ndefinetextfile READ.TXT\r\n"
                              "defineotherfile \r\ndefineotherfile E1L1.MAP\r\n");
    // The file need not exist. Its folder is used as the starting point of the dialog, and the
    // variable is updated by the call.
    QString memory = env.file("elsewhere/last.grp");
    ScriptedDialogs dialogs;
    dialogs.answerFiles({tc + "alien.tcs"});
    const auto d = TcScriptCommands::LoadScript(&memory);
    ASSERT_TRUE(d.has_value());
    const auto& open = dialogs.calls()[0].request;
    EXPECT_EQ(open.filter, "Morvane TC Scripts (*.tcs)|*.tcs");
    EXPECT_EQ(open.initialFolder, env.file("elsewhere/"));
    EXPECT_EQ(open.fileName, "");
    // The picked script replaces the remembered path, so the next dialog would start in its
    // folder.
    EXPECT_EQ(memory, tc + "alien.tcs");
    EXPECT_EQ(d->versionTag, "1.4/1.5 Atomic");
    EXPECT_EQ(d->name, "Alien");
    EXPECT_EQ(d->groupFile, tc + "MYTC.GRP");
    EXPECT_EQ(d->gameCon, "");
    EXPECT_EQ(d->textFile, tc + "READ.TXT");
    // The empty other file of the script is left out, and the remaining one moves to the front.
    EXPECT_EQ(d->otherFiles, QStringList({tc + "E1L1.MAP"}));
}

// A cancel clears the remembered path. The first dialog still starts in /games/TC/, and the second
// finds nothing remembered and starts in the home folder.
TEST(LoadScript, CancelForgetsTheLastFile)
{
    QString memory = "/games/TC/MYTC.GRP";
    ScriptedDialogs dialogs;
    dialogs.answerFiles({}).answerFiles({});
    EXPECT_FALSE(TcScriptCommands::LoadScript(&memory).has_value());
    EXPECT_EQ(memory, "");
    EXPECT_FALSE(TcScriptCommands::LoadScript(&memory).has_value());
    EXPECT_EQ(dialogs.calls()[0].request.initialFolder, "/games/TC/");
    EXPECT_EQ(dialogs.calls()[1].request.initialFolder, TcsFile::dialogRootFolder());
}

// One file value that is no bare name is enough to reject the script as a whole: the name and the
// group file are fine here, yet no definition comes back.
TEST(LoadScript, RefusesHostileScriptsWholeWithAMessage)
{
    TestEnv env;
    // Parent folders with either separator, an absolute path, a drive letter, a wildcard and a
    // control character.
    const QString bad[] = {"../x.grp", "..\\x.grp", env.file("abs.grp"), "D:\\X.GRP", "*.grp", "x\x01.grp"};
    for (const QString& value : bad) {
        const QString path = env.write("TC/bad.tcs", ("definetcname Evil\r\ndefinegroupfile OK.GRP\r\n"
                                                      "defineotherfile " +
                                                      value + "\r\n")
                                                         .toLatin1());
        QString memory;
        ScriptedDialogs dialogs;
        dialogs.answerFiles({path}).answerMsg(platform::vbOK);
        EXPECT_FALSE(TcScriptCommands::LoadScript(&memory).has_value()) << value.toStdString();
        // The message quotes the value as it stands in the script, so the user can find the line.
        EXPECT_TRUE(dialogs.showed(1, {platform::files::refusedNameMessage(value), vbExclamation}))
            << value.toStdString();
    }

    const QString big = env.write("TC/big.tcs", QByteArray(TcsFile::kMaxScriptBytes + 1, 'x'));
    QString memory;
    ScriptedDialogs dialogs;
    // The scripted message belongs to the large file. The missing one that follows has none
    // queued, as it is expected to fail silently.
    dialogs.answerFiles({big}).answerMsg(platform::vbOK).answerFiles({env.file("TC/none.tcs")});
    EXPECT_FALSE(TcScriptCommands::LoadScript(&memory).has_value());
    EXPECT_FALSE(TcScriptCommands::LoadScript(&memory).has_value());
    EXPECT_EQ(dialogs.messages(), QStringList({big + " is not a TC script."}));
}
