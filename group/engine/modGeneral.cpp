/*
 * Keeps the last-used folders between runs and supplies small text helpers for names, patterns and
 * menu items. LoadPaths fills four shared variables from the settings and SavePaths writes them
 * back, so loading has to come first: the variables start empty, and saving them unread would
 * blank the stored folders.
 */
#include "modGeneral.h"

#include "Settings.h"

#include <QDir>

namespace modGeneral {
namespace {

const QString kPaths = QStringLiteral("Paths");

} // namespace

void LoadPaths()
{
    using platform::settings::GetSetting;
    LastExtractDir = GetSetting(kPaths, "LastExtractDir");
    LastFileOpenDir = GetSetting(kPaths, "LastFileOpenDir");
    LastFileSaveDir = GetSetting(kPaths, "LastFileSaveDir");
    LastFileSelectDir = GetSetting(kPaths, "LastFileSelectDir");
}

void SavePaths()
{
    using platform::settings::SaveSetting;
    SaveSetting(kPaths, "LastExtractDir", LastExtractDir);
    SaveSetting(kPaths, "LastFileOpenDir", LastFileOpenDir);
    SaveSetting(kPaths, "LastFileSaveDir", LastFileSaveDir);
    SaveSetting(kPaths, "LastFileSelectDir", LastFileSelectDir);
}

QString GetExtensionName(const QString& path)
{
    // With no separator both searches give -1 and mid(0) keeps the whole name. Cutting here first
    // stops a dotted folder from supplying the extension: "a.b/readme" gives an empty text.
    const qsizetype slash = qMax(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    const QString last = path.mid(slash + 1);
    const qsizetype dot = last.lastIndexOf('.');
    return dot < 0 ? QString() : last.mid(dot + 1);
}

QString typeText(const QString& name)
{
    const QString extension = GetExtensionName(name);
    return extension.isEmpty() ? QStringLiteral("File") : extension.toUpper() + QStringLiteral(" File");
}

QString programDriveRoot()
{
    return QDir::homePath();
}

bool likePatternValid(const QString& pattern)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '[') continue;
        // "[!]" and "[]" are lists too: the first character after "[" or "[!" never closes one.
        qsizetype from = i + 1;
        if (from < pattern.size() && pattern[from] == '!') ++from;
        const qsizetype close = pattern.indexOf(']', from + 1);
        if (close < 0) return false;
        // Going on from the closing bracket makes a "[" within a list plain text, so "[[]" is
        // valid.
        i = close;
    }
    return true;
}

MenuCommand buttonMenuCommand(const QString& itemText, const QString& itemKey)
{
    const QString upper = itemText.toUpper();
    if (upper.left(3) == QLatin1String("ADD")) return {MenuCommand::Add, itemKey.toUpper()};
    // "Extract *." is ten characters long, so "Extract *.art" leaves "art" and gives "*.ART".
    if (upper.left(7) == QLatin1String("EXTRACT"))
        return {MenuCommand::Extract, QStringLiteral("*.") + itemText.mid(10).toUpper()};
    return {};
}

} // namespace modGeneral
