/*
 * Lets the user choose how much of a file an extraction reads at a time and keeps the choice in
 * the ExtractSize setting. ShowInstance() keeps to one window, which deletes itself when it
 * finishes and so empties the shared pointer. The constructor sets up the whole-file state,
 * connects the option buttons and only then applies the stored setting, so that the handlers grey
 * out the right controls. Only cmdOk_Click() writes the setting.
 */
#include "frmOptimize.h"

#include "ButtonRow.h"
#include "FormPlacement.h"
#include "ListCombo.h"
#include "Settings.h"
#include "Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A QPointer turns null by itself when the window is destroyed, so ShowInstance() can test it
// without a dangling pointer and build a new window after the old one has gone.
QPointer<frmOptimize>& theInstance()
{
    static QPointer<frmOptimize> instance;
    return instance;
}

// These texts are both what the list shows and what is saved, and the stored setting is looked up
// among them, so an entry must stay a plain decimal number.
const QStringList kSizes = {"512", "1024", "2048", "4096", "8192", "16384", "32768", "65536", "131072"};

const char kInfoText[] =
    "Group file extraction is typically performed by reading 'chunks' of the file, one piece at a time. When "
    "all "
    "of the chunks are read, the file is written to disk. Computers with less RAM and Virtual Memory (VM) "
    "can "
    "read only small chunks at a time. Computers with larger amounts of RAM and VM work well with larger "
    "chunks. "
    "Bexlar extracted 512 bytes of data in each chunk. Most Pentium class computers can easily extract the "
    "entire file at once. By changing the values below, you can optimize the extraction of files for your "
    "particular computer.";

QLabel* note(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmOptimize* frmOptimize::ShowInstance()
{
    QPointer<frmOptimize>& instance = theInstance();
    if (!instance) instance = new frmOptimize;
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

// Unlike ShowInstance() this creates nothing; it gives null while no window exists.
frmOptimize* frmOptimize::instance()
{
    return theInstance();
}

frmOptimize::frmOptimize(QWidget* parent) : QDialog(parent, kFixedDialogFlags)
{
    setObjectName("frmOptimize");
    // Every way out (OK, Cancel, Escape, the close box) ends in finished: unload.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    setWindowTitle("Optimize Extraction");
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));

    auto* fraInfo = new QGroupBox("Information:", this);
    fraInfo->setObjectName("fraInfo");
    lblInfo = note(kInfoText, "lblInfo", fraInfo);
    auto* infoLayout = new QVBoxLayout(fraInfo);
    infoLayout->addWidget(lblInfo);

    optSize = new QRadioButton("Extract files at", this);
    optSize->setObjectName("optSize");
    cboSize = new ListCombo(this);
    cboSize->setObjectName("cboSize");
    lblSize = new QLabel("bytes per chunk", this);
    lblSize->setObjectName("lblSize");
    lblSizeInfo =
        note("* A setting that is too low or too high will cause the extraction process to slow down.",
             "lblSizeInfo", this);
    optEntire = new QRadioButton("Extract the entire file in 1 chunk, regardless of size", this);
    optEntire->setObjectName("optEntire");
    lblEntire =
        note("* Using this option may cause the extraction process to be very slow for some computers.",
             "lblEntire", this);
    auto* Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::HLine);
    Frame1->setFrameShadow(QFrame::Sunken);
    const ButtonRow buttons = makeButtonRow(this, {{"&OK", "cmdOk"}, {"&Cancel", "cmdCancel"}});
    cmdOk = buttons.buttons[0];
    cmdCancel = buttons.buttons[1];

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(optSize);
    sizeRow->addWidget(cboSize);
    sizeRow->addWidget(lblSize);
    sizeRow->addStretch();
    auto indented = [](QWidget* w) {
        auto* row = new QHBoxLayout;
        row->addSpacing(twipsToPx(360));
        row->addWidget(w, 1);
        return row;
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraInfo);
    layout->addLayout(sizeRow);
    layout->addLayout(indented(lblSizeInfo));
    layout->addWidget(optEntire);
    layout->addLayout(indented(lblEntire));
    layout->addWidget(Frame1);
    layout->addLayout(buttons.layout);

    setTabOrder(optSize, cboSize);
    setTabOrder(cboSize, optEntire);
    setTabOrder(optEntire, cmdOk);
    setTabOrder(cmdOk, cmdCancel);

    // As designed: the whole-file option, the size row disabled.
    optEntire->setChecked(true);
    // Called directly because the toggled connections are made only afterwards.
    optEntire_Click();
    // toggled also fires for setChecked(), which lets the stored setting below switch the rows.
    // Changing the option emits it from both buttons, one going on and one going off, so each
    // handler acts only on the one going on.
    connect(optSize, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optSize_Click();
    });
    connect(optEntire, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optEntire_Click();
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmOptimize::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOptimize::reject);

    // Load
    setFixedDialogSize(this, 5940, 4755);
    centreOnScreen(this);
    // The list has to be filled before the stored size can be looked up in it.
    cboSize->AddItems(kSizes);
    const QString stored = platform::settings::GetSetting("Prefs", "ExtractSize", "Full");
    bool isNumber = false;
    // Only whether the text is a number matters here; the value is dropped. "2048" checks optSize
    // and selects that entry, "3000" checks optSize with no entry selected, and "Full" or other
    // text that is no number gives the whole-file option.
    stored.trimmed().toLongLong(&isNumber);
    if (isNumber) {
        optSize->setChecked(true);
        // A number that is not one of the sizes shows no selection.
        cboSize->SetListIndex(cboSize->IndexOf(stored));
    } else {
        // Already checked above, so no toggled follows; the rows are right from the direct call.
        optEntire->setChecked(true);
    }
}

frmOptimize::~frmOptimize() = default;

// Greys out what belongs to the other option. The two option buttons themselves stay enabled, or
// the user could not switch back.
void frmOptimize::optSize_Click()
{
    cboSize->setEnabled(true);
    lblSize->setEnabled(true);
    lblSizeInfo->setEnabled(true);
    lblEntire->setEnabled(false);
}

void frmOptimize::optEntire_Click()
{
    cboSize->setEnabled(false);
    lblSize->setEnabled(false);
    lblSizeInfo->setEnabled(false);
    lblEntire->setEnabled(true);
}

void frmOptimize::cmdOk_Click()
{
    // "Full" stands for the whole file. The constructor recognises it only by its not being a
    // number, so a replacement must not parse as one. Cancel goes to reject() and leaves the old
    // setting in place.
    platform::settings::SaveSetting("Prefs", "ExtractSize", optSize->isChecked() ? cboSize->Text() : "Full");
    accept();
}
