#include "Dialogs.h"
#include "QtDialogs.h"
#include "ScriptedDialogs.h"
#include "Shell.h"
#include "TestEnv.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(Dialogs, ScriptedAnswersInOrderAndRecords)
{
    ScriptedDialogs d;
    d.answerMsg(vbYes).answerInput("Duke").answerFiles({"/a/b.grp"}).answerFolder("");
    EXPECT_EQ(MsgBox("Delete?", vbYesNo | vbQuestion | vbDefaultButton2, "Morvane"), vbYes);
    bool ok = false;
    EXPECT_EQ(Dialogs::instance()->inputBox("Name", "Morvane", "", &ok), "Duke");
    EXPECT_TRUE(ok);
    const FileDialogResult r =
        Dialogs::instance()->openFile({"Open", "Group Files|*.grp", 1, "/", "", false});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.files, QStringList{"/a/b.grp"});
    EXPECT_EQ(Dialogs::instance()->chooseFolder("Pick", "/"), ""); // cancelled
    ASSERT_EQ(d.calls().size(), 4);
    EXPECT_TRUE(d.showed(0, {"Delete?", vbQuestion, "Morvane", vbYesNo}));
    EXPECT_EQ(d.calls()[0].defaultButton, 1);
    EXPECT_EQ(d.pending(), 0);
}

TEST(Dialogs, ScriptedBlocksAreStrict)
{
    {
        ScriptedDialogs d;
        d.answerSave("/a/new.grp");
        // A save answer does not serve an open dialog, nor the other way round.
        EXPECT_NONFATAL_FAILURE(Dialogs::instance()->openFile({"Open", "", 1, "/", "", false}),
                                "unexpected open");
        const FileDialogResult r = Dialogs::instance()->saveFile({"Save", "", 1, "/", "", false});
        EXPECT_EQ(r.files, QStringList{"/a/new.grp"});
    }
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            d.answerMsg(vbOK);
        },
        "never asked for");
    // Outside any block the test main's dialogs refuse every call.
    EXPECT_NONFATAL_FAILURE(MsgBox("Stray", vbOKOnly, "Morvane"), "outside a scripted block");
}

TEST(Dialogs, FiltersMatchNamesWithoutADot)
{
    const auto parsed = parseFilter("Group Files (*.grp)|*.grp|All Files (*.*)|*.*");
    ASSERT_EQ(parsed.size(), 2);
    EXPECT_TRUE(filterMatches(parsed[0].second, "DUKE3D.GRP"));
    EXPECT_FALSE(filterMatches(parsed[0].second, "README"));
    EXPECT_TRUE(filterMatches(parsed[1].second, "README"));
    EXPECT_EQ(qtFilter("Group Files (*.grp)|*.grp|All Files (*.*)|*.*"),
              "Group Files (*.grp);;All Files (*)");
    EXPECT_EQ(qtFilter("CON|*.con;*.txt"), "CON (*.con *.txt)");
}

TEST(Shell, OpensFilesAndWebAddressesOnly)
{
    TestEnv env;
    const QString doc = env.write("Readme; rm -rf $(HOME).txt", "x");
    QList<QUrl> opened;
    shell::setOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    EXPECT_TRUE(shell::ShellOpen(doc));
    EXPECT_TRUE(shell::ShellOpen("http://example.org/"));
    EXPECT_TRUE(shell::ShellOpen("mailto:duke@example.org"));
    EXPECT_FALSE(shell::ShellOpen("file:///etc/passwd"));
    EXPECT_FALSE(shell::ShellOpen("javascript:alert(1)"));
    EXPECT_FALSE(shell::ShellOpen(env.file("missing.txt")));
    shell::setOpener({});
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0].toLocalFile(), doc);
    EXPECT_EQ(opened[2].scheme(), "mailto");
}
