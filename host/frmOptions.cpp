/*
 * Lets the user choose six folders and keeps the boxes on screen, the strings in prefs and the
 * stored settings in step. The constructor turns one table into widgets and into m_rows, where a
 * row ties a box to its settings key and its string in prefs. load() copies prefs into the boxes
 * on opening, the row buttons change the boxes alone, and cmdOptOk_Click() carries differences
 * into the store and prefs. The rows point straight into prefs, so that object has to outlive the
 * dialog.
 */
#include "frmOptions.h"

#include "ButtonRow.h"
#include "ControlCalls.h"
#include "Dialogs.h"
#include "Files.h"
#include "FormPlacement.h"
#include "Preferences.h"
#include "Process.h"
#include "Settings.h"
#include "Twips.h"
#include "frmDirSel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QLabel* folderBox(const QString& name, QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A label does not paint its own background unless this is on, so without it the white set
    // below would not show.
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(p);
    box->setFixedHeight(twipsToPx(285));
    return box;
}

QPushButton* rowButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFixedSize(twipsToPx(252), twipsToPx(285));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then open
    // a chooser or clear a folder.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmOptions::frmOptions(Preferences& prefs, QObject* launcher, QWidget* parent)
    : QDialog(parent), m_prefs(prefs), m_launcher(launcher)
{
    initFixedDialog(this, "frmOptions", "Options");

    auto* fraNote = new QGroupBox(this);
    fraNote->setObjectName("fraNote");
    auto* lblOpt =
        new QLabel("A directory must be set for at least one version of Duke3d for the Launch feature "
                   "to work correctly. Duke3d.exe must exist in the selected directory.  The other "
                   "directories can be set for the default file locations if desired.",
                   fraNote);
    lblOpt->setObjectName("lblOpt");
    lblOpt->setWordWrap(true);
    (new QVBoxLayout(fraNote))->addWidget(lblOpt);

    auto* fraOpt = new QGroupBox("Default Directories", this);
    fraOpt->setObjectName("fraOpt");
    auto* grid = new QGridLayout(fraOpt);
    grid->setVerticalSpacing(2);

    // One line of the table below. box points at the dialog's own label field, so the loop can
    // create the label and fill the field in one go; copy points at the matching string in prefs.
    struct Design {
        const char* label;
        QLabel** box;
        const char* boxName;
        int openIndex;
        int clearIndex;
        const char* tooltip;
        const char* key;
        QString* copy;
        const char* file;
        const char* missingText;
    };
    // The order here is the order on screen and in m_rows, so also the order of saving. The two
    // index columns part after the IC row: open buttons skip 3, clear buttons do not, which gives
    // the CON row 4 and 3.
    const Design design[] = {
        {"Duke3d Version 1.3d", &lblDuke13dDir, "lblDuke13dDir", 0, 0,
         "Select Duke3d.exe directory (version 1.3D)", "Duke13dPath", &prefs.Duke13dPath, "duke3d.exe",
         "Duke3d.exe does not exist in "},
        {"Duke3d Version 1.4/1.5", &lblDuke15Dir, "lblDuke15Dir", 1, 1,
         "Select Duke3d.exe directory (version 1.4/1.5)", "Duke15Path", &prefs.Duke15Path, "duke3d.exe",
         "Duke3d.exe does not exist in "},
        {"IC Directory", &lblIcDir, "lblIcDir", 2, 2, "Select ic.exe directory", "ICPath", &prefs.ICPath,
         "ic.exe", "ic.exe does not exist in "},
        {"CON Directory", &lblConDir, "lblConDir", 4, 3, "Select default CON directory", "CONPath",
         &prefs.CONPath, "", ""},
        {"RTS Directory", &lblRtsDir, "lblRtsDir", 5, 4, "Select default RTS directory", "RTSPath",
         &prefs.RTSPath, "", ""},
        {"MAP Directory", &lblMapDir, "lblMapDir", 6, 5, "Select default MAP directory", "MAPPath",
         &prefs.MAPPath, "", ""},
    };

    QFont bold = font();
    bold.setBold(true);
    bold.setPointSizeF(8.25);
    // A game row uses up two grid rows and the others one: the game labels land in rows 0 and 2,
    // their boxes in 1 and 3, and the IC, CON, RTS and MAP rows follow in 4 to 7.
    int gridRow = 0;
    for (const Design& d : design) {
        *d.box = folderBox(d.boxName, fraOpt);
        auto* label = new QLabel(d.label, fraOpt);
        auto* open = rowButton("cmdOpen" + QString::number(d.openIndex), "...", fraOpt);
        open->setToolTip(d.tooltip);
        auto* clear = rowButton("cmdClear" + QString::number(d.clearIndex), "X", fraOpt);
        clear->setFont(bold);
        cmdOpen.insert(d.openIndex, open);
        cmdClear.insert(d.clearIndex, clear);
        // The game rows have their label above a full-width box.
        if (d.openIndex < 2) {
            grid->addWidget(label, gridRow++, 0, 1, 4);
            grid->addWidget(*d.box, gridRow, 0, 1, 2);
        } else {
            grid->addWidget(label, gridRow, 0);
            grid->addWidget(*d.box, gridRow, 1);
        }
        grid->addWidget(open, gridRow, 2);
        grid->addWidget(clear, gridRow, 3);
        ++gridRow;
        m_rows.append({*d.box, d.key, d.copy, d.file, d.missingText, d.openIndex < 2});
        // The lambdas below take their own copy of the row. A reference into m_rows could dangle
        // when a later append moves the list's storage.
        const Row row = m_rows.last();
        connect(open, &QPushButton::clicked, this, [this, row] { cmdOpen_Click(row); });
        // Clearing empties the box alone; the stored path goes only if OK follows.
        connect(clear, &QPushButton::clicked, this, [row] { row.box->clear(); });
    }
    grid->setColumnStretch(1, 1);

    const ButtonRow buttons =
        makeButtonRow(this, {{"OK", "cmdOptOk"}, {"Cancel", "cmdOptCancel"}}, {975, 375});
    cmdOptOk = buttons.buttons[0];
    cmdOptCancel = buttons.buttons[1];

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twipsToPx(120), twipsToPx(120), twipsToPx(120), twipsToPx(120));
    layout->addWidget(fraNote);
    layout->addWidget(fraOpt);
    layout->addLayout(buttons.layout);

    fixFormSize(this, 5505, 4875);

    connect(cmdOptOk, &QPushButton::clicked, this, &frmOptions::cmdOptOk_Click);
    connect(cmdOptCancel, &QPushButton::clicked, this, &frmOptions::reject);
}

void frmOptions::showEvent(QShowEvent* event)
{
    // Every opening shows what is stored: edits abandoned with Cancel are gone,
    // only the chooser's last folder lives on with the instance.
    if (!event->spontaneous()) {
        // A spontaneous show comes from the window system, for example when a minimised window is
        // restored. Loading then would throw away folders chosen but not yet saved.
        load();
        centreOnScreen(this);
    }
    QDialog::showEvent(event);
}

void frmOptions::load()
{
    for (const Row& row : m_rows)
        row.box->setText(*row.copy);
}

void frmOptions::cmdOpen_Click(const Row& row)
{
    // The chooser starts at the row's present folder, or for an empty row at the folder last
    // returned for whichever row was used before.
    mstrPath = row.box->text();
    if (mstrPath.isEmpty()) mstrPath = mstrLastDir;
    // Cancel in the chooser leaves the row as it was.
    if (!frmDirSel::Choose(mstrPath, mstrLastDir)) return;
    if (row.dosboxMounts) {
        // The returned text is both verdict and message: empty means the folder is accepted,
        // anything else is shown and the box keeps its old folder.
        if (const QString refusal = platform::process::dosFolderRefusal(mstrPath); !refusal.isEmpty()) {
            platform::MsgBox(refusal, platform::vbOKOnly | platform::vbExclamation, "Morvane");
            return;
        }
    }
    if (!row.requiredFile.isEmpty() &&
        !platform::files::FileExists(platform::files::joinPath(mstrPath, row.requiredFile))) {
        platform::MsgBox(row.missingText + mstrPath, platform::vbOKOnly | platform::vbExclamation, "MVV4");
        return;
    }
    // Reached only after the checks that apply to this row have passed. prefs stays untouched
    // until OK.
    row.box->setText(mstrPath);
}

void frmOptions::cmdOptOk_Click()
{
    bool changed = false;
    for (const Row& row : m_rows) {
        const QString text = row.box->text();
        // Unchanged rows are skipped, so an OK without edits writes nothing and triggers no
        // reload. The comparison is exact: a change of letter case alone counts as a change.
        if (text == *row.copy) continue;
        platform::settings::SaveSetting("Paths", row.key, text);
        *row.copy = text;
        changed = true;
    }
    // A reminder, not a barrier: the folders are already saved by now and the dialog still closes.
    if (lblDuke13dDir->text().isEmpty() && lblDuke15Dir->text().isEmpty())
        platform::MsgBox("The path to Duke3d.exe must be set before using the Launch options.",
                         platform::vbOKOnly | platform::vbExclamation, "Morvane");
    // One reload after the loop, when all changed rows are in the store. m_launcher turns null by
    // itself if the launcher object is destroyed.
    if (changed && m_launcher) ControlCalls::ReloadRegEntries(m_launcher);
    accept();
}

// Escape and the window's close button end up here as well as Cancel. The test reads prefs and not
// the boxes, because edits still in the boxes are being dropped.
void frmOptions::reject()
{
    if (m_prefs.Duke13dPath.isEmpty() && m_prefs.Duke15Path.isEmpty())
        platform::MsgBox("You must enter the path for Duke3d.exe before using the Launch feature.",
                         platform::vbOKOnly, "MVV4");
    QDialog::reject();
}
