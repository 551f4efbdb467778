#include "Dialogs.h"
#include "QtDialogs.h"
#include "ScopedEnvironment.h"
#include "ScriptedDialogs.h"
#include "Shell.h"
#include "TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(Dialogs, ScriptedAnswersInOrderAndRecords)
{
    // From here until the end of the test, calls through Dialogs::instance() are served by this
    // object instead of by the test main's dialogs.
    ScriptedDialogs d;
    // Five kinds of call share one queue, so the answers must stand in the same order as the calls
    // below. An empty folder stands for a cancelled choice.
    d.answerMsg(vbYes).answerInput("Duke").answerFiles({"/a/b.grp"}).answerFolder("");
    EXPECT_EQ(MsgBox("Delete?", vbYesNo | vbQuestion | vbDefaultButton2, "Morvane"), vbYes);
    bool ok = false;
    EXPECT_EQ(Dialogs::instance()->inputBox("Name", "Morvane", "", &ok), "Duke");
    EXPECT_TRUE(ok);
    const FileDialogResult r =
        Dialogs::instance()->openFile({"Open", "Group Files|*.grp", 1, "/", "", false, ""});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.files, QStringList{"/a/b.grp"});
    EXPECT_EQ(Dialogs::instance()->chooseFolder("Pick", "/"), ""); // cancelled
    ASSERT_EQ(d.calls().size(), 4);
    // The single flags value of the call is recorded in parts: icon, buttons and default button
    // are compared on their own. vbDefaultButton2 becomes 1 because the recorded button counts
    // from zero.
    EXPECT_TRUE(d.showed(0, {"Delete?", vbQuestion, "Morvane", vbYesNo}));
    EXPECT_EQ(d.calls()[0].defaultButton, 1);
    // Nothing pending means that each queued answer was used up by a call.
    EXPECT_EQ(d.pending(), 0);
}

TEST(Dialogs, ScriptedBlocksAreStrict)
{
    {
        ScriptedDialogs d;
        d.answerSave("/a/new.grp");
        // A save answer does not serve an open dialog, nor the other way round.
        EXPECT_NONFATAL_FAILURE(Dialogs::instance()->openFile({"Open", "", 1, "/", "", false, ""}),
                                "unexpected open");
        // The refused open must leave the save answer in the queue, or this call would have
        // nothing to take.
        const FileDialogResult r = Dialogs::instance()->saveFile({"Save", "", 1, "/", "", false, ""});
        EXPECT_EQ(r.files, QStringList{"/a/new.grp"});
    }
    // The unused answer is reported when the object is destroyed, so its whole lifetime has to lie
    // inside the macro.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            d.answerMsg(vbOK);
        },
        "never asked for");
    // Outside any block the test main's dialogs refuse every call.
    EXPECT_NONFATAL_FAILURE(MsgBox("Stray", vbOKOnly, "Morvane"), "outside a scripted block");
}

// The one-call message check passes only on all four fields and says which differ.
TEST(Dialogs, ShowedComparesTheWholeMessageBox)
{
    // The three calls get the indexes 0, 1 and 2. The input box in the middle is there to show
    // that it keeps its index and is not skipped when message boxes are checked.
    ScriptedDialogs d;
    d.answerMsg(vbOK).answerInput("x").answerMsg(vbNo);
    MsgBox("Saved.", vbOKOnly | vbInformation, "Morvane");
    Dialogs::instance()->inputBox("Name", "Morvane", "", nullptr);
    MsgBox("Overwrite?", vbYesNo, "Packwell");

    // Fields left out of the expected message are still compared, with \"Morvane\" as the title
    // and vbOKOnly as the buttons.
    EXPECT_TRUE(d.showed(0, {"Saved.", vbInformation}));
    EXPECT_TRUE(d.showed(2, {"Overwrite?", vbNoIcon, "Packwell", vbYesNo}));
    // A negative index counts from the end: with three calls, -1 is call 2, while -4 in the table
    // below lies before the first.
    EXPECT_TRUE(d.showed(-1, {"Overwrite?", vbNoIcon, "Packwell", vbYesNo}));
    const struct {
        int index;
        Message expected;
        const char* says;
    } cases[] = {
        {0, {"Saved!", vbInformation}, "text \"Saved.\", expected \"Saved!\""},
        {0, {"Saved.", vbExclamation}, "icon \"vbInformation\", expected \"vbExclamation\""},
        {0, {"Saved.", vbInformation, "MVV4"}, "title \"Morvane\", expected \"MVV4\""},
        {0, {"Saved.", vbInformation, "Morvane", vbYesNo}, "buttons \"vbOKOnly\", expected \"vbYesNo\""},
        {2, {"Overwrite?"}, "title \"Packwell\", expected \"Morvane\""},
        {1, {"Name"}, "call 1 is not a message box: input box"},
        {3, {"Saved."}, "no call 3 among 3"},
        {-4, {"Saved."}, "no call -4 among 3"},
    };
    for (const auto& c : cases) {
        const testing::AssertionResult result = d.showed(c.index, c.expected);
        EXPECT_FALSE(result) << c.says;
        // A failed comparison alone would not show that the right field was blamed, so the
        // explanation must contain the row's text. It may say more, as for the call whose buttons
        // differ along with its title.
        EXPECT_NE(std::string(result.message()).find(c.says), std::string::npos) << result.message();
    }
}

TEST(Dialogs, FiltersMatchNamesWithoutADot)
{
    // Labels and patterns alternate between the bars, so four parts give two pairs. Under the old
    // rule *.* means every file, which is why README matches the second pair but not the first.
    const auto parsed = parseFilter("Group Files (*.grp)|*.grp|All Files (*.*)|*.*");
    ASSERT_EQ(parsed.size(), 2);
    EXPECT_TRUE(filterMatches(parsed[0].second, "DUKE3D.GRP"));
    EXPECT_FALSE(filterMatches(parsed[0].second, "README"));
    EXPECT_TRUE(filterMatches(parsed[1].second, "README"));
    // Qt would demand a dot for *.*, so it is turned into a lone asterisk. A label's own bracketed
    // pattern is not repeated.
    EXPECT_EQ(qtFilter("Group Files (*.grp)|*.grp|All Files (*.*)|*.*"),
              "Group Files (*.grp);;All Files (*)");
    // A label without brackets gets its patterns added, with blanks in place of the semicolons.
    EXPECT_EQ(qtFilter("CON|*.con;*.txt"), "CON (*.con *.txt)");
}

TEST(Shell, OpensFilesAndWebAddressesOnly)
{
    TestEnv env;
    // The blank, semicolon, dollar sign and brackets would split or change this name in a shell
    // command line. It has to reach the opener as one unchanged local path.
    const QString doc = env.write("Readme; rm -rf $(HOME).txt", "x");
    QList<QUrl> opened;
    shell::setOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    EXPECT_TRUE(shell::ShellOpen(doc));
    EXPECT_TRUE(shell::ShellOpen("http://example.org/"));
    EXPECT_TRUE(shell::ShellOpen("mailto:duke@example.org"));
    // A plain path to an existing file is accepted, yet the same kind of target written as a file:
    // address is refused.
    EXPECT_FALSE(shell::ShellOpen("file:///etc/passwd"));
    EXPECT_FALSE(shell::ShellOpen("javascript:alert(1)"));
    EXPECT_FALSE(shell::ShellOpen(env.file("missing.txt")));
    // The opener holds a reference to the local list, so it must be taken out before the list goes
    // out of scope.
    shell::setOpener({});
    // Six requests were made; the three refused ones must not have reached the opener at all.
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0].toLocalFile(), doc);
    EXPECT_EQ(opened[2].scheme(), "mailto");
}

TEST(Dialogs, FormsStartInTheHomeFolderAndSavedNamesGetTheDefaultSuffix)
{
    TestEnv env;
    const QString home = env.folder("home");
    {
        ScopedEnvironment homeFolder("HOME", QFile::encodeName(home));
        ScriptedDialogs d;
        d.answerFiles({"/a/b.grp"}).answerSave("/a/MYTC").answerFolder("/a").answerFiles({"/c/d.con"});
        FileDialogRequest request;
        // The suffix is given without its dot: the answer /a/MYTC comes back as /a/MYTC.grp.
        request.defaultSuffix = "grp";
        EXPECT_TRUE(OpenFileDialog(request).ok);
        EXPECT_EQ(SaveFileDialog(request).files, QStringList{"/a/MYTC.grp"});
        EXPECT_EQ(ChooseFolderDialog("Select Directory", ""), "/a");
        request.initialFolder = "/remembered";
        EXPECT_TRUE(OpenFileDialog(request).ok);
        ASSERT_EQ(d.calls().size(), 4);
        // The first three calls named no start folder and so begin in the home folder. The fourth
        // shows that a given folder is left alone.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d.calls()[i].request.initialFolder, home) << i;
        EXPECT_EQ(d.calls()[3].request.initialFolder, "/remembered");
    }

    // An extension already there is kept even if it differs from the default, so readme.txt does
    // not become readme.txt.con. A dot in a folder's name does not count, as x.old/NAME shows, and
    // an empty path stays empty so that a cancelled dialog is not turned into a file name.
    const struct {
        const char* path;
        const char* suffix;
        const char* expected;
    } cases[] = {
        {"/a/MYTC", "grp", "/a/MYTC.grp"},
        {"/a/MYTC.GRP", "grp", "/a/MYTC.GRP"},
        {"/a/mytc.tcs", "tcs", "/a/mytc.tcs"},
        {"/a/x.old/NAME", "con", "/a/x.old/NAME.con"},
        {"/a/readme.txt", "con", "/a/readme.txt"},
        {"/a/MYTC", "", "/a/MYTC"},
        {"", "grp", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDefaultSuffix(c.path, c.suffix), c.expected) << c.path;
}

TEST(Dialogs, LongDetailsScrollAndTheBoxFitsA1280x800Screen)
{
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("definesound MISSING%1").arg(i);
    QMessageBox box;
    setUpMessageBox(box, "The conversion is done, but 60 parts of the script were not found.",
                    lines.join('\n'), vbOKOnly, vbExclamation, "Morvane", 0);
    box.show();
    QCoreApplication::processEvents();
    EXPECT_LE(box.height(), 700);
    // The button that unfolds the details has the action role; the OK button has another and is
    // not clicked.
    for (QPushButton* b : box.findChildren<QPushButton*>())
        if (box.buttonRole(b) == QMessageBox::ActionRole) b->click(); // shows the details
    QCoreApplication::processEvents();
    box.adjustSize();
    // Measured with the details open and the window frame included, which is the tallest the box
    // gets here.
    EXPECT_LE(box.frameGeometry().height(), 700);
    EXPECT_TRUE(box.button(QMessageBox::Ok)->isVisible());

    // The same list in the text itself would not fit.
    QMessageBox plain;
    // The same sixty lines as plain text push the box past 800 pixels, which shows that the limits
    // above are met because the details scroll.
    setUpMessageBox(plain, lines.join('\n'), QString(), vbOKOnly, vbExclamation, "Morvane", 0);
    plain.show();
    QCoreApplication::processEvents();
    EXPECT_GT(plain.height(), 800);

    ScriptedDialogs d;
    d.answerMsg(vbOK);
    // The details travel beside the message text, so showed() compares the summary alone and the
    // details need a check of their own.
    MsgBoxWithDetails("Summary.", "a\nb", vbOKOnly | vbExclamation, "Morvane");
    ASSERT_EQ(d.calls().size(), 1);
    EXPECT_TRUE(d.showed(0, {"Summary.", vbExclamation}));
    EXPECT_EQ(d.calls()[0].details, "a\nb");
}

TEST(Shell, AFailedOpenIsReportedInOneMessage)
{
    TestEnv env;
    const QString doc = env.write("README.TXT", "x");
    shell::setOpener([](const QUrl&) { return false; });
    {
        ScriptedDialogs d;
        // One answer for each report: first the opener refuses an existing file, then the file is
        // missing. Both ways must end in the same message.
        d.answerMsg(vbOK).answerMsg(vbOK);
        EXPECT_FALSE(shell::ShellOpenOrReport(doc));
        EXPECT_FALSE(shell::ShellOpenOrReport(env.file("missing.txt")));
        const QString message =
            "This file type is unknown or is not associated\r\nwith a program. Unable to open file.";
        EXPECT_TRUE(d.showed(0, {message, vbExclamation}));
        EXPECT_TRUE(d.showed(1, {message, vbExclamation}));
    }
    // The scripted block has ended, so a message box shown on this success would be refused and
    // fail the test.
    shell::setOpener([](const QUrl&) { return true; });
    EXPECT_TRUE(shell::ShellOpenOrReport(doc)); // no dialog
    shell::setOpener({});
}

TEST(Dialogs, AnInputBoxIsWideEnoughForItsCaption)
{
    const QString title = "Create new folder in /home/player/games/duke3d/total conversions/extracted";
    QInputDialog dialog;
    setUpInputDialog(dialog, "Folder to create: ", title, "");
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), title);
    // The prompt is much shorter than the title, so a box sized by its contents alone would cut
    // the title off.
    EXPECT_GT(dialog.width(), dialog.fontMetrics().horizontalAdvance(title));
    EXPECT_LE(dialog.width(), 1280);
}

TEST(Dialogs, OneFileRequestsAskForTheFirstFilterAndAnswerTheFileOrNothing)
{
    ScriptedDialogs d;
    // An empty file list and an empty save name stand for cancelled dialogs, and the helpers must
    // return an empty string for both.
    d.answerFiles({"/maps/e1l1.map"})
        .answerFiles({})
        .answerSave("/tcs/new")
        .answerSave("")
        .answerFiles({"/a.con", "/b.con"})
        .answerMsg(vbOK);
    EXPECT_EQ(openFileName("MAP Files (*.map)|*.map", "/maps", "old.map", "Open"), "/maps/e1l1.map");
    EXPECT_EQ(openFileName("MAP Files (*.map)|*.map", "/maps"), "");
    // The suggested name goes to the dialog and does not affect the result: the user's answer
    // /tcs/new gets the suffix and becomes /tcs/new.tcs.
    EXPECT_EQ(saveFileName("Scripts|*.tcs", "/tcs", "tcs", "My TC.tcs"), "/tcs/new.tcs");
    EXPECT_EQ(saveFileName("Scripts|*.tcs", "/tcs", "tcs"), "");
    EXPECT_EQ(openFileNames("CON Files (*.con)|*.con", "/cons"), (QStringList{"/a.con", "/b.con"}));
    warn("GAME.CON not found.");

    ASSERT_EQ(d.calls().size(), 6);
    const FileDialogRequest& open = d.calls()[0].request;
    EXPECT_EQ(open.title, "Open");
    EXPECT_EQ(open.filter, "MAP Files (*.map)|*.map");
    // Filters are counted from 1, so this is the first one.
    EXPECT_EQ(open.filterIndex, 1);
    EXPECT_EQ(open.initialFolder, "/maps");
    EXPECT_EQ(open.fileName, "old.map");
    EXPECT_FALSE(open.multiSelect);
    EXPECT_EQ(d.calls()[2].kind, ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(d.calls()[2].request.fileName, "My TC.tcs");
    EXPECT_EQ(d.calls()[2].request.defaultSuffix, "tcs");
    EXPECT_TRUE(d.calls()[4].request.multiSelect);
    EXPECT_TRUE(d.showed(5, {"GAME.CON not found.", vbExclamation}));
}
