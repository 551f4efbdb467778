/*
 * Runs the contact book: a list of names beside the fields of one contact, with a toolbar whose
 * actions go through CommandAction(). Selecting a row makes lstName_Click() read that contact from
 * the store into the fields. Typing sets a flag for the field and switches to editing, which locks
 * the list until the contact is saved or the edit is cancelled. CurrentIndex is the row being
 * edited, -1 for a contact not yet listed; LastAction tells whether an edit is open; Loading keeps
 * the dialog's own filling of fields from counting as typing.
 */
#include "frmTelBook.h"

#include "ButtonRow.h"
#include "Dialogs.h"
#include "FormPlacement.h"
#include "ListCombo.h"
#include "MaskedBox.h"
#include "ToolBarBuilder.h"
#include "Twips.h"
#include "ucModule.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

using namespace ContactList;

namespace {

constexpr auto kTitle = "Morvane";

// Yes, No (and Cancel), where No belongs as the default button once the
// message box takes one.
// The contact book's questions default to No.
platform::MsgAnswer askNoDefault(const QString& text, int buttonsAndIcon, const QString& title)
{
    // The second button is No in both sets of buttons used here, Yes/No and Yes/No/Cancel, so a
    // hasty Enter neither saves nor deletes.
    return platform::MsgBox(text, buttonsAndIcon | platform::vbDefaultButton2, title);
}

void nameRequired()
{
    platform::MsgBox(QStringLiteral("Name is required"), platform::vbOKOnly, kTitle);
}

} // namespace

frmTelBook::frmTelBook(QWidget* parent) : QDialog(parent)
{
    initFixedDialog(this, "frmTelBook", QStringLiteral("Nukem List"));
    // Comes first because the toolbar goes into the layout below, and because the closing
    // CommandAction() already switches its buttons.
    buildToolbar();

    lstName = new QListWidget(this);
    lstName->setObjectName("lstName");
    lstName->setFixedWidth(twipsToPx(1935));

    auto* fraDetails = new QGroupBox(QStringLiteral("Details"), this);
    fraDetails->setObjectName("fraDetails");
    auto edit = [fraDetails](const char* name, int maxLength) {
        auto* e = new QLineEdit(fraDetails);
        e->setObjectName(QLatin1String(name));
        // A length of 0 means no limit of the dialog's own, as for the web page.
        if (maxLength > 0) e->setMaxLength(maxLength);
        return e;
    };
    txtName = edit("txtName", kNameLength);
    mskPhone = new MaskedBox(MaskedBox::Kind::Phone, fraDetails);
    mskPhone->setObjectName("mskPhone");
    txtIcqUIN = edit("txtIcqUIN", kIcqUinLength);
    mskIP = new MaskedBox(MaskedBox::Kind::IPAddress, fraDetails);
    mskIP->setObjectName("mskIP");
    txtWebPage = edit("txtWebPage", 0);
    txtEmail = edit("txtEmail", kEmailLength);
    txtComments = new QPlainTextEdit(fraDetails);
    txtComments->setObjectName("txtComments");
    txtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtComments->setFixedHeight(twipsToPx(852));

    auto* details = new QGridLayout(fraDetails);
    const struct {
        const char* caption;
        QWidget* field;
    } rows[] = {{"Name:", txtName},     {"Phone:", mskPhone},      {"ICQ UIN:", txtIcqUIN},
                {"IP Address:", mskIP}, {"Web Page:", txtWebPage}, {"Email:", txtEmail}};
    int row = 0;
    for (const auto& r : rows) {
        details->addWidget(new QLabel(QLatin1String(r.caption), fraDetails), row, 0);
        details->addWidget(r.field, row++, 1);
    }
    // The six rows above took 0 to 5, so this label is in row 6 and the comments box in row 7,
    // both across the two columns.
    details->addWidget(new QLabel(QStringLiteral("Comments:"), fraDetails), row++, 0, 1, 2);
    details->addWidget(txtComments, row, 0, 1, 2);

    const ButtonRow buttons = makeButtonRow(this, {{"&OK", "cmdOk"}, {"&Cancel", "cmdCancel"}});
    cmdOk = buttons.buttons[0];
    cmdCancel = buttons.buttons[1];
    cmdOk->setDefault(true);

    auto* contacts = new QVBoxLayout;
    contacts->addWidget(new QLabel(QStringLiteral("Contacts:"), this));
    contacts->addWidget(lstName, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(contacts);
    body->addWidget(fraDetails, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, twipsToPx(60), twipsToPx(60));
    layout->addWidget(tbToolBar);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(twipsToPx(120), 0, 0, 0);
    inner->addLayout(body, 1);
    inner->addLayout(buttons.layout);
    layout->addLayout(inner, 1);
    setFixedDialogSize(this, 5685, 4635);

    // Fires only when the current row really changes; see select() for showing the same row again.
    connect(lstName, &QListWidget::currentRowChanged, this, [this](int) { lstName_Click(); });
    const struct {
        QLineEdit* box;
        Field field;
    } boxes[] = {{txtName, Name}, {mskPhone, Number},    {txtIcqUIN, IcqUin},
                 {mskIP, IP},     {txtWebPage, WebPage}, {txtEmail, Email}};
    for (const auto& b : boxes) {
        const Field field = b.field;
        connect(b.box, &QLineEdit::textChanged, this, [this, field] { fieldChanged(field); });
    }
    connect(txtComments, &QPlainTextEdit::textChanged, this, [this] {
        // A paste can pass the limit that typing is held to.
        const QString text = txtComments->toPlainText();
        // Setting the shortened text fires this handler again, now within the limit, and that
        // inner call reports the change. Hence the return, which keeps it from being reported
        // twice.
        if (text.size() > kCommentsLength) {
            txtComments->setPlainText(text.left(kCommentsLength));
            txtComments->moveCursor(QTextCursor::End);
            return;
        }
        fieldChanged(Comments);
    });
    for (QWidget* w : {static_cast<QWidget*>(txtComments), static_cast<QWidget*>(txtEmail),
                       static_cast<QWidget*>(txtWebPage)})
        w->installEventFilter(this);
    connect(cmdOk, &QPushButton::clicked, this, &frmTelBook::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTelBook::cmdCancel_Click);

    // Load.
    CurrentIndex = -1;
    Loading = true;
    clearFields();
    Loading = false;
    {
        // The names are added quietly; the first contact is shown by the move below. With an empty
        // list that move selects nothing, CurrentIndex stays -1, and what the user types is saved
        // as a new contact.
        const QSignalBlocker quiet(lstName);
        lstName->addItems(names());
    }
    CommandAction(MoveFirst);
}

void frmTelBook::buildToolbar()
{
    ToolBarBuilder bar(this, "tbToolBar", [this](const QString& key) { tbToolBar_ButtonClick(key); });
    tbToolBar = bar.toolBar();
    QStyle* s = style();
    const struct {
        const char* key;
        const char* tip;
        QStyle::StandardPixmap picture;
    } buttons[] = {
        {"New", "New", QStyle::SP_FileIcon},
        {"Cancel", "Cancel", QStyle::SP_DialogCancelButton},
        {"Save", "Save", QStyle::SP_DialogSaveButton},
        {"Delete", "Delete", QStyle::SP_TrashIcon},
        {"ICQ", "Send ICQ Message", QStyle::SP_MessageBoxInformation},
        {"Email", "Send Email", QStyle::SP_DriveNetIcon},
        {"Web", "Open Web Page", QStyle::SP_DirHomeIcon},
        {"MoveFirst", "First Record", QStyle::SP_MediaSkipBackward},
        {"MovePrevious", "Previous Record", QStyle::SP_MediaSeekBackward},
        {"MoveNext", "Next Record", QStyle::SP_MediaSeekForward},
        {"MoveLast", "Last Record", QStyle::SP_MediaSkipForward},
    };
    for (const auto& b : buttons) {
        // The key is both what a click reports and what SetToolbarState() looks for, so "Cancel"
        // and "Save" must stay spelled alike in all three places.
        const QString key = QLatin1String(b.key);
        m_buttons.insert(key, bar.addButton(key, QLatin1String(b.tip), s->standardIcon(b.picture)));
    }
}

void frmTelBook::showEvent(QShowEvent* event)
{
    centreOnScreen(this);
    QDialog::showEvent(event);
}

// Escape asks as "&Cancel" does, so that no edit is dropped unasked.
void frmTelBook::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// When focus leaves the comments, mail or web page box, its cursor goes back to the start, so that
// a long text shows its beginning again. The event itself is passed on.
bool frmTelBook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == txtComments)
            txtComments->moveCursor(QTextCursor::Start);
        else if (auto* box = qobject_cast<QLineEdit*>(watched))
            box->setCursorPosition(0);
    }
    return QDialog::eventFilter(watched, event);
}

// The first keystroke in a shown contact sets the field's flag and, through BeginEdit(), opens the
// edit: the list is locked, and Cancel and Save become available. Later keystrokes only set flags.
void frmTelBook::fieldChanged(Field field)
{
    // Filling and emptying by the dialog itself is no change of the user's.
    if (Loading) return;
    m_changed[field] = true;
    BeginEdit();
}

void frmTelBook::BeginEdit()
{
    // A new contact stays in New while it is typed, and an open edit is not opened again. Since
    // Cancel blocks too, CommandAction() sets LastAction to Save once cancelling is done;
    // otherwise the next typing would not start an edit.
    if (LastAction == New || LastAction == Edit || LastAction == Cancel || Loading) return;
    CommandAction(Edit);
}

void frmTelBook::ClearChangedFlags()
{
    m_changed.fill(false);
}

bool frmTelBook::anyChanged() const
{
    for (bool c : m_changed)
        if (c) return true;
    return false;
}

void frmTelBook::clearFields()
{
    txtName->clear();
    mskPhone->Clear();
    txtIcqUIN->clear();
    mskIP->Clear();
    txtWebPage->clear();
    txtEmail->clear();
    txtComments->clear();
}

// The order must match the values of Field, by which lstName_Click() picks the parts out of a
// record.
Record frmTelBook::shownRecord() const
{
    return {txtName->text(),    mskPhone->Text(), txtIcqUIN->text(),         mskIP->Text(),
            txtWebPage->text(), txtEmail->text(), txtComments->toPlainText()};
}

// In row order, so that a position in the result is also a row of the list and can be compared
// with CurrentIndex.
QStringList frmTelBook::listedNames() const
{
    QStringList list;
    for (int i = 0; i < lstName->count(); ++i)
        list << lstName->item(i)->text();
    return list;
}

// Selects a row so that its contact is shown, even when it is selected already.
void frmTelBook::select(int row)
{
    // The list sends no signal for a row that is already current, so the handler is called
    // directly.
    if (lstName->currentRow() == row) {
        lstName_Click();
        return;
    }
    lstName->setCurrentRow(row);
}

void frmTelBook::lstName_Click()
{
    const int row = lstName->currentRow();
    // Clearing the selection also arrives here. It leaves the fields, CurrentIndex and Loading as
    // they are.
    if (row < 0) return;
    Loading = true;
    CurrentIndex = row;
    const QString name = lstName->item(row)->text();
    const Record r = read(name);
    txtName->setText(name);
    // A phone number is text: its leading zeros stay.
    mskPhone->SetText(r[Number]);
    txtIcqUIN->setText(r[IcqUin]);
    mskIP->SetText(r[IP]);
    txtWebPage->setText(r[WebPage]);
    txtEmail->setText(r[Email]);
    txtComments->setPlainText(r[Comments]);
    ClearChangedFlags();
    // Switches the guard off even if the caller had switched it on, so after a selection a caller
    // can no longer rely on it.
    Loading = false;
}

// Edit has no button and starts only by typing. The ICQ, mail and web keys bypass CommandAction(),
// as they change neither the contact nor the editing state; an unknown key does nothing.
void frmTelBook::tbToolBar_ButtonClick(const QString& key)
{
    static const QHash<QString, int> actions = {
        {"New", New},           {"Cancel", Cancel},       {"Delete", Delete},
        {"Save", Save},         {"MoveFirst", MoveFirst}, {"MovePrevious", MovePrevious},
        {"MoveNext", MoveNext}, {"MoveLast", MoveLast}};
    if (actions.contains(key))
        CommandAction(actions.value(key));
    else if (key == QLatin1String("ICQ"))
        SendIcqMessage();
    else if (key == QLatin1String("Email"))
        SendEmail();
    else if (key == QLatin1String("Web"))
        OpenWebPage();
}

void frmTelBook::CommandAction(int lAction)
{
    switch (lAction) {
    case MoveFirst:
    case MovePrevious:
    case MoveNext:
    case MoveLast: {
        // Comes before the count and the row are read, because saving a new contact adds a row and
        // selects it. A move past either end selects nothing.
        if (CheckCommit() == -1) return;
        Loading = true;
        LastAction = lAction;
        const int count = lstName->count();
        const int row = lstName->currentRow();
        if (lAction == MoveFirst && count > 0)
            select(0);
        else if (lAction == MovePrevious && row > 0)
            select(row - 1);
        else if (lAction == MoveNext && row >= 0 && row < count - 1)
            select(row + 1);
        else if (lAction == MoveLast && count > 0)
            select(count - 1);
        SetToolbarState(lAction);
        Loading = false;
        break;
    }
    case New:
        if (CheckCommit() == -1) return;
        LastAction = New;
        NewRecord();
        SetToolbarState(New);
        break;
    case Edit:
        LastAction = Edit;
        SetToolbarState(Edit);
        break;
    case Save:
        // After a refused save the toolbar stays as it is, with the edit still open.
        if (!SaveRecord()) return;
        SetToolbarState(Save);
        break;
    case Delete:
        if (askNoDefault(QStringLiteral("Are you sure you want to delete this record?"),
                         platform::vbYesNo | platform::vbQuestion,
                         QStringLiteral("Delete Record?")) != platform::vbYes)
            return;
        LastAction = Delete;
        DeleteRecord();
        SetToolbarState(Delete);
        LastAction = Save;
        break;
    case Cancel:
        LastAction = Cancel;
        Loading = true;
        clearFields();
        if (lstName->count() > 0) {
            // Row 0 may be current already, and selecting it again would send no signal and leave
            // the fields empty. Going through -1 makes it a change, so the first contact is read
            // afresh from the store and the typed values are dropped.
            lstName->setCurrentRow(-1);
            lstName->setCurrentRow(0);
        }
        Loading = false;
        SetToolbarState(Cancel);
        LastAction = Save;
        break;
    default:
        break;
    }
}

int frmTelBook::AskCommit()
{
    // Judged by the flags and not by LastAction, so a new contact in which nothing was typed
    // raises no question.
    if (!anyChanged()) return 0;
    return askNoDefault(QStringLiteral("Save changes to this record?"),
                        platform::vbYesNoCancel | platform::vbQuestion, QStringLiteral("Unsaved Changes"));
}

// Must run before an action that replaces the shown contact. With nothing changed it gives 0 and
// on No the answer itself; the caller goes on in both cases and gives up only on -1.
int frmTelBook::CheckCommit()
{
    const int answer = AskCommit();
    if (answer == platform::vbCancel) return -1;
    if (answer == platform::vbYes) {
        // A refused save keeps the edits on screen, so the action waits.
        if (!SaveRecord()) return -1;
        SetToolbarState(Save);
        return Save;
    }
    return answer;
}

// Only empties the fields; the list gets its row when SaveRecord() succeeds. The old row stays
// current in the list meanwhile, so CurrentIndex and not the list tells where a save goes.
void frmTelBook::NewRecord()
{
    CurrentIndex = -1;
    Loading = true;
    clearFields();
    Loading = false;
    txtName->setFocus();
}

// Checks the name, then writes either a new contact or the one at CurrentIndex. False means that
// the user has been told why and nothing was written or changed, so the callers keep the edit
// open.
bool frmTelBook::SaveRecord()
{
    const QString name = txtName->text();
    if (name.isEmpty()) {
        nameRequired();
        return false;
    }
    // One name holds one record in the store, whatever its letter case.
    if (nameTaken(listedNames(), name, CurrentIndex)) {
        platform::MsgBox("A contact named " + name + " already exists.",
                         platform::vbOKOnly | platform::vbExclamation, kTitle);
        return false;
    }
    LastAction = Save;
    if (CurrentIndex == -1) {
        {
            // Shown from the store only once it is written.
            const QSignalBlocker quiet(lstName);
            lstName->addItem(name);
        }
        WriteRecord(QString());
        // The new row is the last: with three contacts listed before, the count is now 4 and the
        // index 3. Selecting it reads the contact back from the store.
        CurrentIndex = lstName->count() - 1;
        select(CurrentIndex);
    } else {
        // Taken from the list before the row is renamed, because the record is still stored under
        // this name.
        const QString oldName = lstName->item(CurrentIndex)->text();
        WriteRecord(oldName);
        lstName->item(CurrentIndex)->setText(name);
    }
    lstName->setEnabled(true);
    return true;
}

bool frmTelBook::WriteRecord(const QString& strOldName)
{
    // An empty old name stands for a new contact, which is written with the help of the change
    // flags. They may therefore be cleared only after the write.
    const bool written =
        strOldName.isEmpty() ? writeNew(shownRecord(), m_changed) : writeAll(strOldName, shownRecord());
    ClearChangedFlags();
    return written;
}

void frmTelBook::DeleteRecord()
{
    if (lstName->count() == 0 || CurrentIndex < 0 || CurrentIndex >= lstName->count()) return;
    deleteRecord(lstName->item(CurrentIndex)->text());
    Loading = true;
    {
        // Removing the current row would make the list select a neighbour and show it halfway
        // through. Signals are held back, and the selection is cleared so that choosing row 0
        // below counts as a change and loads that contact.
        const QSignalBlocker quiet(lstName);
        // takeItem() hands over ownership, so the item has to be deleted here.
        delete lstName->takeItem(CurrentIndex);
        lstName->setCurrentRow(-1);
    }
    clearFields();
    // With none left, the next save makes a new contact.
    CurrentIndex = -1;
    if (lstName->count() > 0) lstName->setCurrentRow(0);
    Loading = false;
    ClearChangedFlags();
}

void frmTelBook::SetToolbarState(int lAction)
{
    const bool editing = lAction == New || lAction == Edit;
    if (!editing) ClearChangedFlags();
    // Locked while editing, so that no other contact can be selected over unsaved fields. Save,
    // Delete and Cancel, the last three values of Action, unlock it; a move leaves it as it is.
    if (editing) lstName->setEnabled(false);
    if (lAction >= Save) lstName->setEnabled(true);
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        const bool cancelOrSave = it.key() == QLatin1String("Cancel") || it.key() == QLatin1String("Save");
        // While editing, just Cancel and Save are enabled; otherwise it is all the other buttons.
        // Edit, for example, gives true == true for Save and true == false for Delete.
        it.value()->setEnabled(editing == cancelOrSave);
    }
}

void frmTelBook::SendIcqMessage()
{
    const QString uin = txtIcqUIN->text();
    if (uin.isEmpty()) return;
    // Opened only once it is there whole.
    const QString path = writeUinFile(uin);
    // An empty path means that there is no file to open, and nothing happens.
    if (!path.isEmpty()) ucModule::ShellOpen(path);
}

void frmTelBook::SendEmail()
{
    const QString typed = txtEmail->text();
    if (typed.isEmpty()) return;
    // The typed text is opened only in the form of the URL made from it; without one the user is
    // told and nothing is started.
    const auto url = mailUrl(typed);
    if (!url) {
        platform::MsgBox(typed + " is not a mail address.", platform::vbOKOnly | platform::vbExclamation,
                         kTitle);
        return;
    }
    ucModule::ShellOpen(url->toString(QUrl::FullyEncoded));
}

void frmTelBook::OpenWebPage()
{
    const QString typed = txtWebPage->text();
    if (typed.isEmpty()) return;
    const auto url = webPageUrl(typed);
    if (!url) {
        platform::MsgBox(typed + " is not a web address.", platform::vbOKOnly | platform::vbExclamation,
                         kTitle);
        return;
    }
    ucModule::ShellOpen(url->toString(QUrl::FullyEncoded));
}

void frmTelBook::cmdOk_Click()
{
    // Saves only while an edit is open. New followed at once by OK brings up the message about the
    // missing name and leaves the book open; after a save, delete or cancel LastAction is Save and
    // OK just closes.
    if ((LastAction == New || LastAction == Edit) && !SaveRecord()) return;
    accept();
}

void frmTelBook::cmdCancel_Click()
{
    if (!anyChanged()) {
        reject();
        return;
    }
    const int answer = platform::MsgBox(QStringLiteral("Do you wish to save changes?"),
                                        platform::vbYesNoCancel, QStringLiteral("mvcomln"));
    if (answer == platform::vbCancel) return;
    if (answer == platform::vbYes) {
        // A refused save keeps the book open with the typed values, just as Cancel in the question
        // does.
        if (!SaveRecord()) return;
        accept();
        return;
    }
    reject();
}

void frmTelBook::showAndRefresh(QWidget* owner, ListCombo* opponents)
{
    {
        // The block ends the book's life before the opponent list is touched.
        frmTelBook book(owner);
        book.exec();
    }
    const QStringList contacts = ContactList::names();
    QStringList listed = opponents->Items();
    // Only the counts decide. With A and B listed and A, B and C stored, C is appended and chosen
    // at index 2. After a rename or a deletion the stored names are not more than the listed ones,
    // so the list is rebuilt.
    if (contacts.size() > listed.size()) {
        for (const QString& name : contacts) {
            if (listed.contains(name)) continue;
            opponents->AddItem(name);
            // Noted at once, so that a name occurring twice among the contacts is added only once.
            listed << name;
            opponents->SetListIndex(opponents->ListCount() - 1);
        }
    } else {
        opponents->Clear();
        opponents->AddItems(contacts);
    }
}

void frmTelBook::fillOpponents(ListCombo* opponents)
{
    // Read once, so the test for emptiness and the names come from the same entries.
    const platform::settings::Entries entries = platform::settings::GetAllSettings(ContactList::kSection);
    if (entries.isEmpty()) return;
    opponents->Clear();
    opponents->AddItems(ContactList::namesIn(entries));
}
