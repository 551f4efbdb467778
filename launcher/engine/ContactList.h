#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>
#include <optional>

#include "Settings.h"

// The contact book in the settings section ContactList: one record per
// name, its values named by the name and an upper-case suffix.
namespace ContactList {

inline const QString kSection = QStringLiteral("ContactList");

enum Field { Name, Number, IcqUin, IP, WebPage, Email, Comments, FieldCount };
// The suffixes in the order the values are written.
inline const std::array<QString, FieldCount> kSuffixes = {"NAME",    "NUMBER", "ICQUIN",  "IP",
                                                          "WEBPAGE", "EMAIL",  "COMMENTS"};

// Longest texts of the fields (the web page has none); the phone box has
// 20 digit places and the IP box 15 characters by their masks.
constexpr int kNameLength = 50;
constexpr int kIcqUinLength = 15;
constexpr int kEmailLength = 100;
constexpr int kCommentsLength = 400;

using Record = std::array<QString, FieldCount>;

// The values of every key whose last four characters are exactly "NAME",
// in the store's order; serves the contact, modem and TC lists alike.
QStringList namesIn(const platform::settings::Entries& entries);
QStringList names();

// The record of a name; a missing value reads as empty.
Record read(const QString& name);
// One value of a name's record.
QString field(const QString& name, Field f);
// Replaces the seven values of oldName (empty: none) by all seven of the
// record, in one step, so a failure leaves the old values.
bool writeAll(const QString& oldName, const Record& record);
// A new contact: only the fields marked, in suffix order.
bool writeNew(const Record& record, const std::array<bool, FieldCount>& changed);
void deleteRecord(const QString& name);

// True when another entry than exceptIndex has the name, letter case ignored.
bool nameTaken(const QStringList& listed, const QString& name, int exceptIndex);

// The message-user file for an ICQ number, CR LF line ends.
QByteArray uinFileText(const QString& uin);
// Writes contact.uin whole into the user's data folder; its path, or empty
// when the file could not be written.
QString writeUinFile(const QString& uin);

// The URL a typed web page opens as (http or https only; no scheme gets
// "http://"), or nothing.
std::optional<QUrl> webPageUrl(const QString& text);
// "mailto:" with one plain address, or nothing.
std::optional<QUrl> mailUrl(const QString& text);

} // namespace ContactList
