#pragma once

#include <QString>

#include <optional>

// The keys of the IC tool's settings file that the launcher reads and
// writes. A key counts only as a whole key at the start of a line inside its
// own section, after any blanks and tabs the line starts with: "IP_Text=" is
// neither "LastIP_Text=" nor the same key of another section. Everything else of the file stays byte for
// byte.
namespace comln::icini {

// The first line end of the text ("\r\n", "\n" or "\r"); "\r\n" without one.
QString lineEndOf(const QString& text);

// The value behind key (given with its "=") in the section of header
// ("[iC]"), the rest of its line; nothing when the key is not there.
std::optional<QString> readKey(const QString& text, const QString& header, const QString& key);

// Sets the key of the section to value, which loses its control characters.
// An existing line keeps its line end; a missing key gets a line of its own
// right after the header. False when the section is missing (nothing written).
bool setKey(QString* text, const QString& header, const QString& key, const QString& value);

} // namespace comln::icini
