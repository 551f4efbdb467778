/*
 * Shows the map and title of a level found in the current editor's text and writes changed ones
 * back. Choosing a level fills both boxes; focusing a box then selects that box's own field in the
 * editor and enables its Insert button, which replaces the selection. The editor's selection thus
 * carries the target from one step to the next. Only the chosen item and index are kept, not
 * positions, and the text is searched again when a box is chosen. Once the focus returns to an
 * editor, the choice is dropped.
 */
#include "LevelsPane.h"

#include "ConEditor.h"
#include "LevelInfo.h"
#include "TypedLimit.h"
#include "ucConEdit.h"

#include "Dialogs.h"
#include "FormControls.h"
#include "ListCombo.h"
#include "Twips.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>

#include "PaintedIcon.h"

namespace {

// Picks the frame in fraCon and is also compared with the tab strip's current index, so both must
// keep the same order.
constexpr int kLevelsPane = 4;

// The map button's picture: a folded map.
QIcon mapIcon()
{
    return paintedIcon([](QPainter& p) {
        const QPointF sheet[] = {{1, 3},   {5.5, 1.5},   {10.5, 3}, {15, 1.5},
                                 {15, 13}, {10.5, 14.5}, {5.5, 13}, {1, 14.5}};
        p.setPen(QColor(48, 48, 48));
        p.setBrush(QColor(240, 230, 190));
        p.drawPolygon(sheet, int(std::size(sheet)));
        p.drawLine(QPointF(5.5, 1.5), QPointF(5.5, 13));
        p.drawLine(QPointF(10.5, 3), QPointF(10.5, 14.5));
        p.setPen(QPen(QColor(200, 0, 0), 1.5));
        p.drawLine(QPointF(3, 11), QPointF(8, 6));
        p.drawLine(QPointF(8, 6), QPointF(13, 9));
    });
}

// The first setPosition sets the anchor, the second moves the caret alone: start 10 and length 8
// select 10 to 18, with the caret at 18. A length of 0 just places the caret and drops any
// selection. The editor is not given the focus, so this does not set off rtbCon_GotFocus.
void selectSpan(ConEditor* editor, int start, int length)
{
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

} // namespace

LevelsPane::LevelsPane(ucConEdit* edit) : QObject(edit), m_edit(edit), m_paneStrip(edit->tbsCon)
{
    setObjectName("LevelsPane");
    QFrame* frame = edit->fraCon[kLevelsPane];
    lblEpisode = placeTwips(named(new QLabel("Episode/Level", frame), "lblEpisode"), 120, 240, 1335, 255);
    cboEpisode = placeTwips(named(new ListCombo(frame), "cboEpisode"), 120, 480, 1215, 315);
    lblMap = placeTwips(named(new QLabel("Map file", frame), "lblMap"), 1440, 240, 1335, 255);
    txtMap = placeTwips(named(new QLineEdit(frame), "txtMap"), 1440, 480, 1695, 315);
    cmdInsert0 = placeTwips(named(new QPushButton("Insert", frame), "cmdInsert0"), 3240, 360, 735, 375);
    cmdMap = placeTwips(named(new QPushButton(frame), "cmdMap"), 4080, 360, 375, 375);
    lblTitle = placeTwips(named(new QLabel("Title", frame), "lblTitle"), 120, 960, 855, 255);
    txtTitle = placeTwips(named(new QLineEdit(frame), "txtTitle"), 120, 1200, 3015, 315);
    cmdInsert1 = placeTwips(named(new QPushButton("Insert", frame), "cmdInsert1"), 3240, 1080, 735, 375);
    cmdMap->setIcon(mapIcon());
    cmdInsert0->setEnabled(false);
    cmdInsert1->setEnabled(false);
    new TypedLimit(txtMap, 13);
    new TypedLimit(txtTitle, 32);

    connect(cboEpisode, &ListCombo::Click, this, &LevelsPane::cboEpisode_Click);
    connect(cmdInsert0, &QPushButton::clicked, this, [this] { cmdInsert_Click(0); });
    connect(cmdInsert1, &QPushButton::clicked, this, [this] { cmdInsert_Click(1); });
    connect(cmdMap, &QPushButton::clicked, this, &LevelsPane::cmdMap_Click);
    txtMap->installEventFilter(this);
    txtTitle->installEventFilter(this);
    // The signal comes for focus changes anywhere in the application; rtbCon_GotFocus sorts out
    // those that matter here. The connection is kept so that stopFocusWatch() can end it.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* now) { rtbCon_GotFocus(now); });
}

void LevelsPane::stopFocusWatch()
{
    disconnect(m_focusWatch);
}

ConEditor* LevelsPane::current() const
{
    return m_edit->editor(m_edit->GetCurrentIndex());
}

void LevelsPane::LoadEpisodeCombo()
{
    const WaitCursor wait;
    // Cleared before the editor is asked for, so with no current editor the list is left empty.
    cboEpisode->Clear();
    if (ConEditor* editor = current())
        cboEpisode->AddItems(levelinfo::LoadEpisodeCombo(editor->document()->toRawText()));
}

bool LevelsPane::EpisodeListEmpty() const
{
    return cboEpisode->ListCount() == 0;
}

void LevelsPane::ClearEpisodeList()
{
    cboEpisode->Clear();
}

void LevelsPane::ResetLevelInfo()
{
    cboEpisode->SetListIndex(-1);
    txtMap->clear();
    txtTitle->clear();
    cmdInsert0->setEnabled(false);
    cmdInsert1->setEnabled(false);
    m_chosenItem.clear();
    m_chosenIndex = -1;
}

void LevelsPane::cboEpisode_Click()
{
    // An index of -1, as ResetLevelInfo() sets it, means no level and shows nothing.
    if (cboEpisode->ListIndex() >= 0) ShowLevelInfo(cboEpisode->Text(), cboEpisode->ListIndex());
}

void LevelsPane::ShowLevelInfo(const QString& item, int index)
{
    ConEditor* editor = current();
    if (!editor || editor->document()->isEmpty()) return;
    const levelinfo::LevelInfo info = levelinfo::ShowLevelInfo(editor->document()->toRawText(), item, index);
    // An empty item stands for "no level chosen" in chooseBox(); the index is not tested there.
    m_chosenItem = info.found ? item : QString();
    m_chosenIndex = index;
    if (!info.found) {
        selectSpan(editor, 0, 0);
        return;
    }
    txtMap->setText(info.map);
    txtTitle->setText(info.title);
    selectSpan(editor, info.selection.start, info.selection.length);
}

bool LevelsPane::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == txtMap || watched == txtTitle)) {
        auto* box = static_cast<QLineEdit*>(watched);
        chooseBox(box);
        // A click that gave the focus would place the caret over the selection.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    // The event is passed on, so the box still takes the focus in the usual way.
    return QObject::eventFilter(watched, event);
}

void LevelsPane::chooseBox(QLineEdit* box)
{
    box->selectAll();
    // The box's own field of the chosen level's line is selected, whatever
    // else of the file holds the same text; with no level, or no such field,
    // nothing is, so Insert writes nothing.
    if (ConEditor* editor = current()) {
        definevalue::Span field;
        if (!m_chosenItem.isEmpty()) {
            // Searched again because edits made since the level was chosen, an Insert among them,
            // may have moved its fields.
            const levelinfo::LevelInfo info =
                levelinfo::ShowLevelInfo(editor->document()->toRawText(), m_chosenItem, m_chosenIndex);
            if (info.found) field = box == txtMap ? info.level.map : info.level.title;
        }
        if (field.isValid())
            selectSpan(editor, field.start, field.length);
        else
            selectSpan(editor, editor->textCursor().position(), 0);
    }
    // One button at most is enabled, the one for the field now selected, so a title can't be
    // written over a map name.
    cmdInsert0->setEnabled(box == txtMap);
    cmdInsert1->setEnabled(box == txtTitle);
}

void LevelsPane::cmdInsert_Click(int index)
{
    ConEditor* editor = current();
    if (!editor) return;
    QTextCursor cursor = editor->textCursor();
    // The selection marks the field to replace; at a bare caret the text would land wherever the
    // caret happens to stand.
    if (!cursor.hasSelection()) return;
    cursor.beginEditBlock();
    cursor.insertText(index == 0 ? txtMap->text() : txtTitle->text());
    cursor.endEditBlock();
    // After insertText the cursor stands behind the new text with nothing selected, so a second
    // click on Insert writes nothing until a box is chosen again.
    editor->setTextCursor(cursor);
}

void LevelsPane::cmdMap_Click()
{
    // Comes before the dialog for two reasons: it selects the map field that Insert will replace,
    // and it enables cmdInsert0, which could not take the focus below while disabled. If the
    // dialog is cancelled, the field stays selected and the box keeps its text.
    chooseBox(txtMap);
    const QString map = platform::openFileName(QStringLiteral("MAP Files (*.map)|*.map"), m_edit->ConFolder);
    if (map.isEmpty()) return;
    // Only the name goes into the box: a file picked as maps/A.map gives A.map.
    txtMap->setText(QFileInfo(map).fileName());
    cmdInsert0->setFocus();
}

void LevelsPane::rtbCon_GotFocus(QWidget* now)
{
    // The cast also fails when now is null, as when the focus leaves the application. An editor
    // belonging to another control is ignored, and so is a focus change while a different pane is
    // in front.
    if (m_paneStrip && m_paneStrip->currentIndex() == kLevelsPane && qobject_cast<ConEditor*>(now) &&
        m_edit->isAncestorOf(now))
        ResetLevelInfo();
}
