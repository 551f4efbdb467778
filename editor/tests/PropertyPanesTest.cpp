/*
 * Checks the item panes of the editor control. A click on a row looks the item up in the current
 * script, selects its value there and shows it in the pane's combo; typing or picking in the combo
 * then writes over that selection. The Yes and No buttons look up and write in one click. A write
 * needs a lookup that found a value in the same file, so the tests look up first, or leave that
 * out to show that the text stays as it is. The last test measures the layout instead.
 */
#include "PropertyPanes.h"
#include "EditorFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>

using namespace itemlists;

namespace {

// Reads the captions back from the widget, to be compared with captionsOf() on the lists it was
// filled from.
QStringList rowsOf(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

QStringList captionsOf(const QList<Row>& rows)
{
    QStringList captions;
    for (const Row& row : rows)
        captions << row.caption;
    return captions;
}

class PanesTest : public EditorTest
{
protected:
    // The control with one file holding text (LF line ends).
    ConEditor* load(const QByteArray& text)
    {
        // Making the control again drops what an earlier text left behind, so the file is tab 0
        // with an unchanged marker and nothing to undo.
        make();
        edit->OpenConFile(con("user.con", text));
        return current();
    }
    template <class T> T* find(const char* name) const
    {
        T* w = edit->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The number is the pane's: 0 players, 1 weapons, 2 enemies, 3 misc. It agrees with the Pane
    // values, which the tests pass as they are.
    QComboBox* combo(int k) const { return find<QComboBox>(qPrintable(QStringLiteral("cmbweap%1").arg(k))); }
    QLabel* valueLabel(int k) const { return find<QLabel>(qPrintable(QStringLiteral("lblValue%1").arg(k))); }
    QString editorText() const { return current()->toPlainText(); }
    QString selected() const { return current()->textCursor().selectedText(); }

    // The user chooses the pane tab a control is on.
    void showPaneOf(QWidget* w)
    {
        // Of the four frames only the one holding the control matches. Its tab has to be in front
        // for simulated clicks to reach a visible widget.
        for (int k = 0; k < 4; ++k)
            if (edit->fraCon[k]->isAncestorOf(w)) edit->tbsCon->setCurrentIndex(k);
    }
    // A user's click on a row.
    void click(QListWidget* list, int row)
    {
        showPaneOf(list);
        // The row is scrolled into view first, since the click goes to a point of the viewport and
        // visualItemRect() gives the row's place in those coordinates.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    // Typing over the combo's whole text; an empty text erases it.
    void type(int k, const QString& keys)
    {
        showPaneOf(combo(k));
        QLineEdit* line = combo(k)->lineEdit();
        // With the whole text selected the first key replaces it. Each key changes the combo's
        // text and so writes by itself: "12" writes "1" and then "12".
        line->setFocus();
        line->selectAll();
        // An empty string would send no key at all, so the selected text is erased with a
        // backspace.
        if (keys.isEmpty())
            QTest::keyClick(line, Qt::Key_Backspace);
        else
            QTest::keyClicks(line, keys);
    }
    // Picking an entry from the combo's list with the mouse.
    void pick(int k, const QString& value)
    {
        QComboBox* c = combo(k);
        showPaneOf(c);
        // The popup has to be open before the entry has a place on screen to click.
        c->showPopup();
        QAbstractItemView* view = c->view();
        const QModelIndex index = view->model()->index(c->findText(value), 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        // A click that hits an entry closes the popup, so an open one means that nothing was
        // picked.
        ASSERT_FALSE(view->isVisible());
    }
    void clickSwitch(const char* name)
    {
        auto* button = find<QRadioButton>(name);
        showPaneOf(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void clickEditor() { QTest::mouseClick(current()->viewport(), Qt::LeftButton, {}, QPoint(5, 5)); }
};

} // namespace

TEST_F(PanesTest, EveryPaneShowsItsCaptionsRowsAndValues)
{
    make();
    // The expected captions come from the same loader as the control's. The fixed counts of 20 and
    // 13 below would still show entries missing from both.
    const ItemLists lists = LoadItemLists("Duke15");
    EXPECT_EQ(rowsOf(find<QListWidget>("lstPlayers")), captionsOf(lists.players));
    EXPECT_EQ(rowsOf(find<QListWidget>("lstWeapInfo")),
              QStringList({"Max Weapon Ammo", "Box Ammo Amount", "Weapon Strength", "Blast Radius"}));
    // The weapon list stays empty until a category is clicked.
    EXPECT_EQ(rowsOf(find<QListWidget>("lstWeapon")), QStringList());
    EXPECT_EQ(rowsOf(find<QListWidget>("lstEnemy")), captionsOf(lists.enemies));
    EXPECT_EQ(find<QListWidget>("lstEnemy")->count(), 20);
    EXPECT_EQ(rowsOf(find<QListWidget>("lstConMisc")), captionsOf(lists.misc));
    EXPECT_EQ(find<QListWidget>("lstConMisc")->count(), 13);

    const struct {
        int pane;
        const char* name;
        const char* caption;
    } labels[] = {
        {0, "lblPlayers", "Select Item:"},  {1, "lblWeapInfo", "Select Category:"},
        {1, "lblWeapon", "Select Weapon:"}, {2, "lblEnemy", "Select Item:"},
        {3, "lblConMisc", "Select Item:"},  {0, "lblValue0", "Current Value:"},
        {1, "lblValue1", "Current Value:"}, {2, "lblValue2", "Current Value:"},
        {3, "lblValue3", "Current Value:"},
    };
    for (const auto& l : labels) {
        auto* label = find<QLabel>(l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), l.caption) << l.name;
        EXPECT_TRUE(edit->fraCon[l.pane]->isAncestorOf(label)) << l.name;
    }
    for (int k = 0; k < 4; ++k) {
        QComboBox* c = combo(k);
        EXPECT_TRUE(edit->fraCon[k]->isAncestorOf(c));
        EXPECT_TRUE(c->isEditable());
        // Asks for the combo's own state up to its frame, so it does not matter whether the frame
        // or something above it is disabled.
        EXPECT_TRUE(c->isEnabledTo(edit->fraCon[k]));
        EXPECT_EQ(c->currentText(), QString());
        QStringList values;
        for (int i = 0; i < c->count(); ++i)
            values << c->itemText(i);
        EXPECT_EQ(values, valueList()) << k;
    }
    EXPECT_EQ(find<QGroupBox>("fraCam")->title(), "Cameras Destructable:");
    EXPECT_EQ(find<QGroupBox>("fraFreez")->title(), "Freeze Hurt Owner:");
    for (const char* name : {"optCamYes", "optFreezYes"})
        EXPECT_EQ(find<QRadioButton>(name)->text(), "Yes");
    for (const char* name : {"optCamNo", "optFreezNo"})
        EXPECT_EQ(find<QRadioButton>(name)->text(), "No");
    EXPECT_TRUE(edit->fraCon[3]->isAncestorOf(find<QGroupBox>("fraCam")));

    // Loading again keeps one set of values in each combo.
    edit->LoadItemLists("Duke15");
    // One set is 23 values. Adding the second load to the first would give 46.
    EXPECT_EQ(combo(0)->count(), 23);
}

// Each case: the file, the row clicked, what it shows, an action, the text after it.
TEST_F(PanesTest, LookupsAndWrites)
{
    enum Action { Type, Pick };
    // The cases also fix where a value ends and where the search goes on. In "100// max" the value
    // is just "100", and the blanks before a comment survive the write. A line with the bare name
    // and no value is passed over for the later define; when there is no later one, nothing is
    // found.
    const struct Case {
        const char* text;
        Pane pane;
        // The row clicked in the category list before the weapon's own row; -1 for panes without
        // categories.
        int category; // Weapon pane
        int row;
        const char* shown; // the value selected and shown; nullptr: nothing found
        Action action;
        const char* value;
        // Equal to text where no write is expected. Erasing the combo's text writes "0".
        const char* after;
    } cases[] = {
        {"define MAXPLAYERHEALTH      100\n", Player, -1, 0, "100", Type, "150",
         "define MAXPLAYERHEALTH      150\n"},
        {"define MAXPLAYERHEALTH 100   // max\n", Player, -1, 0, "100", Pick, "25",
         "define MAXPLAYERHEALTH 25   // max\n"},
        {"define MAXPLAYERHEALTH 100// max\n", Player, -1, 0, "100", Type, "7",
         "define MAXPLAYERHEALTH 7// max\n"},
        {"define MAXPLAYERHEALTH 100\n", Player, -1, 0, "100", Type, "", "define MAXPLAYERHEALTH 0\n"},
        {"define MAXPLAYERHEALTH 100\n", Player, -1, 0, "100", Pick, "0", "define MAXPLAYERHEALTH 100\n"},
        {"define MAXPLAYERHEALTH\t100\n", Player, -1, 0, "100", Type, "9", "define MAXPLAYERHEALTH\t9\n"},
        {"gamestartup A\n MAXPLAYERHEALTH\ndefine MAXPLAYERHEALTH 100\n", Player, -1, 0, "100", Type, "3",
         "gamestartup A\n MAXPLAYERHEALTH\ndefine MAXPLAYERHEALTH 3\n"},
        {"define MAXPLAYERHEALTH\n", Player, -1, 0, nullptr, Type, "5", "define MAXPLAYERHEALTH\n"},
        {"define MAXPLAYERHEALTH\n", Player, -1, 0, nullptr, Pick, "25", "define MAXPLAYERHEALTH\n"},
        // Search kinds: whole word for Player and Enemy, plain for Misc and Weapon.
        {"define MAXPLAYERHEALTHX 5\ndefine MAXPLAYERHEALTH 100\n", Player, -1, 0, "100", Type, "2",
         "define MAXPLAYERHEALTHX 5\ndefine MAXPLAYERHEALTH 2\n"},
        {"define XTHAWTIME 5\ndefine THAWTIME 100\n", Misc, -1, 11, "5", Type, "2",
         "define XTHAWTIME 2\ndefine THAWTIME 100\n"},
        {"define PIG_SHIELD_AMOUNT 7\ndefine SHIELD_AMOUNT 100\n", Player, -1, 4, "100", Type, "2",
         "define PIG_SHIELD_AMOUNT 7\ndefine SHIELD_AMOUNT 2\n"},
        {"define PISTOLAMMOAMOUNT 12 // x\n", Weapon, 1, 0, "12", Pick, "50",
         "define PISTOLAMMOAMOUNT 50 // x\n"},
        // The Shrinker's box ammo: the game's CRYSTALAMMOAMOUNT when no SHRINKERAMMO is defined.
        {"define CRYSTALAMMOAMOUNT 5\n", Weapon, 1, 5, "5", Type, "7", "define CRYSTALAMMOAMOUNT 7\n"},
        {"// SHRINKERAMMO\ndefine CRYSTALAMMOAMOUNT 5\n", Weapon, 1, 5, "5", Pick, "25",
         "// SHRINKERAMMO\ndefine CRYSTALAMMOAMOUNT 25\n"},
        {"define CRYSTALAMMOAMOUNT 5\ndefine SHRINKERAMMO 9\n", Weapon, 1, 5, "9", Type, "7",
         "define CRYSTALAMMOAMOUNT 5\ndefine SHRINKERAMMO 7\n"},
        {"define CRYSTALAMMO 5\n", Weapon, 1, 5, nullptr, Type, "7", "define CRYSTALAMMO 5\n"},
        {"define PIG_SHIELD_AMOUNT2 40\n", Enemy, -1, 3, "40", Type, "45", "define PIG_SHIELD_AMOUNT2 45\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        load(c.text);
        // A value selected before the lookup is not written over when it fails.
        QTextCursor before = current()->textCursor();
        // Selects the first six characters. A failed lookup must clear this selection, since
        // selected() is expected to be empty then; otherwise the write that follows could land
        // here.
        before.setPosition(0);
        before.setPosition(6, QTextCursor::KeepAnchor);
        current()->setTextCursor(before);

        // The category comes first because its click fills the list in which the weapon row is
        // clicked.
        if (c.pane == Weapon) click(find<QListWidget>("lstWeapInfo"), c.category);
        click(edit->itemPanes->itemList(c.pane), c.row);
        EXPECT_EQ(selected(), c.shown ? QString(c.shown) : QString());
        // After a failed lookup the combo's text is left unchecked; only the script and its
        // selection count.
        if (c.shown) {
            EXPECT_EQ(combo(c.pane)->currentText(), c.shown);
        }
        EXPECT_EQ(editorText(), QString(c.text)); // a lookup writes nothing

        if (c.action == Type)
            type(c.pane, c.value);
        else
            pick(c.pane, c.value);
        EXPECT_EQ(editorText(), QString(c.after));
        const bool written = QString(c.after) != QString(c.text);
        // The value just written stays selected, which is what lets the next key or pick replace
        // it.
        if (written) {
            EXPECT_EQ(selected(), c.value[0] ? QString(c.value) : QString("0"));
        }
        // The red marker stands for a changed file, so it must not appear when nothing was
        // written.
        EXPECT_EQ(edit->tabMarker(0), written ? "RedDot" : "BlackDot");
    }
}

TEST_F(PanesTest, EachWriteIsOneUndoStepAndTypingRewritesTheWrittenValue)
{
    ConEditor* e = load("define MAXPLAYERHEALTH 100\ndefine X 1\n");
    // Loading leaves nothing to undo, so every step counted below comes from the combo.
    EXPECT_FALSE(e->document()->isUndoAvailable());
    click(find<QListWidget>("lstPlayers"), 0);
    EXPECT_FALSE(e->document()->isUndoAvailable());
    type(0, "12");
    EXPECT_EQ(editorText(), "define MAXPLAYERHEALTH 12\ndefine X 1\n");
    // Replaces the "12" written by the keys without a new lookup, because the selection has
    // followed the writes.
    pick(0, "700");
    EXPECT_EQ(editorText(), "define MAXPLAYERHEALTH 700\ndefine X 1\n");
    EXPECT_EQ(edit->tabMarker(0), "RedDot");

    // Going back from 700: undoing the pick gives 12, and undoing the keys "2" and "1" gives 1 and
    // then 100. Each key is a step of its own, and the steps are not merged.
    const char* const undone[] = {"12", "1", "100"};
    for (const char* value : undone) {
        e->undo();
        EXPECT_EQ(editorText(), QStringLiteral("define MAXPLAYERHEALTH %1\ndefine X 1\n").arg(value));
    }
    EXPECT_FALSE(e->document()->isUndoAvailable());

    // The shown value is set by the code and writes nothing by itself.
    click(find<QListWidget>("lstPlayers"), 0);
    EXPECT_EQ(combo(0)->currentText(), "100");
    EXPECT_FALSE(e->document()->isUndoAvailable());
    // The selection keeps its look while the focus is in the pane.
    const QPalette palette = e->palette();
    // An editor without the focus draws with the inactive colours, so both groups need the same
    // highlight for the found value to stay as visible.
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight),
              palette.color(QPalette::Active, QPalette::Highlight));
}

TEST_F(PanesTest, ACategoryClickRefillsTheWeaponsAndSelectsTheHeading)
{
    // Category 2 finds its heading in the comment line. Category 0 has the define of its first
    // weapon as its heading, without the number.
    load("define MAXPISTOLAMMO 200\n// Weapon Strengths\ndefine KNEE_WEAPON_STRENGTH 10\n");
    auto* categories = find<QListWidget>("lstWeapInfo");
    auto* weapons = find<QListWidget>("lstWeapon");
    const ItemLists lists = LoadItemLists("Duke15");

    click(categories, 2);
    EXPECT_EQ(rowsOf(weapons), captionsOf(lists.categories[2].weapons));
    EXPECT_EQ(selected(), "// Weapon Strengths");
    // A heading has no value, so the combo shows two blanks. The key and the pick that follow must
    // leave the selected heading alone, which the black marker confirms.
    EXPECT_EQ(combo(1)->currentText(), "  ");
    type(1, "5");
    pick(1, "25");
    EXPECT_EQ(edit->tabMarker(0), "BlackDot");

    click(weapons, 0); // "Kicking"
    EXPECT_EQ(selected(), "10");
    click(categories, 0);
    EXPECT_EQ(rowsOf(weapons), captionsOf(lists.categories[0].weapons));
    EXPECT_EQ(selected(), "define MAXPISTOLAMMO");
    // Setting a row from code looks it up even when it is the current row.
    edit->itemPanes->selectRow(Weapon, 0);
    EXPECT_EQ(selected(), "200");
    // A new cursor on the document has no selection, so the "200" below can only come from a fresh
    // lookup. Row 0 is still current, which means that a change of row cannot be what triggers it.
    current()->setTextCursor(QTextCursor(current()->document()));
    EXPECT_EQ(weapons->currentRow(), 0);
    edit->itemPanes->selectRow(Weapon, 0);
    EXPECT_EQ(selected(), "200");
}

TEST_F(PanesTest, SwitchesWriteYesOrNoWhichNoValueOverwrites)
{
    load("define CAMERASDESTRUCTABLE NO   // yes/no\ndefine FREEZERHURTOWNER YES\ndefine MAXPLAYERHEALTH "
         "100\n");
    // A mark in the combo, to show further down that the switch leaves its text alone.
    combo(3)->setEditText("keep");
    clickSwitch("optCamYes");
    EXPECT_EQ(editorText(), "define CAMERASDESTRUCTABLE YES   // yes/no\ndefine FREEZERHURTOWNER YES\ndefine "
                            "MAXPLAYERHEALTH 100\n");
    EXPECT_EQ(selected(), "YES");
    EXPECT_EQ(combo(3)->currentText(), "keep");
    // The written YES is still selected in the editor, which makes it the text a value would
    // replace. None of the four combos may do so, by key or by pick.
    for (int k = 0; k < 4; ++k) {
        type(k, "5");
        pick(k, "25");
    }
    clickSwitch("optFreezNo");
    EXPECT_EQ(editorText(), "define CAMERASDESTRUCTABLE YES   // yes/no\ndefine FREEZERHURTOWNER NO\ndefine "
                            "MAXPLAYERHEALTH 100\n");
    // Two undos bring back the loaded text: one for each switch, with no step from the keys and
    // picks in between.
    current()->undo();
    current()->undo();
    EXPECT_EQ(editorText(), "define CAMERASDESTRUCTABLE NO   // yes/no\ndefine FREEZERHURTOWNER YES\ndefine "
                            "MAXPLAYERHEALTH 100\n");

    // A lookup of a YES value guards it as well; a missing switch writes nothing.
    load("define CAMERASDESTRUCTABLE NO\n");
    // This switch is not in the text. The click leaves nothing selected, and the key after it has
    // nothing to write over.
    clickSwitch("optFreezYes");
    EXPECT_EQ(editorText(), "define CAMERASDESTRUCTABLE NO\n");
    EXPECT_EQ(selected(), QString());
    type(3, "5");
    EXPECT_EQ(edit->tabMarker(0), "BlackDot");
}

TEST_F(PanesTest, AnEditorClickDisablesTheValuesUntilTheirPaneLooksUp)
{
    load("define MAXPLAYERHEALTH 100\n");
    // Gives one digit for each pane in the order of their numbers, so "0101" means weapons and
    // misc. It also checks that each value label is enabled and disabled together with its combo.
    auto enabled = [this] {
        QString out;
        for (int k = 0; k < 4; ++k) {
            const bool on = combo(k)->isEnabledTo(edit->fraCon[k]);
            EXPECT_EQ(valueLabel(k)->isEnabledTo(edit->fraCon[k]), on) << k;
            out += on ? '1' : '0';
        }
        return out;
    };
    EXPECT_EQ(enabled(), "1111");
    clickEditor();
    EXPECT_EQ(enabled(), "0000");
    click(find<QListWidget>("lstPlayers"), 3); // not in the file: enabled all the same
    EXPECT_EQ(enabled(), "1000");
    clickEditor();
    // From here on the panes are enabled one after another, and those already enabled stay so: the
    // switch adds misc, the category click adds weapons without any weapon chosen, and the enemy
    // row completes "0111".
    clickSwitch("optCamNo");
    EXPECT_EQ(enabled(), "0001");
    click(find<QListWidget>("lstWeapInfo"), 0);
    EXPECT_EQ(enabled(), "0101");
    click(find<QListWidget>("lstEnemy"), 0);
    EXPECT_EQ(enabled(), "0111");
}

TEST_F(PanesTest, AWriteGoesOnlyToTheFileOfTheLookup)
{
    load("define MAXPLAYERHEALTH 100\n");
    click(find<QListWidget>("lstPlayers"), 0);
    // The new file becomes the current one while the lookup still belongs to the first.
    edit->OpenConFile(con("other.con", "define MAXPLAYERHEALTH 5\n"));
    ASSERT_EQ(edit->GetCurrentIndex(), 1);
    QTextCursor all(current()->document());
    // With the whole text selected, a write that went by the selection alone would replace the
    // entire file with "7".
    all.select(QTextCursor::Document);
    current()->setTextCursor(all);
    type(0, "7");
    EXPECT_EQ(editorText(), "define MAXPLAYERHEALTH 5\n");
    // The row is already the current one; clicking it again still looks the item up, now in this
    // file.
    click(find<QListWidget>("lstPlayers"), 0);
    type(0, "7");
    EXPECT_EQ(editorText(), "define MAXPLAYERHEALTH 7\n");
    // The first file, at tab 0, keeps its value through both rounds.
    EXPECT_EQ(text(0), "define MAXPLAYERHEALTH 100\n");
}

TEST_F(EditorTest, PanesShowEightItemRowsWholeCaptionsAndWholeLabels)
{
    ucConEdit& w = make();
    // Lets the layout settle before anything is measured.
    QCoreApplication::processEvents();
    const int paneHeight = w.findChild<QFrame*>("fraCon0")->height(); // the pane shown
    for (const char* name : {"lstPlayers", "lstWeapInfo", "lstWeapon", "lstEnemy", "lstConMisc"}) {
        SCOPED_TRACE(name);
        auto* list = w.findChild<QListWidget*>(name);
        ASSERT_NE(list, nullptr);
        // Parked panes are not laid out: their room is the list less its frame and scroll bar.
        const int frame = 2 * list->frameWidth();
        // Counts a row as the height of the font plus two pixels.
        EXPECT_GE(list->height() - frame, 8 * (list->fontMetrics().height() + 2));
        // The width of a scroll bar is taken off whether or not one is showing, so that captions
        // still fit once it appears.
        const int room = list->width() - frame - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(i)->text()), room)
                << list->item(i)->text().toStdString();
        // What stands beside the list starts right of it.
        for (QWidget* sibling : list->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (sibling != list && sibling->x() > list->x() &&
                sibling->geometry().intersects(list->geometry()))
                ADD_FAILURE() << sibling->objectName().toStdString() << " overlaps";
        EXPECT_LE(list->geometry().bottom(), paneHeight); // the strip holds it whole
    }
    // Brings the labels' pane to the front, because a parked pane has no layout to measure.
    w.findChild<QTabWidget*>("tbsCon")->setCurrentIndex(5);
    for (const char* name : {"lblSearch", "Label2"}) {
        auto* label = w.findChild<QLabel*>(name);
        // A label smaller than its size hint would cut off part of its text.
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
        EXPECT_GE(label->height(), label->sizeHint().height()) << name;
    }
    // right() is the last column inside the label, so a greater x means that the two do not
    // overlap.
    EXPECT_GT(w.findChild<QLabel*>("lblParams")->x(), w.findChild<QLabel*>("Label2")->geometry().right());
}
