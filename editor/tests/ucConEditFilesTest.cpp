#include "DocumentColours.h"
#include "EditorFixture.h"
#include "ScopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTextCharFormat>
#include <QTextDocument>

#include <unistd.h>

using namespace platform;

TEST_F(EditorTest, BytesSurviveOpeningAndSavingInPlace)
{
    // Every byte value but CR and LF, in CR LF lines, 0xA0 among them.
    QByteArray all;
    // The line breaks fall after 31, 63 and so on up to 255, which makes eight lines. Neither
    // skipped value is one of those, so no break is lost. 0xA0 matters because
    // QTextDocument::toPlainText turns a no-break space into a plain one, which would change the
    // file on saving.
    for (int b = 0; b < 256; ++b) {
        if (b == '\r' || b == '\n') continue;
        all += char(b);
        if (b % 32 == 31) all += "\r\n";
    }
    // The file now ends in a blank line, which must survive as well.
    all += "\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"all.con", all},
        {"unix.con", "define A 1\nactor X\n"},
        {"nolast.con", "define A 1\r\ndefine B \xa0 2"},
    };
    ucConEdit& w = make();
    for (const Case& c : cases) {
        const QString path = con(c.name, c.bytes);
        w.OpenConFile(path);
        w.SaveConFile(true);
        EXPECT_EQ(env.read("cons/" + QString(c.name)), c.bytes) << c.name;
        EXPECT_EQ(w.tabMarker(w.GetCurrentIndex()), "BlackDot");
    }
    // Each file had a path, so saving in place asked nothing.
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // A line typed into a CR LF file ends in CR LF, into an LF file in LF.
    w.OpenConFile(env.file("cons/nolast.con"));
    // The file is still open, so OpenConFile just selected its tab. The text had no final line
    // end, so x joins the last line and y ends the file without one.
    typeAtEnd("x");
    QTest::keyClick(current(), Qt::Key_Return);
    QTest::keyClicks(current(), "y");
    w.SaveConFile(true);
    EXPECT_EQ(env.read("cons/nolast.con"), "define A 1\r\ndefine B \xa0 2x\r\ny");
    w.OpenConFile(env.file("cons/unix.con"));
    // This file ends in a line feed, so the caret starts on an empty last line and z becomes a
    // line of its own.
    typeAtEnd("z");
    QTest::keyClick(current(), Qt::Key_Return);
    w.SaveConFile(true);
    EXPECT_EQ(env.read("cons/unix.con"), "define A 1\nactor X\nz\n");
}

TEST_F(EditorTest, OpeningFillsTheFirstTabThenAddsTabs)
{
    const QString a = con("a.con", "A");
    const QString b = con("B.con", "B");
    const QString c = con("c.con", "C");
    ucConEdit& w = make();
    EXPECT_EQ(w.fileCount(), 1);
    EXPECT_EQ(w.tabPath(0), "");
    EXPECT_EQ(w.tabMarker(0), "");

    w.OpenConFile(a);
    EXPECT_EQ(w.fileCount(), 1);
    EXPECT_EQ(w.tabCaption(0), "a.con");
    EXPECT_EQ(w.tabPath(0), a);
    EXPECT_EQ(w.editor(0)->colourState, ColourState::BW);
    EXPECT_FALSE(w.editor(0)->document()->isUndoAvailable());

    // Several from the dialog, in its order; the last ends selected; one
    // that is open already only selects its tab.
    dialogs.answerFiles({c, a, b});
    w.tbToolBar_ButtonClick("FileOpen");
    ASSERT_EQ(dialogs.calls().size(), 1);
    const FileDialogRequest& asked = dialogs.calls()[0].request;
    EXPECT_EQ(asked.filter, "CON Files (*.con)|*.con");
    EXPECT_EQ(asked.filterIndex, 1);
    EXPECT_TRUE(asked.multiSelect);
    EXPECT_EQ(asked.initialFolder, env.file("cons"));
    ASSERT_EQ(w.fileCount(), 3);
    EXPECT_EQ(w.tabCaption(1), "c.con");
    EXPECT_EQ(w.tabCaption(2), "b.con");
    EXPECT_EQ(w.tabPath(2), b);
    EXPECT_EQ(w.GetCurrentIndex(), 2);
    EXPECT_EQ(w.tbsRtb->currentWidget(), w.editor(2));

    // The same path selects its tab; one differing in case opens again.
    w.OpenConFile(a);
    EXPECT_EQ(w.fileCount(), 3);
    EXPECT_EQ(w.GetCurrentIndex(), 0);
    const QString upper = env.file("cons/A.CON");
    w.OpenConFile(upper);
    ASSERT_EQ(w.fileCount(), 4);
    EXPECT_EQ(w.tabCaption(3), "a.con");
    EXPECT_EQ(w.tabPath(3), upper);
    EXPECT_EQ(text(3), "A");

    // Closing every file leaves the empty first tab, which the next file reuses.
    for (int k = 0; k < 4; ++k)
        w.CloseConFile(w.GetCurrentIndex());
    EXPECT_EQ(w.fileCount(), 1);
    EXPECT_EQ(w.tabCaption(0), "");
    EXPECT_EQ(w.tabPath(0), "");
    EXPECT_EQ(w.tabMarker(0), "");
    EXPECT_EQ(text(0), "");
    EXPECT_EQ(w.editor(0)->colourState, ColourState::None);
    w.OpenConFile(c);
    EXPECT_EQ(w.fileCount(), 1);
    EXPECT_EQ(w.tabCaption(0), "c.con");
}

// Text typed into the empty first tab belongs to the user: the next file
// opened or started gets a tab of its own.
TEST_F(EditorTest, TextTypedIntoTheEmptyFirstTabStays)
{
    const QString a = con("a.con", "A");
    env.write("prog/mvuserp.dat", "template");
    ucConEdit& w = make();
    typeAtEnd("define TYPED 1");
    ASSERT_EQ(w.tabMarker(0), "RedDot");

    w.OpenConFile(a);
    w.NewConFile("15AU");
    ASSERT_EQ(w.fileCount(), 3);
    EXPECT_EQ(text(0), "define TYPED 1");
    EXPECT_EQ(w.tabPath(0), "");
    EXPECT_EQ(w.tabMarker(0), "RedDot");
    EXPECT_EQ(w.tabPath(1), a);
    EXPECT_EQ(text(1), "A");
    EXPECT_EQ(w.tabPath(2), "Untitled");
    EXPECT_EQ(text(2), "template");
    EXPECT_EQ(w.GetCurrentIndex(), 2);
    EXPECT_TRUE(dialogs.calls().isEmpty());

    // Typed and wiped out again: nothing is left to keep, and the tab is reused.
    edit.reset();
    make();
    typeAtEnd("x");
    QTest::keyClick(current(), Qt::Key_Backspace);
    edit->OpenConFile(a);
    EXPECT_EQ(edit->fileCount(), 1);
    EXPECT_EQ(edit->tabPath(0), a);
    EXPECT_EQ(edit->tabMarker(0), "BlackDot");
}

TEST_F(EditorTest, MissingOrUnreadableFileOpensNoTab)
{
    con("a.con", "A");
    ucConEdit& w = make();
    w.OpenConFile(env.file("cons/a.con"));
    const QString missing = env.file("cons/none.con");
    // A regular file that the system refuses to read, even to root.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    {
        QFile probe(unreadable);
        ASSERT_TRUE(probe.open(QIODevice::ReadOnly));
        probe.readAll();
        ASSERT_NE(probe.error(), QFile::NoError);
    }
    dialogs.answerMsg(vbOK).answerMsg(vbOK);
    w.OpenConFile(missing);
    w.OpenConFile(unreadable);
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_TRUE(dialogs.showed(0, {"File " + missing + " not found.", vbExclamation}));
    EXPECT_TRUE(dialogs.showed(1, {"File " + unreadable + " could not be read.", vbExclamation}));
    EXPECT_EQ(w.fileCount(), 1);
    EXPECT_EQ(w.tabCaption(0), "a.con");
}

TEST_F(EditorTest, ClosingTheSecondOfThreeMovesTheThirdUp)
{
    const QString a = con("a.con", "A"), b = con("b.con", "B"), c = con("c.con", "third file");
    ucConEdit& w = make();
    for (const QString& p : {a, b, c})
        w.OpenConFile(p);
    // The third file: coloured, changed.
    ConEditor* third = w.editor(2);
    third->colours()->paint({{0, 5, colorize::Colour::Red}});
    third->colourState = ColourState::Color;
    typeAtEnd("!");
    ASSERT_EQ(w.tabMarker(2), "RedDot");

    w.CloseConFile(1);
    ASSERT_EQ(w.fileCount(), 2);
    EXPECT_EQ(w.editor(1), third);
    EXPECT_EQ(text(1), "third file!");
    EXPECT_EQ(w.tabCaption(1), "c.con");
    EXPECT_EQ(w.tabPath(1), c);
    EXPECT_EQ(w.tabMarker(1), "RedDot");
    EXPECT_EQ(w.editor(1)->colourState, ColourState::Color);
    EXPECT_EQ(colouredText(third->document()), "[R:third] file!");
    EXPECT_EQ(w.GetCurrentIndex(), 1);
    EXPECT_EQ(w.tbsRtb->currentWidget(), third);

    // Closing the last of several selects the one before.
    dialogs.answerMsg(vbNo);
    w.CloseConFile(1);
    EXPECT_EQ(w.fileCount(), 1);
    EXPECT_EQ(w.GetCurrentIndex(), 0);
    EXPECT_EQ(env.read("cons/c.con"), "third file");
}

TEST_F(EditorTest, CloseQuestionsThreeAnswers)
{
    const QString a = con("a.con", "A");
    ucConEdit& w = make();
    w.OpenConFile(a);
    typeAtEnd("1");

    dialogs.answerMsg(vbCancel);
    w.tbToolBar_ButtonClick("FileClose");
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.showed(0, {"Save changes to " + a + "?", vbNoIcon, "Quillet", vbYesNoCancel}));
    EXPECT_EQ(w.tabPath(0), a);
    EXPECT_EQ(w.tabMarker(0), "RedDot");

    // Yes with a cancelled Save dialog: still open and changed.
    dialogs.answerMsg(vbYes).answerSave(QString());
    w.CloseConFile(0);
    EXPECT_EQ(w.tabPath(0), a);
    EXPECT_EQ(w.tabMarker(0), "RedDot");

    // Yes and a name: saved there, then closed.
    const QString copy = env.file("cons/copy.con");
    dialogs.answerMsg(vbYes).answerSave(copy);
    w.CloseConFile(0);
    EXPECT_EQ(env.read("cons/copy.con"), "A1");
    EXPECT_EQ(env.read("cons/a.con"), "A");
    EXPECT_EQ(w.tabPath(0), "");

    // No discards.
    w.OpenConFile(a);
    typeAtEnd("2");
    dialogs.answerMsg(vbNo);
    w.CloseConFile(0);
    EXPECT_EQ(w.tabPath(0), "");
    EXPECT_EQ(env.read("cons/a.con"), "A");
}

TEST_F(EditorTest, MarkerFollowsTextChangesOnly)
{
    const QString a = con("a.con", "define A 1\r\n");
    ucConEdit& w = make();
    w.OpenConFile(a);
    EXPECT_EQ(w.tabMarker(0), "BlackDot");

    // A colour change alone, outside any quiet scope, leaves it black.
    QTextCursor cursor(w.editor(0)->document());
    cursor.setPosition(0);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    QTextCharFormat red;
    red.setForeground(QColor(200, 0, 0));
    cursor.mergeCharFormat(red);
    EXPECT_EQ(w.tabMarker(0), "BlackDot");

    // Overtyping one character with another is a change of the same length.
    ConEditor* e = w.editor(0);
    QTextCursor sel = e->textCursor();
    // Position 7 is the A in "define A 1". Replacing it gives one character removed and one added,
    // the same counts as a format change, yet here the marker must turn red.
    sel.setPosition(7);
    sel.setPosition(8, QTextCursor::KeepAnchor);
    e->setTextCursor(sel);
    QTest::keyClicks(e, "B");
    EXPECT_EQ(w.tabMarker(0), "RedDot");
    EXPECT_EQ(text(0), "define B 1\n");

    w.SaveConFile(true);
    EXPECT_EQ(w.tabMarker(0), "BlackDot");
    // text() shows \n, while the file on disk keeps the CR LF it was opened with.
    EXPECT_EQ(env.read("cons/a.con"), "define B 1\r\n");
}

TEST_F(EditorTest, FileSaveAlwaysAsksAndSaveWritesInPlace)
{
    const QString a = con("a.con", "A");
    ucConEdit& w = make();
    w.OpenConFile(a);
    typeAtEnd("b");

    // "&Save" writes in place, and first gives a read-only file back its write bit.
    QFile::setPermissions(a, QFile::ReadOwner | QFile::ReadGroup);
    // A right press sets which popup items are enabled, so it comes before the trigger. The menu
    // it opens is hidden again.
    w.editor(0)->mouseDown(Qt::RightButton, QPoint(1, 1));
    w.mnuRtbPopup->hide();
    w.findChild<QAction*>("mnuRtbPopupFileSave")->trigger();
    EXPECT_TRUE(dialogs.calls().isEmpty());
    EXPECT_EQ(env.read("cons/a.con"), "Ab");
    // The write alone would prove little when the tests run as root, which ignores permissions, so
    // the bit itself is checked too.
    EXPECT_TRUE(QFile::permissions(a) & QFile::WriteOwner);

    // "FileSave" asks, also for a file that has a path; a new name joins the recent list.
    const QString other = env.file("cons/Other.CON");
    dialogs.answerSave(other);
    button("FileSave")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].kind, ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(dialogs.calls()[0].request.filter, "CON Files (*.con)|*.con");
    EXPECT_EQ(dialogs.calls()[0].request.initialFolder, env.file("cons"));
    EXPECT_EQ(env.read("cons/Other.CON"), "Ab");
    // The caption is in lower case, while the path and the recent title keep the spelling given in
    // the dialog.
    EXPECT_EQ(w.tabCaption(0), "other.con");
    EXPECT_EQ(w.tabPath(0), other);
    EXPECT_EQ(w.recent().items().first().path, other);
    EXPECT_EQ(w.recent().items().first().title, "Other.CON");

    // "Save &As..." asks too.
    dialogs.answerSave(QString());
    w.findChild<QAction*>("mnuRtbPopupFileSaveAs")->trigger();
    EXPECT_EQ(dialogs.calls().size(), 2);
}

TEST_F(EditorTest, TextTypedIntoTheEmptyFirstTabIsSavedThroughTheDialog)
{
    ucConEdit& w = make();
    typeAtEnd("define X 1");
    EXPECT_EQ(w.tabMarker(0), "RedDot");
    const QString path = env.file("cons/new.con");
    dialogs.answerSave(env.file("cons/new")); // typed without an extension
    w.SaveConFile(true);
    EXPECT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].request.defaultSuffix, "con");
    EXPECT_EQ(env.read("cons/new.con"), "define X 1");
    EXPECT_EQ(w.tabPath(0), path);
    EXPECT_EQ(w.tabMarker(0), "BlackDot");
}

TEST_F(EditorTest, FailedSaveSaysSoAndStaysRed)
{
    const QString a = con("a.con", "A");
    ucConEdit& w = make();
    w.OpenConFile(a);
    typeAtEnd("b");
    const QString gone = env.file("cons/gone/b.con");
    dialogs.answerSave(gone).answerMsg(vbOK);
    w.SaveConFile(false);
    ASSERT_EQ(dialogs.calls().size(), 2);
    EXPECT_TRUE(dialogs.showed(1, {"There was a problem saving " + gone + ".", vbExclamation}));
    EXPECT_EQ(w.tabMarker(0), "RedDot");
    EXPECT_EQ(w.tabPath(0), a);
    EXPECT_EQ(w.tabCaption(0), "a.con");
    EXPECT_FALSE(QFile::exists(gone));

    // Closing then stops at the question's Yes.
    dialogs.clear();
    dialogs.answerMsg(vbYes).answerSave(gone).answerMsg(vbOK);
    w.CloseConFile(0);
    EXPECT_EQ(w.tabPath(0), a);
    EXPECT_EQ(w.tabMarker(0), "RedDot");
}

TEST_F(EditorTest, QueryCloseAsksForEachChangedFileInTabOrder)
{
    const QString a = con("a.con", "A"), b = con("b.con", "B"), c = con("c.con", "C");
    ucConEdit& w = make();
    for (const QString& p : {a, b, c})
        w.OpenConFile(p);
    // Nothing has changed yet, so no answer is queued and no question may come.
    EXPECT_TRUE(w.QueryClose());
    w.tbsRtb->setCurrentIndex(0);
    typeAtEnd("1");
    w.tbsRtb->setCurrentIndex(2);
    typeAtEnd("3");

    // The unchanged b is passed over, so the second answer goes to c. Its Cancel makes the whole
    // call false.
    dialogs.answerMsg(vbNo).answerMsg(vbCancel);
    EXPECT_FALSE(w.QueryClose());
    ASSERT_EQ(dialogs.messages(), QStringList({"Save changes to " + a + "?", "Save changes to " + c + "?"}));
    EXPECT_EQ(w.GetCurrentIndex(), 2);

    dialogs.clear();
    // The earlier No to a neither saved nor closed anything, so a is still changed and needs its
    // answer again.
    dialogs.answerMsg(vbNo).answerMsg(vbNo);
    EXPECT_TRUE(w.QueryClose());
    EXPECT_EQ(env.read("cons/a.con"), "A");
}

TEST(ucConEditStart, ConFolderIsReadOnceFromTheSettings)
{
    TestEnv env;
    const QString prog = env.folder("prog");
    ScopedEnvironment programDir("MORVANE_PROGRAM_DIR", QFile::encodeName(prog));
    {
        // No CON folder: the file dialogs start in the home folder, not the program's.
        ucConEdit w;
        EXPECT_EQ(w.ConFolder, "");
        ScriptedDialogs dialogs;
        dialogs.answerFiles({});
        w.ShowOpenCon();
        EXPECT_EQ(dialogs.calls()[0].request.initialFolder, QDir::homePath());
    }
    platform::settings::SaveSetting("Paths", "CONPath", "");
    {
        ucConEdit w;
        EXPECT_EQ(w.ConFolder, "");
        platform::settings::SaveSetting("Paths", "CONPath", "/elsewhere");
        EXPECT_EQ(w.ConFolder, "");
    }
}
