/*
 * Manages the user's own menu entries with two lists, one of entries in the menu and one of
 * entries taken out. The constructor fills the first list from the menu, and the buttons then
 * move, add and reorder list items without touching the menu or the store. Closing the dialog in
 * whatever way leads to done(), which calls save() once to write the first list and bring the menu
 * in line. An item shows its name and carries its path as data, so the path travels with it
 * between the lists.
 */
#include "frmUserDef.h"

#include "Dialogs.h"
#include "FormPlacement.h"
#include "Twips.h"
#include "modUserMenu.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The item data slot that holds an entry's path; the item's text is the menu name.
constexpr int kPathRole = Qt::UserRole;

enum class Arrow { Right, Left, RightRight, LeftLeft, Up, Down };

// Solid black triangles on a transparent 16 x 16 picture.
QIcon arrowIcon(Arrow arrow)
{
    QPixmap pixmap(16, 16);
    // A new pixmap starts with undefined contents, so it has to be filled before the triangles are
    // drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    auto triangle = [&p](QPointF a, QPointF b, QPointF c) { p.drawPolygon(QPolygonF{a, b, c}); };
    switch (arrow) {
    case Arrow::Right:
        triangle({5, 3}, {12, 8}, {5, 13});
        break;
    case Arrow::Left:
        triangle({11, 3}, {4, 8}, {11, 13});
        break;
    case Arrow::RightRight:
        // Two triangles side by side: one spans x from 1 to 8, the next from 8 to 15, so the tip
        // of the first touches the base of the second.
        triangle({1, 3}, {8, 8}, {1, 13});
        triangle({8, 3}, {15, 8}, {8, 13});
        break;
    case Arrow::LeftLeft:
        triangle({8, 3}, {1, 8}, {8, 13});
        triangle({15, 3}, {8, 8}, {15, 13});
        break;
    case Arrow::Up:
        triangle({3, 11}, {8, 4}, {13, 11});
        break;
    case Arrow::Down:
        triangle({3, 5}, {8, 12}, {13, 5});
        break;
    }
    return QIcon(pixmap);
}

QPushButton* pictureButton(const QString& name, const QIcon& icon, const QString& tooltip, QSize sizeTwips,
                           QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    // The icon size is in pixels and matches the pictures drawn by arrowIcon(), while the button's
    // size is given in twips and converted.
    b->setIconSize(QSize(16, 16));
    b->setToolTip(tooltip);
    b->setFixedSize(twipsToPx(sizeTwips.width()), twipsToPx(sizeTwips.height()));
    b->setAutoDefault(false);
    return b;
}

QPushButton* button(const QString& name, const QString& caption, const QString& tooltip, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(tooltip);
    b->setFixedSize(twipsToPx(975), twipsToPx(375));
    b->setAutoDefault(false);
    return b;
}

// Returns the row of the selected item, or -1 without a selection. It asks for the selection and
// not the current row, since a list can have a current row that is not selected.
int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// The item is created without an owner; the list it is added to takes it over and deletes it.
QListWidgetItem* entryItem(const QString& name, const QString& path)
{
    auto* item = new QListWidgetItem(name);
    item->setData(kPathRole, path);
    return item;
}

void message(const QString& text, platform::MsgIcon icon)
{
    platform::MsgBox(text, platform::vbOKOnly | icon, "MVV4");
}

} // namespace

// The menu and separator are read here to fill the list and used again by save() on closing, so
// both have to live until then.
frmUserDef::frmUserDef(QMenu* menu, QAction* separator, QWidget* parent)
    : QDialog(parent), m_menu(menu), m_separator(separator)
{
    initFixedDialog(this, "frmUserDef", "User Defined Menus");

    fraUserDef = new QGroupBox("Add Menu Item", this);
    fraUserDef->setObjectName("fraUserDef");
    auto* lblUserDef = new QLabel("Select an executable or file for the new menu desired.", fraUserDef);
    lblUserDef->setObjectName("lblUserDef");
    lblUserDef->setWordWrap(true);
    cmdUserDefDir = pictureButton("cmdUserDefDir", style()->standardIcon(QStyle::SP_DirOpenIcon),
                                  "Select a file", {375, 375}, fraUserDef);
    txtUserDefDir = new QLineEdit(fraUserDef);
    txtUserDefDir->setObjectName("txtUserDefDir");
    // Disabled for typing, so a path gets in through the file dialog and not by hand.
    txtUserDefDir->setEnabled(false);
    auto* label1 = new QLabel("New Menu Name:", fraUserDef);
    label1->setObjectName("Label1");
    txtUserDefMnuName = new QLineEdit(fraUserDef);
    txtUserDefMnuName->setObjectName("txtUserDefMnuName");
    // The limit also holds for text set by code: a file name of 60 characters is suggested with
    // its first 50.
    txtUserDefMnuName->setMaxLength(50);
    cmdAdd = button("cmdAdd", "&Add", "Add as new menu", fraUserDef);
    cmdClear = button("cmdClear", "&Clear", "Clear selected item", fraUserDef);

    auto* add = new QGridLayout(fraUserDef);
    add->addWidget(lblUserDef, 0, 1, 1, 2);
    add->addWidget(cmdUserDefDir, 1, 0);
    add->addWidget(txtUserDefDir, 1, 1, 1, 2);
    add->addWidget(label1, 2, 1);
    add->addWidget(txtUserDefMnuName, 2, 2);
    auto* addButtons = new QHBoxLayout;
    addButtons->addStretch();
    addButtons->addWidget(cmdAdd);
    addButtons->addWidget(cmdClear);
    add->addLayout(addButtons, 3, 1, 1, 2);
    add->setColumnStretch(2, 1);

    fraManager = new QGroupBox("Menu Manager", this);
    fraManager->setObjectName("fraManager");
    auto* lblAdded = new QLabel("Menu(s) added", fraManager);
    lblAdded->setObjectName("lblAdded");
    auto* lblRemoved = new QLabel("Menu(s) removed", fraManager);
    lblRemoved->setObjectName("lblRemoved");
    lstAdded = new QListWidget(fraManager);
    lstAdded->setObjectName("lstAdded");
    lstRemoved = new QListWidget(fraManager);
    lstRemoved->setObjectName("lstRemoved");
    for (QListWidget* list : {lstAdded, lstRemoved})
        list->setFixedSize(twipsToPx(2055), twipsToPx(2010));
    const QSize moveButton{375, 255};
    cmdRemove =
        pictureButton("cmdRemove", arrowIcon(Arrow::Right), "Removed Selected Item", moveButton, fraManager);
    cmdAddBack = pictureButton("cmdAddBack", arrowIcon(Arrow::Left), "Un-remove Selected Item", moveButton,
                               fraManager);
    cmdRemAll =
        pictureButton("cmdRemAll", arrowIcon(Arrow::RightRight), "Remove All Items", moveButton, fraManager);
    cmdRemAllBack = pictureButton("cmdRemAllBack", arrowIcon(Arrow::LeftLeft), "Un-remove All Items",
                                  moveButton, fraManager);
    cmdUp = pictureButton("cmdUp", arrowIcon(Arrow::Up), "Move Selected Item Up", moveButton, fraManager);
    cmdDown =
        pictureButton("cmdDown", arrowIcon(Arrow::Down), "Move Selected Item Down", moveButton, fraManager);

    auto* manager = new QGridLayout(fraManager);
    manager->addWidget(lblAdded, 0, 0);
    manager->addWidget(lblRemoved, 0, 2);
    manager->addWidget(lstAdded, 1, 0);
    auto* moves = new QVBoxLayout;
    for (QPushButton* b : {cmdRemove, cmdAddBack, cmdRemAll, cmdRemAllBack, cmdUp, cmdDown})
        moves->addWidget(b);
    moves->addStretch();
    manager->addLayout(moves, 1, 1);
    manager->addWidget(lstRemoved, 1, 2);

    cmdUserDefOk = new QPushButton("&OK", this);
    cmdUserDefOk->setObjectName("cmdUserDefOk");
    cmdUserDefOk->setFixedSize(twipsToPx(975), twipsToPx(375));
    // The other buttons have auto-default switched off, so Enter in the name field presses OK,
    // which closes the dialog and saves.
    cmdUserDefOk->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdUserDefOk);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, twipsToPx(120), 0, twipsToPx(120));
    layout->addWidget(fraUserDef);
    layout->addWidget(fraManager);
    layout->addLayout(bottom);

    QWidget* order[] = {txtUserDefDir, cmdUserDefDir, txtUserDefMnuName, cmdRemAll,  cmdRemove,     lstAdded,
                        lstRemoved,    cmdAdd,        cmdClear,          cmdAddBack, cmdRemAllBack, cmdUp,
                        cmdDown,       cmdUserDefOk};
    // Links each widget to the one before it, 13 links for the 14 widgets. The tab order differs
    // from the order of creation, so a new widget needs its place in this array.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    fixFormSize(this, 4965, 5430);

    connect(cmdUserDefDir, &QPushButton::clicked, this, &frmUserDef::cmdUserDefDir_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmUserDef::cmdAdd_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmUserDef::cmdClear_Click);
    // The signal also fires for keyboard and programmatic selection changes, which is why the
    // methods that move items block it.
    connect(lstAdded, &QListWidget::itemSelectionChanged, this, &frmUserDef::lstAdded_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmUserDef::cmdRemove_Click);
    connect(cmdAddBack, &QPushButton::clicked, this, &frmUserDef::cmdAddBack_Click);
    connect(cmdRemAll, &QPushButton::clicked, this, &frmUserDef::cmdRemAll_Click);
    connect(cmdRemAllBack, &QPushButton::clicked, this, &frmUserDef::cmdRemAllBack_Click);
    connect(cmdUp, &QPushButton::clicked, this, [this] { moveWithin(-1); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { moveWithin(1); });
    // There is no Cancel button: accept() ends in done(), where the lists are saved.
    connect(cmdUserDefOk, &QPushButton::clicked, this, &QDialog::accept);

    // Filled from the menu as it stands, each path looked up by name.
    for (const QString& name : modUserMenu::EntryNames(m_menu, m_separator))
        lstAdded->addItem(entryItem(name, modUserMenu::EntryPath(name)));
    cmdUserDefDir->setFocus();
}

void frmUserDef::showEvent(QShowEvent* event)
{
    // Restoring a minimised window is a spontaneous show and should neither move the window nor
    // take the focus from the field in use.
    if (!event->spontaneous()) {
        centreOnScreen(this);
        cmdUserDefDir->setFocus();
    }
    QDialog::showEvent(event);
}

void frmUserDef::cmdUserDefDir_Click()
{
    const QString file = platform::openFileName(" All Files *.*|*.*", QString(), QString(), "Open");
    // An empty name means that the file dialog was cancelled; both fields keep what they had.
    if (file.isEmpty()) return;
    txtUserDefDir->setText(file);
    // The file's name without its folder is only a suggestion. It is left selected so that typing
    // replaces it.
    txtUserDefMnuName->setText(QFileInfo(file).fileName());
    selectSuggestedName();
    // The closing file dialog hands the focus back later, to the button that
    // opened it: the name is selected again once that has happened.
    QTimer::singleShot(0, this, &frmUserDef::selectSuggestedName);
}

void frmUserDef::selectSuggestedName()
{
    txtUserDefMnuName->setFocus(Qt::OtherFocusReason);
    txtUserDefMnuName->selectAll();
}

// Compares without regard to letter case, so Editor and EDITOR clash. Removed entries are not
// looked at: their names may be used again, and the clash is caught when they are brought back.
bool frmUserDef::nameAdded(const QString& name) const
{
    for (int i = 0; i < lstAdded->count(); ++i)
        if (lstAdded->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void frmUserDef::cmdAdd_Click()
{
    const QString name = txtUserDefMnuName->text();
    // Each failed check leaves both fields as they are, so the user can correct the entry and
    // press Add again.
    if (txtUserDefDir->text().isEmpty()) return message("Please select a file.", platform::vbExclamation);
    if (name.isEmpty()) return message("Please type a name for your menu.", platform::vbExclamation);
    if (nameAdded(name))
        return message("Menu Names must be different from other menus", platform::vbExclamation);
    // The entry goes to the end of the list; menu and store follow when the dialog closes.
    lstAdded->addItem(entryItem(name, txtUserDefDir->text()));
    cmdClear_Click();
}

// Empties the two input fields and leaves the lists alone. cmdAdd_Click() also uses it to make
// room for the next entry.
void frmUserDef::cmdClear_Click()
{
    txtUserDefMnuName->clear();
    txtUserDefDir->clear();
}

void frmUserDef::lstAdded_Click()
{
    const int row = selectedRow(lstAdded);
    // The path of the selected entry becomes the title of the manager frame. Without a selection
    // the previous title stays.
    if (row >= 0) fraManager->setTitle(lstAdded->item(row)->data(kPathRole).toString());
}

// Moves one item to the end of the other list, so its former position is lost. row must be a valid
// row of from, which the callers check first.
void frmUserDef::moveEntry(QListWidget* from, QListWidget* to, int row)
{
    // The frame keeps the path of the last entry selected, so the list's own
    // reselection while items go must not reach lstAdded_Click.
    const QSignalBlocker blockFrom(from);
    const QSignalBlocker blockTo(to);
    // takeItem() hands over ownership and addItem() passes it on, so the same item, path included,
    // changes lists without being copied.
    to->addItem(from->takeItem(row));
    // Leaves from without a selection, so the next Remove or Un-remove click needs a fresh choice
    // and cannot hit a neighbour by accident.
    from->clearSelection();
    from->setCurrentRow(-1);
}

void frmUserDef::cmdRemove_Click()
{
    // An empty list is passed over silently; the request to select something appears only when
    // there is something to select.
    if (lstAdded->count() == 0) return;
    const int row = selectedRow(lstAdded);
    if (row < 0) return message("Please select a menu item.", platform::vbNoIcon);
    moveEntry(lstAdded, lstRemoved, row);
}

// The store keeps one entry per name whatever its letter case, so a removed
// entry cannot come back beside a new one of the same name.
void frmUserDef::cmdAddBack_Click()
{
    if (lstRemoved->count() == 0) return;
    const int row = selectedRow(lstRemoved);
    if (row < 0) return message("Please select a menu item.", platform::vbNoIcon);
    if (nameAdded(lstRemoved->item(row)->text()))
        return message("Menu Names must be different from other menus", platform::vbExclamation);
    moveEntry(lstRemoved, lstAdded, row);
}

void frmUserDef::cmdRemAll_Click()
{
    // Takes row 0 each time because the rest move up, which keeps the entries in their order.
    while (lstAdded->count() > 0)
        moveEntry(lstAdded, lstRemoved, 0);
}

void frmUserDef::cmdRemAllBack_Click()
{
    bool refused = false;
    // The row advances only past a refused entry, since a move brings the next one into the same
    // row. With Edit added and EDIT and Paint removed, row 0 is refused, Paint in row 1 moves, and
    // the loop ends with EDIT left. Names are checked against the growing list, so of two removed
    // entries that differ only in case just the first returns.
    for (int row = 0; row < lstRemoved->count();) {
        if (nameAdded(lstRemoved->item(row)->text())) {
            refused = true;
            ++row;
            continue;
        }
        moveEntry(lstRemoved, lstAdded, row);
    }
    // One message after the loop, however many entries were refused.
    if (refused) message("Menu Names must be different from other menus", platform::vbExclamation);
}

void frmUserDef::moveWithin(int offset)
{
    const int row = selectedRow(lstAdded);
    const int target = row + offset;
    // row needs its own test: without a selection it is -1, and moving down would give target 0,
    // which looks valid.
    if (row < 0 || target < 0 || target >= lstAdded->count()) return;
    const QString name = lstAdded->item(row)->text();
    {
        const QSignalBlocker block(lstAdded);
        // The item is taken out before it is inserted, so target counts in the shortened list.
        // With A, B, C and A moving down, B and C remain and A goes in at 1, giving B, A, C.
        lstAdded->insertItem(target, lstAdded->takeItem(row));
        for (int i = 0; i < lstAdded->count(); ++i)
            if (lstAdded->item(i)->text() == name) {
                // Selects the moved entry again, so that Up or Down can be pressed repeatedly on
                // it.
                lstAdded->setCurrentRow(i);
                break;
            }
    }
    // Called by hand because the signal was blocked during the move; it puts the entry's path in
    // the frame title.
    lstAdded_Click();
    lstAdded->setFocus();
}

// Both accept() and reject() end here, so OK, Escape and the window's close button all save.
void frmUserDef::done(int result)
{
    if (!m_saved) {
        // Set before save() runs, so another done() arriving in the meantime does not write the
        // lists a second time.
        m_saved = true;
        save();
    }
    QDialog::done(result);
}

void frmUserDef::save()
{
    // Only lstAdded is saved, in its order on screen; entries in lstRemoved are left out and so
    // disappear from the menu. names repeats the same order for the menu itself.
    QList<modUserMenu::Entry> entries;
    QStringList names;
    for (int i = 0; i < lstAdded->count(); ++i) {
        entries.append({lstAdded->item(i)->text(), lstAdded->item(i)->data(kPathRole).toString()});
        names << lstAdded->item(i)->text();
    }
    // The store is written first and the menu changed only on success, so the menu does not show
    // entries that were not kept.
    if (modUserMenu::SaveEntries(entries)) {
        modUserMenu::SetEntries(m_menu, m_separator, names);
        return;
    }
    // Nothing was written: the menu goes on showing what the store holds.
    message("Error saving menus: the settings could not be written; the menu entries were left as they were.",
            platform::vbNoIcon);
    modUserMenu::RebuildUserMenu(m_menu, m_separator);
}
