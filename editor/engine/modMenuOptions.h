#pragma once

#include <QString>

// The text functions of the editor's Tools commands. Each takes the selected
// text, line breaks as "\n" (or CR LF), and gives the text that replaces it.
namespace modMenuOptions {

// Upper and lower case that keep the file's bytes: a character whose other
// case is not one Latin-1 character ("ß", "ÿ") stays as it is.
QString UpperCase(const QString& text);
QString LowerCase(const QString& text);
// "// " in front.
QString RemarkLine(const QString& text);
// "/* " + text + " */" and a line break.
QString RemarkBlock(const QString& text);
// A tab in front and after every line break.
QString Indent(const QString& text);

} // namespace modMenuOptions
