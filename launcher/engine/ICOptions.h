#pragma once

#include <QString>

// The IC panel's checks and its game-request address, apart from the widgets.
namespace comln::ic {

// What the IC panel holds at the press of "Launch".
struct Choices {
    bool join = false;
    bool host = false;
    QString ticText;     // cboTic
    QString playersText; // cboICPlayers
    QString dukeName;
    QString ipText; // the IP box as shown, blanks included
};

// The message of the first failing check, "" when the launch may go on.
QString ValidateICOptions(const Choices& c);

// The IP box's text with its blanks removed; "" unless it holds four
// octets of 0 to 255.
QString ipAddress(const QString& boxText);

inline const QString kUrlSection = QStringLiteral("Paths");
inline const QString kUrlKey = QStringLiteral("IcqGameCenter");
QString defaultGameUrl();
// Paths/IcqGameCenter, the default address when absent.
QString GetIcqGameUrl();
// Only http and https addresses with a host open or are stored.
bool isWebAddress(const QString& text);

} // namespace comln::ic
