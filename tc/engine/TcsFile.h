#pragma once

#include "TcDefinitionFields.h"

#include <QString>
#include <QStringList>

#include <optional>

// The TC script (.tcs): one "keyword value" line per field, CR LF after each.
// A script travels between players, so its text is outside input: readers
// search each keyword anywhere in it and take the rest of that line.
namespace TcsFile {

// The TC version tags, in the order of the version lists.
const QStringList& versionTags();
// The position of the tag in versionTags(), compared upper-cased; -1 for none.
int versionIndex(const QString& tag);

// The values of one script as the script form holds them; file values are
// names without folders.
struct ScriptFields {
    QString version; // a version tag, or empty
    QString tcName;
    QString tcVersion;
    QString releaseDate;
    QString groupFile;
    QString gameCon;
    QString textFile;
    QStringList otherFiles;
    QString author;
    QString email;
    QString web;
};

// Scripts are a few hundred bytes; anything larger is not one.
constexpr qint64 kMaxScriptBytes = 64 * 1024;
// A file value longer than a path can be, or more other files than this,
// makes a text no script either.
constexpr qsizetype kMaxFileValue = 4096;
constexpr qsizetype kMaxOtherFiles = 1000;

// The whole script: ten lines plus one per other file, values unchanged.
QString composeScript(const ScriptFields& fields);

// The value of the first occurrence of keyword (ignoring case): the rest of
// its line, with every "keyword " removed. False when the keyword is not found.
bool readKeyword(const QString& text, const QString& keyword, QString* value);
// Every defineotherfile value in the order of the text, empty ones included;
// none when the text holds more than kMaxOtherFiles or one is longer than
// kMaxFileValue. Linear in the text's size.
std::optional<QStringList> otherFileValues(const QString& text);
// True when every file value is within the limits above.
bool withinLimits(const QString& text);

// Overwrites the fields whose keyword the script holds; a version that
// matches no tag changes nothing. Each defineotherfile line adds one entry.
void parseScript(const QString& text, ScriptFields* fields);

// The definition a script describes, its files in the script's folder (the
// script's path up to its last separator). Missing and empty values stay empty.
TcDefinitionFields defineTCFromScript(const QString& scriptPath, const QString& text);
// The first file value (group, CON, text, others) that is not empty and not a
// bare file name; empty when every one may be used as a name.
QString refusedFileValue(const QString& text);

// A name a script may carry: a bare file name of 8-bit characters.
bool isScriptName(const QString& name);

// Reads a script file as text of the game's code page. False when it cannot
// be read; message is then empty, or says why the file was refused (too
// large for a script, or a file value beyond the limits).
bool readScript(const QString& path, QString* text, QString* message);
// Why the fields cannot be written so that they read back, naming the field:
// a value holding a line break, a keyword of the format (the reader finds
// keywords anywhere), or a character outside the code page. Empty when none.
QString refusedValue(const ScriptFields& fields);
// Writes the script through the safe replace; refuses what refusedValue refuses.
bool writeScript(const QString& path, const ScriptFields& fields, QString* error = nullptr);

// The folder of a full path, up to and including its last separator; empty without one.
QString folderOf(const QString& path);
// The part of a path after its last separator; empty without one.
QString nameAfterSeparator(const QString& path);
// Where a file dialog starts when it remembers no file: the home folder.
QString dialogRootFolder();

} // namespace TcsFile
