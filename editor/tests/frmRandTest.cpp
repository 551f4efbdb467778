/*
 * Drives the bounds dialog and the randomizer through the editor window, with real mouse clicks
 * and toolbar actions. ShowRandomizer blocks while its modal dialog is up, so a test first queues
 * its answer with whenShown and then opens the dialog; the answer runs inside the dialog's event
 * loop and has to close it. Tests that need no dialog call RandomizeSection directly. Results are
 * read back from the editor text, the selected pane and rows, the tab marker and the undo history.
 */
#include "frmRand.h"
#include "EditorFixture.h"
#include "ListCombo.h"
#include "PropertyPanes.h"
#include "RandomizerScripts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace itemlists;
using randomizer::Bounds;

namespace {

// Runs with the bounds dialog when it is up.
void whenShown(std::function<void(frmRand*)> answer)
{
    // A zero timer fires once an event loop runs, here the dialog's own, so this must be set up
    // before the call that opens the dialog. The answer is copied into the timer's lambda because
    // it runs after this function has returned. What the answer captures by reference stays alive,
    // as the test is still waiting in the opening call.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<frmRand*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(dialog);
    });
}

// Chooses an entry as a user does, which also sends the signals that setCurrentIndex leaves out.
// The popup has to be open and scrolled to the entry first, or its rectangle lies outside the
// visible list and the click misses. The value must be in the list, as a failed findText gives an
// invalid index.
void pick(QComboBox* combo, const QString& value)
{
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QModelIndex index = view->model()->index(combo->findText(value), 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Opens a script in a fresh editor whose random numbers are the counting ones. A load starts the
// count again, so the first row written by a run with bounds 10 and 1 becomes 1.
class RandTest : public EditorTest
{
protected:
    ConEditor* load(const QByteArray& text)
    {
        make();
        edit->randomSource = counting(10);
        edit->OpenConFile(con("user.con", text));
        return current();
    }
    // The document returns "\n" for its line ends even though the scripts are loaded with CR LF,
    // so expected texts here use "\n".
    QString editorText() const { return current()->toPlainText(); }
};

} // namespace

TEST_F(RandTest, TheDialogShowsItsControlsAndChecksTheBounds)
{
    const QByteArray text = playerScript({"100", "5", "5", "5", "5", "5", "5", "5", "5", "5"}).toLatin1();
    load(text);
    const QStringList entries = randomizer::boundValues();
    // Counts how often the answer ran. Without it, a dialog that never opened would skip the
    // checks inside the lambda unnoticed.
    int shown = 0;
    whenShown([&](frmRand* d) {
        ++shown;
        EXPECT_EQ(d->windowTitle(), "Player Section Randomizer");
        EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        const struct {
            const char* name;
            const char* caption;
        } labels[] = {
            {"lblUpper", "Upper Bounds"}, {"lblLower", "Lower Bounds"}, {"lblFrom", "From"}, {"lblTo", "To"}};
        for (const auto& l : labels)
            EXPECT_EQ(d->findChild<QLabel*>(l.name)->text(), l.caption);
        EXPECT_EQ(d->findChild<QGroupBox*>("Frame1")->title(), "Select Numeric Range");
        EXPECT_EQ(d->findChild<QCheckBox*>("chkLvUp")->text(),
                  "If value encountered is greater than Upper Bounds, leave as is.");
        EXPECT_EQ(d->findChild<QCheckBox*>("chkLvLw")->text(),
                  "If value encountered is less than Lower Bounds, leave as is.");
        EXPECT_EQ(d->findChild<QPushButton*>("cmdOk")->text(), "OK");
        EXPECT_EQ(d->findChild<QPushButton*>("cmdCancel")->text(), "Cancel");
        for (const char* name : {"cmbChoose0", "cmbChoose1"}) {
            auto* list = d->findChild<ListCombo*>(name);
            ASSERT_NE(list, nullptr);
            EXPECT_FALSE(list->isEditable());
            // Neither list starts with a selection, which is what makes the first click on OK
            // below ask for a value.
            EXPECT_EQ(list->ListIndex(), -1);
            QStringList items;
            for (int i = 0; i < list->ListCount(); ++i)
                items << list->List(i);
            EXPECT_EQ(items, entries);
        }
        // Each sentence shows whole.
        for (QCheckBox* box : {d->chkLvUp, d->chkLvLw}) {
            EXPECT_FALSE(box->isChecked());
            // A box narrower than its size hint would cut its sentence off, and a corner outside
            // the dialog would hide part of it.
            EXPECT_GE(box->width(), box->sizeHint().width());
            EXPECT_TRUE(d->rect().contains(box->mapTo(d, box->rect().bottomRight())));
        }

        // The replies are lined up before the clicks, because a message box comes up within the
        // click itself. The three clicks meet two empty bounds, then an upper bound without a
        // lower one, then 6 over 11.
        dialogs.answerMsg(platform::vbOK).answerMsg(platform::vbOK).answerMsg(platform::vbOK);
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        pick(d->cmbChoose[0], "6");
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        pick(d->cmbChoose[1], "11");
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        // The loop below reads three recorded calls, so their number has to be right before it
        // starts.
        ASSERT_EQ(dialogs.calls().size(), 3);
        const Message expected[] = {
            {"Please select a value", platform::vbExclamation, "Quillet"},
            {"Please select a value", platform::vbExclamation, "Quillet"},
            {"Upper Bounds must be a number greater than Lower Bounds", platform::vbNoIcon, "Quillet"}};
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(dialogs.showed(i, expected[i]));
        // A refused OK leaves the dialog open with the choices made so far, and the test goes on
        // in the same one.
        EXPECT_TRUE(d->isVisible());

        // One click sets the flag and two return it to where it was, so the members have to follow
        // both directions of the toggle.
        QTest::mouseClick(d->chkLvUp, Qt::LeftButton);
        EXPECT_TRUE(d->LeaveUpper);
        QTest::mouseClick(d->chkLvLw, Qt::LeftButton);
        QTest::mouseClick(d->chkLvLw, Qt::LeftButton);
        EXPECT_FALSE(d->LeaveLower);
        pick(d->cmbChoose[0], "11");
        QTest::mouseClick(d->cmdOk, Qt::LeftButton); // equal bounds pass
    });
    // Returns only after the dialog has closed. With 11 as both bounds a draw can give nothing but
    // 11; the fives lie below the lower bound but are replaced, as leave-lower ended up off.
    edit->ShowRandomizer("Player");
    EXPECT_EQ(shown, 1);
    // Leave-upper kept 100; every other row became 11.
    EXPECT_EQ(playerValues(editorText()), "100,11,11,11,11,11,11,11,11,11");
}

TEST_F(RandTest, CancelAndTheCloseBoxRunNothing)
{
    const QByteArray text = playerScript({"100", "5", "5", "5", "5", "5", "5", "5", "5", "5"}).toLatin1();
    load(text);
    const std::function<void(frmRand*)> ends[] = {
        [](frmRand* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); },
        [](frmRand* d) { d->close(); },
    };
    // Both ways out are taken with 6 over 100, bounds that OK would refuse, so leaving must
    // neither check them nor run. The text and the marker of an unchanged tab have to survive.
    for (const auto& end : ends) {
        whenShown([&](frmRand* d) {
            pick(d->cmbChoose[0], "6"); // reversed bounds
            pick(d->cmbChoose[1], "100");
            end(d);
        });
        edit->ShowRandomizer("All");
        EXPECT_EQ(editorText(), QString::fromLatin1(text).replace("\r\n", "\n"));
        EXPECT_EQ(edit->tabMarker(0), "BlackDot");
    }

    whenShown([](frmRand* d) {
        EXPECT_EQ(d->windowTitle(), "Randomize All Sections");
        pick(d->cmbChoose[0], "100");
        pick(d->cmbChoose[1], "100");
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    });
    // Follows the two cancelled dialogs in the same editor. The script holds player rows only, so
    // a run over all sections must pass over the other panes' rows and still write these ten.
    edit->ShowRandomizer("All");
    EXPECT_EQ(playerValues(editorText()), QStringList(10, "100").join(','));
}

TEST_F(RandTest, PlayerSectionTakesOneNumberPerWrittenRow)
{
    const struct {
        QStringList values;
        bool leaveUpper;
        const char* after;
    } cases[] = {
        {{"100", "5", "5", "5", "5", "5", "5", "5", "5", "5"}, false, "1,2,3,4,5,6,7,8,9,10"},
        {{"100", "5", "5", "5", "5", "5", "5", "5", "5", "5"}, true, "100,1,2,3,4,5,6,7,8,9"},
        {{"5", "5", "YES", "5", "5", "5", "5", "5", "5", "5"}, false, "1,2,YES,4,5,6,7,8,9,10"},
    };
    // Loading anew per case restarts the count and the undo history. In the last case YES uses up
    // the third number, so the row after it gets 4.
    for (const auto& c : cases) {
        ConEditor* e = load(playerScript(c.values).toLatin1());
        edit->RandomizeSection("Player", Bounds{10, 1, c.leaveUpper, false});
        EXPECT_EQ(playerValues(editorText()), c.after);
        EXPECT_EQ(edit->tbsCon->currentIndex(), 0);
        // Rows count from 0: the selection stays on the tenth and last row the run went through.
        EXPECT_EQ(edit->itemPanes->lstPlayers->currentRow(), 9);
        EXPECT_EQ(edit->tabMarker(0), "RedDot");
        // A single undo must bring back the ten old values and leave nothing further to undo, so
        // the run has to group its edits into one step.
        e->undo();
        EXPECT_EQ(playerValues(editorText()), c.values.join(','));
        EXPECT_FALSE(e->document()->isUndoAvailable());
    }
}

TEST_F(RandTest, AllSectionsInPaneOrderAsOneUndoStep)
{
    const auto [text, defined] = allRowsScript("Duke15");
    ASSERT_EQ(defined.size(), 81);

    ConEditor* e = load(text.toLatin1());
    // Replaces the source set by load. With a scale of 10 the eleventh draw would give r = 10.5 /
    // 10, above 1; a scale of 100 covers the 81 draws.
    edit->randomSource = counting(100);
    // Starts on the last pane because currentChanged is sent only when the index really changes;
    // starting on pane 0 would lose the first entry of the list. The connection is made
    // afterwards, so this move is not recorded.
    edit->tbsCon->setCurrentIndex(3);
    button("ShowTabs")->trigger(); // the strip hidden: the run shows it first
    QList<int> panes;
    QObject::connect(edit->tbsCon, &QTabWidget::currentChanged, [&](int index) { panes << index; });

    edit->RandomizeSection("All", Bounds{100, 1, false, false});
    const QString after = editorText();
    for (int k = 0; k < 81; ++k)
        EXPECT_TRUE(after.contains(QStringLiteral("define %1 %2\n").arg(defined[k]).arg(k + 1)))
            << defined[k].toStdString();
    EXPECT_TRUE(button("ShowTabs")->isChecked());
    EXPECT_TRUE(edit->tbsCon->isVisible());
    // One change per pane in ascending order: the run finishes a pane before it moves on and does
    // not come back to it.
    EXPECT_EQ(panes, QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(edit->itemPanes->lstConMisc->currentRow(), 12);
    EXPECT_EQ(edit->tabMarker(0), "RedDot");
    e->undo();
    EXPECT_EQ(editorText(), QString(text).replace("\r\n", "\n"));
    EXPECT_FALSE(e->document()->isUndoAvailable());

    // Another key does nothing.
    edit->RandomizeSection("Level", Bounds{100, 1, false, false});
    // The text is still the undone one, so an unknown key writes nothing.
    EXPECT_EQ(editorText(), QString(text).replace("\r\n", "\n"));
}

TEST_F(RandTest, ARowWithoutItsDefineIsSkipped)
{
    // The Max Weapon Ammo category without its shotgun row, the heading of the next one between.
    load("define MAXPISTOLAMMO 200\r\n"
         "// Weapon Strengths\r\n"
         "define MAXCHAINGUNAMMO 200\r\n");
    edit->RandomizeSection("Weapon", Bounds{10, 1, false, false});
    EXPECT_EQ(editorText(), "define MAXPISTOLAMMO 1\n"
                            "// Weapon Strengths\n"
                            "define MAXCHAINGUNAMMO 2\n");
    EXPECT_EQ(edit->tbsCon->currentIndex(), 1);
    // Counted from 0, the run ends on the fourth weapon category with its seventh row selected.
    // Rows without a define are passed over and do not end the run early.
    EXPECT_EQ(edit->itemPanes->lstWeapInfo->currentRow(), 3);
    EXPECT_EQ(edit->itemPanes->lstWeapon->currentRow(), 6);
}

TEST_F(RandTest, TheProgramsGeneratorGoesOnFromRunToRun)
{
    const QByteArray text = playerScript(QStringList(10, "5")).toLatin1();
    QStringList runs;
    for (int i = 0; i < 2; ++i) {
        // Uses make directly and not load, which would put in the counting source; the editor
        // keeps the program's own generator.
        make();
        edit->OpenConFile(con("user.con", text));
        // The wide range makes it next to impossible for ten rows to come out equal twice by
        // chance.
        edit->RandomizeSection("Player", Bounds{7000, 1, false, false});
        runs << playerValues(editorText());
    }
    EXPECT_NE(runs[0], runs[1]);
}

TEST_F(RandTest, TheToolbarAsksForTheSectionItNames)
{
    load("define MAXPLAYERHEALTH 100\r\n");
    // Brings up the enemy pane, since the section button itself goes by the current pane, while
    // the entries of its menu name their section whatever pane is shown.
    edit->tbsCon->setCurrentIndex(2);
    QMenu* sections = button("RandSec")->menu();
    const struct {
        QAction* action;
        const char* caption;
    } cases[] = {
        {button("RandAll"), "Randomize All Sections"},
        {button("RandSec"), "Enemy Section Randomizer"},
        {sections->findChild<QAction*>("Player"), "Player Section Randomizer"},
        {sections->findChild<QAction*>("Weapon"), "Weapon Section Randomizer"},
        {sections->findChild<QAction*>("Enemy"), "Enemy Section Randomizer"},
        {sections->findChild<QAction*>("Misc"), "Misc Section Randomizer"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.action, nullptr) << c.caption;
        QString caption;
        // The caption stays empty if no dialog appears, so the comparison after the trigger
        // catches that too. Cancelling keeps the script as loaded for the next action.
        whenShown([&](frmRand* d) {
            caption = d->windowTitle();
            d->cmdCancel->click();
        });
        c.action->trigger();
        EXPECT_EQ(caption, c.caption);
    }
    EXPECT_EQ(editorText(), "define MAXPLAYERHEALTH 100\n");
}
