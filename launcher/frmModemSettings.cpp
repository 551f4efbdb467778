/*
 * Builds the dialog for the modem and serial port settings, fills it from the stored section and
 * writes it back on OK. The constructor creates the widgets, connects their signals and calls
 * load() last, so that choosing the stored modem there already runs the handler that fills in the
 * two command strings. While the dialog is open, picking another modem replaces those strings. The
 * add dialog works on this one through listedModems() and showAddedModem(). The settings
 * themselves are stored in cmdOk_Click alone; Cancel closes without saving them.
 */
#include "frmModemSettings.h"

#include "ButtonRow.h"
#include "FormControls.h"
#include "FormPlacement.h"
#include "ListCombo.h"
#include "ModemSettings.h"
#include "Twips.h"
#include "frmNewModem.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Hands the list back empty; load() adds the items, the same ones for the modem's and the serial
// port's list. The width is in twips, 1440 to the inch, so 975 of them are 65 pixels at 96 dots
// per inch.
ListCombo* portList(QWidget* parent, const char* name)
{
    auto* list = named(new ListCombo(parent), name);
    list->setFixedWidth(twipsToPx(975));
    return list;
}

QLineEdit* portBox(QWidget* parent, const char* name)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setFixedWidth(twipsToPx(492));
    return box;
}

// Chooses the item equal to the text; none when no item is.
void choose(ListCombo* list, const QString& text)
{
    // Index -1 leaves nothing chosen, so a stored value that is not in the list is not mistaken
    // for the item chosen before.
    if (!list->SelectText(text)) list->SetListIndex(-1);
}

} // namespace

frmModemSettings::frmModemSettings(QWidget* parent) : QDialog(parent)
{
    initFixedDialog(this, "frmModemSettings", QStringLiteral("Modem and Com Settings"));

    auto* Label1 =
        named(new QLabel(QStringLiteral("For help setting up the modem and com port, view the Duke Nukem "
                                        "Help file. For help adding a new modem to the list, view the "
                                        "Modem.pck file in the Duke3d directory."),
                         this),
              "Label1");
    Label1->setWordWrap(true);

    auto* settings = new QGroupBox(QStringLiteral("Settings"), this);
    cmbChooseModem = named(new ListCombo(settings), "cmbChooseModem");
    cmbChooseModem->setFixedWidth(twipsToPx(3615));
    cmdNewModem = named(new QPushButton(QStringLiteral("&Add..."), settings), "cmdNewModem");
    txtInitString = named(new QLineEdit(settings), "txtInitString");
    txtHangUpString = named(new QLineEdit(settings), "txtHangUpString");
    // The two radio buttons exclude each other only because they have the same parent; in separate
    // group boxes both could be checked at once.
    optToneDial = named(new QRadioButton(QStringLiteral("Tone Dialing"), settings), "optToneDial");
    optPulseDial = named(new QRadioButton(QStringLiteral("Pulse Dialing"), settings), "optPulseDial");

    // Builds one port frame and is called twice, for the modem and for the serial port. The fields
    // are passed by address because the widgets are created in here: the members are null until
    // the call has returned.
    auto portFrame = [settings](const char* caption, const char* portCaption, ListCombo** port,
                                const char* portName, ListCombo** speed, const char* speedName,
                                QLineEdit** irq, const char* irqName, QLineEdit** uart,
                                const char* uartName) {
        auto* frame = new QGroupBox(QLatin1String(caption), settings);
        auto* grid = new QGridLayout(frame);
        *port = portList(frame, portName);
        *speed = portList(frame, speedName);
        *irq = portBox(frame, irqName);
        *uart = portBox(frame, uartName);
        // The table copies the four pointers, so it has to come after the widgets are created.
        const struct {
            const char* caption;
            QWidget* field;
        } rows[] = {{portCaption, *port},
                    {"Com Port Speed:", *speed},
                    {"IRQ (decimal):", *irq},
                    {"UART (hexidecimal):", *uart}};
        int row = 0;
        for (const auto& r : rows) {
            grid->addWidget(new QLabel(QLatin1String(r.caption), frame), row, 0);
            // The row is raised only here, after the caption has used it, so caption and field
            // share a row; the four fields take rows 0 to 3.
            grid->addWidget(r.field, row++, 1, Qt::AlignLeft);
        }
        return frame;
    };
    auto* modemPort = portFrame("Modem Com Port Settings", "Com Port of Modem:", &cmbComPort, "cmbComPort",
                                &cmbComPortSpeed, "cmbComPortSpeed", &txtIRQ, "txtIRQ", &txtUART, "txtUART");
    auto* serialPort = portFrame("Serial Com Port Settings", "Com Port of Serial:", &cmbComPortSerial,
                                 "cmbComPortSerial", &cmbComSpeedSerial, "cmbComSpeedSerial", &txtIRQSerial,
                                 "txtIRQSerial", &txtUARTSerial, "txtUARTSerial");

    auto* grid = new QGridLayout(settings);
    grid->addWidget(new QLabel(QStringLiteral("Choose Modem:"), settings), 0, 0);
    grid->addWidget(cmbChooseModem, 0, 1, 1, 2);
    grid->addWidget(cmdNewModem, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Init String:"), settings), 1, 0);
    grid->addWidget(txtInitString, 1, 1);
    grid->addWidget(optToneDial, 1, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Hang Up String:"), settings), 2, 0);
    grid->addWidget(txtHangUpString, 2, 1);
    grid->addWidget(optPulseDial, 2, 2, 1, 2);
    auto* ports = new QHBoxLayout;
    ports->addWidget(modemPort);
    ports->addWidget(serialPort);
    grid->addLayout(ports, 3, 0, 1, 4);

    const ButtonRow buttons =
        makeButtonRow(this, {{"&OK", "cmdOK"}, {"&Cancel", "cmdCancel"}}, QSize(972, 372));
    // The indexes follow the order of the captions in the call above: 0 is OK, 1 is Cancel.
    cmdOK = buttons.buttons[0];
    cmdCancel = buttons.buttons[1];

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(settings);
    layout->addLayout(buttons.layout);
    setFixedDialogSize(this, 6315, 4845);

    connect(cmbChooseModem, &ListCombo::Click, this, &frmModemSettings::cmbChooseModem_Click);
    connect(cmdNewModem, &QPushButton::clicked, this, &frmModemSettings::cmdNewModem_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmModemSettings::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    load();
}

void frmModemSettings::showEvent(QShowEvent* event)
{
    centreOnScreen(this);
    QDialog::showEvent(event);
}

// Fills the lists first, because a stored value can only be chosen among items that are already
// there. An entry missing from the store leaves its field as it was built, and a key that matches
// none of the branches is passed over.
void frmModemSettings::load()
{
    using namespace ModemSettings;
    for (ListCombo* list : {cmbComPort, cmbComPortSerial})
        list->AddItems(kComPorts);
    for (ListCombo* list : {cmbComPortSpeed, cmbComSpeedSerial})
        list->AddItems(kPortSpeeds);
    cmbChooseModem->AddItems(modemNames());

    // Both tables tie a stored key to its widget: MIRQ goes to txtIRQ in the modem's frame, SIRQ
    // to txtIRQSerial in the other. A new field needs its key here and its value in cmdOk_Click.
    const QHash<QString, QLineEdit*> boxes = {{"INIT", txtInitString}, {"HANGUP", txtHangUpString},
                                              {"MIRQ", txtIRQ},        {"MUART", txtUART},
                                              {"SIRQ", txtIRQSerial},  {"SUART", txtUARTSerial}};
    const QHash<QString, ListCombo*> lists = {{"MPORTSPEED", cmbComPortSpeed},
                                              {"MCOMPORT", cmbComPort},
                                              {"SPORTSPEED", cmbComSpeedSerial},
                                              {"SCOMPORT", cmbComPortSerial}};
    // In the store's order, so the stored strings win over the chosen modem's.
    for (const auto& [key, value] : platform::settings::GetAllSettings(kSection)) {
        if (key == QLatin1String("NAME")) {
            cmbChooseModem->SelectText(value);
        } else if (key == QLatin1String("USETONE")) {
            (value == QLatin1String("1") ? optToneDial : optPulseDial)->setChecked(true);
        } else if (boxes.contains(key)) {
            // Only port values are converted for display; the init and hang up strings are shown
            // as stored.
            boxes.value(key)->setText(isPortKey(key) ? shownPortValue(value) : value);
        } else if (lists.contains(key)) {
            choose(lists.value(key), value);
        }
    }
}

// Replaces both strings without asking, so whatever was typed there is lost when a modem is
// chosen. That is why load() and showAddedModem() must put in their own strings after the choice,
// not before it.
void frmModemSettings::cmbChooseModem_Click()
{
    const QString modem = cmbChooseModem->Text();
    txtInitString->setText(ModemSettings::initString(modem));
    txtHangUpString->setText(ModemSettings::hangUpString(modem));
}

// frmNewModem checks a new name against this list, so modems added while the dialog is open count
// as well.
QStringList frmModemSettings::listedModems() const
{
    return cmbChooseModem->Items();
}

// Expects the modem to be in the store already, since choosing it makes cmbChooseModem_Click look
// up its strings there.
void frmModemSettings::showAddedModem(const QString& name, const QString& init, const QString& hangUp)
{
    cmbChooseModem->AddItem(name);
    cmbChooseModem->SelectText(name);
    // Over what choosing it filled in from the store.
    txtInitString->setText(init);
    txtHangUpString->setText(hangUp);
}

// Blocks until the add dialog closes. Its result is not needed: on OK it has already called
// showAddedModem(). A modem added this way is written at once, so cancelling the settings dialog
// afterwards does not take it back.
void frmModemSettings::cmdNewModem_Click()
{
    frmNewModem add(this);
    add.exec();
}

void frmModemSettings::cmdOk_Click()
{
    // The values go by position: for each port the speed comes before the port, then IRQ and UART,
    // the modem's four before the serial port's. Dialing is stored as "1" for tone and "0"
    // otherwise; with neither button checked it is "0" too, which load() shows as pulse dialing.
    ModemSettings::save({cmbChooseModem->Text(), txtInitString->text(), txtHangUpString->text(),
                         optToneDial->isChecked() ? "1" : "0", cmbComPortSpeed->Text(), cmbComPort->Text(),
                         txtIRQ->text(), txtUART->text(), cmbComSpeedSerial->Text(), cmbComPortSerial->Text(),
                         txtIRQSerial->text(), txtUARTSerial->text()});
    accept();
}
