#pragma once

#include <QString>

// Text files of the game: one byte is one character (Latin-1), so every
// byte survives a read and a write, line ends included.
namespace platform::gametext {

bool readText(const QString& path, QString* text);
// Written through the safe replace of platform::files.
bool writeText(const QString& path, const QString& text, QString* error = nullptr);

QByteArray toBytes(const QString& text);
QString fromBytes(const QByteArray& bytes);

} // namespace platform::gametext
