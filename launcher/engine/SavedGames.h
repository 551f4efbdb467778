#pragma once

#include <QStringList>

class rtbText;

namespace savedgames {

// The entries of the saved-game list for a game folder: "slot title" for
// each of Game0.sav to Game9.sav (any letter case), in slot order. The
// files are read through the text buffer, which is empty afterwards.
QStringList list(const QString& gameFolder, rtbText& buffer);

// The title stored in a saved game's text: from character 26 up to the first
// lower-case letter, digit or control character, without trailing blanks.
QString titleOf(const QString& text);

} // namespace savedgames
