/*
 * Asks for a modem's name and its two command strings, has them checked, then stores the modem and
 * shows it in the settings dialog that opened this one. All the work happens in cmdOk_Click;
 * Cancel leaves both the store and the list as they were.
 */
#include "frmNewModem.h"

#include "ButtonRow.h"
#include "Dialogs.h"
#include "FormPlacement.h"
#include "ModemSettings.h"
#include "frmModemSettings.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The settings dialog must not be null, as its icon is read here. It is also the Qt parent and is
// called back on OK, so it has to stay alive as long as this dialog is open.
frmNewModem::frmNewModem(frmModemSettings* settings) : QDialog(settings), m_settings(settings)
{
    initFixedDialog(this, "frmNewModem", QStringLiteral("Add Modem Parameters"));
    setWindowIcon(settings->windowIcon());

    auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(twipsToPx(2292));
        return e;
    };
    txtModemName = box("txtModemName");
    txtInitString = box("txtInitString");
    txtHangUpString = box("txtHangUpString");
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("New Modem Name:"), this), 0, 0);
    grid->addWidget(txtModemName, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Init String:"), this), 1, 0);
    grid->addWidget(txtInitString, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Hang Up String:"), this), 2, 0);
    grid->addWidget(txtHangUpString, 2, 1);

    const ButtonRow buttons =
        makeButtonRow(this, {{"&OK", "cmdOK"}, {"&Cancel", "cmdCancel"}}, QSize(972, 372));
    cmdOK = buttons.buttons[0];
    cmdCancel = buttons.buttons[1];
    // Enter in one of the text boxes then acts as a click on OK.
    cmdOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons.layout);
    setFixedDialogSize(this, 4080, 1635);

    connect(cmdOK, &QPushButton::clicked, this, &frmNewModem::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmNewModem::showEvent(QShowEvent* event)
{
    centreOnScreen(this);
    QDialog::showEvent(event);
}

void frmNewModem::cmdOk_Click()
{
    const QString name = txtModemName->text();
    const QString init = txtInitString->text();
    const QString hangUp = txtHangUpString->text();
    // The last check is for a listed modem of the same name in any letter case.
    const QString refusal = ModemSettings::addRefusal(name, init, hangUp, m_settings->listedModems());
    // An empty text means that the modem can be added. Otherwise the dialog stays open with the
    // typed values, so that they can be corrected.
    if (!refusal.isEmpty()) {
        platform::warn(refusal);
        return;
    }
    // Stored before it is shown: showAddedModem() chooses the new name, and that choice reads the
    // modem's strings from the store.
    ModemSettings::addModem(name, init, hangUp);
    m_settings->showAddedModem(name, init, hangUp);
    accept();
}
