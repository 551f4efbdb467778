/*
 * Runs the extract commands on an opened group and checks the files on disk, the marks in the
 * list, the status texts and the questions asked. Three kinds of answer are scripted: message and
 * file boxes through ScriptedDialogs, the file-exists question through ScriptedQuestion, and the
 * options dialog through steps that a timer hands out. A script has to be queued before the
 * command is triggered, because the command does not return until its dialogs have closed. Options
 * kept for a folder last until that folder changes, so tests set them after startWith().
 */
#include "ExtractOptions.h"
#include "FolderList.h"
#include "GroupBytes.h"
#include "GroupControlFixture.h"
#include "GroupExtract.h"
#include "ScriptedDialogs.h"
#include "frmFileExtract.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

#include <functional>

using modGroup::FileExistsAnswer;

namespace {

// The order gives the row numbers used below, 0 to 4. GAME.CON and game.con differ in case alone
// and meet as one file on extraction, which is why five members leave four files. Each content is
// distinct, so a test can tell which member was written.
const GroupMembers kFixture = {{"A.MAP", "new a"},
                               {"C.MAP", "new c"},
                               {"GAME.CON", "new GAME"},
                               {"game.con", "new game"},
                               {"BATCH", "new b"}};

// Includes dot files, so a listing also proves that they were kept.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Answers the file-exists question from a script; an unscripted question fails the test.
class ScriptedQuestion : public modGroup::FileExistsQuestion
{
public:
    FileExistsAnswer ask(const QString& caption) override
    {
        // The caption is recorded before the script is checked, so an unexpected question still
        // shows up in the list.
        captions.append(caption);
        if (answers.isEmpty()) {
            ADD_FAILURE() << "unexpected question: " << caption.toStdString();
            // No leaves the existing file alone and lets the command finish, so the test can
            // report its other results.
            return FileExistsAnswer::No;
        }
        // Lets a test change the disk between the question and the write that follows it.
        if (before) before();
        return answers.takeFirst();
    }
    QList<FileExistsAnswer> answers;
    QStringList captions;
    std::function<void()> before; // runs before each answer
};

} // namespace

// The extract page with a group listed and the question answered by script.
// The options dialog is answered by queued steps; one that no step awaits
// fails the test and is cancelled, so nothing waits for ever.
class ExtractCommands : public GroupControl
{
protected:
    void SetUp() override
    {
        GroupControl::SetUp();
        // The record is shared by the whole program, so a choice kept by an earlier test must not
        // reach this one.
        ExtractOptions = {};
        // A modal dialog runs its own event loop inside the command that opened it. The timer
        // keeps firing in that loop, which is how a dialog gets answered while trigger() is still
        // waiting.
        m_watch.setInterval(5);
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            auto* d = qobject_cast<frmFileExtract*>(QApplication::activeModalWidget());
            // A dialog stays up while its step runs, and a step may open a message box with an
            // event loop of its own. Remembering the dialog stops a later tick from answering it
            // twice.
            if (!d || !d->isVisible() || d == m_handled) return;
            m_handled = d;
            if (m_steps.isEmpty()) {
                ADD_FAILURE() << "unexpected options dialog";
                d->reject();
                return;
            }
            // The step leaves the queue before it runs, so a tick during the step cannot pick it
            // up again.
            m_steps.takeFirst()(d);
        });
        m_watch.start();
    }
    void TearDown() override
    {
        m_watch.stop();
        // Catches the opposite mistake to an unexpected dialog: a step was queued and its dialog
        // did not come.
        EXPECT_TRUE(m_steps.isEmpty()) << "an options dialog did not show";
        control.reset();
        ExtractOptions = {};
        GroupControl::TearDown();
    }

    // Starts the control on its extract page with the group open and the folder set.
    void startWith(const QString& groupPath, const QString& folder)
    {
        start();
        // The control is handed the address of a member of this class, so it must be gone before
        // that member is. TearDown destroys it in time.
        control->setFileExistsQuestion(&question);
        find<QTabBar>("tbsTabStrip")->setCurrentIndex(1);
        ScriptedDialogs dialogs;
        dialogs.answerFiles({groupPath});
        button("Open")->trigger();
        find<FolderList>("dirExtract")->SetPath(folder);
        // Drops what opening the group reported, so tests compare just the texts of the commands
        // they trigger.
        statuses.clear();
    }
    void onDialog(const std::function<void(frmFileExtract*)>& step) { m_steps.append(step); }
    // Keeps overwrite-after-asking for the folder, so that no dialog comes up.
    void keepOverwriteAsking()
    {
        // The options form starts with overwrite, confirm and keep all ticked, so pressing its
        // button unchanged gives the wanted record.
        onDialog([](frmFileExtract* d) { d->cmdContinue->click(); });
        button("Options")->trigger();
        // A failed assertion leaves this helper and not the calling test, which goes on with the
        // record as it is.
        ASSERT_TRUE(ExtractOptions.UseAsDefault && ExtractOptions.ConfirmOverwrite);
    }
    void keepDeleteAll()
    {
        onDialog([](frmFileExtract* d) {
            d->optDeleteAll->click();
            d->cmdContinue->click();
        });
        button("Options")->trigger();
        ASSERT_TRUE(ExtractOptions.UseAsDefault && ExtractOptions.DeleteAll);
    }
    // Selects exactly these rows and makes the first one current. NoUpdate keeps that last step
    // from altering the selection; an empty list leaves nothing selected.
    void select(const QList<int>& rowsToSelect)
    {
        auto* view = find<QTreeView>("lvwExtract");
        view->selectionModel()->clear();
        for (int r : rowsToSelect)
            view->selectionModel()->select(view->model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (!rowsToSelect.isEmpty())
            view->selectionModel()->setCurrentIndex(view->model()->index(rowsToSelect.first(), 0),
                                                    QItemSelectionModel::NoUpdate);
    }
    // The "Extracted To" column: the target folder for an extracted row, an empty text for the
    // others.
    QStringList marks() const { return rows("lvwExtract", 3); }
    void typeAndEnter(const QString& text)
    {
        auto* box = find<QLineEdit>("txtExtractLike");
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    ScriptedQuestion question;

private:
    QTimer m_watch;
    QList<std::function<void(frmFileExtract*)>> m_steps;
    // A guarded pointer turns null when the dialog is destroyed. A later dialog that happens to
    // get the same address is therefore not taken for the handled one.
    QPointer<frmFileExtract> m_handled;
};

TEST_F(ExtractCommands, TheDialogsTwoFormsAndItsChoices)
{
    const QString out = env.folder("out");
    startWith(env.write("G.GRP", groupOf(kFixture)), out);
    // Goes null when the dialog is destroyed, which is how the test sees that none is kept for the
    // next use.
    QPointer<frmFileExtract> seen;
    onDialog([&](frmFileExtract* d) {
        seen = d;
        EXPECT_EQ(d->windowTitle(), "Morvane - Extract");
        EXPECT_EQ(d->lblInfo->text(), "Please specify what action to take if files exist in:");
        EXPECT_EQ(d->lblDir->text(), out);
        EXPECT_TRUE(d->cmdCancel->isHidden());
        EXPECT_FALSE(d->cmdCancel->isEnabled());
        EXPECT_EQ(d->cmdContinue->text(), "&OK");
        EXPECT_TRUE(d->chkUseDefault->isChecked());
        EXPECT_EQ(d->fraOptions->title(), "Options:");
        EXPECT_EQ(d->focusWidget(), d->cmdContinue);
        EXPECT_TRUE(d->optOverwrite->isChecked());
        EXPECT_TRUE(d->chkConfirm->isChecked());
        // With neither flag set on a button, QDialog has none to press for Enter.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->objectName().toStdString();
        EXPECT_EQ(d->lblDir->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        // Picking delete-all unticks and disables the confirm box and turns the folder name white
        // on red as a warning. Picking another option has to restore the colours.
        d->optDeleteAll->click();
        EXPECT_FALSE(d->chkConfirm->isChecked() || d->chkConfirm->isEnabled());
        EXPECT_EQ(d->lblDir->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        EXPECT_EQ(d->lblDir->palette().color(QPalette::Window), QColor(255, 0, 0));
        d->optLeave->click();
        EXPECT_EQ(d->lblDir->palette().color(QPalette::Window),
                  d->lblInfo->palette().color(QPalette::Window));
        EXPECT_FALSE(d->chkConfirm->isEnabled());
        // Coming back to overwrite enables the confirm box but does not tick it again, so the
        // record below ends with ConfirmOverwrite off.
        d->optOverwrite->click();
        EXPECT_TRUE(d->chkConfirm->isEnabled());
        EXPECT_FALSE(d->chkConfirm->isChecked());
        d->cmdContinue->click();
    });
    button("Options")->trigger();
    EXPECT_TRUE(seen.isNull()); // made for the one use
    EXPECT_TRUE(ExtractOptions.Overwrite && ExtractOptions.UseAsDefault);
    EXPECT_FALSE(ExtractOptions.ConfirmOverwrite);
    EXPECT_EQ(text("lblOption"), "* Duplicate files will be overwritten (without confirm) on each extract");

    // The context item opens the same form; its close box keeps what loading set.
    onDialog([](frmFileExtract* d) { d->close(); });
    find<QAction>("mnuPopupSetOptions")->trigger();
    EXPECT_TRUE(ExtractOptions.Overwrite && ExtractOptions.ConfirmOverwrite);
    EXPECT_FALSE(ExtractOptions.UseAsDefault);
    EXPECT_EQ(text("lblOption"), "");

    // The form before an extraction.
    env.write("out/A.MAP", "old");
    // A file in the target folder brings this form up. It offers a way out of the extraction and
    // leaves the keep box unticked, so a choice holds for one run unless the user says otherwise.
    onDialog([&](frmFileExtract* d) {
        EXPECT_EQ(d->lblInfo->text(), "Files exist in this directory. Please specify the action to take:");
        EXPECT_FALSE(d->cmdCancel->isHidden());
        EXPECT_EQ(d->cmdCancel->text(), "Cancel &Extract");
        EXPECT_EQ(d->cmdContinue->text(), "&Continue");
        EXPECT_FALSE(d->chkUseDefault->isChecked());
        d->cmdCancel->click();
    });
    button("Extract")->trigger();
    // The dialog comes before the progress text, so a cancelled extraction reports nothing.
    EXPECT_TRUE(statuses.isEmpty());
    EXPECT_EQ(readAll(out + "/A.MAP"), "old");
}

TEST_F(ExtractCommands, TheFolderCheckBeforeAnExtraction)
{
    const QString out = env.folder("out");
    // The group lies in a folder that is emptied further down, to show that the open group is
    // spared.
    const QString group = env.write("out/G.GRP", groupOf(kFixture));
    startWith(group, env.folder("empty"));

    // An empty folder: no dialog, and the record is left as it was.
    ExtractOptions = {false, true, false, false, false};
    // Loading the dialog would have replaced LeaveExisting by overwrite with confirm. The flags
    // coming through unchanged prove that no dialog was loaded.
    button("Extract")->trigger();
    EXPECT_TRUE(ExtractOptions.LeaveExisting && !ExtractOptions.ConfirmOverwrite);
    EXPECT_EQ(entriesOf(env.path() + "/empty").size(), 4); // game.con met GAME.CON and was left
    EXPECT_EQ(statuses, QStringList({"Extracting files, please wait", "Morvane Version 4.0"}));

    // Only a dot file counts as empty: no dialog, and the dot file stays.
    const QString dots = env.folder("dots");
    env.write("dots/.profile", "p");
    find<FolderList>("dirExtract")->SetPath(dots);
    // Moving to another folder reset the record, so LeaveExisting no longer applies. When game.con
    // meets the GAME.CON just written, the question is asked.
    question.answers = {FileExistsAnswer::No};
    button("Extract")->trigger();
    EXPECT_EQ(entriesOf(dots), QStringList({".profile", "A.MAP", "BATCH", "C.MAP", "GAME.CON"}));
    EXPECT_EQ(readAll(dots + "/.profile"), "p");

    // With a file besides: the dialog comes; Cancel and the close box extract nothing.
    const QString plain = env.folder("plain");
    env.write("plain/.profile", "p");
    env.write("plain/a.txt", "a");
    find<FolderList>("dirExtract")->SetPath(plain);
    statuses.clear();
    // Steps are taken in the order they were queued: the first Extract meets the Cancel button,
    // the second the close box.
    onDialog([](frmFileExtract* d) { d->cmdCancel->click(); });
    onDialog([](frmFileExtract* d) { d->close(); });
    // A marker text: it must be gone even though the dialog ends in Cancel, because loading the
    // dialog drops a kept choice.
    find<QLabel>("lblOption")->setText("stale");
    button("Extract")->trigger();
    EXPECT_EQ(text("lblOption"), "");
    button("Extract")->trigger();
    EXPECT_EQ(entriesOf(plain), QStringList({".profile", "a.txt"}));
    EXPECT_TRUE(statuses.isEmpty());

    // "Delete &Now" Yes, then Cancel: the files are gone, nothing is extracted, the group stays.
    env.write("out/a.txt", "a");
    env.write("out/sub/x", "x");
    find<FolderList>("dirExtract")->SetPath(out);
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbYes);
        onDialog([&](frmFileExtract* d) {
            // The deletion takes effect at once and on its own. Cancel afterwards stops the
            // extraction but does not bring the files back.
            d->cmdDelete->click();
            EXPECT_TRUE(d->isVisible());
            d->cmdCancel->click();
        });
        button("Extract")->trigger();
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_TRUE(dialogs.showed(
            0, {"Delete all files from " + out + " ?", platform::vbQuestion, "Morvane", platform::vbYesNo}));
    }
    // a.txt is deleted; the open group and the subfolder are not.
    EXPECT_EQ(entriesOf(out), QStringList({"G.GRP", "sub"}));

    // A kept delete-all empties the folder of its files, never of the open group.
    env.write("out/a.txt", "a");
    env.write("out/b.map", "b");
    keepDeleteAll();
    EXPECT_EQ(text("lblOption"), "* All files will be deleted from directory prior to each extract");
    question.answers = {FileExistsAnswer::No};
    question.captions.clear();
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbYes);
        button("Extract")->trigger();
    }
    // The folder was emptied first, so the one clash left is inside the group itself, game.con
    // meeting GAME.CON.
    EXPECT_EQ(question.captions, QStringList({"game.con already exists!"}));
    EXPECT_EQ(entriesOf(out), QStringList({"A.MAP", "BATCH", "C.MAP", "G.GRP", "GAME.CON", "sub"}));
    EXPECT_EQ(readAll(out + "/sub/x"), "x");
    // Four of the five members were written; the declined one is not counted.
    EXPECT_EQ(text("lblNumExtracted"), "4");

    // A file it may not delete stops the extraction with nothing deleted.
    const QString ro = env.write("out/RO.TXT", "ro");
    // With write permission gone the deletion is refused as a whole, so files that could have been
    // deleted stay too.
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::ReadUser);
    statuses.clear();
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbYes).answerMsg(platform::vbOK);
        button("Extract")->trigger();
        EXPECT_TRUE(dialogs.showed(
            0, {"Delete all files from " + out + " ?", platform::vbQuestion, "Morvane", platform::vbYesNo}));
        EXPECT_TRUE(dialogs.showed(
            1, {"There was a problem deleting the files in " + out + ".\r\nFile extraction aborted.",
                platform::vbExclamation}));
    }
    EXPECT_TRUE(statuses.isEmpty());
    // The six entries listed above plus RO.TXT.
    EXPECT_EQ(entriesOf(out).size(), 7);
    // "Delete &Now" says the first line and stays open.
    find<FolderList>("dirExtract")->SetPath(env.folder("elsewhere"));
    // Leaving the folder and returning drops the kept delete-all. Without that the options dialog
    // would not come up and its button could not be tried.
    find<FolderList>("dirExtract")->SetPath(out);
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbYes).answerMsg(platform::vbOK);
        onDialog([](frmFileExtract* d) {
            d->cmdDelete->click();
            EXPECT_TRUE(d->isVisible());
            d->cmdCancel->click();
        });
        button("Extract")->trigger();
        // Just the first line of the message: the line about an aborted extraction is absent when
        // the button in the dialog did the deleting.
        EXPECT_EQ(dialogs.messages().value(1), "There was a problem deleting the files in " + out + ".");
    }
    EXPECT_EQ(entriesOf(out).size(), 7);
}

// Every delete-all asks first, No the default, and No leaves the folder as it was.
TEST_F(ExtractCommands, EveryDeleteAllAsksFirstAndNoKeepsTheFolder)
{
    const QString out = env.folder("out");
    env.write("out/a.txt", "a");
    env.write("out/A.MAP", "old a");
    env.write("out/.dot", "d");
    env.write("out/sub/x", "x");
    // Maps each file's path to its content, dot files and subfolders included. Two equal snapshots
    // mean that nothing was deleted, added or rewritten.
    const auto snapshot = [&] {
        QMap<QString, QByteArray> files;
        QDirIterator it(out, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, readAll(path));
        }
        return files;
    };
    const auto before = snapshot();
    // The group file is kept outside the folder, so it plays no part in the snapshots or the
    // deletion.
    startWith(env.write("G.GRP", groupOf(kFixture)), out);
    const auto chooseDeleteAll = [](frmFileExtract* d) {
        d->optDeleteAll->click();
        d->cmdContinue->click();
    };
    // Expects a single dialog so far, so it has to be called before the same script answers
    // another one.
    const auto askedToDelete = [&](const ScriptedDialogs& dialogs) {
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_TRUE(dialogs.showed(
            0, {"Delete all files from " + out + " ?", platform::vbQuestion, "Morvane", platform::vbYesNo}));
        EXPECT_EQ(dialogs.calls()[0].defaultButton, 1);
    };

    // A pattern that takes no row opens no dialog and deletes nothing.
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        // No options step is queued, so a dialog would fail the test. The pattern is matched
        // before the folder is looked at.
        typeAndEnter("*.voc");
        EXPECT_EQ(dialogs.messages(), QStringList({"No file like *.VOC found."}));
    }
    EXPECT_EQ(snapshot(), before);

    // Chosen in the dialog, answered No: nothing deleted, nothing extracted.
    for (const char* command : {"Extract", "like"}) {
        statuses.clear();
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbNo);
        // Queued in each round because this form leaves the keep box unticked: the first round's
        // delete-all is not remembered for the second.
        onDialog(chooseDeleteAll);
        if (QString(command) == "like")
            typeAndEnter("*.map");
        else
            button(command)->trigger();
        askedToDelete(dialogs);
        EXPECT_EQ(snapshot(), before) << command;
        EXPECT_TRUE(statuses.isEmpty()) << command;
        // One empty mark for each of the five rows.
        EXPECT_EQ(marks(), QStringList(5, QString())) << command;
    }

    // Kept for the folder, answered No each time; a pattern without a match asks nothing.
    keepDeleteAll();
    {
        ScriptedDialogs dialogs;
        // The choice is now kept, so the options dialog stays away. The question before deleting
        // still comes, since keeping the option does not count as consent to each deletion.
        dialogs.answerMsg(platform::vbNo);
        button("Extract")->trigger();
        askedToDelete(dialogs);
        dialogs.answerMsg(platform::vbOK);
        typeAndEnter("*.voc");
        EXPECT_EQ(dialogs.messages().value(1), "No file like *.VOC found.");
        // The question from Extract and the message for the pattern; a third call would mean the
        // pattern had asked about deleting.
        EXPECT_EQ(dialogs.calls().size(), 2);
    }
    EXPECT_EQ(snapshot(), before);

    // Yes: the plain files go, the dot file and the subfolder stay, then the group is extracted.
    {
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbYes);
        // Delete-all leaves the confirm setting on, so game.con meeting the fresh GAME.CON is
        // still asked about.
        question.answers = {FileExistsAnswer::No};
        button("Extract")->trigger();
        askedToDelete(dialogs);
    }
    EXPECT_EQ(entriesOf(out), QStringList({".dot", "A.MAP", "BATCH", "C.MAP", "GAME.CON", "sub"}));
    EXPECT_EQ(readAll(out + "/A.MAP"), "new a");
    EXPECT_EQ(readAll(out + "/.dot"), "d");
    EXPECT_EQ(readAll(out + "/sub/x"), "x");
}

TEST_F(ExtractCommands, EachCommandMarksWhatItWrote)
{
    const QString out = env.folder("out");
    env.write("out/A.MAP", "old a");
    env.write("out/keep.txt", "keep");
    startWith(env.write("G.GRP", groupOf(kFixture)), out);
    keepOverwriteAsking();
    const QString none;

    // The selected entry: No clears its own mark, Yes sets it.
    select({0});
    // A.MAP is already in the folder, so extracting it asks. The signal alone is enough to start
    // the command, as the row is selected.
    question.answers = {FileExistsAnswer::Yes};
    auto* view = find<QTreeView>("lvwExtract");
    emit view->doubleClicked(view->model()->index(0, 0));
    EXPECT_EQ(marks(), QStringList({out, none, none, none, none}));
    EXPECT_EQ(readAll(out + "/A.MAP"), "new a");
    question.answers = {FileExistsAnswer::No};
    find<QAction>("mnuPopupExtractFile")->trigger();
    EXPECT_EQ(marks(), QStringList({none, none, none, none, none}));
    // The number follows the marks: declining the file cleared the mark and brought it back to 0.
    EXPECT_EQ(text("lblNumExtracted"), "0");
    EXPECT_EQ(statuses, QStringList({"Extracting selected file(s), please wait", "Morvane Version 4.0",
                                     "Extracting selected file(s), please wait", "Morvane Version 4.0"}));
    EXPECT_EQ(question.captions, QStringList({"A.MAP already exists!", "A.MAP already exists!"}));

    // A typed pattern, upper-cased: both CON rows; the second meets the first's file.
    statuses.clear();
    // One answer serves two rows. GAME.CON is not in the folder yet and is written without asking,
    // then game.con finds it there.
    question.answers = {FileExistsAnswer::Yes};
    auto* cmdExtractLike = find<QToolButton>("cmdExtractLike");
    EXPECT_FALSE(cmdExtractLike->isEnabled());
    typeAndEnter("*.con");
    EXPECT_TRUE(cmdExtractLike->isEnabled());
    // The pattern is upper-cased for matching, while the box keeps what was typed.
    EXPECT_EQ(find<QLineEdit>("txtExtractLike")->text(), "*.con");
    EXPECT_EQ(marks(), QStringList({none, none, out, out, none}));
    EXPECT_EQ(text("lblNumExtracted"), "2");
    EXPECT_EQ(statuses, QStringList({"Extracting files, please wait", "Morvane Version 4.0"}));

    // No match, and a malformed pattern, give the message.
    for (const char* typed : {"*.voc", "[a"}) {
        statuses.clear();
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        typeAndEnter(typed);
        EXPECT_TRUE(dialogs.showed(
            0, {"No file like " + QString(typed).toUpper() + " found.", platform::vbExclamation}));
        // The progress text is set before the names are matched, so it appears and is taken back
        // even when nothing is found.
        EXPECT_EQ(statuses, QStringList({"Extracting files, please wait", "Morvane Version 4.0"}));
    }
    // The toolbar's drop-down item runs the same command.
    {
        statuses.clear();
        ScriptedDialogs dialogs;
        dialogs.answerMsg(platform::vbOK);
        // Triggering by caption means a missing item would show no message, and the check below
        // would fail.
        for (QAction* item : find<QMenu>("mnuExtract")->actions())
            if (item->text() == "Extract *.voc") item->trigger();
        EXPECT_EQ(dialogs.messages(), QStringList({"No file like *.VOC found."}));
    }
    // Enter in the empty box does nothing, although the button is off.
    statuses.clear();
    typeAndEnter("");
    EXPECT_FALSE(cmdExtractLike->isEnabled());
    EXPECT_TRUE(statuses.isEmpty());

    // Two selected .MAP rows: each .MAP once, BATCH not; no progress text.
    select({0, 1});
    // A.MAP is in the folder and is asked about. C.MAP has not been extracted yet, so it needs no
    // answer.
    question.answers = {FileExistsAnswer::YesToAll};
    find<QAction>("mnuPopupExtractMultipleExt")->trigger();
    EXPECT_EQ(marks(), QStringList({out, out, out, out, none}));
    EXPECT_EQ(question.captions.last(), "A.MAP already exists!");
    EXPECT_EQ(statuses, QStringList());

    // The selected entry's extension: BATCH, without one, takes itself.
    select({4});
    find<QAction>("mnuPopupExtractExt")->trigger();
    EXPECT_EQ(marks(), QStringList({out, out, out, out, out}));
    EXPECT_EQ(readAll(out + "/BATCH"), "new b");
    EXPECT_EQ(statuses, QStringList({"Extracting files, please wait", "Morvane Version 4.0"}));

    // The selected entries: a declined row keeps its earlier mark.
    select({1, 4});
    // Both files exist by now, so there are two questions. Unlike the command for a single entry,
    // this one does not clear a mark when the answer is No, and the count stays at 5.
    question.answers = {FileExistsAnswer::No, FileExistsAnswer::No};
    find<QAction>("mnuPopupExtractMultipleFiles")->trigger();
    EXPECT_EQ(marks(), QStringList({out, out, out, out, out}));
    EXPECT_EQ(text("lblNumExtracted"), "5");
    EXPECT_EQ(readAll(out + "/keep.txt"), "keep");
}

TEST_F(ExtractCommands, NoGroupNoDeletion)
{
    const QString out = env.folder("out");
    env.write("out/a.txt", "a");
    // The header announces 40000 members and the file ends there, so opening it must fail.
    const QString damaged = env.write("BAD.GRP", "KenSilverman" + le32(40000));
    start();
    control->setFileExistsQuestion(&question);
    find<QTabBar>("tbsTabStrip")->setCurrentIndex(1);
    find<FolderList>("dirExtract")->SetPath(out);
    {
        // A first open that failed leaves no group, but enables "Options".
        ScriptedDialogs dialogs;
        dialogs.answerFiles({damaged}).answerMsg(platform::vbOK);
        button("Open")->trigger();
    }
    // Puts the dangerous setting in force with no group open, so the deletion would be next if
    // Extract did not stop first.
    keepDeleteAll();
    statuses.clear();
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    button("Extract")->trigger();
    // A single message and no question about deleting: the missing group is noticed before the
    // folder is considered.
    EXPECT_EQ(dialogs.messages(),
              QStringList({"There was a problem extracting the file(s).\r\nFile extraction aborted."}));
    EXPECT_EQ(entriesOf(out), QStringList({"a.txt"}));

    // A group with a member that is no plain name is refused before the folder is touched.
    const QString hostile = env.write("H.GRP", groupOf({{"GOOD.TXT", "g"}, {"../EVIL", "e"}}));
    dialogs.answerFiles({hostile}).answerMsg(platform::vbOK);
    button("Open")->trigger();
    // The kept delete-all is still in force for this folder, so a.txt surviving shows that the
    // refusal came ahead of any deletion.
    button("Extract")->trigger();
    EXPECT_EQ(dialogs.messages().last(), "The name \"../EVIL\" is not a plain file name and was refused.");
    EXPECT_EQ(entriesOf(out), QStringList({"a.txt"}));
}

TEST_F(ExtractCommands, AnExtractAllThatFailsPartWayKeepsEveryRow)
{
    const QString out = env.folder("out");
    // Makes the third member stop for a question after A.MAP and C.MAP have been written without
    // one.
    env.write("out/GAME.CON", "old");
    startWith(env.write("G.GRP", groupOf(kFixture)), out);
    keepOverwriteAsking();
    question.answers = {FileExistsAnswer::Yes};
    // Removes the target folder while the question is open. The Yes that follows then has nowhere
    // to write, which makes the extraction fail part way.
    question.before = [&] { QDir(out).removeRecursively(); };
    ScriptedDialogs dialogs;
    dialogs.answerMsg(platform::vbOK);
    button("Extract")->trigger();
    EXPECT_EQ(dialogs.messages(),
              QStringList({"There was a problem extracting the file(s).\r\nFile extraction aborted."}));
    EXPECT_EQ(rows("lvwExtract", 0), QStringList({"A.MAP", "C.MAP", "GAME.CON", "game.con", "BATCH"}));
    // The two members written before the failure keep their marks and their count, although the
    // folder has since been removed; the later rows stay unmarked.
    EXPECT_EQ(marks(), QStringList({out, out, "", "", ""}));
    EXPECT_EQ(text("lblNumExtracted"), "2");
    // The closing status text appears after a failure too, so the progress text is not left
    // standing.
    EXPECT_EQ(statuses, QStringList({"Extracting files, please wait", "Morvane Version 4.0"}));
}
