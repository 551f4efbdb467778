#include "TcsFile.h"

#include "Files.h"
#include "GameText.h"

#include <QDir>
#include <QFileInfo>

namespace TcsFile {
namespace {

const QString kDukeVersion = QStringLiteral("definedukeversion");
const QString kTcName = QStringLiteral("definetcname");
const QString kTcVersion = QStringLiteral("definetcversion");
const QString kRelDate = QStringLiteral("definereldate");
const QString kGroupFile = QStringLiteral("definegroupfile");
const QString kGameCon = QStringLiteral("definegamecon");
const QString kTextFile = QStringLiteral("definetextfile");
const QString kOtherFile = QStringLiteral("defineotherfile");
const QString kAuthor = QStringLiteral("defineauthor");
const QString kEmail = QStringLiteral("defineemail");
const QString kWeb = QStringLiteral("defineweb");

// A further search for defineotherfile starts this far past the last hit.
constexpr qsizetype kOtherFileStep = 8;

void appendLine(QString* out, const QString& keyword, const QString& value)
{
    *out += keyword;
    *out += QLatin1Char(' ');
    *out += value;
    *out += QLatin1String("\r\n");
}

void readInto(const QString& text, const QString& keyword, QString* field)
{
    QString value;
    if (readKeyword(text, keyword, &value)) *field = value;
}

// The tag the value selects, or empty when it matches none.
QString matchingTag(const QString& value)
{
    const int i = versionIndex(value);
    return i < 0 ? QString() : versionTags()[i];
}

qsizetype lastSeparator(const QString& path)
{
    return path.lastIndexOf(QDir::separator());
}

} // namespace

const QStringList& versionTags()
{
    static const QStringList tags = {"1.3D", "1.4/1.5 Atomic", "1.3D and 1.4/1.5"};
    return tags;
}

int versionIndex(const QString& tag)
{
    const QString upper = tag.toUpper();
    for (int i = 0; i < versionTags().size(); ++i)
        if (versionTags()[i].toUpper() == upper) return i;
    return -1;
}

QString composeScript(const ScriptFields& f)
{
    QString out;
    appendLine(&out, kDukeVersion, f.version);
    appendLine(&out, kTcName, f.tcName);
    appendLine(&out, kTcVersion, f.tcVersion);
    appendLine(&out, kRelDate, f.releaseDate);
    appendLine(&out, kGroupFile, f.groupFile);
    appendLine(&out, kGameCon, f.gameCon);
    appendLine(&out, kTextFile, f.textFile);
    for (const QString& other : f.otherFiles)
        appendLine(&out, kOtherFile, other);
    appendLine(&out, kAuthor, f.author);
    appendLine(&out, kEmail, f.email);
    appendLine(&out, kWeb, f.web);
    return out;
}

bool readKeyword(const QString& text, const QString& keyword, QString* value, qsizetype from,
                 qsizetype* hitIndex)
{
    if (from > text.size()) return false;
    const qsizetype p = text.indexOf(keyword, from, Qt::CaseInsensitive);
    if (p < 0) return false;
    qsizetype end = p;
    while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
        ++end;
    QString line = text.mid(p, end - p);
    line.replace(keyword + QLatin1Char(' '), QString(), Qt::CaseInsensitive);
    *value = line;
    if (hitIndex) *hitIndex = p;
    return true;
}

QStringList otherFileValues(const QString& text)
{
    QStringList values;
    QString value;
    qsizetype from = 0;
    qsizetype hit = 0;
    while (readKeyword(text, kOtherFile, &value, from, &hit)) {
        values << value;
        from = hit + kOtherFileStep;
    }
    return values;
}

void parseScript(const QString& text, ScriptFields* f)
{
    QString version;
    if (readKeyword(text, kDukeVersion, &version) && versionIndex(version) >= 0)
        f->version = matchingTag(version);
    readInto(text, kTcName, &f->tcName);
    readInto(text, kTcVersion, &f->tcVersion);
    readInto(text, kRelDate, &f->releaseDate);
    readInto(text, kGroupFile, &f->groupFile);
    readInto(text, kGameCon, &f->gameCon);
    readInto(text, kTextFile, &f->textFile);
    for (const QString& other : otherFileValues(text))
        if (!other.isEmpty()) f->otherFiles << other;
    readInto(text, kAuthor, &f->author);
    readInto(text, kEmail, &f->email);
    readInto(text, kWeb, &f->web);
}

TcDefinitionFields defineTCFromScript(const QString& scriptPath, const QString& text)
{
    const QString folder = folderOf(scriptPath);
    const auto inFolder = [&](const QString& keyword) {
        QString value;
        return readKeyword(text, keyword, &value) && !value.isEmpty() ? folder + value : QString();
    };
    TcDefinitionFields d;
    QString version;
    if (readKeyword(text, kDukeVersion, &version)) d.versionTag = matchingTag(version);
    readInto(text, kTcName, &d.name);
    d.groupFile = inFolder(kGroupFile);
    d.gameCon = inFolder(kGameCon);
    d.textFile = inFolder(kTextFile);
    for (const QString& other : otherFileValues(text))
        if (!other.isEmpty()) d.otherFiles << folder + other;
    return d;
}

QString refusedFileValue(const QString& text)
{
    QStringList values;
    for (const QString& keyword : {kGroupFile, kGameCon, kTextFile}) {
        QString value;
        if (readKeyword(text, keyword, &value)) values << value;
    }
    values << otherFileValues(text);
    for (const QString& value : values)
        if (!value.isEmpty() && !platform::files::isBareName(value)) return value;
    return QString();
}

bool isScriptName(const QString& name)
{
    return platform::files::isBareName(name) &&
           std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

bool readScript(const QString& path, QString* text, QString* message)
{
    message->clear();
    const QFileInfo info(path);
    if (!info.isFile()) return false;
    if (info.size() > kMaxScriptBytes) {
        *message = path + " is not a TC script.";
        return false;
    }
    QString read;
    if (!platform::gametext::readText(path, &read)) return false;
    // The file may have grown since it was measured.
    if (read.size() > kMaxScriptBytes) {
        *message = path + " is not a TC script.";
        return false;
    }
    *text = read;
    return true;
}

bool writeScript(const QString& path, const ScriptFields& fields, QString* error)
{
    // A line break inside a value would start a line of its own.
    const QStringList values =
        QStringList{fields.version, fields.tcName,   fields.tcVersion, fields.releaseDate, fields.groupFile,
                    fields.gameCon, fields.textFile, fields.author,    fields.email,       fields.web} +
        fields.otherFiles;
    for (const QString& value : values) {
        if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) {
            if (error) *error = "A value holds a line break.";
            return false;
        }
    }
    return platform::gametext::writeText(path, composeScript(fields), error);
}

QString folderOf(const QString& path)
{
    return path.left(lastSeparator(path) + 1);
}

QString nameAfterSeparator(const QString& path)
{
    const qsizetype i = lastSeparator(path);
    return i < 0 ? QString() : path.mid(i + 1);
}

QString dialogRootFolder()
{
    const QString home = QDir::homePath();
    return home.endsWith(QDir::separator()) ? home : home + QDir::separator();
}

} // namespace TcsFile
