/*
 * Checks how script text is coloured and how colouring stays apart from editing. The tests open
 * scripts through the fixture, press the Colorize button and compare colouredText, which writes a
 * coloured run as [R:word] and leaves black text bare. The button is a toggle: while it is
 * pressed, opening a file colours it, and choosing a tab sets the button to that file's own state.
 * Undo is checked through the document's step counts as well as its text, since a colour change
 * must not add or drop a step. Positions count one character for each line break, although the
 * files hold CR LF.
 */
#include "ConFormats.h"
#include "DocumentColours.h"
#include "EditorFixture.h"
#include "EditorTestUtil.h"

#include <QGuiApplication>

namespace {

// The status texts raised, each with whether the hourglass showed.
struct StatusLog {
    // The connected lambda writes through this, so a log has to stay in place, uncopied, while w
    // raises texts.
    explicit StatusLog(ucConEdit& w)
    {
        QObject::connect(&w, &ucConEdit::SettingTextColor, [this](const QString& text) {
            // overrideCursor() gives null when no override is set, so the pointer is tested before
            // its shape is read. The suffix is taken while the signal is being handled, which ties
            // the hourglass to that very text.
            const QCursor* c = QGuiApplication::overrideCursor();
            texts << text + (c && c->shape() == Qt::WaitCursor ? " (wait)" : "");
        });
    }
    QStringList texts;
};

// Expects bare "\n" in its input. A text that already held "\r\n" would come out with "\r\r\n".
QByteArray crlf(const char* text)
{
    return QByteArray(text).replace("\n", "\r\n");
}

} // namespace

TEST_F(EditorTest, ColouringShowsOnTheDocumentsFormats)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"define GREEN 1 // define x\nactor FOO 0 /* ai */ move",
         "[R:define] GREEN 1 [G:// define x]\n[R:actor] FOO 0 [G:/* ai */ ][R:move]"},
        {"definequote 1 HI\ndefinelevelname 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\n"
         "definesound 1 A.VOC 0 0 0 0 0\nactor X",
         "[R:definequote] 1 HI\n[B:definelevelname] 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\n"
         "[R:definesound] 1 A.VOC 0 0 0 0 0\nactor X"},
        {"definequote 1 HI\ndefinelevelname 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\n"
         "xdefinesoundx 1 A.VOC 0 0 0 0 0\nactor X",
         "[R:definequote] 1 HI\n[B:definelevelname] 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\n"
         "xdefinesoundx 1 A.VOC 0 0 0 0 0\n[R:actor] X"},
        {"definelevelname 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\ndefinesound 1 A.VOC 0 0 0 0 0\n"
         "useractor notenemy X\nactor X\n// gamestartup 1\nDEFINE Y 2",
         "definelevelname 0 0 E1L1.MAP 01:45 01:45 HOLLYWOOD\ndefinesound 1 A.VOC 0 0 0 0 0\n"
         "[R:useractor] notenemy X\n[R:actor] X\n[G:// gamestartup 1]\n[R:DEFINE] Y 2"},
        {"/*/ x", "[G:/*/ ]x"},
        {"state a/b ends /* open\nmove", "[R:state] a[G:/b] [R:ends] [G:/* open\nmove]"},
        {"definequote 1 x\nuseractor y\nmusic 0 a.mid",
         "[R:definequote] 1 x\n[R:useractor] y\n[R:music] 0 a.mid"},
    };
    ucConEdit& w = make();
    // Pressed before any case is opened, so it is the opening that colours each text. Pressing it
    // once per case would switch the colours off every second time.
    button("Colorize")->trigger();
    int n = 0;
    for (const Case& c : cases) {
        // The counter gives each case a file name of its own, c0.con, c1.con and so on.
        w.OpenConFile(con(QStringLiteral("c%1.con").arg(n++), crlf(c.text)));
        EXPECT_EQ(colouredText(current()->document()), QString::fromLatin1(c.expected)) << c.text;
        EXPECT_EQ(current()->colourState, ColourState::Color);
        // Colouring is no change to the file: the tab keeps the black marker, where an edit turns
        // it red.
        EXPECT_EQ(w.tabMarker(w.GetCurrentIndex()), "BlackDot");
        EXPECT_FALSE(current()->document()->isUndoAvailable()) << c.text;
        EXPECT_EQ(current()->textCursor().position(), 0);
    }
}

TEST_F(EditorTest, ColouringRaisesItsTextsOnceAndReleasingMakesAllBlack)
{
    const QString path = con("a.con", crlf("actor A // note\ndefine X 1\n"));
    ucConEdit& w = make();
    w.OpenConFile(path);
    StatusLog log(w);
    QTextCursor middle = current()->textCursor();
    // Selects 4 to 9, "r A /", which crosses a keyword and a comment. The checks below then show
    // that colouring drops a selection and moves the caret to 0.
    middle.setPosition(4);
    middle.setPosition(9, QTextCursor::KeepAnchor);
    current()->setTextCursor(middle);

    button("Colorize")->trigger();
    // Both texts are raised while the hourglass still shows, so the cursor may be restored only
    // after the second one.
    EXPECT_EQ(log.texts, QStringList({"Colorizing, please wait... (wait)", "Morvane Version 4.0 (wait)"}));
    EXPECT_EQ(colouredText(current()->document()), "[R:actor] A [G:// note]\n[R:define] X 1\n");
    EXPECT_FALSE(current()->textCursor().hasSelection());
    EXPECT_EQ(current()->textCursor().position(), 0);
    EXPECT_EQ(w.tabMarker(0), "BlackDot");
    EXPECT_FALSE(current()->document()->isUndoAvailable());

    // Coloured already: nothing is done and nothing raised.
    log.texts.clear();
    w.ColorizeCon(0);
    EXPECT_TRUE(log.texts.isEmpty());

    // Releasing the button raises no text at all, unlike pressing it.
    button("Colorize")->trigger();
    EXPECT_TRUE(log.texts.isEmpty());
    EXPECT_EQ(colouredText(current()->document()), "actor A // note\ndefine X 1\n");
    EXPECT_EQ(current()->colourState, ColourState::BW);
    EXPECT_EQ(w.tabMarker(0), "BlackDot");
    EXPECT_FALSE(current()->document()->isUndoAvailable());
    EXPECT_EQ(current()->textCursor().position(), 0);
    // Qt keeps override cursors on a stack, so null here means that each one set has been
    // restored.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(EditorTest, ChoosingATabShowsThatFilesColourState)
{
    const QString a = con("a.con", "actor A"), b = con("b.con", "actor B"), c = con("c.con", "actor C");
    ucConEdit& w = make();
    w.OpenConFile(a);
    w.OpenConFile(b);
    w.tbsRtb->setCurrentIndex(0);
    // Colours the first tab alone; the second file is already open and must stay black.
    button("Colorize")->trigger();
    w.tbsRtb->setCurrentIndex(1);
    EXPECT_FALSE(button("Colorize")->isChecked());
    // The button has just been released by the move to tab 1, so the third file opens black
    // although a coloured one is open beside it.
    w.OpenConFile(c);
    EXPECT_EQ(colouredText(w.editor(2)->document()), "actor C");
    EXPECT_EQ(w.editor(2)->colourState, ColourState::BW);

    w.tbsRtb->setCurrentIndex(0);
    EXPECT_TRUE(button("Colorize")->isChecked());
    EXPECT_EQ(colouredText(w.editor(0)->document()), "[R:actor] A");
    // Coming back to a coloured tab presses the button again without colouring the other files.
    EXPECT_EQ(colouredText(w.editor(1)->document()), "actor B");
}

TEST_F(EditorTest, ColouringKeepsTheUsersUndoStep)
{
    const QString path = con("a.con", crlf("actor A\n"));
    ucConEdit& w = make();
    w.OpenConFile(path);
    typeAtEnd("move");
    ASSERT_TRUE(conformats::CanUndo(current()));

    button("Colorize")->trigger();
    EXPECT_EQ(colouredText(current()->document()), "[R:actor] A\n[R:move]");
    EXPECT_TRUE(conformats::CanUndo(current()));
    // Takes back the typed "move" and not the colours. Had colouring been a step of its own, this
    // call would have removed that instead and left the text standing.
    conformats::UndoEdit(current());
    EXPECT_EQ(colouredText(current()->document()), "[R:actor] A\n");
    EXPECT_FALSE(conformats::CanUndo(current()));
    EXPECT_FALSE(current()->document()->isUndoAvailable());

    // Released, pressed and released again, then undone: the text stays black.
    typeAtEnd("ai");
    // The file is coloured at this point, so the three presses release, press and release, and end
    // on black.
    button("Colorize")->trigger();
    button("Colorize")->trigger();
    button("Colorize")->trigger();
    EXPECT_EQ(colouredText(current()->document()), "actor A\nai");
    conformats::UndoEdit(current());
    EXPECT_EQ(colouredText(current()->document()), "actor A\n");
}

// The colours live beside the text: toggling them leaves the user's one step
// the only one, and Undo takes back the user's text, byte for byte.
TEST_F(EditorTest, ColourTogglesStayOutOfTheUndoHistory)
{
    const QByteArray original = crlf("actor A // note\ndefine X 1\n");
    // An even number of toggles ends black and an odd number coloured, so 20 and 21 cover both end
    // states. The typed "move" gets its red from the toggling, not from the typing.
    struct Case {
        int toggles;
        const char* typedColours;
        const char* undoneColours;
    } cases[] = {
        {20, "actor A // note\ndefine X 1\nmove", "actor A // note\ndefine X 1\n"},
        {21, "[R:actor] A [G:// note]\n[R:define] X 1\n[R:move]",
         "[R:actor] A [G:// note]\n[R:define] X 1\n"},
    };
    ucConEdit& w = make();
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggles);
        // Each case has to start released. Were the button still pressed from the case before, the
        // file would open coloured and the parity of the toggles would be reversed.
        if (button("Colorize")->isChecked()) button("Colorize")->trigger();
        w.OpenConFile(con(QStringLiteral("t%1.con").arg(n++), original));
        typeAtEnd("move");
        QTextDocument* doc = current()->document();
        // Taken after the typing and before the toggles, so that an extra or a lost step shows as
        // a difference.
        const int steps = doc->availableUndoSteps();
        ASSERT_GT(steps, 0);
        for (int k = 0; k < c.toggles; ++k)
            button("Colorize")->trigger();
        EXPECT_EQ(doc->availableUndoSteps(), steps);
        EXPECT_EQ(doc->availableRedoSteps(), 0);
        EXPECT_EQ(colouredText(doc), QString::fromLatin1(c.typedColours));

        w.mnuRtbPopupEditUndo_Click();
        EXPECT_EQ(current()->fileText().toLatin1(), original);
        EXPECT_EQ(colouredText(doc), QString::fromLatin1(c.undoneColours));
        EXPECT_FALSE(conformats::CanUndo(current()));
        // The marker stays red after Undo, although the text equals the file again.
        EXPECT_EQ(w.tabMarker(w.GetCurrentIndex()), "RedDot");
    }
}

// Typing is not coloured, it takes the colour it stands in; what Undo or Redo
// puts back takes the file's colour state.
TEST_F(EditorTest, UndoAndRedoPutTextBackInTheFilesColours)
{
    ucConEdit& w = make();
    button("Colorize")->trigger();
    w.OpenConFile(con("a.con", crlf("define A 1 // a\nactor B\n")));
    ConEditor* e = current();
    auto select = [e](int from, int to) {
        QTextCursor cursor = e->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        e->setTextCursor(cursor);
    };
    typeAtEnd("ai");
    e->moveCursor(QTextCursor::Start);
    e->moveCursor(QTextCursor::EndOfLine);
    // Typed at the end of the first line, inside the comment, so the words turn green, while the
    // "ai" on the empty last line stays black even though it is a keyword.
    QTest::keyClicks(e, " move");
    EXPECT_EQ(colouredText(e->document()), "[R:define] A 1 [G:// a move]\n[R:actor] B\nai");

    // The first line is now 20 characters long with its break at 20, so the second runs from 21 to
    // 29, its own break included.
    select(21, 29); // "actor B\n"
    w.mnuRtbPopupEditDelete_Click();
    ASSERT_EQ(e->toPlainText(), "define A 1 // a move\nai");
    // Only the span put back is coloured: the typed "ai" below it stays black.
    e->undo();
    EXPECT_EQ(colouredText(e->document()), "[R:define] A 1 [G:// a move]\n[R:actor] B\nai");
    // Kept for the comparison further down, which shows that releasing and pressing the button
    // leave the redo steps alone.
    const int redoSteps = e->document()->availableRedoSteps();
    e->redo();
    EXPECT_EQ(e->toPlainText(), "define A 1 // a move\nai");

    // Released, what comes back is black; pressed again, the file is coloured
    // afresh, and so is what comes back.
    button("Colorize")->trigger();
    e->undo();
    EXPECT_EQ(colouredText(e->document()), "define A 1 // a move\nactor B\nai");
    e->redo();
    // Pressing colours the whole text and not only what Undo brings back, which is why "ai" is red
    // from here on.
    button("Colorize")->trigger();
    e->undo();
    EXPECT_EQ(colouredText(e->document()), "[R:define] A 1 [G:// a move]\n[R:actor] B\n[R:ai]");
    EXPECT_EQ(e->document()->availableRedoSteps(), redoSteps);
    e->redo();

    // A keyword typed on a line of its own stays black until Redo puts it back.
    e->moveCursor(QTextCursor::End);
    QTest::keyClick(e, Qt::Key_Return);
    QTest::keyClicks(e, "ends");
    // The line break takes the red of the "ai" it was typed after, but the word on the new line
    // starts black.
    EXPECT_EQ(colouredText(e->document()), "[R:define] A 1 [G:// a move]\n[R:ai\n]ends");
    // Takes back "ends" alone; the line break before it is a step of its own and remains.
    e->undo();
    ASSERT_EQ(e->toPlainText(), "define A 1 // a move\nai\n");
    e->redo();
    EXPECT_EQ(colouredText(e->document()), "[R:define] A 1 [G:// a move]\n[R:ai\nends]");
}
