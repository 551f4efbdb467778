#pragma once

#include <QString>

// The values of a TC definition in the settings section "DefinedTCs" are
// named by the TC's name followed by a field suffix ("GroupFile", "GameCon",
// "OtherFile1", ...). One match serves the store and the launcher, so a TC
// whose name begins with another's never touches the other's values.
namespace formats::tcfields {

// The value named valueName is field `field` of TC `tcName`: the name is
// tcName followed by field, both compared ignoring case, and nothing more.
bool isField(const QString& valueName, const QString& tcName, const QString& field);

// The value is one of the TC's further files: tcName, "OtherFile" and one or
// more decimal digits.
bool isOtherFile(const QString& valueName, const QString& tcName);

} // namespace formats::tcfields
