/*
 * Drives the levels pane of the editor control with simulated mouse and key input and compares the
 * level list, the map and title boxes, the two Insert buttons and the script text. Choosing a
 * level fills the boxes from its line. Giving a box the focus selects the same field in the
 * script, and Insert then writes the box's text over that selection. The tests follow this order,
 * because each step works on what the one before it has selected.
 */
#include "EditorFixture.h"
#include "QtPrinters.h"

#include "ListCombo.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Made so that a plain search goes wrong: the map of level "1 1" stands in a comment above it, and
// "1 1" is also the start of "1 10" on the line before. The level in the last comment is listed
// like the others.
const QByteArray kLevels = "// E2L2.MAP stands here first\r\n"
                           "definelevelname 1 10 E2L11.MAP 01:00 02:00 Ten\r\n"
                           "definelevelname 1 1 E2L2.MAP 01:00 02:00 One\r\n"
                           "// definelevelname 2 3 OLD.MAP 01:00 02:00 Old\r\n";

class LevelsPaneTest : public EditorTest
{
protected:
    // The first call makes the control and later ones open a further file in it, which lets a test
    // switch between files. The window has to be active, since otherwise its widgets get no
    // keyboard focus.
    ucConEdit& open(const QString& name, const QByteArray& content)
    {
        if (!edit) {
            make();
            edit->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(edit.get()));
        }
        edit->OpenConFile(con(name, content));
        return *edit;
    }
    // Tab 4 is the levels pane. Tabs 0 and 5 serve in these tests as some other pane.
    void choosePane() { edit->tbsCon->setCurrentIndex(4); }
    template <typename W> W* find(const char* name) const
    {
        W* w = edit->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    ListCombo* combo() const { return find<ListCombo>("cboEpisode"); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    // Insert 0 goes with the map box, Insert 1 with the title box.
    QPushButton* insert(int index) const
    {
        return index == 0 ? find<QPushButton>("cmdInsert0") : find<QPushButton>("cmdInsert1");
    }
    QStringList items() const
    {
        QStringList out;
        for (int i = 0; i < combo()->ListCount(); ++i)
            out << combo()->List(i);
        return out;
    }
    // Queued events are run after the click so that work posted by the focus change is done before
    // the caller looks at the result.
    void focus(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    QString selected() const { return current()->textCursor().selectedText(); }
    int selectionStart() const { return current()->textCursor().selectionStart(); }
};

} // namespace

TEST_F(LevelsPaneTest, ListsTheLevelsOfTheCurrentFileAndRebuildsThem)
{
    open("none.con", "gamestartup 1 2 3\r\n");
    choosePane();
    EXPECT_EQ(items(), QStringList());
    EXPECT_FALSE(insert(0)->isEnabled());
    EXPECT_FALSE(insert(1)->isEnabled());

    // An empty list is rebuilt each time the pane is chosen.
    typeAtEnd("definelevelname 0 1 E1L2.MAP 01:45 02:30 Red Light District");
    // Typing a level into the script does not touch the list. It shows up once the pane has been
    // left and chosen again.
    EXPECT_EQ(items(), QStringList());
    edit->tbsCon->setCurrentIndex(0);
    choosePane();
    EXPECT_EQ(items(), QStringList({"0 1"}));

    // Opening a file and choosing a file's tab rebuild the list.
    open("levels.con", kLevels);
    EXPECT_EQ(items(), QStringList({"1 10", "1 1", "2 3"}));
    // A rebuilt list starts with no level chosen.
    EXPECT_EQ(combo()->ListIndex(), -1);
    // Tab 0 is none.con, which now holds the level typed above, and tab 1 is levels.con.
    edit->tbsRtb->setCurrentIndex(0);
    EXPECT_EQ(items(), QStringList({"0 1"}));
    // Chosen on another pane, the file's tab empties the list for the next choice of this one.
    edit->tbsCon->setCurrentIndex(5);
    edit->tbsRtb->setCurrentIndex(1);
    EXPECT_EQ(items(), QStringList());
    choosePane();
    EXPECT_EQ(items(), QStringList({"1 10", "1 1", "2 3"}));
}

TEST_F(LevelsPaneTest, ChoosingALevelShowsItsOwnLineAndTheBoxesFindTheirText)
{
    open("levels.con", kLevels);
    choosePane();
    combo()->SetListIndex(1); // "1 1", behind level 10's line
    EXPECT_EQ(box("txtMap")->text(), "E2L2.MAP");
    EXPECT_EQ(box("txtTitle")->text(), "One");
    EXPECT_EQ(selected(), "E2L2.MAP 01:00 02:00 One");

    // Each box finds its own field in the chosen level's line, not the same
    // text above it, and enables only its own Insert.
    const int line = int(current()->toPlainText().indexOf("definelevelname 1 1 "));
    // The text "definelevelname 1 1 " has 20 characters, so the map starts at line + 20. Its last
    // blank keeps the search from stopping at "1 10".
    struct Case {
        const char* box;
        int searchFrom;
        bool insert0, insert1;
    } cases[] = {{"txtMap", line + 20, true, false},
                 {"txtTitle", int(current()->toPlainText().indexOf("One")), false, true}};
    for (const Case& c : cases) {
        focus(box(c.box));
        // The box's own text is selected as well, so the next keys replace it instead of adding to
        // it.
        EXPECT_EQ(box(c.box)->selectedText(), box(c.box)->text()) << c.box;
        EXPECT_EQ(selected(), box(c.box)->text()) << c.box;
        EXPECT_EQ(selectionStart(), c.searchFrom) << c.box;
        EXPECT_EQ(insert(0)->isEnabled(), c.insert0) << c.box;
        EXPECT_EQ(insert(1)->isEnabled(), c.insert1) << c.box;
    }

    // The title typed over and inserted is one undo step that marks the file.
    QTest::keyClicks(box("txtTitle"), "Level One");
    // The title box was the last case of the loop, so "One" is still selected in the script and is
    // what the button replaces.
    QTest::mouseClick(insert(1), Qt::LeftButton);
    const QString changed = current()->toPlainText();
    EXPECT_TRUE(changed.contains("definelevelname 1 1 E2L2.MAP 01:00 02:00 Level One\n"));
    EXPECT_TRUE(changed.contains("02:00 Ten\n"));
    EXPECT_EQ(edit->tabMarker(edit->GetCurrentIndex()), "RedDot");
    current()->undo();
    // fileText() gives the text with its CRLF line ends, while toPlainText() above has bare line
    // feeds.
    EXPECT_EQ(current()->fileText(), QString::fromLatin1(kLevels));

    // With nothing selected Insert changes nothing.
    current()->moveCursor(QTextCursor::Start);
    QTest::mouseClick(insert(1), Qt::LeftButton);
    EXPECT_EQ(current()->fileText(), QString::fromLatin1(kLevels));
}

TEST_F(LevelsPaneTest, TheLimitsHoldForTypedKeysOnly)
{
    const QByteArray text = "definelevelname 0 1 ABCDEFGHIJKLMNOP.MAP 01:00 02:00 T\r\n";
    open("long.con", text);
    choosePane();
    combo()->SetListIndex(0);
    // The name has 20 characters, more than the 13 that can be typed, and still arrives whole
    // because it is set from code.
    EXPECT_EQ(box("txtMap")->text(), "ABCDEFGHIJKLMNOP.MAP");
    focus(box("txtMap"));
    QTest::mouseClick(insert(0), Qt::LeftButton);
    EXPECT_EQ(current()->fileText(), QString::fromLatin1(text)); // written back whole

    // With a limit of 13 the box is given 18 characters. Two more keys leave it at 18, a backspace
    // makes it 17, and in the cleared box 16 keys leave 13.
    struct Case {
        const char* box;
        int limit;
    } cases[] = {{"txtMap", 13}, {"txtTitle", 32}};
    for (const Case& c : cases) {
        QLineEdit* b = box(c.box);
        b->setText(QString(c.limit + 5, u'x'));
        b->setFocus();
        // Puts the cursor at the end with nothing selected. With the text selected, the keys would
        // replace it and the backspace would erase it all.
        b->end(false);
        QTest::keyClicks(b, "yz");
        EXPECT_EQ(b->text().size(), c.limit + 5) << c.box; // nothing added to a longer text
        QTest::keyClick(b, Qt::Key_Backspace);
        EXPECT_EQ(b->text().size(), c.limit + 4) << c.box; // but it can be shortened
        b->clear();
        QTest::keyClicks(b, QString(c.limit + 3, u'k'));
        EXPECT_EQ(b->text(), QString(c.limit, u'k')) << c.box;
    }
}

TEST_F(LevelsPaneTest, AClickIntoTheEditorResetsThePane)
{
    open("levels.con", kLevels);
    choosePane();
    combo()->SetListIndex(0);
    focus(box("txtTitle"));
    // The button has to be enabled first, or finding it disabled after the click would prove
    // nothing.
    ASSERT_TRUE(insert(1)->isEnabled());
    focus(current()->viewport());
    EXPECT_EQ(combo()->ListIndex(), -1);
    EXPECT_EQ(box("txtMap")->text(), "");
    EXPECT_EQ(box("txtTitle")->text(), "");
    EXPECT_FALSE(insert(0)->isEnabled());
    EXPECT_FALSE(insert(1)->isEnabled());
    // Only the choice is dropped; the list keeps its entries.
    EXPECT_EQ(items(), QStringList({"1 10", "1 1", "2 3"}));
}

TEST_F(LevelsPaneTest, TheMapButtonPutsTheChosenFilesNameInTheBox)
{
    open("levels.con", kLevels);
    choosePane();
    combo()->SetListIndex(1);
    // The answer is set before the click because the click is what opens the dialog. An empty list
    // stands for a cancelled one.
    dialogs.answerFiles({});
    QTest::mouseClick(find<QPushButton>("cmdMap"), Qt::LeftButton);
    EXPECT_EQ(box("txtMap")->text(), "E2L2.MAP"); // cancelled: nothing changes
    // Chosen as when the box gets the focus: the level's own map field.
    EXPECT_EQ(selectionStart(), int(current()->toPlainText().indexOf("E2L2.MAP 01:00")));
    EXPECT_TRUE(insert(0)->isEnabled());
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_EQ(dialogs.calls()[0].request.filter, "MAP Files (*.map)|*.map");
    EXPECT_EQ(dialogs.calls()[0].request.initialFolder, edit->ConFolder);

    // Only the file name reaches the box, without its folder. At 18 characters it is also longer
    // than the limit for typing, which does not cut it.
    dialogs.answerFiles({env.folder("maps") + "/MYLONGMAPNAME1.MAP"});
    QTest::mouseClick(find<QPushButton>("cmdMap"), Qt::LeftButton);
    EXPECT_EQ(box("txtMap")->text(), "MYLONGMAPNAME1.MAP");
    // The focus has moved on to Insert while the script still has the level's map field selected,
    // so the click below replaces that field and leaves the same name in the top comment alone.
    EXPECT_TRUE(insert(0)->hasFocus());
    QTest::mouseClick(insert(0), Qt::LeftButton);
    EXPECT_EQ(current()->fileText(),
              QString::fromLatin1(kLevels).replace("1 1 E2L2.MAP", "1 1 MYLONGMAPNAME1.MAP"));
}

// Released scripts align their columns; a comment above may hold the title too.
TEST_F(LevelsPaneTest, AnAlignedLineIsReadAndWrittenFieldByField)
{
    // The last line has no line end, so its title runs to the end of the text.
    const QByteArray text = "// BOSS 2: Overlord\r\n"
                            "definelevelname 1 7   E2L8.MAP\t07:30  04:48   Overlord\r\n"
                            "definelevelname 1 8   E2L9.MAP   05:00  02:30   Spin Cycle";
    struct Case {
        const char* box;
        int insert;
        const char* typed;
        const char* item;
        // These strings carry the characters around the field because replace() changes every
        // match. The three blanks before "Overlord" tell the title from the word in the comment,
        // which has one.
        const char* from;
        const char* to;
    } cases[] = {
        {"txtMap", 0, "NEW.MAP", "1 7", "E2L8.MAP\t", "NEW.MAP\t"},
        {"txtTitle", 1, "Overlord II", "1 7", "   Overlord\r", "   Overlord II\r"},
        {"txtTitle", 1, "Rinse", "1 8", "Spin Cycle", "Rinse"},
    };
    open("aligned.con", text);
    choosePane();
    ASSERT_EQ(items(), QStringList({"1 7", "1 8"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from the same text. Clearing the choice next makes choosing "1 7" a
        // change again in the second case, which uses the same level as the first.
        current()->loadFileText(QString::fromLatin1(text));
        combo()->SetListIndex(-1);
        combo()->SetListIndex(int(items().indexOf(c.item)));
        // Comparing with a QByteArray compares the characters; two plain char pointers would
        // compare addresses.
        EXPECT_EQ(box("txtMap")->text(), c.item == QByteArray("1 7") ? "E2L8.MAP" : "E2L9.MAP");
        EXPECT_EQ(box("txtTitle")->text(), c.item == QByteArray("1 7") ? "Overlord" : "Spin Cycle");
        focus(box(c.box));
        QTest::keyClicks(box(c.box), c.typed);
        QTest::mouseClick(insert(c.insert), Qt::LeftButton);
        EXPECT_EQ(current()->fileText().toLatin1(), QByteArray(text).replace(c.from, c.to));
    }
}
