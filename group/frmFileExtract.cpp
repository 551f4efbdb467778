/*
 * Lets the user choose what happens to files already in the extract folder, and can empty that
 * folder on the spot. The constructor builds one window for two uses, before an extraction or as
 * an options page, and resets the shared ExtractOptions. The option buttons only change the look
 * of the window; the choice reaches ExtractOptions when cmdContinue is clicked. Callers learn of a
 * cancelled extraction from mbCancel, not from the dialog's result code.
 */
#include "frmFileExtract.h"

#include "ButtonRow.h"
#include "Dialogs.h"
#include "ExtractFolder.h"
#include "ExtractOptions.h"
#include "FormPlacement.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmFileExtract::frmFileExtract(Form form, const QString& folder, const QString& keepPath, QWidget* parent)
    : QDialog(parent), m_form(form), m_keepPath(keepPath)
{
    initFixedDialog(this, "frmFileExtract", "Morvane - Extract");
    setModal(true);

    lblInfo = new QLabel("Files exist in this directory. Please specify the action to take:", this);
    lblInfo->setObjectName("lblInfo");
    lblDir = new QLabel(this);
    lblDir->setObjectName("lblDir");
    lblDir->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblDir->setWordWrap(true);
    // Without this the label would not paint its Window colour, and the red warning of
    // setDirColours() would not show.
    lblDir->setAutoFillBackground(true);
    lblDir->setMinimumHeight(twipsToPx(495));

    fraOptions = new QGroupBox("Options:", this);
    fraOptions->setObjectName("fraOptions");
    // The three option buttons share fraOptions as parent, which makes them exclusive: checking
    // one unchecks the others. The confirm box sits among them but is independent.
    optDeleteAll = new QRadioButton("&Delete all files in directory prior to extracting", fraOptions);
    optDeleteAll->setObjectName("optDeleteAll");
    optOverwrite = new QRadioButton("&Overwrite any duplicate files found in directory", fraOptions);
    optOverwrite->setObjectName("optOverwrite");
    optOverwrite->setChecked(true);
    chkConfirm = new QCheckBox("Con&firm overwrite of duplicate files", fraOptions);
    chkConfirm->setObjectName("chkConfirm");
    chkConfirm->setChecked(true);
    optLeave = new QRadioButton("&Leave existing files in directory", fraOptions);
    optLeave->setObjectName("optLeave");
    cmdDelete = new QPushButton("Delete &Now", fraOptions);
    cmdDelete->setObjectName("cmdDelete");
    chkUseDefault = new QCheckBox("&Use above as the default for this directory", this);
    chkUseDefault->setObjectName("chkUseDefault");
    fraSplit = new QFrame(this);
    fraSplit->setObjectName("fraSplit");
    fraSplit->setFrameShape(QFrame::HLine);
    fraSplit->setFrameShadow(QFrame::Sunken);
    ButtonRow buttons = makeButtonRow(this, {{"Cancel &Extract", "cmdCancel"}, {"&Continue", "cmdContinue"}});
    cmdCancel = buttons.buttons[0];
    cmdContinue = buttons.buttons[1];
    // No button answers Enter unless it has the focus.
    for (QPushButton* b : {cmdDelete, cmdCancel, cmdContinue})
        b->setAutoDefault(false);

    auto* options = new QGridLayout(fraOptions);
    options->addWidget(optDeleteAll, 0, 0);
    options->addWidget(cmdDelete, 0, 1);
    options->addWidget(optOverwrite, 1, 0, 1, 2);
    auto* confirm = new QHBoxLayout;
    confirm->addSpacing(twipsToPx(240));
    confirm->addWidget(chkConfirm);
    options->addLayout(confirm, 2, 0, 1, 2);
    options->addWidget(optLeave, 3, 0, 1, 2);
    auto* useDefault = new QHBoxLayout;
    useDefault->addSpacing(twipsToPx(120));
    useDefault->addWidget(chkUseDefault);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addWidget(lblDir);
    layout->addWidget(fraOptions);
    layout->addLayout(useDefault);
    layout->addWidget(fraSplit);
    layout->addLayout(buttons.layout);

    // The chain starts at cmdContinue, which gets the focus below, and does not follow the layout.
    // Each call starts from the widget the one before ended with, so a new control has to be
    // linked in at both sides.
    setTabOrder(cmdContinue, cmdCancel);
    setTabOrder(cmdCancel, chkConfirm);
    setTabOrder(chkConfirm, optOverwrite);
    setTabOrder(optOverwrite, optDeleteAll);
    setTabOrder(optDeleteAll, chkUseDefault);
    setTabOrder(chkUseDefault, cmdDelete);
    setTabOrder(cmdDelete, optLeave);

    lblDir->setText(folder);
    // As an options page there is no extraction to cancel, so the cancel button goes, and the
    // choice is offered as the folder's default from the start.
    if (form == Form::Options) {
        lblInfo->setText("Please specify what action to take if files exist in:");
        cmdCancel->setVisible(false);
        cmdCancel->setEnabled(false);
        cmdContinue->setText("&OK");
        chkUseDefault->setChecked(true);
    }
    setDirColours(false);

    // clicked comes from a user's click, not from setChecked(), so the starting state is set
    // directly above. Confirming makes sense only when overwriting, so this option and optLeave
    // clear and disable the box.
    connect(optDeleteAll, &QRadioButton::clicked, this, [this] {
        chkConfirm->setChecked(false);
        chkConfirm->setEnabled(false);
        setDirColours(true);
    });
    // The box is enabled again but not ticked again: after a detour through another option it
    // stays clear until the user ticks it.
    connect(optOverwrite, &QRadioButton::clicked, this, [this] {
        setDirColours(false);
        chkConfirm->setEnabled(true);
    });
    connect(optLeave, &QRadioButton::clicked, this, [this] {
        chkConfirm->setChecked(false);
        chkConfirm->setEnabled(false);
        setDirColours(false);
    });
    connect(cmdDelete, &QPushButton::clicked, this, &frmFileExtract::cmdDelete_Click);
    connect(cmdContinue, &QPushButton::clicked, this, &frmFileExtract::cmdContinue_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFileExtract::cmdCancel_Click);

    setFixedDialogSize(this, 5010, 3960);
    centreOnScreen(this);
    cmdContinue->setFocus();
    // This runs when the window is built, not when it is confirmed. The cancel paths do not write
    // to ExtractOptions, so what this call leaves there remains after a cancel.
    ExtractOptionsRules::dialogLoaded(ExtractOptions);
}

void frmFileExtract::setDirColours(bool warning)
{
    QPalette colours = lblDir->palette();
    colours.setColor(QPalette::WindowText, warning ? QColor(255, 255, 255) : QColor(0, 0, 0));
    // The normal background is taken from lblInfo, so the folder label blends in with the window
    // under the current palette.
    colours.setColor(QPalette::Window,
                     warning ? QColor(255, 0, 0) : lblInfo->palette().color(QPalette::Window));
    lblDir->setPalette(colours);
}

bool frmFileExtract::confirmDeleteAll(const QString& folder)
{
    return platform::MsgBox("Delete all files from " + folder + " ?",
                            platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                            "Morvane") == platform::vbYes;
}

// Deletes at once, whichever option is checked, and leaves the window open. The chosen option and
// ExtractOptions are not touched, so the user still has to continue or cancel.
void frmFileExtract::cmdDelete_Click()
{
    const QString folder = lblDir->text();
    if (!confirmDeleteAll(folder)) return;
    if (!ExtractFolder::deleteAllFiles(folder, m_keepPath))
        platform::MsgBox(ExtractFolder::deleteFailureLine(folder),
                         platform::vbOKOnly | platform::vbExclamation, "Morvane");
}

void frmFileExtract::cmdContinue_Click()
{
    using ExtractOptionsRules::Choice;
    // The buttons are exclusive and optOverwrite starts checked, so when neither of the first two
    // is checked it must be optLeave.
    const Choice choice = optDeleteAll->isChecked()   ? Choice::DeleteAll
                          : optOverwrite->isChecked() ? Choice::Overwrite
                                                      : Choice::Leave;
    ExtractOptionsRules::dialogConfirmed(ExtractOptions, choice, chkConfirm->isChecked(),
                                         chkUseDefault->isChecked());
    // hide() sets no result code, so exec() returns the same value for both buttons; mbCancel is
    // what tells them apart.
    hide();
}

void frmFileExtract::cmdCancel_Click()
{
    mbCancel = true;
    hide();
}

// Closing the options page only discards the choice, so mbCancel stays false there. Escape does
// not get this far, because keyPressEvent() swallows it.
void frmFileExtract::reject()
{
    if (m_form == Form::BeforeExtract) mbCancel = true;
    QDialog::reject();
}

void frmFileExtract::keyPressEvent(QKeyEvent* event)
{
    // No button is the cancel button, so Escape closes nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
