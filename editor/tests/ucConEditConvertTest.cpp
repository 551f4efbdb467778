/*
 * Checks the conversion of a user script: what it writes, how it colours that, what it refuses and
 * how it is undone. The tests enter at three levels: the Convert button, ConvertUserCon, which
 * checks the script and reports in a message box, and Convert, which runs the replacement steps
 * alone. Results are compared as coloured text with plain line breaks and as file text with CR LF.
 * The conversion counts as one edit, so a single undo has to restore the original bytes.
 */
#include "ConFormats.h"
#include "DocumentColours.h"
#include "EditorFixture.h"
#include "EditorTestUtil.h"
#include "modConVersion.h"

#include <QFile>

using namespace platform;

namespace {

// A file that does not open fails the test but still returns, with an empty array. EXPECT is used
// because ASSERT cannot stand in a function that returns a value.
QByteArray data(const char* name)
{
    QFile file(QStringLiteral(EDITOR_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Takes its text by value, as replace() changes it in place and the caller still needs the CR LF
// form.
QString lf(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

TEST_F(EditorTest, ConvertsTheTestScriptInRedAsOneUndoStep)
{
    const QByteArray original = data("UserCon13.con");
    // Holds the expected result with "{{" and "}}" around each converted stretch. The one file
    // serves two checks: the marks become [W:...] runs for the colours and are removed for the
    // saved bytes.
    const QString marked = QString::fromLatin1(data("UserCon13.converted.marked"));
    const QString path = con("user.con", original);
    ucConEdit& w = make();
    w.OpenConFile(path);
    QTextCursor caret = current()->textCursor();
    // Set away from the start, so that the conversion can be seen moving the caret to 0.
    caret.setPosition(40);
    current()->setTextCursor(caret);

    button("Convert")->trigger();
    EXPECT_EQ(
        colouredText(current()->document()),
        lf(marked).replace(QStringLiteral("{{"), QStringLiteral("[W:")).replace(QStringLiteral("}}"), "]"));
    EXPECT_EQ(w.tabMarker(0), "RedDot");
    EXPECT_EQ(current()->textCursor().position(), 0);
    EXPECT_FALSE(current()->textCursor().hasSelection());

    // Saving does not use up the undo step: the undo below still brings back the text from before
    // the conversion.
    w.SaveConFile(true);
    EXPECT_EQ(readAll(path), QString(marked).remove("{{").remove("}}").toLatin1());

    conformats::UndoEdit(current());
    EXPECT_EQ(current()->fileText().toLatin1(), original);
    // The expected text has no colour marks, so the converted colour must be gone along with the
    // converted text.
    EXPECT_EQ(colouredText(current()->document()), lf(QString::fromLatin1(original)));
}

TEST_F(EditorTest, ConvertsAMinimalScriptAndKeepsColoursItDidNotWrite)
{
    // A single definelevelname line is enough for the script to be accepted, although most of what
    // the conversion looks for is absent.
    const QString minimal = QStringLiteral("definelevelname 0 0 E1L1.map 01:45 00:53 HOLLYWOOD HOLOCAUST");
    const QString sounds = modConVersion::GetNewSounds();
    ucConEdit& w = make();
    w.OpenConFile(con("user.con", minimal.toLatin1()));
    auto convert = [&] {
        // Lives for one call, so each conversion starts with a fresh list and exactly one message
        // is expected.
        ScriptedDialogs script;
        script.answerMsg(vbOK);
        w.ConvertUserCon();
        ASSERT_EQ(script.calls().size(), 1);
        EXPECT_TRUE(script.calls()[0].text.startsWith("The conversion is done, but "));
        EXPECT_EQ(script.calls()[0].icon, vbExclamation);
        EXPECT_EQ(script.calls()[0].title, "Morvane");
    };
    convert();
    // The line break put in before the sounds belongs to the conversion and carries its colour
    // too.
    EXPECT_EQ(colouredText(current()->document()), minimal + "[W:\n" + lf(sounds) + "]");
    EXPECT_EQ(current()->fileText(), minimal + "\r\n" + sounds);
    EXPECT_EQ(w.tabMarker(0), "RedDot");
    EXPECT_EQ(current()->textCursor().position(), 0);

    // A coloured file keeps the colours of what the conversion left alone.
    button("Colorize")->trigger();
    // Opened with the button pressed, so its define line and comment are coloured before the
    // conversion starts.
    w.OpenConFile(con("coloured.con", ("define A 1 // a\r\n" + minimal).toLatin1()));
    convert();
    EXPECT_TRUE(
        colouredText(current()->document()).startsWith("[R:define] A 1 [G:// a]\n" + minimal + "[W:\n"));
}

TEST_F(EditorTest, RefusedScriptsStayAsTheyWere)
{
    // The first text has the definelevelname line that sufficed in the test above, so it is
    // "qsize" that gets it refused, even inside a comment. The other two have no such line.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"definelevelname 0 0 A.MAP 01:00 01:00 A\r\n// qsize 64",
         "This con appears to already be version 1.4/1.5 "
         "compatible."},
        {"", "This does not appear to be a user.con file."},
        {"define X 1", "This does not appear to be a user.con file."},
    };
    ucConEdit& w = make();
    int n = 0;
    for (const Case& c : cases) {
        w.OpenConFile(con(QStringLiteral("c%1.con").arg(n++), c.text));
        QTextCursor caret = current()->textCursor();
        // Position 3 shows that a refusal leaves the caret where it was. The empty text has only
        // position 0, hence the minimum.
        caret.setPosition(qMin(3, int(qstrlen(c.text))));
        current()->setTextCursor(caret);
        ScriptedDialogs script;
        script.answerMsg(vbOK);
        w.ConvertUserCon();
        ASSERT_EQ(script.calls().size(), 1) << c.text;
        EXPECT_TRUE(script.showed(0, {c.message, vbExclamation}));
        EXPECT_EQ(current()->fileText(), c.text);
        EXPECT_EQ(current()->textCursor().position(), qMin(3, int(qstrlen(c.text))));
        EXPECT_EQ(w.tabMarker(w.GetCurrentIndex()), "BlackDot");
        EXPECT_FALSE(current()->document()->isUndoAvailable());
    }
}

TEST_F(EditorTest, MissingAnchorsAreListedAndOneUndoTakesAllBack)
{
    QByteArray original = data("UserCon13.con");
    // Removes two whole lines that the conversion looks for, which gives the "2 parts" in the
    // message and the two names in its details.
    original.replace("define MAXSHRINKERAMMO         50\r\n", "").replace("music 1 gotham.mid\r\n", "");
    ucConEdit& w = make();
    w.OpenConFile(con("user.con", original));
    {
        ScriptedDialogs script;
        script.answerMsg(vbOK);
        w.ConvertUserCon();
        EXPECT_TRUE(script.showed(0, {"The conversion is done, but 2 parts of the script were not "
                                      "found in the text and were left as they were.",
                                      vbExclamation}));
        EXPECT_EQ(script.calls()[0].details, "define MAXSHRINKERAMMO\nmusic 1");
    }
    ASSERT_TRUE(conformats::CanUndo(current()));
    // The steps that did find their place are taken back together by this one call.
    conformats::UndoEdit(current());
    EXPECT_EQ(current()->fileText().toLatin1(), original);
    EXPECT_FALSE(conformats::CanUndo(current()));
}

TEST_F(EditorTest, ConvertAloneRunsTheStepsOnlyAndTwiceDoublesThem)
{
    ucConEdit& w = make();
    w.OpenConFile(con("user.con", data("UserCon13.con")));
    w.Convert();
    const QString once = current()->fileText();
    // The new sounds are not among these steps; adding them is left to ConvertUserCon.
    EXPECT_FALSE(once.contains("definesound MOUSEANNOY"));
    EXPECT_EQ(once.count("define MAXGROWAMMO"), 1);
    EXPECT_EQ(w.tabMarker(0), "RedDot");
    // Convert does not notice that its steps have already run, so a second call inserts the same
    // define again, and the count goes from 1 to 2.
    w.Convert();
    EXPECT_EQ(current()->fileText().count("define MAXGROWAMMO"), 2);
}

// The span Undo puts back after a conversion is coloured as the file is.
TEST_F(EditorTest, UndoAfterConvertColoursTheRestoredTextAfresh)
{
    const QByteArray original = data("UserCon13.con");
    ucConEdit& w = make();
    button("Colorize")->trigger();
    w.OpenConFile(con("fresh.con", original));
    // The same bytes opened with the button pressed give the reference, so no coloured text has to
    // be written out by hand.
    const QString fresh = colouredText(current()->document());
    ASSERT_TRUE(fresh.contains("[R:define]"));

    w.OpenConFile(con("user.con", original));
    button("Convert")->trigger();
    ASSERT_TRUE(colouredText(current()->document()).contains("[W:"));
    w.mnuRtbPopupEditUndo_Click();
    EXPECT_EQ(current()->fileText().toLatin1(), original);
    // Equality with the reference also shows that no [W:...] run survives the undo.
    EXPECT_EQ(colouredText(current()->document()), fresh);
    EXPECT_TRUE(button("Colorize")->isChecked());
}
