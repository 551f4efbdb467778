#pragma once

#include <QString>

// Text files of the game: one byte is one character (Latin-1), so every
// byte survives a read and a write, line ends included.
namespace formats::gametext {

bool readText(const QString& path, QString* text);
// Written through the safe replace of platform::files.
bool writeText(const QString& path, const QString& text, QString* error = nullptr);

// The position of the first CR or LF at or after from, else the text's end.
int lineEnd(const QString& text, int from);

QByteArray toBytes(const QString& text);
QString fromBytes(const QByteArray& bytes);

// Files passed between players (TC scripts) are text in the game's 8-bit
// code page, Windows-1252: bytes 0x80-0x9F are quotes, dashes and the euro
// sign. Its five unused bytes read as the control character of their value,
// so every byte still survives a read and a write.
QString fromCodePage(const QByteArray& bytes);
// False, and bytes unchanged, when a character has no byte in the code page.
bool toCodePage(const QString& text, QByteArray* bytes);
// The first character of text the code page has no byte for; -1 for none.
qsizetype firstOutsideCodePage(const QString& text);
bool readCodePageText(const QString& path, QString* text);
// Refused, with nothing written, when a character has no byte.
bool writeCodePageText(const QString& path, const QString& text, QString* error = nullptr);

} // namespace formats::gametext
