/*
 * Supplies the text of a complete default COMMIT data file: the section header, the explanatory
 * lines beginning with a semicolon, then the settings as "KEY = value".
 */
#include "ConfigWriters.h"

namespace comln {

// Builds a new string on each call, so a caller may edit its copy without changing the template.
// By the file's own legend, the defaults describe a modem game (COMMTYPE 2) in dial mode
// (CONNECTTYPE 0).
QString GetCommitTemplate()
{
    // The driver's own default file, line for line; every line ends in CR LF.
    static const char* const lines[] = {
        "[Commit]",
        ";COMMIT data file",
        ";",
        ";This data file defines the configurable options of COMMIT.  Presumably,",
        ";the user never sees this file, but rather it is setup by another",
        ";program which launches COMMIT.",
        ";",
        ";",
        ";COMMTYPE",
        "; - SERIAL - 1",
        "; - MODEM - 2",
        "; - NETWORK - 3",
        ";",
        "; NUMPLAYERS",
        "; - 0..MAXPLAYERS",
        ";",
        "; VECTOR",
        "; - ~ find an empty one",
        "; - 0x60..0x69 specify one",
        ";",
        "; CONNECTTYPE",
        "; - DIALMODE - 0",
        "; - ANSWERMODE - 1",
        "; - ALREADYCONNECTED - 2",
        ";",
        "COMMTYPE = 2",
        "NUMPLAYERS = 2",
        "PAUSE = 0",
        "VECTOR = ~",
        "SocketNumber = 34889",
        "INITSTRING = \"AT Z\"",
        "HANGUPSTRING = \"AT Z H0\"",
        "PHONENUMBER = \"5555555\"",
        "LAUNCHNAME = \"DUKE3D.EXE\"",
        "CONNECTTYPE = 0",
        "USETONE = 1",
        "COMPORT = 2",
        "IRQNUMBER = ~",
        "UARTADDRESS = ~",
        "PORTSPEED = 9600",
        "SHOWSTATS = 0",
    };
    // Appending the line end inside the loop, rather than joining, gives the last setting one too.
    QString text;
    for (const char* line : lines)
        text += QLatin1String(line) + "\r\n";
    return text;
}

} // namespace comln
