/*
 * Drives the editor's commands the way a user does, through context menu items, toolbar buttons,
 * the Tools menu, shortcut keys and the Find dialog. CommandsTest opens one file, looks the
 * actions up by object name and answers the Find dialog from a timer while it is showing. The
 * tests then read back the text, the clipboard, the tab marker and findState, where FindPos holds
 * the position of the last hit or -1 after a miss. Undo here is a single step: a new edit replaces
 * what can be undone, and a second Undo does nothing.
 */
#include "EditorFixture.h"
#include "EditorTestUtil.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace platform;

namespace {

// The anchor goes to from and the caret to to. Equal values leave a bare caret, which the tests
// use to clear a selection.
void select(ConEditor* e, int from, int to)
{
    QTextCursor c = e->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

// Qt returns line breaks here as U+2029 and not as "\n", so a text that spans lines cannot be
// compared with a plain literal.
QString selected(ConEditor* e)
{
    return e->textCursor().selectedText();
}

} // namespace

class CommandsTest : public EditorTest
{
protected:
    ucConEdit& open(const QByteArray& text)
    {
        ucConEdit& w = make();
        w.OpenConFile(con("a.con", text));
        return w;
    }
    // Searches all descendants of the editor and gives null for an unknown name.
    QAction* item(const char* name) const { return edit->findChild<QAction*>(name); }
    QAction* toolsItem(const char* key) const { return button("Tools")->menu()->findChild<QAction*>(key); }
    bool undoEnabledAtRightClick()
    {
        // A real right click opens the menu, so the item is read in the state the user would see.
        // The menu is hidden again so that it does not stay open over the steps that follow.
        QTest::mouseClick(current()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        const bool enabled = item("mnuRtbPopupEditUndo")->isEnabled();
        edit->mnuRtbPopup->hide();
        return enabled;
    }
    // Runs start, which shows the Find dialog, and answers it with fill.
    void withFindDialog(const std::function<void()>& start, const std::function<void(QDialog*)>& fill)
    {
        bool seen = false;
        // Queued before start() runs, because start() does not return until the dialog is
        // answered. The timer fires in the event loop that runs while the dialog is up.
        QTimer::singleShot(0, [&] {
            auto* dialog = edit->findChild<QDialog*>("frmFind");
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isVisible());
            // Set only after the assertion above. An ASSERT leaves just the lambda, so a missing
            // dialog also fails the check after start().
            seen = true;
            fill(dialog);
        });
        start();
        EXPECT_TRUE(seen);
    }
    // Sets both boxes every time, since the dialog keeps them from one showing to the next. The
    // defaults thus clear what an earlier search had ticked.
    void find(const QString& what, bool wholeWord = false, bool matchCase = false)
    {
        withFindDialog([this] { edit->FindText(); },
                       [&](QDialog* d) {
                           d->findChild<QComboBox*>("cboFind")->setEditText(what);
                           d->findChild<QCheckBox*>("chkFindWholeWord")->setChecked(wholeWord);
                           d->findChild<QCheckBox*>("chkMatchCase")->setChecked(matchCase);
                           QTest::mouseClick(d->findChild<QPushButton*>("cmdFind"), Qt::LeftButton);
                       });
    }
};

TEST_F(CommandsTest, EachCommandReplacesTheSelectionAsOneUndoStep)
{
    // Positions count characters with one per line break, so 0 to 5 covers all of "a\r\nb\r\nc".
    // Indent works on each line touched, while the line remark marks only the first. A block
    // remark adds a line break after its end, and with nothing selected it inserts an empty pair
    // at the caret.
    struct Case {
        const char* how; // a context item, a toolbar button or a Tools item
        const char* name;
        const char* before;
        int from, to;
        // In the uppercase case "ß" and "ÿ" stay as they are, because neither has a single
        // uppercase letter in Latin-1, while "é" becomes "É".
        const char* after;
    } cases[] = {
        {"item", "mnuRtbPopupToolsIndent", "a\r\nb\r\nc", 0, 5, "\ta\n\tb\n\tc"},
        {"tools", "Indent", "a\r\nb\r\nc", 0, 5, "\ta\n\tb\n\tc"},
        {"item", "mnuRtbPopupToolsRremark", "a\r\nb\r\nc", 0, 5, "// a\nb\nc"},
        {"tools", "CommentLine", "a\r\nb", 2, 3, "a\n// b"},
        {"item", "mnuRtbPopupToolsMremark", "ab", 1, 1, "a/*  */\nb"},
        {"button", "Tools", "ab", 0, 1, "/* a */\nb"},
        {"tools", "CommentBlock", "ab", 0, 2, "/* ab */\n"},
        {"item", "mnuRtbPopupToolsUpper", "straße é ÿ", 0, 10, "STRAßE É ÿ"},
        {"tools", "Uppercase", "ab", 0, 1, "Ab"},
        {"item", "mnuRtbPopupToolsLower", "ÀB", 0, 2, "àb"},
        {"tools", "Lowercase", "AB", 1, 2, "Ab"},
        {"item", "mnuRtbPopupEditDelete", "abc", 1, 2, "ac"},
        {"item", "mnuRtbPopupEditCut", "abc", 0, 2, "c"},
        {"button", "Cut", "abc", 1, 3, "a"},
    };
    for (const Case& c : cases) {
        // The literals are UTF-8 but the file is Latin-1, where "é" is one byte. The conversion
        // keeps the file's bytes in step with the character positions.
        const QByteArray before = QString::fromUtf8(c.before).toLatin1();
        ucConEdit& w = open(before);
        select(current(), c.from, c.to);
        QAction* action = QString(c.how) == "item"    ? item(c.name)
                          : QString(c.how) == "tools" ? toolsItem(c.name)
                                                      : button(c.name);
        ASSERT_NE(action, nullptr) << c.name;
        action->trigger();
        EXPECT_EQ(current()->toPlainText(), QString::fromUtf8(c.after)) << c.name;
        EXPECT_EQ(w.tabMarker(0), "RedDot") << c.name;
        // One Undo has to bring back the exact bytes, CR LF included, and the right click below
        // shows that no further step is left.
        item("mnuRtbPopupEditUndo")->trigger();
        EXPECT_EQ(current()->fileText().toLatin1(), before) << c.name;
        EXPECT_FALSE(undoEnabledAtRightClick()) << c.name;
    }
}

TEST_F(CommandsTest, ClipboardHoldsPlainTextAndNothingWhenNothingIsSelected)
{
    ucConEdit& w = open("one\r\ntwo");
    QClipboard* clipboard = QApplication::clipboard();
    // Selects the "e", the line break and the "t" of "one" and "two".
    select(current(), 2, 5);
    button("Copy")->trigger();
    EXPECT_EQ(clipboard->text(), "e\nt");
    EXPECT_EQ(w.tabMarker(0), "BlackDot");

    // Puts the caret between "w" and "o", and the paste leaves it behind the new "t", where the
    // next one goes in.
    select(current(), 6, 6);
    item("mnuRtbPopupEditPaste")->trigger();
    EXPECT_EQ(current()->fileText(), "one\r\ntwe\r\nto");
    // The CR LF from the clipboard must become one line break in the document and not two.
    clipboard->setText("x\r\ny");
    button("Paste")->trigger();
    EXPECT_EQ(current()->fileText(), "one\r\ntwe\r\ntx\r\nyo");

    // With nothing selected, Copy empties the clipboard instead of leaving the old text there, and
    // Cut does the same below.
    select(current(), 1, 1);
    item("mnuRtbPopupEditCopy")->trigger();
    EXPECT_TRUE(clipboard->text().isEmpty());
    clipboard->setText("old");
    item("mnuRtbPopupEditCut")->trigger();
    EXPECT_TRUE(clipboard->text().isEmpty());

    item("mnuRtbPopupEditSel")->trigger();
    EXPECT_EQ(current()->textCursor().anchor(), 0);
    // characterCount() also counts the separator that ends the last paragraph, which cannot be
    // selected, hence the one less.
    EXPECT_EQ(selected(current()).size(), current()->document()->characterCount() - 1);
}

TEST_F(CommandsTest, UndoIsOneStepAndCtrlZTheSame)
{
    ucConEdit& w = open("a\r\nb\r\nc");
    typeAtEnd("x");
    select(current(), 0, 5);
    toolsItem("Indent")->trigger();
    ASSERT_EQ(current()->toPlainText(), "\ta\n\tb\n\tcx");
    EXPECT_TRUE(undoEnabledAtRightClick());
    // Moves the focus away first, so that the check below shows Undo handing it back to the
    // editor.
    w.tbsCon->setFocus();
    item("mnuRtbPopupEditUndo")->trigger();
    EXPECT_EQ(current()->toPlainText(), "a\nb\ncx");
    EXPECT_EQ(w.window()->focusWidget(), current());
    // The "x" typed before the indent stays: the indent replaced that typing as the step to undo,
    // and it has already been taken back.
    item("mnuRtbPopupEditUndo")->trigger();
    EXPECT_EQ(current()->toPlainText(), "a\nb\ncx");
    EXPECT_FALSE(undoEnabledAtRightClick());

    typeAtEnd("y");
    typeAtEnd(" z");
    select(current(), 0, 1);
    toolsItem("Uppercase")->trigger();
    QTest::keyClick(current(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(current()->toPlainText(), "a\nb\ncxy z");
    QTest::keyClick(current(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(current()->toPlainText(), "a\nb\ncxy z");
    // Neither of the usual redo keys brings the uppercase "A" back.
    QTest::keyClick(current(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(current(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(current()->toPlainText(), "a\nb\ncxy z");
}

TEST_F(CommandsTest, FindUsesTheBoxesAndReportsAMiss)
{
    ucConEdit& w = open("definequote DEFINE define");
    find("define", true, true);
    // "define" also starts "definequote" at 0, and "DEFINE" stands at 12. Only whole word together
    // with match case leads to 19.
    EXPECT_EQ(w.findState.FindPos, 19);
    EXPECT_EQ(selected(current()), "define");
    find("define");
    // The caret stood at the hit at 19, yet the result is 0, so Find searches from the start of
    // the text.
    EXPECT_EQ(w.findState.FindPos, 0);
    EXPECT_EQ(selected(current()), "define");
    EXPECT_FALSE(w.findState.FindWholeWord);

    ScriptedDialogs script;
    script.answerMsg(vbOK);
    find("music");
    EXPECT_EQ(w.findState.FindPos, -1);
    ASSERT_EQ(script.calls().size(), 1);
    EXPECT_TRUE(script.showed(0, {"music not found.", vbInformation}));
}

TEST_F(CommandsTest, FindDialogKeepsHistoryTextAndBoxes)
{
    ucConEdit& w = open("a b c d e f");
    auto history = [&] {
        auto* combo = w.findChild<QComboBox*>("cboFind");
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    };
    // The second "b" is not listed again and does not move to the front, so five entries remain
    // from six searches.
    for (const char* what : {"a", "b", "c", "b", "d", "e"})
        find(what);
    EXPECT_EQ(history(), QStringList({"e", "d", "c", "b", "a"}));
    find("f");
    // Five entries are the limit, and the oldest, "a", drops out.
    EXPECT_EQ(history(), QStringList({"f", "e", "d", "c", "b"}));
    find("B");
    // "B" counts as a new entry beside "b", so the history tells case apart.
    EXPECT_EQ(history(), QStringList({"B", "f", "e", "d", "c"}));

    // An empty text goes into the history and searches nothing.
    w.findState.FindPos = 4;
    find("");
    EXPECT_EQ(history().first(), "");
    EXPECT_EQ(w.findState.FindPos, 4);

    // Cancel and the close box empty FindWhat; the dialog comes back as left.
    find("c", true, false);
    // The selected "a" must take the place of the "c" searched last, while the boxes keep the
    // ticks of that search.
    select(current(), 0, 1);
    withFindDialog([&] { w.FindText(); },
                   [](QDialog* d) {
                       EXPECT_EQ(d->findChild<QComboBox*>("cboFind")->currentText(), "a");
                       EXPECT_TRUE(d->findChild<QCheckBox*>("chkFindWholeWord")->isChecked());
                       EXPECT_FALSE(d->findChild<QCheckBox*>("chkMatchCase")->isChecked());
                       EXPECT_EQ(d->windowTitle(), "Find");
                       QTest::mouseClick(d->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
                   });
    EXPECT_TRUE(w.findState.FindWhat.isEmpty());
    // Filled again, because Cancel has already emptied it and the close box could not be seen to
    // do so.
    w.findState.FindWhat = "x";
    withFindDialog([&] { w.FindText(); }, [](QDialog* d) { d->close(); });
    EXPECT_TRUE(w.findState.FindWhat.isEmpty());
    // The same dialog is shown again each time, and no second one is created.
    EXPECT_EQ(w.findChildren<QDialog*>("frmFind").size(), 1);
}

TEST_F(CommandsTest, FindNextGuardsAndNeverWraps)
{
    ucConEdit& w = open("ab ab ab");
    // Before any Find: nothing.
    QTest::keyClick(current(), Qt::Key_F3);
    EXPECT_FALSE(current()->textCursor().hasSelection());

    find("ab");
    EXPECT_EQ(w.findState.FindPos, 0);
    // Shift does not turn the direction: the search goes forward from 0 to 3.
    QTest::keyClick(current(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(w.findState.FindPos, 3);
    item("mnuRtbPopupFindNext")->trigger();
    EXPECT_EQ(w.findState.FindPos, 6);
    {
        ScriptedDialogs script;
        // Two answers for two presses of F3, as each raises its own message.
        script.answerMsg(vbOK).answerMsg(vbOK);
        QTest::keyClick(current(), Qt::Key_F3);
        EXPECT_EQ(w.findState.FindPos, -1);
        // After a miss: the message again, without a search.
        select(current(), 0, 0);
        // The caret is at 0, where a search would find "ab" at once, so the missing selection
        // shows that none was made.
        QTest::keyClick(current(), Qt::Key_F3);
        EXPECT_TRUE(script.showed(0, {"ab not found.", vbNoIcon}));
        EXPECT_TRUE(script.showed(1, {"ab not found.", vbNoIcon}));
        EXPECT_FALSE(current()->textCursor().hasSelection());
    }

    // A hit that starts at the last character: nothing.
    open("ab b");
    // Whole word skips the "b" inside "ab" and hits the one at 3, the last of four characters. F3
    // then leaves FindPos alone and raises no message.
    find("b", true);
    QTest::keyClick(current(), Qt::Key_F3);
    EXPECT_EQ(edit->findState.FindPos, 3);
}

TEST_F(CommandsTest, CtrlFOpensFindAndCtrlShiftFDoesNot)
{
    ucConEdit& w = open("abc");
    select(current(), 1, 2);
    withFindDialog([&] { QTest::keyClick(current(), Qt::Key_F, Qt::ControlModifier); },
                   [](QDialog* d) {
                       EXPECT_EQ(d->findChild<QComboBox*>("cboFind")->currentText(), "b");
                       QTest::mouseClick(d->findChild<QPushButton*>("cmdFind"), Qt::LeftButton);
                   });
    EXPECT_EQ(w.findState.FindPos, 1);
    // The shortcut must not reach the text, where it could replace the selected "b".
    EXPECT_EQ(current()->toPlainText(), "abc");

    QTest::keyClick(current(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    // The dialog still exists from the first showing, so its visibility is checked and not its
    // absence.
    EXPECT_FALSE(w.findChild<QDialog*>("frmFind")->isVisible());
}
