/*
 * Checks the functions behind the modem dialogs without any widgets: storing the chosen settings,
 * the tilde for empty port values, and the list of known modems. The chosen settings and the modem
 * strings live in separate sections of the store, and the tests read both back through
 * GetAllSettings.
 */
#include "ModemSettings.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

using namespace ModemSettings;
using platform::settings::Entries;
using platform::settings::GetAllSettings;

TEST(ModemSettings, SavedInKeyOrder)
{
    TestEnv env;
    // The values carry no keys of their own, so their position decides where they land: the last
    // one, 3f8, becomes SUART.
    save({"Hayes", "ATZ", "ATH", "0", "", "", "~", "~", "", "", "", "3f8"});
    EXPECT_EQ(GetAllSettings(kSection), (Entries{{"NAME", "Hayes"},
                                                 {"INIT", "ATZ"},
                                                 {"HANGUP", "ATH"},
                                                 {"USETONE", "0"},
                                                 {"MPORTSPEED", ""},
                                                 {"MCOMPORT", ""},
                                                 {"MIRQ", "~"},
                                                 {"MUART", "~"},
                                                 {"SPORTSPEED", ""},
                                                 {"SCOMPORT", ""},
                                                 {"SIRQ", ""},
                                                 {"SUART", "3f8"}}));
}

TEST(ModemSettings, PortBoxesShowATildeForNothing)
{
    EXPECT_EQ(shownPortValue(""), "~");
    EXPECT_EQ(shownPortValue("5"), "5");
    for (const char* key : {"MIRQ", "MUART", "SIRQ", "SUART"})
        EXPECT_TRUE(isPortKey(key)) << key;
    // Keys are matched with their case, unlike modem names, and a port speed does not count as a
    // port key.
    for (const char* key : {"mirq", "INIT", "MPORTSPEED"})
        EXPECT_FALSE(isPortKey(key)) << key;
}

TEST(ModemSettings, AddingAModem)
{
    TestEnv env;
    const QString exists = "Modem name already exists. Please edit the existing\r\n"
                           "modem string or save as a different name.";
    const QStringList listed{"Hayes"};
    // The first failing check gives the text, and an empty text means the modem may be added. The
    // first row has all three values empty but is told only about the name; "hAYES" gets past the
    // empty checks and then collides with "Hayes".
    const struct {
        const char *name, *init, *hangUp;
        QString refusal;
    } cases[] = {
        {"", "", "", "Please enter the Modem Name."},
        {"New", "", "", "Please enter the Initialization String."},
        {"New", "ATZ", "", "Please enter the Hang Up String."},
        {"hAYES", "ATZ", "ATH", exists},
        {"New", "ATZ", "ATH", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addRefusal(c.name, c.init, c.hangUp, listed), c.refusal) << c.name;

    addModem("US Robotics", "AT&F", "ATH0");
    addModem("Hayes", "ATZ", "ATH");
    // A stored key is the modem name with the field name joined on, without a separator.
    EXPECT_EQ(GetAllSettings(kStringsSection).first(),
              (platform::settings::Entry{"US RoboticsNAME", "US Robotics"}));
    EXPECT_EQ(modemNames(), (QStringList{"US Robotics", "Hayes"}));
    // Lookup ignores case, and an unknown name gives an empty string instead of an error.
    EXPECT_EQ(initString("us robotics"), "AT&F");
    EXPECT_EQ(hangUpString("US Robotics"), "ATH0");
    EXPECT_EQ(initString("Missing"), "");
}
