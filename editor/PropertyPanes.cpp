/*
 * Links the rows of the four panes to the values of defines in the current editor's text. A chosen
 * row goes through lookup, where the writer finds the value's span; the span is selected in the
 * editor and its text copied into the pane's combo. Typing or picking in the combo goes back
 * through the writer, which may return an Edit that apply puts into the document. The editor's
 * selection is the state both directions share: it is what a combo write hands to the writer, so a
 * lookup has to come first. m_lookedUp ties those writes to the editor last looked up in.
 */
#include "PropertyPanes.h"

#include "ConEditor.h"
#include "ucConEdit.h"

#include "FormControls.h"
#include "Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>

using definevalue::Edit;
using definevalue::Span;
using namespace itemlists;

namespace {

QLabel* label(QWidget* parent, const char* name, const char* text, int left)
{
    return placeTwips(caption(parent, name, QString::fromLatin1(text)), left, 240, 2055, 0);
}

constexpr int kItemRows = 8;

QListWidget* list(QWidget* parent, const char* name, int left, int width)
{
    auto* l = placeTwips(named(new QListWidget(parent), name), left, 480, width, 1035);
    const QFontMetrics metrics = l->fontMetrics();
    // Tall enough for eight rows in the desktop's font, or 1035 twips if that is more. With a font
    // height of 16 px and a frame of 1 px the rows need 8 * 18 + 2 = 146 px.
    l->resize(l->width(), qMax(l->height(), kItemRows * (metrics.height() + 2) + 2 * l->frameWidth()));
    return l;
}

// Widens list to its widest caption; what stands to its right moves along.
void fitWidth(QListWidget* list, const QStringList& captions)
{
    int widest = 0;
    for (const QString& caption : captions)
        widest = qMax(widest, list->fontMetrics().horizontalAdvance(caption));
    const int needed =
        widest + 2 * list->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 12;
    // The list grows but never shrinks. If 160 px are needed and the width is 137, the siblings
    // move by 23. A second call with the same captions finds no growth, so loading again does not
    // push them further.
    const int growth = needed - list->width();
    if (growth <= 0) return;
    // Taken before the resize, so that siblings are compared with the old edge.
    const int right = list->geometry().right();
    for (QWidget* sibling : list->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sibling->x() > right) sibling->move(sibling->x() + growth, sibling->y());
    list->resize(needed, list->height());
}

void fill(QListWidget* list, const QStringList& captions)
{
    // Clearing a list changes its current row; unblocked, that would reach the row handlers in the
    // middle of a refill.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(captions);
}

QStringList captionsOf(const QList<Row>& rows)
{
    QStringList captions;
    for (const Row& row : rows)
        captions << row.caption;
    return captions;
}

// The selection keeps its colours while the focus is in a pane.
void keepSelectionShown(QWidget* editor)
{
    QPalette palette = editor->palette();
    // A text edit without focus paints its selection from the Inactive group, so that group gets
    // the Active colours.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    editor->setPalette(palette);
}

} // namespace

// The build methods run first, because the tables below copy the widget pointers they set.
PropertyPanes::PropertyPanes(ucConEdit* owner) : QObject(owner), m_owner(owner)
{
    setObjectName("PropertyPanes");
    buildPlayer();
    buildWeapon();
    buildEnemy();
    buildMisc();

    // A row is looked up when the user makes it current and on every click
    // of it; a click on a new row looks it up twice, to the same effect.
    const std::pair<QListWidget*, Pane> lists[] = {
        {lstPlayers, Player}, {lstWeapon, Weapon}, {lstEnemy, Enemy}, {lstConMisc, Misc}};
    for (const auto& [list, pane] : lists) {
        // Row -1 means that no row is current, and there is nothing to look up then.
        connect(list, &QListWidget::currentRowChanged, this, [this, pane](int row) {
            if (row >= 0) lookup(pane, row);
        });
        connect(list, &QListWidget::itemClicked, this,
                [this, pane, list](QListWidgetItem* item) { lookup(pane, list->row(item)); });
    }
    connect(lstWeapInfo, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) lstWeapInfo_Click(row);
    });
    connect(lstWeapInfo, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstWeapInfo_Click(lstWeapInfo->row(item)); });

    // clicked is emitted for the user's clicks, not for setChecked or for the partner button that
    // goes off, so one choice writes once.
    const std::tuple<QRadioButton*, const QString*, bool> switches[] = {
        {optCamYes, &CamerasDefine, true},
        {optCamNo, &CamerasDefine, false},
        {optFreezYes, &FreezeHurtDefine, true},
        {optFreezNo, &FreezeHurtDefine, false},
    };
    for (const auto& [button, name, yes] : switches)
        connect(button, &QRadioButton::clicked, this, [this, name, yes] { SetYesNoValue(*name, yes); });
}

// ---- Building

void PropertyPanes::addValueCombo(int k, int left)
{
    // k is the pane's number and indexes the frame, the label and the combo alike.
    QFrame* frame = m_owner->fraCon[k];
    lblValue[k] = label(frame, qPrintable(QStringLiteral("lblValue%1").arg(k)), "Current Value:", left);
    auto* combo = new QComboBox(frame);
    combo->setObjectName(QStringLiteral("cmbweap%1").arg(k));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer the text stays exactly as typed; a completed ending would otherwise get
    // into the line edit.
    combo->setCompleter(nullptr);
    placeTwips(combo, left, 480, 2055, 0);
    cmbweap[k] = combo;
    // Typing writes, picking writes; text set by the code writes nothing by itself.
    connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            [this, k](const QString& text) { cmbweap_Change(k, text); });
    // activated is emitted for the user's choice only, and also when the same entry is picked
    // again.
    connect(combo, &QComboBox::activated, this, [this, k](int index) { cmbweap_Click(k, index); });
}

void PropertyPanes::buildPlayer()
{
    QFrame* frame = m_owner->fraCon[Player];
    label(frame, "lblPlayers", "Select Item:", 120);
    lstPlayers = list(frame, "lstPlayers", 120, 2055);
    addValueCombo(Player, 2280);
}

void PropertyPanes::buildWeapon()
{
    QFrame* frame = m_owner->fraCon[Weapon];
    label(frame, "lblWeapInfo", "Select Category:", 120);
    lstWeapInfo = list(frame, "lstWeapInfo", 120, 2055);
    label(frame, "lblWeapon", "Select Weapon:", 2280);
    lstWeapon = list(frame, "lstWeapon", 2280, 2055);
    // Columns stand 105 twips apart: 120 + 2055 + 105 = 2280 for the weapon list, and 2280 + 2055
    // + 105 = 4440 for the combo.
    addValueCombo(Weapon, 4440);
}

void PropertyPanes::buildEnemy()
{
    QFrame* frame = m_owner->fraCon[Enemy];
    label(frame, "lblEnemy", "Select Item:", 120);
    lstEnemy = list(frame, "lstEnemy", 120, 2055);
    addValueCombo(Enemy, 2280);
}

void PropertyPanes::buildMisc()
{
    QFrame* frame = m_owner->fraCon[Misc];
    label(frame, "lblConMisc", "Select Item:", 120);
    lstConMisc = list(frame, "lstConMisc", 120, 2415);
    addValueCombo(Misc, 2640);

    auto yesNo = [frame](const char* name, const char* caption, int left, const char* yesName,
                         const char* noName) {
        auto* box = new QGroupBox(QString::fromLatin1(caption), frame);
        box->setObjectName(QString::fromLatin1(name));
        placeTwips(box, left, 900, 1935, 615);
        // Wide enough for its caption in the desktop's font.
        box->resize(qMax(box->width(), box->fontMetrics().horizontalAdvance(box->title()) + twipsToPx(240)),
                    box->height());
        // Radio buttons with the same parent exclude each other, so each pair needs its own box to
        // be switched independently.
        auto* yes = new QRadioButton("Yes", box);
        yes->setObjectName(QString::fromLatin1(yesName));
        placeTwips(yes, 120, 300, 735, 0);
        auto* no = new QRadioButton("No", box);
        no->setObjectName(QString::fromLatin1(noName));
        placeTwips(no, 960, 300, 735, 0);
        return std::pair{yes, no};
    };
    std::tie(optCamYes, optCamNo) = yesNo("fraCam", "Cameras Destructable:", 2640, "optCamYes", "optCamNo");
    std::tie(optFreezYes, optFreezNo) =
        yesNo("fraFreez", "Freeze Hurt Owner:", 4680, "optFreezYes", "optFreezNo");
    auto* camFrame = optCamYes->parentWidget();
    auto* freezeFrame = optFreezYes->parentWidget();
    // The camera box may have outgrown its 1935 twips for its caption; the second box then moves
    // right to keep the 105 twip gap.
    freezeFrame->move(qMax(freezeFrame->x(), camFrame->geometry().right() + twipsToPx(105)),
                      freezeFrame->y());
}

void PropertyPanes::LoadItemLists(const QString& version)
{
    m_lists = itemlists::LoadItemLists(version);
    fill(lstPlayers, captionsOf(m_lists.players));
    QStringList categories;
    for (const Category& category : m_lists.categories)
        categories << category.caption;
    fill(lstWeapInfo, categories);
    // Stays empty until a category is selected, as the weapons shown are those of one category.
    fill(lstWeapon, {});
    fill(lstEnemy, captionsOf(m_lists.enemies));
    fill(lstConMisc, captionsOf(m_lists.misc));
    // The weapons of all categories together, so that the list is wide enough for whichever
    // category is selected later; lstWeapInfo_Click refills it without fitting the width again.
    QStringList weapons;
    for (const Category& category : m_lists.categories)
        weapons << captionsOf(category.weapons);
    for (const auto& [list, captions] : {std::pair{lstPlayers, captionsOf(m_lists.players)},
                                         {lstWeapInfo, categories},
                                         {lstWeapon, weapons},
                                         {lstEnemy, captionsOf(m_lists.enemies)},
                                         {lstConMisc, captionsOf(m_lists.misc)}})
        fitWidth(list, captions);
    if (cmbweap[0]->count() > 0) return;
    for (QComboBox* combo : cmbweap) {
        const QSignalBlocker quiet(combo);
        combo->addItems(valueList());
        // Adding items to an empty combo makes the first one current; -1 leaves the combo without
        // a value until a lookup.
        combo->setCurrentIndex(-1);
    }
}

// ---- Selecting from code

QListWidget* PropertyPanes::itemList(Pane pane) const
{
    switch (pane) {
    case Player:
        return lstPlayers;
    case Weapon:
        return lstWeapon;
    case Enemy:
        return lstEnemy;
    case Misc:
        return lstConMisc;
    }
    return nullptr;
}

void PropertyPanes::selectRow(Pane pane, int row)
{
    QListWidget* list = itemList(pane);
    {
        // With the signals blocked, the direct call below is the one lookup, whether or not the
        // row changes.
        const QSignalBlocker quiet(list);
        list->setCurrentRow(row);
    }
    lookup(pane, row);
}

void PropertyPanes::selectCategory(int row)
{
    {
        const QSignalBlocker quiet(lstWeapInfo);
        lstWeapInfo->setCurrentRow(row);
    }
    lstWeapInfo_Click(row);
}

void PropertyPanes::setValueText(Pane pane, const QString& text)
{
    cmbweap[pane]->setEditText(text);
    // setEditText does not emit textEdited, so the write has to be started here.
    cmbweap_Change(pane, text);
}

void PropertyPanes::beginRun()
{
    // The first write of the run opens its own undo step and the later ones join it. A run that
    // writes nothing leaves the undo history alone.
    m_run = Run::NoEditYet;
}

void PropertyPanes::endRun()
{
    m_run = Run::Off;
}

// ---- Lookups

void PropertyPanes::enablePair(int k, bool on)
{
    cmbweap[k]->setEnabled(on);
    lblValue[k]->setEnabled(on);
}

void PropertyPanes::lookup(Pane pane, int row)
{
    // Enabled before any check, so the combo comes back after an editor click even if no value is
    // found.
    enablePair(pane, true);
    const QList<Row>* rows = nullptr;
    switch (pane) {
    case Player:
        rows = &m_lists.players;
        break;
    case Weapon: {
        // A weapon's row number means something only within the current category, so without a
        // valid category there is nothing to look up.
        const int category = lstWeapInfo->currentRow();
        if (category < 0 || category >= m_lists.categories.size()) return;
        rows = &m_lists.categories[category].weapons;
        break;
    }
    case Enemy:
        rows = &m_lists.enemies;
        break;
    case Misc:
        rows = &m_lists.misc;
        break;
    }
    if (!rows || row < 0 || row >= rows->size() || !editor()) return;
    const Row& item = (*rows)[row];
    const Span value = m_writer.lookup(text(), item.defineName, searchOptions(pane), item.fallbackName);
    // Remembered also when no value was found. The early returns above leave the former editor in
    // place.
    m_lookedUp = editor();
    ShowDefineValue(value, pane);
}

void PropertyPanes::lstWeapInfo_Click(int row)
{
    // Emptied first: with a row out of range or no editor, no weapons of the former category stay
    // behind.
    fill(lstWeapon, {});
    enablePair(Weapon, true);
    // Takes the former weapon's value out of the combo. As text set by code it writes nothing to
    // the document.
    cmbweap[Weapon]->setEditText(QStringLiteral("  "));
    if (row < 0 || row >= m_lists.categories.size() || !editor()) return;
    const Category& category = m_lists.categories[row];
    fill(lstWeapon, captionsOf(category.weapons));
    keepSelectionShown(editor());
    const Span heading = m_writer.category(text(), category.heading);
    m_lookedUp = editor();
    if (heading.isValid()) select(heading);
}

// Needs a current editor; lookup has checked for one. When the value is not found, the combo keeps
// the text it had.
void PropertyPanes::ShowDefineValue(const Span& value, int k)
{
    ConEditor* e = editor();
    keepSelectionShown(e);
    if (!value.isValid()) {
        // Nothing selected: a value typed or picked next has nothing to replace.
        QTextCursor caret = e->textCursor();
        caret.clearSelection();
        e->setTextCursor(caret);
        return;
    }
    // Has to come before the combo is filled, which takes its text from the editor's selection.
    select(value);
    // cmbweap_Change returns at once while this is set, so a value just found is not written back.
    mbSettingValue = true;
    cmbweap[k]->setEditText(e->textCursor().selectedText());
    mbSettingValue = false;
}

void PropertyPanes::SetYesNoValue(const QString& defineName, bool yes)
{
    enablePair(Misc, true);
    ConEditor* e = editor();
    if (!e) return;
    keepSelectionShown(e);
    const std::optional<Edit> edit = m_writer.yesNo(text(), defineName, yes);
    // Makes this the editor for later combo writes too. The write below needs no writable check,
    // as the editor was fetched just now.
    m_lookedUp = e;
    if (!edit) {
        QTextCursor caret = e->textCursor();
        caret.clearSelection();
        e->setTextCursor(caret);
        return;
    }
    select({edit->start, edit->length});
    apply(*edit);
}

void PropertyPanes::rtbCon_Click()
{
    // A lookup, a category or a yes/no choice enables its own pane again.
    for (int k = 0; k < 4; ++k)
        enablePair(k, false);
}

// ---- Writes

void PropertyPanes::cmbweap_Change(int k, const QString& typed)
{
    if (mbSettingValue || !editor()) return;
    QString comboText = typed;
    // The writer may alter comboText; the combo then shows the altered text, even if nothing is
    // written. Setting it emits no textEdited, so this method is not entered again.
    const std::optional<Edit> edit = m_writer.typed(text(), selection(), comboText);
    if (comboText != typed) cmbweap[k]->setEditText(comboText);
    if (edit && writable()) apply(*edit);
}

void PropertyPanes::cmbweap_Click(int k, int index)
{
    if (!editor()) return;
    const std::optional<Edit> edit = m_writer.picked(text(), selection(), index, cmbweap[k]->itemText(index));
    if (edit && writable()) apply(*edit);
}

bool PropertyPanes::writable() const
{
    // The pointer is null before the first lookup and after its editor is destroyed. After a
    // lookup in one file and a switch to another, combo writes do nothing until a lookup in the
    // second file.
    return m_lookedUp && m_lookedUp == editor();
}

void PropertyPanes::apply(const Edit& edit)
{
    ConEditor* e = editor();
    QTextCursor cursor(e->document());
    cursor.setPosition(edit.start);
    // insertText replaces what is selected here: start 20 and length 3 cover the characters 20 to
    // 22, and length 0 makes a plain insertion.
    cursor.setPosition(edit.start + edit.length, QTextCursor::KeepAnchor);
    if (m_run == Run::Joining) {
        // Joins whatever undo step came last. That is why a run's first write takes the other
        // branch; otherwise the run would merge with the user's edit before it.
        cursor.joinPreviousEditBlock();
    } else {
        cursor.beginEditBlock();
        if (m_run == Run::NoEditYet) m_run = Run::Joining;
    }
    cursor.insertText(edit.text);
    cursor.endEditBlock();
    // Selected after the insertion, so the next keystroke in the combo finds the selection this
    // write leaves.
    select(edit.selection);
}

// ---- The current editor

ConEditor* PropertyPanes::editor() const
{
    // May be null. text, selection, select and apply use the result unchecked, so their callers
    // have to test it first.
    return m_owner->editor(m_owner->GetCurrentIndex());
}

QString PropertyPanes::text() const
{
    // Positions are the document's: one character per line break.
    QString raw = editor()->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    return raw;
}

Span PropertyPanes::selection() const
{
    const QTextCursor cursor = editor()->textCursor();
    // The start is the smaller position whichever way the user dragged; a bare caret gives length
    // 0.
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void PropertyPanes::select(const Span& span)
{
    ConEditor* e = editor();
    QTextCursor cursor(e->document());
    cursor.setPosition(span.start);
    cursor.setPosition(span.end(), QTextCursor::KeepAnchor);
    e->setTextCursor(cursor);
    e->ensureCursorVisible();
}
