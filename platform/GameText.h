#pragma once

#include <QString>

// Text files of the game: one byte is one character (Latin-1), so every
// byte survives a read and a write, line ends included.
namespace platform::gametext {

bool readText(const QString& path, QString* text);
// Written through the safe replace of platform::files.
bool writeText(const QString& path, const QString& text, QString* error = nullptr);

// The position of the first CR or LF at or after from, else the text's end.
int lineEnd(const QString& text, int from);

QByteArray toBytes(const QString& text);
QString fromBytes(const QByteArray& bytes);

} // namespace platform::gametext
