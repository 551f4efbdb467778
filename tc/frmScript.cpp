/*
 * Builds the dialog that edits one TC script and moves values between its widgets and TcsFile. The
 * widgets are the only store of the field values: Fields collects them and SetFields puts them
 * back. Opening runs from the file dialog through readScript to ParseScript, which lays the
 * script's values over the present ones. Saving checks the values, then the DOS names, then asks
 * for a path and writes, and closes the form only after a successful write. The pick, open and
 * save dialogs share one memory of the last chosen file, while m_viewedScript is set only by a
 * successful open.
 */
#include "frmScript.h"

#include "ButtonRow.h"
#include "Dialogs.h"
#include "Files.h"
#include "FormControls.h"
#include "FormPlacement.h"
#include "GameText.h"
#include "ListCombo.h"
#include "TCStore.h"
#include "Twips.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

const QString kScriptFilter = QStringLiteral("Morvane TC Scripts (*.tcs)|*.tcs");
const QString kTitle = QStringLiteral("Morvane");
// Both the limit of the release date box and the test in today(), so that a date which passes the
// test is never cut by the box.
constexpr int kDateLength = 10;

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// What the script's lines cannot carry: a line break, or a character that
// has no byte in the script's code page.
bool lineCannotHold(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isLineBreak) ||
           formats::gametext::firstOutsideCodePage(text) >= 0;
}

// Keeps typed and pasted text to what one script line can hold. The answer is Invalid rather than
// Intermediate, since typing on cannot make such a text acceptable, and the box then rejects the
// change.
class LineTextValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return lineCannotHold(input) ? Invalid : Acceptable;
    }
};

// A text from code (the editor's name, say) keeps to one line; a character
// outside the code page stays, so that Save names the field that holds it.
QString lineSafe(QString text)
{
    std::replace_if(text.begin(), text.end(), isLineBreak, QLatin1Char('?'));
    return text;
}

// Today in the locale's short form, unless that is longer than the box takes
// (cut, it would lose the year) or needs characters the file cannot hold.
QString today()
{
    const QDate date = QDate::currentDate();
    const QString local = QLocale::system().toString(date, QLocale::ShortFormat);
    // "12/31/26" has 8 characters and passes; a local form of 11 or more falls through to the ISO
    // date.
    if (local.size() <= kDateLength && !lineCannotHold(local)) return local;
    // An ISO date such as 2026-12-31 is exactly 10 characters, digits and hyphens only, so it fits
    // the box and the file.
    return date.toString(Qt::ISODate);
}

QLabel* fileField(const char* name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // The form's size, grown to a whole 8.3 name in the desktop's font.
    const QFontMetrics metrics = l->fontMetrics();
    // The larger of the two sizes wins, so a big desktop font widens the field instead of clipping
    // an 8.3 name.
    l->setFixedSize(qMax(twipsToPx(1212), metrics.horizontalAdvance(QStringLiteral("XXXXXXXX.XXX")) + 8),
                    qMax(twipsToPx(252), metrics.height() + 6));
    return l;
}

QLineEdit* textBox(const char* name, int maxLength, int widthTwips, QWidget* parent)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    // The limit also cuts text set from code, so a longer value from a script is shortened when
    // SetFields shows it.
    t->setMaxLength(maxLength);
    // The box is the validator's parent and deletes it along with itself.
    t->setValidator(new LineTextValidator(t));
    t->setFixedWidth(twipsToPx(widthTwips));
    return t;
}

QPushButton* smallButton(const char* text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(twipsToPx(252), twipsToPx(252));
    return b;
}

QFrame* divider(const char* name, QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// Returns nothing, which lets the pick methods leave with "return refuse(name)" in one statement.
void refuse(const QString& name)
{
    platform::MsgBox(platform::files::refusedNameMessage(name), platform::vbExclamation, kTitle);
}

} // namespace

frmScript::frmScript(QWidget* parent) : QDialog(parent)
{
    initFixedDialog(this, "frmScript", "Morvane TC Script");

    lblVersComp = caption(this, "lblVersComp", "Duke Nukem 3D Version Compatibilty:");
    cboVersComp = new ListCombo(this);
    cboVersComp->setObjectName("cboVersComp");
    cboVersComp->setMinimumWidth(twipsToPx(1692)); // and as wide as its longest tag
    lblTC = caption(this, "lblTC", "TC Name:");
    txtTCName = textBox("txtTCName", 25, 2292, this);
    lblVersion = caption(this, "lblVersion", "Version:");
    txtVersion = textBox("txtVersion", 6, 852, this);
    lblReleaseDate = caption(this, "lblReleaseDate", "Release Date:");
    txtReleaseDate = textBox("txtReleaseDate", kDateLength, 1212, this);
    lblGroup = caption(this, "lblGroup", "Group file:");
    lblGroupFile = fileField("lblGroupFile", this);
    cmdGroupFile = smallButton("...", "cmdGroupFile", this);
    lblGame = caption(this, "lblGame", "Game Con:");
    lblGameCon = fileField("lblGameCon", this);
    cmdGameCon = smallButton("...", "cmdGameCon", this);
    lblTCText = caption(this, "lblTCText", "Text File:");
    lblTextFile = fileField("lblTextFile", this);
    cmdTextFile = smallButton("...", "cmdTextFile", this);
    lblOther = caption(this, "lblOther", "Other Files:");
    cmdOtherFiles = smallButton("...", "cmdOtherFiles", this);
    lstOtherFiles = new QListWidget(this);
    lstOtherFiles->setObjectName("lstOtherFiles");
    lstOtherFiles->setFixedSize(twipsToPx(1452), twipsToPx(840));
    cmdOtherRemove = smallButton("X", "cmdOtherRemove", this);
    // font() is copied, made bold and set back, so only this button changes and its size and
    // family stay.
    QFont bold = cmdOtherRemove->font();
    bold.setBold(true);
    cmdOtherRemove->setFont(bold);
    lblAuthor = caption(this, "lblAuthor", "Author(s):");
    txtAuthor = textBox("txtAuthor", 200, 4332, this);
    lblEmail = caption(this, "lblEmail", "Email:");
    txtEmail = textBox("txtEmail", 80, 4332, this);
    lblWeb = caption(this, "lblWeb", "Web:");
    txtWeb = textBox("txtWeb", 80, 4332, this);
    const ButtonRow buttons =
        makeButtonRow(this, {{"&Save", "cmdSave"}, {"&Cancel", "cmdCancel"}}, QSize(972, 372));
    // The indexes follow the order of the list given to makeButtonRow: Save first, then Cancel.
    cmdSave = buttons.buttons[0];
    cmdCancel = buttons.buttons[1];
    // The labels missing here are placed otherwise: lblVersion and lblOther are aligned right by
    // their grid cells, and lblVersComp starts its row.
    for (QLabel* l : {lblTC, lblReleaseDate, lblGroup, lblGame, lblTCText, lblAuthor, lblEmail, lblWeb})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(lblVersComp);
    versionRow->addWidget(cboVersComp);
    versionRow->addStretch();

    auto* names = new QGridLayout;
    names->addWidget(lblTC, 0, 0);
    names->addWidget(txtTCName, 0, 1);
    names->addWidget(lblVersion, 0, 2, Qt::AlignRight);
    names->addWidget(txtVersion, 0, 3);
    names->addWidget(lblReleaseDate, 1, 0);
    names->addWidget(txtReleaseDate, 1, 1, Qt::AlignLeft);
    // Column 4 holds no widget and takes the spare width, which keeps the fields together at the
    // left. The two grids below use an empty last column in the same way.
    names->setColumnStretch(4, 1);

    auto* fileGrid = new QGridLayout;
    fileGrid->addWidget(lblGroup, 0, 0);
    fileGrid->addWidget(lblGroupFile, 0, 1);
    fileGrid->addWidget(cmdGroupFile, 0, 2);
    fileGrid->addWidget(lblGame, 1, 0);
    fileGrid->addWidget(lblGameCon, 1, 1);
    fileGrid->addWidget(cmdGameCon, 1, 2);
    fileGrid->addWidget(lblTCText, 2, 0);
    fileGrid->addWidget(lblTextFile, 2, 1);
    fileGrid->addWidget(cmdTextFile, 2, 2);
    fileGrid->addWidget(lblOther, 0, 3, Qt::AlignRight | Qt::AlignTop);
    // The list spans the three rows of the group, CON and text files, so its two buttons can stand
    // beside the first two rows.
    fileGrid->addWidget(lstOtherFiles, 0, 4, 3, 1, Qt::AlignTop);
    fileGrid->addWidget(cmdOtherFiles, 0, 5);
    fileGrid->addWidget(cmdOtherRemove, 1, 5);
    fileGrid->setColumnStretch(6, 1);

    auto* contacts = new QGridLayout;
    contacts->addWidget(lblAuthor, 0, 0);
    contacts->addWidget(txtAuthor, 0, 1);
    contacts->addWidget(lblEmail, 1, 0);
    contacts->addWidget(txtEmail, 1, 1);
    contacts->addWidget(lblWeb, 2, 0);
    contacts->addWidget(txtWeb, 2, 1);
    contacts->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(versionRow);
    layout->addWidget(divider("fraspc0", this));
    layout->addLayout(names);
    layout->addWidget(divider("fraspc1", this));
    layout->addLayout(fileGrid);
    layout->addWidget(divider("fraspc2", this));
    layout->addLayout(contacts);
    layout->addLayout(buttons.layout);

    // The order in which Tab visits the controls. It differs from the order of creation, where
    // cmdOtherFiles and the list come before the remove button but the labels lie between, so a
    // new control has to be entered here too.
    QWidget* order[] = {cboVersComp, txtTCName,   txtVersion,    txtReleaseDate, cmdGroupFile,
                        cmdGameCon,  cmdTextFile, cmdOtherFiles, lstOtherFiles,  cmdOtherRemove,
                        txtAuthor,   txtEmail,    txtWeb,        cmdSave,        cmdCancel};
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs,
    // starting at index 1.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(cmdGroupFile, &QPushButton::clicked, this,
            [this] { pickInto(lblGroupFile, QStringLiteral("Group Files (*.grp)|*.grp")); });
    connect(cmdGameCon, &QPushButton::clicked, this,
            [this] { pickInto(lblGameCon, QStringLiteral("Con Files (*.con)|*.con")); });
    connect(cmdTextFile, &QPushButton::clicked, this,
            [this] { pickInto(lblTextFile, QStringLiteral("Text Files (*.txt)|*.txt")); });
    connect(cmdOtherFiles, &QPushButton::clicked, this, &frmScript::cmdOtherFiles_Click);
    connect(cmdOtherRemove, &QPushButton::clicked, this, &frmScript::cmdOtherRemove_Click);
    // Save is not tied to accept(): cmdSave_Click calls it itself once the file is written, while
    // Cancel closes the form at once.
    connect(cmdSave, &QPushButton::clicked, this, &frmScript::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Filled in the order of versionTags(), so that the position from versionIndex selects the
    // right entry in SetFields.
    cboVersComp->AddItems(TcsFile::versionTags());
    // Only a default: a script that holds a release date replaces it, and one without the keyword
    // leaves today's date standing.
    txtReleaseDate->setText(today());

    fixFormSize(this, 5760, 4530);
    centreOnScreen(this);
}

TcsFile::ScriptFields frmScript::Fields() const
{
    TcsFile::ScriptFields f;
    f.version = cboVersComp->Text();
    f.tcName = txtTCName->text();
    f.tcVersion = txtVersion->text();
    f.releaseDate = txtReleaseDate->text();
    f.groupFile = lblGroupFile->text();
    f.gameCon = lblGameCon->text();
    f.textFile = lblTextFile->text();
    // The entries are taken in the order shown, which becomes the order of the defineotherfile
    // lines.
    for (int i = 0; i < lstOtherFiles->count(); ++i)
        f.otherFiles << lstOtherFiles->item(i)->text();
    f.author = txtAuthor->text();
    f.email = txtEmail->text();
    f.web = txtWeb->text();
    return f;
}

void frmScript::SetFields(const TcsFile::ScriptFields& f)
{
    // An empty or unknown version gives the position -1 here.
    cboVersComp->SetListIndex(TcsFile::versionIndex(f.version));
    txtTCName->setText(lineSafe(f.tcName));
    txtVersion->setText(lineSafe(f.tcVersion));
    txtReleaseDate->setText(lineSafe(f.releaseDate));
    lblGroupFile->setText(f.groupFile);
    lblGameCon->setText(f.gameCon);
    lblTextFile->setText(f.textFile);
    // The list is replaced, not extended. ParseScript hands back the old entries along with the
    // new ones, so with A in the list and B in the script, leaving this out would show A, A, B.
    lstOtherFiles->clear();
    lstOtherFiles->addItems(f.otherFiles);
    txtAuthor->setText(lineSafe(f.author));
    txtEmail->setText(lineSafe(f.email));
    txtWeb->setText(lineSafe(f.web));
}

void frmScript::remember(const QString& fileName)
{
    m_cdlFileName = fileName;
    // Cutting by the folder's length also works for a path without a separator, which stays whole;
    // nameAfterSeparator would return an empty text for it. "/tc/MYTC.GRP" has the folder "/tc/",
    // so 4 characters go and "MYTC.GRP" remains.
    m_cdlFileTitle = fileName.mid(TcsFile::folderOf(fileName).size());
}

QString frmScript::ShowOpenFileTitle(const QString& sFilter)
{
    // The file buttons share this memory, so each pick starts in the folder of the one before.
    const QString start =
        m_cdlFileName.isEmpty() ? TcsFile::dialogRootFolder() : TcsFile::folderOf(m_cdlFileName);
    const QString file = platform::openFileName(sFilter, start, m_cdlFileTitle);
    // A cancelled dialog leaves the memory as it was.
    if (file.isEmpty()) return QString();
    remember(file);
    return m_cdlFileTitle;
}

void frmScript::pickInto(QLabel* field, const QString& filter)
{
    const QString name = ShowOpenFileTitle(filter);
    // A cancelled pick empties the field: the way to take a file out of the script.
    if (!name.isEmpty() && !TcsFile::isScriptName(name)) return refuse(name);
    // Reached with an accepted name or an empty one. A refused name returns earlier and leaves the
    // field's old value, though the dialog's memory has already moved to the refused file.
    field->setText(name);
}

void frmScript::cmdOtherFiles_Click()
{
    const QString name = ShowOpenFileTitle(QStringLiteral("All Files (*.*)|*.*"));
    // Unlike in pickInto, cancelling changes nothing here; entries leave the list through
    // cmdOtherRemove.
    if (name.isEmpty()) return;
    if (!TcsFile::isScriptName(name)) return refuse(name);
    lstOtherFiles->addItem(name);
}

void frmScript::cmdOtherRemove_Click()
{
    const QList<QListWidgetItem*> selected = lstOtherFiles->selectedItems();
    if (selected.isEmpty()) return;
    // takeItem hands the item over to the caller, so it has to be deleted here or it would leak.
    delete lstOtherFiles->takeItem(lstOtherFiles->row(selected.first()));
}

void frmScript::ParseScript(const QString& script)
{
    // Starts from the present values because SetFields writes every field: from an empty set, each
    // keyword the script lacks would blank its field.
    TcsFile::ScriptFields f = Fields();
    TcsFile::parseScript(script, &f);
    SetFields(f);
}

bool frmScript::OpenScript(const QString& startFolder)
{
    const QString start = startFolder.isEmpty() ? TcsFile::dialogRootFolder() : startFolder;
    // Forgets earlier picks before asking, so after a cancel the next file dialog starts at the
    // home folder.
    m_cdlFileName.clear();
    m_cdlFileTitle.clear();
    const QString file = platform::openFileName(kScriptFilter, start);
    if (file.isEmpty()) return false;
    // Remembered before the read, so later picks start beside the script.
    remember(file);

    QString text;
    QString message;
    if (!TcsFile::readScript(m_cdlFileName, &text, &message)) {
        // An empty message means the file could not be read; the form then returns false without
        // showing a box.
        if (!message.isEmpty()) platform::MsgBox(message, platform::vbExclamation, kTitle);
        return false;
    }
    // Set only after a successful read, as the Save dialog takes its folder and proposed name from
    // this path.
    m_viewedScript = m_cdlFileName;
    setWindowTitle(windowTitle() + " - " + m_cdlFileTitle);
    ParseScript(text);
    return true;
}

QString frmScript::proposedScriptName() const
{
    QString name;
    if (!m_viewedScript.isEmpty()) {
        name = m_viewedScript.mid(TcsFile::folderOf(m_viewedScript).size());
    } else if (const QString group = lblGroupFile->text(); !group.isEmpty()) {
        const qsizetype dot = group.lastIndexOf(QLatin1Char('.'));
        // Only the last extension is replaced: "MYTC.GRP" proposes "MYTC.tcs", and "MY.TC.GRP"
        // proposes "MY.TC.tcs". A group name without a dot just gets the extension added.
        name = (dot < 0 ? group : group.left(dot)) + ".tcs";
    }
    const TcsFile::ScriptFields f = Fields();
    const QStringList own = QStringList{f.groupFile, f.gameCon, f.textFile} + f.otherFiles;
    // A group file itself called "MYTC.TCS" would lead to the proposal "MYTC.tcs", and saving
    // there could replace the file the script refers to. Case is ignored in the comparison, and
    // the dialog then opens with no proposal.
    return own.contains(name, Qt::CaseInsensitive) ? QString() : name;
}

QString frmScript::ShowSaveDialog(bool& cancelled)
{
    // Set at the start and cleared only once a file is chosen, so the early return reports the
    // cancel by itself.
    cancelled = true;
    QString start;
    // The folder of the opened script goes before that of the last pick, so an edited script is
    // offered its old place even after files were picked elsewhere.
    if (!m_viewedScript.isEmpty())
        start = TcsFile::folderOf(m_viewedScript);
    else if (!m_cdlFileName.isEmpty())
        start = TcsFile::folderOf(m_cdlFileName);
    else
        start = TcsFile::dialogRootFolder();
    // The dialog asks before replacing a file.
    const QString file =
        platform::saveFileName(kScriptFilter, start, QStringLiteral("tcs"), proposedScriptName());
    if (file.isEmpty()) return QString();
    cancelled = false;
    remember(file);
    return m_cdlFileName;
}

bool frmScript::WriteScript(const QString& path)
{
    // Asks for no error text, since cmdSave_Click shows its own message. writeScript checks the
    // values again before it writes.
    return TcsFile::writeScript(path, Fields());
}

void frmScript::cmdSave_Click()
{
    // A value that would not read back is refused before a file is chosen.
    if (const QString refused = TcsFile::refusedValue(Fields()); !refused.isEmpty()) {
        platform::MsgBox(refused, platform::vbExclamation, kTitle);
        return;
    }
    // A player's launch copies these files into the game folder, where DOS
    // opens them by these names; the text file is never installed.
    const TcsFile::ScriptFields f = Fields();
    // A true result ends the save here, with the form still open and its values in place.
    if (TCStore::CheckDosNames(f.groupFile, f.gameCon, f.otherFiles)) return;
    bool cancelled = true;
    const QString path = ShowSaveDialog(cancelled);
    if (cancelled) return;
    // A failed write leaves the form open too, so the entries are not lost and another place can
    // be tried.
    if (!WriteScript(path)) {
        platform::MsgBox("There was a problem writing " + path + ".\nSave aborted.", platform::vbExclamation,
                         kTitle);
        return;
    }
    // Reached only after the write succeeded, so an accepted dialog means that the script is on
    // disk.
    accept();
}
