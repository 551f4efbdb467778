/*
 * Checks how the modem settings dialog and the new modem dialog read and write the settings store,
 * with a TestEnv of its own for each test. The dialogs are not run modally: their widgets are
 * filled and clicked directly. Two kinds of data are kept apart, the settings in use, which OK
 * saves under ModemSettings, and the list of known modems, which grows as soon as a new one is
 * accepted.
 */
#include "ListCombo.h"
#include "ModemSettings.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"
#include "frmModemSettings.h"
#include "frmNewModem.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using platform::settings::Entries;
using platform::settings::GetAllSettings;
using platform::settings::SaveSetting;

namespace {

// A named widget of a dialog, failing the test when it is missing.
template <typename W> W* part(const QDialog& dialog, const char* name)
{
    // The type counts as well as the name: a widget of another class under the same name is
    // reported as missing.
    W* w = dialog.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace

TEST(frmModemSettings, FirstOpeningSavesPulseAndNothingElse)
{
    TestEnv env;
    frmModemSettings dialog;
    EXPECT_EQ(dialog.windowTitle(), "Modem and Com Settings");
    EXPECT_EQ(part<QLineEdit>(dialog, "txtIRQ")->text(), "");
    // With nothing stored neither button is chosen, yet OK saves "0" for USETONE, which stands for
    // pulse.
    EXPECT_FALSE(part<QRadioButton>(dialog, "optToneDial")->isChecked() ||
                 part<QRadioButton>(dialog, "optPulseDial")->isChecked());
    EXPECT_EQ(part<ListCombo>(dialog, "cmbComPortSpeed")->ListIndex(), -1);
    EXPECT_EQ(part<ListCombo>(dialog, "cmbComPortSpeed")->ListCount(), 6);
    EXPECT_EQ(part<ListCombo>(dialog, "cmbComPortSerial")->ListCount(), 4);
    part<QPushButton>(dialog, "cmdOK")->click();
    Entries expected;
    // Built from kKeys, so the comparison covers the order of the entries too: one for each key,
    // all empty except USETONE.
    for (const QString& key : ModemSettings::kKeys)
        expected << qMakePair(key, key == "USETONE" ? QString("0") : QString());
    EXPECT_EQ(GetAllSettings("ModemSettings"), expected);

    // Now the empty IRQ and UART values show (and save) "~".
    frmModemSettings again;
    // The first dialog found no entries and left the IRQ box blank; this one finds entries that
    // exist but are empty.
    for (QLineEdit* box : {part<QLineEdit>(again, "txtIRQ"), part<QLineEdit>(again, "txtUART"),
                           part<QLineEdit>(again, "txtIRQSerial"), part<QLineEdit>(again, "txtUARTSerial")})
        EXPECT_EQ(box->text(), "~") << box->objectName().toStdString();
    part<QPushButton>(again, "cmdOK")->click();
    EXPECT_EQ(platform::settings::GetSetting("ModemSettings", "SUART"), "~");
}

TEST(frmModemSettings, StoredSettingsWinOverTheChosenModem)
{
    TestEnv env;
    ModemSettings::addModem("Hayes", "AT&F", "ATH0");
    ModemSettings::addModem("Courier", "ATZ", "ATH");
    // The strings differ from the "ATZ" and "ATH" listed for Courier, so the checks can tell which
    // of the two sources filled the boxes.
    ModemSettings::save({"Courier", "AT S0=1", "+++", "1", "99999", "3", "5", "", "19200", "2", "4", "3f8"});
    frmModemSettings dialog;
    EXPECT_EQ(part<ListCombo>(dialog, "cmbChooseModem")->Text(), "Courier");
    EXPECT_EQ(part<QLineEdit>(dialog, "txtInitString")->text(), "AT S0=1");
    EXPECT_EQ(part<QLineEdit>(dialog, "txtHangUpString")->text(), "+++");
    EXPECT_TRUE(part<QRadioButton>(dialog, "optToneDial")->isChecked());
    EXPECT_EQ(part<ListCombo>(dialog, "cmbComPortSpeed")->ListIndex(), -1); // not a listed speed
    EXPECT_EQ(part<ListCombo>(dialog, "cmbComPort")->Text(), "3");
    EXPECT_EQ(part<QLineEdit>(dialog, "txtUART")->text(), "~");
    EXPECT_EQ(part<ListCombo>(dialog, "cmbComSpeedSerial")->Text(), "19200");
    EXPECT_EQ(part<QLineEdit>(dialog, "txtUARTSerial")->text(), "3f8");

    // Choosing a modem fills its strings; Cancel saves nothing.
    part<ListCombo>(dialog, "cmbChooseModem")->SetListIndex(0);
    EXPECT_EQ(part<QLineEdit>(dialog, "txtInitString")->text(), "AT&F");
    part<QPushButton>(dialog, "cmdCancel")->click();
    // Still the stored name, although row 0, Hayes, was chosen before Cancel.
    EXPECT_EQ(platform::settings::GetSetting("ModemSettings", "NAME"), "Courier");
}

TEST(frmNewModem, ChecksInOrderAndAddsToTheDialogBelow)
{
    TestEnv env;
    ModemSettings::addModem("Hayes", "AT&F", "ATH0");
    frmModemSettings settings;
    frmNewModem add(&settings);
    ScriptedDialogs dialogs;
    // One answer for each of the four refusals; the fifth OK is accepted and needs none.
    for (int i = 0; i < 4; ++i)
        dialogs.answerMsg(platform::vbOK);
    add.cmdOK->click();
    // Differs from the stored "Hayes" in case alone, which still counts as a duplicate. That is
    // reported last, once both strings are filled: the clicks meet an empty name, an empty
    // initialization string, an empty hang up string and then the duplicate.
    add.txtModemName->setText("hAYES");
    add.cmdOK->click();
    add.txtInitString->setText("ATZ");
    add.cmdOK->click();
    add.txtHangUpString->setText("ATH");
    add.cmdOK->click();
    const QString expected[] = {"Please enter the Modem Name.", "Please enter the Initialization String.",
                                "Please enter the Hang Up String.",
                                "Modem name already exists. Please edit the existing\r\n"
                                "modem string or save as a different name."};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(dialogs.showed(i, {expected[i], platform::vbExclamation}));
    EXPECT_EQ(ModemSettings::modemNames(), QStringList{"Hayes"});

    // Only the name changes. The strings typed during the refused attempts are still in their
    // boxes, which is why ATZ and ATH arrive in the settings dialog.
    add.txtModemName->setText("Sportster");
    add.cmdOK->click();
    EXPECT_EQ(add.result(), QDialog::Accepted);
    EXPECT_EQ(ModemSettings::modemNames(), (QStringList{"Hayes", "Sportster"}));
    EXPECT_EQ(part<ListCombo>(settings, "cmbChooseModem")->Text(), "Sportster");
    EXPECT_EQ(part<QLineEdit>(settings, "txtInitString")->text(), "ATZ");
    EXPECT_EQ(part<QLineEdit>(settings, "txtHangUpString")->text(), "ATH");
    // In the store at once, before the settings dialog's OK.
    EXPECT_TRUE(GetAllSettings("ModemSettings").isEmpty());
}
