#pragma once

#include "Settings.h"

#include <QString>
#include <QStringList>

// The modem and port settings (section ModemSettings) and the user's list
// of modems (section ModemStrings).
namespace ModemSettings {

inline const QString kSection = QStringLiteral("ModemSettings");
inline const QString kStringsSection = QStringLiteral("ModemStrings");

// The keys in the order the settings dialog writes them.
inline const QStringList kKeys = {"NAME", "INIT",  "HANGUP",     "USETONE",  "MPORTSPEED", "MCOMPORT",
                                  "MIRQ", "MUART", "SPORTSPEED", "SCOMPORT", "SIRQ",       "SUART"};

inline const QStringList kComPorts = {"1", "2", "3", "4"};
inline const QStringList kPortSpeeds = {"9600", "14000", "19200", "38400", "57600", "115200"};
inline const QStringList kConnectionTypes = {"Dial Mode", "Answer Mode", "Already Connected"};

// The IRQ and UART boxes show "~" (let the driver find it) for an empty value.
bool isPortKey(const QString& key);
QString shownPortValue(const QString& stored);

// Saves the values, one a key, in key order.
void save(const QStringList& values);

// The listed modems and a modem's strings (a missing one reads as empty).
QStringList modemNames();
QString initString(const QString& modem);
QString hangUpString(const QString& modem);

// Why a new modem cannot be added, in the order the checks run; empty when it can.
QString addRefusal(const QString& name, const QString& init, const QString& hangUp,
                   const QStringList& listed);
// Stores the modem's name, init and hang-up strings, in this order.
void addModem(const QString& name, const QString& init, const QString& hangUp);

} // namespace ModemSettings
