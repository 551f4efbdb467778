/*
 * Drives the Functions pane and its frmAddParam dialog with simulated clicks and keys, and checks
 * the ConWords settings behind both. A word is stored as two values with a common stem, one ending
 * in NAME and one in PARAMS. Tests write these values first and build the control afterwards, so
 * the pane finds them when it loads. Changes made in the dialog go to the store, and the pane's
 * list shows them once the dialog is left.
 */
#include "EditorFixture.h"
#include "QtPrinters.h"

#include "frmAddParam.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace platform;

namespace {

const QString kSection = QStringLiteral("ConWords");

class FunctionsPaneTest : public EditorTest
{
protected:
    // Writes straight to the settings, past the dialog and its checks, so a test can also store
    // values the dialog would refuse. Call it before showPane.
    void store(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [key, value] : values)
            settings::SaveSetting(kSection, key, value);
    }
    // The control with the Functions pane chosen.
    void showPane()
    {
        // make replaces an earlier control, so this also serves as a restart. Tab 5 belongs to
        // fraCon[5], where pane looks for its widgets.
        make();
        edit->tbsCon->setCurrentIndex(5);
    }
    void storeSample()
    {
        // A value is listed as a word unless it contains "[". So "number 0-255", though stored as
        // a parameter text, gets a row of its own, while the word "a[b]" gets none. That leaves
        // four rows: ifrnd, number 0-255, sizeat, spawn.
        store({{"spawnNAME", "spawn"},
               {"spawnPARAMS", "[picnum]"},
               {"sizeatNAME", "sizeat"},
               {"sizeatPARAMS", "[x] [y]"},
               {"ifrndNAME", "ifrnd"},
               {"ifrndPARAMS", "number 0-255"},
               {"oddNAME", "a[b]"}});
    }
    // The pane's own widgets: the dialog, a child of the control, has a lstWords too.
    template <typename W> W* pane(const char* name) const
    {
        W* w = edit->fraCon[5]->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* search() const { return pane<QLineEdit>("txtSearch"); }
    QListWidget* list() const { return pane<QListWidget>("lstWords"); }
    QString params() const { return pane<QLabel>("lblParams")->text(); }
    static QStringList rows(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    static int selectedRow(const QListWidget* l)
    {
        // The selected row is not the current row: type-ahead can move the current row to a
        // partial match and select nothing, which gives -1 here.
        return l->selectedItems().isEmpty() ? -1 : l->row(l->selectedItems().first());
    }
    static void clickRow(QListWidget* l, int row)
    {
        // visualItemRect counts from the viewport, so the click has to go there and not to the
        // list widget.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    // Opens the dialog with "&Edit/ Add ", runs work in it and leaves it with Exit.
    void inDialog(const std::function<void(frmAddParam*)>& work)
    {
        QPushButton* addWord = pane<QPushButton>("cmdAddword");
        ASSERT_TRUE(addWord->isEnabled());
        // The click below opens a modal dialog and returns only after that has closed, so the work
        // must be queued before it. The timer then fires inside the dialog's own event loop.
        // Capturing by reference holds because this function is still waiting in the click while
        // the lambda runs.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmAddParam*>(QApplication::activeModalWidget());
            if (!d) {
                ADD_FAILURE() << "frmAddParam is not shown";
                // Another modal window is closed here, since the click that opened it would
                // otherwise never return and the test would hang.
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            work(d);
            // The work may have closed the dialog itself, as the Enter and Escape checks do.
            if (d->isVisible()) d->cmdExit->click();
        });
        QTest::mouseClick(addWord, Qt::LeftButton);
    }
    void editorWithSelection(const QString& text, int start, int length)
    {
        QTextCursor cursor = current()->textCursor();
        // setPlainText also drops the undo history, so a later undo takes back only what the test
        // did afterwards. The first setPosition sets the anchor and the second extends from it; a
        // length of 0 leaves a bare caret.
        current()->setPlainText(text);
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        current()->setTextCursor(cursor);
    }
};

} // namespace

TEST_F(FunctionsPaneTest, LoadsTheWordListWithEachRowsParameterText)
{
    storeSample();
    showPane();
    EXPECT_EQ(rows(list()), QStringList({"ifrnd", "number 0-255", "sizeat", "spawn"}));
    // By row: the row "number 0-255" has no parameters of its own and must show an empty text, not
    // that of its neighbour.
    const QStringList expected{"number 0-255", "", "[x] [y]", "[picnum]"};
    for (int row = 0; row < list()->count(); ++row) {
        clickRow(list(), row);
        EXPECT_EQ(search()->text(), rows(list())[row]);
        EXPECT_EQ(params(), expected[row]) << row;
    }
    EXPECT_TRUE(pane<QPushButton>("cmdAddword")->isEnabled());
    EXPECT_EQ(pane<QPushButton>("cmdAddword")->text(), "&Edit/ Add ");
    EXPECT_EQ(pane<QPushButton>("cmdInsert2")->text(), "&Insert");
    EXPECT_EQ(pane<QLabel>("lblSearch")->text(), "Search:");
    EXPECT_EQ(pane<QLabel>("Label2")->text(), "Parameters:");
}

TEST_F(FunctionsPaneTest, WithoutWordsTypingSelectsNothing)
{
    showPane();
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(pane<QPushButton>("cmdAddword")->isEnabled());
    QTest::keyClicks(search(), "spawn");
    EXPECT_EQ(list()->count(), 0);
    // The button follows the text in the search box and not the list, which is still empty.
    EXPECT_TRUE(pane<QPushButton>("cmdAddword")->isEnabled());
}

TEST_F(FunctionsPaneTest, TypeAheadScrollsToBeginningsAndSelectsWholeWords)
{
    storeSample();
    showPane();
    editorWithSelection("move SELECTED here", 5, 8);
    QPushButton* insert = pane<QPushButton>("cmdInsert2");
    QPushButton* addWord = pane<QPushButton>("cmdAddword");

    // Each step types keys ("\b" a backspace) and shows the list's current and selected row.
    struct Step {
        const char* keys;
        const char* box;
        int currentRow, selectedRow;
        const char* params;
    } steps[] = {
        {"S", "S", 2, -1, ""},         {"P", "SP", 3, -1, ""},  {"AWN", "spawn", 3, 3, "[picnum]"},
        {"\b\b\b\b\b", "", 2, -1, ""}, {"sq", "sq", 2, -1, ""}, {"x", "sqx", 2, -1, ""},
        {"\b\b", "s", 2, -1, ""},      {"\bi", "i", 0, -1, ""}, {"FRND", "ifrnd", 0, 0, "number 0-255"},
    };
    // Traced: "S" moves to row 2, sizeat, the first word beginning so, and "SP" to row 3, both
    // without selecting. "AWN" completes the word: row 3 is selected, the box takes the stored
    // spelling "spawn" and the parameters appear. Emptying the box passes "s" again, which leaves
    // row 2 current. "sq" and "sqx" match nothing beyond their "s", so the row stays.
    for (const Step& step : steps) {
        // Keys go in one at a time because the type-ahead reacts to each change of the text.
        for (const QChar key : QString::fromLatin1(step.keys)) {
            if (key == u'\b')
                QTest::keyClick(search(), Qt::Key_Backspace);
            else
                QTest::keyClicks(search(), QString(key));
        }
        EXPECT_EQ(search()->text(), QLatin1String(step.box)) << step.keys;
        EXPECT_EQ(list()->currentRow(), step.currentRow) << step.box;
        EXPECT_EQ(selectedRow(list()), step.selectedRow) << step.box;
        EXPECT_EQ(params(), QLatin1String(step.params)) << step.box;
        EXPECT_EQ(addWord->isEnabled(), !search()->text().isEmpty()) << step.box;
        if (step.selectedRow < 0) {
            QTest::mouseClick(insert, Qt::LeftButton); // nothing chosen: nothing inserted
            EXPECT_EQ(current()->toPlainText(), "move SELECTED here") << step.box;
        }
    }

    // The last step left ifrnd selected, so the word now replaces the editor's selection, and a
    // single undo brings "SELECTED" back.
    QTest::mouseClick(insert, Qt::LeftButton);
    EXPECT_EQ(current()->toPlainText(), "move ifrnd here");
    current()->undo();
    EXPECT_EQ(current()->toPlainText(), "move SELECTED here");

    // A double click inserts at the caret when nothing is selected.
    editorWithSelection("ab", 1, 0);
    clickRow(list(), 3);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {},
                       list()->visualItemRect(list()->item(3)).center());
    EXPECT_EQ(current()->toPlainText(), "aspawnb");
}

TEST_F(FunctionsPaneTest, TheDialogSavesAfterAskingAndRefusesBrackets)
{
    storeSample();
    showPane();
    QTest::keyClicks(search(), "spaw");
    // A QPointer turns null when its object is deleted, so it can show later that the dialog
    // outlives its closing and that the same one opens again.
    QPointer<frmAddParam> first;
    inDialog([&](frmAddParam* d) {
        first = d;
        EXPECT_EQ(d->windowTitle(), "Edit or add words/parameters");
        EXPECT_EQ(d->lblDisplay->text(), "Parametes this function will display:");
        EXPECT_EQ(rows(d->lstWords), QStringList({"ifrnd", "number 0-255", "sizeat", "spawn"}));
        EXPECT_EQ(d->txtParam->text(), "spaw"); // the pane's search text
        EXPECT_EQ(d->lstWords->currentRow(), 3);

        d->txtParam->setText("Spawn"); // the type-ahead selects the stored row, in its letter case
        EXPECT_EQ(d->txtParam->text(), "spawn");
        EXPECT_EQ(d->txtParams->text(), "[picnum]");
        const auto enter = [d](const char* word, const char* params) {
            const QSignalBlocker quiet(d->txtParam); // as typed, without the type-ahead's case
            d->txtParam->setText(word);
            d->txtParams->setText(params);
        };
        enter("Spawn", "[tile]");
        // The answer must be scripted before the click, because the question is asked and answered
        // within it.
        dialogs.answerMsg(vbNo);
        d->cmdSave->click();
        // After No the store is untouched and both boxes return to the stored values, dropping
        // "Spawn" and "[tile]".
        EXPECT_EQ(settings::GetSetting(kSection, "spawnNAME"), "spawn");
        EXPECT_EQ(settings::GetSetting(kSection, "spawnPARAMS"), "[picnum]");
        EXPECT_EQ(d->txtParam->text(), "spawn");
        EXPECT_EQ(d->txtParams->text(), "[picnum]");
        EXPECT_FALSE(d->mbChanged);

        enter("Spawn", "[tile]");
        dialogs.answerMsg(vbYes);
        d->cmdSave->click();
        ASSERT_EQ(dialogs.calls().size(), 2);
        EXPECT_TRUE(dialogs.showed(
            1, {"Spawn already exists in the list. Overwrite?", vbExclamation, "Morvane", vbYesNo}));
        // The word is recognised in any letter case: it is still found under spawnNAME, while its
        // value takes the new spelling. No second row appears, and the word stays at row 3.
        EXPECT_EQ(settings::GetSetting(kSection, "spawnNAME"), "Spawn");
        EXPECT_EQ(settings::GetSetting(kSection, "spawnPARAMS"), "[tile]");
        EXPECT_EQ(rows(d->lstWords).count("Spawn"), 1);
        EXPECT_EQ(d->txtParam->text(), "Spawn");
        EXPECT_EQ(selectedRow(d->lstWords), 3);

        // Refused before the overwrite question: a word with "[" could never be listed.
        const int values = int(settings::GetAllSettings(kSection).size());
        d->txtParam->setText("spawn[");
        dialogs.answerMsg(vbOK);
        d->cmdSave->click();
        EXPECT_TRUE(dialogs.showed(-1, {"A word cannot contain \"[\".", vbExclamation}));
        EXPECT_EQ(settings::GetAllSettings(kSection).size(), values);

        // A new word with the store's separators in it.
        d->cmdNew->click();
        EXPECT_EQ(d->txtParam->text(), "");
        EXPECT_EQ(selectedRow(d->lstWords), -1);
        // No answer is scripted for this save, as a new word raises no question. The "/" and "="
        // must come back unchanged after the restart below.
        QTest::keyClicks(d->txtParam, "a/b=c");
        QTest::keyClicks(d->txtParams, "[x]");
        d->cmdSave->click();
        EXPECT_TRUE(d->mbChanged);
    });
    EXPECT_FALSE(first.isNull());
    EXPECT_FALSE(first->isVisible()); // hidden, not closed
    // The pane has reloaded.
    EXPECT_EQ(rows(list()), QStringList({"a/b=c", "ifrnd", "number 0-255", "sizeat", "Spawn"}));

    inDialog([&](frmAddParam* d) { EXPECT_EQ(d, first.data()); });

    // The words come back after a restart.
    edit.reset();
    // The control goes first and then the store is closed, so the words read next can only come
    // from what was saved.
    settings::closeStore();
    showPane();
    // The order ignores case: by character code "Spawn" would stand before the lower-case words.
    EXPECT_EQ(rows(list()), QStringList({"a/b=c", "ifrnd", "number 0-255", "sizeat", "Spawn"}));
    clickRow(list(), 0);
    EXPECT_EQ(params(), "[x]");
    clickRow(list(), 4);
    EXPECT_EQ(params(), "[tile]");
}

TEST_F(FunctionsPaneTest, TheDialogDeletesAfterAskingAndKeepsEachRowsText)
{
    store({{"alphaNAME", "alpha"},
           {"alphaPARAMS", "[A]"},
           {"betaNAME", "beta"},
           {"betaPARAMS", "[B]"},
           {"gammaNAME", "gamma"},
           {"gammaPARAMS", "[G]"}});
    showPane();
    // No stored word matches "delta", so no row is selected and Delete has nothing to work on.
    QTest::keyClicks(search(), "delta");
    inDialog([&](frmAddParam* d) {
        EXPECT_EQ(d->txtParam->text(), "delta");
        dialogs.answerMsg(vbOK);
        d->cmdDelete->click();
        ASSERT_EQ(dialogs.calls().size(), 1);
        EXPECT_TRUE(dialogs.showed(0, {"Please select a function from the list.", vbExclamation}));

        clickRow(d->lstWords, 0);
        EXPECT_EQ(d->txtParams->text(), "[A]");
        dialogs.answerMsg(vbNo);
        d->cmdDelete->click();
        EXPECT_TRUE(dialogs.showed(1, {"Delete alpha from the list?", vbQuestion, "Morvane", vbYesNo}));
        EXPECT_EQ(settings::GetAllSettings(kSection).size(), 6);
        EXPECT_FALSE(d->mbChanged);

        dialogs.answerMsg(vbYes);
        d->cmdDelete->click();
        // Deleting removes both values of the word; a PARAMS value left behind would stay in the
        // store without its word.
        EXPECT_EQ(settings::GetSetting(kSection, "alphaNAME", "gone"), "gone");
        EXPECT_EQ(settings::GetSetting(kSection, "alphaPARAMS", "gone"), "gone");
        EXPECT_EQ(rows(d->lstWords), QStringList({"beta", "gamma"}));
        EXPECT_EQ(d->txtParam->text(), "");
        EXPECT_EQ(d->txtParams->text(), "");
        // The rows have moved up, so row 0 is beta now. Its text must be "[B]"; parameters still
        // tied to the old row numbers would show "[A]".
        clickRow(d->lstWords, 0);
        EXPECT_EQ(d->txtParams->text(), "[B]");
        clickRow(d->lstWords, 1);
        EXPECT_EQ(d->txtParams->text(), "[G]");
    });
    EXPECT_EQ(rows(list()), QStringList({"beta", "gamma"}));

    // Enter and Escape press Exit.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Each pass opens the dialog again, so this also shows that it still works after being
        // hidden.
        inDialog([&](frmAddParam* d) {
            QTest::keyClick(d->txtParam, key);
            EXPECT_FALSE(d->isVisible()) << key;
        });
    }
}

TEST_F(FunctionsPaneTest, ParameterInfoLooksUpTheWordAtTheCaret)
{
    storeSample();
    make();
    // Position 4 lies inside "spawn", which covers 2 to 6; the tab at 7 ends the word. The tabs
    // are then hidden, so that the command has to bring them back.
    editorWithSelection("  spawn\tRECON 1\r\n", 4, 0);
    button("ShowTabs")->trigger();
    ASSERT_FALSE(edit->tbsCon->isVisible());
    button("Tools")->menu()->findChild<QAction*>("Parameter")->trigger();
    EXPECT_EQ(current()->textCursor().selectedText(), "spawn");
    EXPECT_TRUE(edit->tbsCon->isVisible());
    EXPECT_TRUE(button("ShowTabs")->isChecked());
    EXPECT_EQ(edit->tbsCon->currentIndex(), 5);
    EXPECT_EQ(search()->text(), "spawn");
    EXPECT_EQ(params(), "[picnum]");
    EXPECT_EQ(selectedRow(list()), 3);

    // Between two blanks: the message, and the pane as it was.
    edit->tbsCon->setCurrentIndex(4);
    editorWithSelection("  spawn\tRECON 1\r\n", 1, 0);
    dialogs.answerMsg(vbOK);
    edit->mnuRtbPopup->findChild<QAction*>("mnuRtbPopupToolsParameters")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 1);
    EXPECT_TRUE(dialogs.showed(0, {"No text selected. Please highlight a function or word.", vbExclamation}));
    EXPECT_EQ(edit->tbsCon->currentIndex(), 4);
    EXPECT_EQ(search()->text(), "spawn");

    // A word in another letter case takes the row's.
    editorWithSelection("  SIZEAT 1", 5, 0);
    // Position 5 lies inside "SIZEAT". This calls the handler directly, after the toolbar menu and
    // the popup menu have been used above.
    edit->mnuRtbPopupToolsParameters_Click();
    EXPECT_EQ(search()->text(), "sizeat");
    EXPECT_EQ(params(), "[x] [y]");
}
