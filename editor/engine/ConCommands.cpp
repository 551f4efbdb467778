/*
 * Translates a toolbar key into a Dispatch, a command with its argument, and carries nothing out
 * itself. buttonClick() looks a button's face up in one table; buttonMenuClick() tests a drop-down
 * key as template, recent file, randomizer section and tool in turn. Keys compare exactly, and an
 * unknown one gives Command::None with an empty argument.
 */
#include "ConCommands.h"

#include "ConTemplates.h"

#include <QStringList>

namespace concommands {

Dispatch buttonClick(const QString& key)
{
    struct Row {
        const char* key;
        Command command;
        const char* argument;
    };
    static const Row rows[] = {
        // The face names no template of its own; it starts the newest user script.
        {"FileNew", Command::NewConFile, nullptr},
        {"FileOpen", Command::OpenConFile, nullptr},
        {"FileClose", Command::CloseConFile, nullptr},
        {"FileSave", Command::SaveConFileAs, nullptr},
        {"Cut", Command::Cut, nullptr},
        {"Copy", Command::Copy, nullptr},
        {"Paste", Command::Paste, nullptr},
        {"Find", Command::FindText, nullptr},
        {"Tools", Command::CommentBlock, nullptr},
        {"RandAll", Command::ShowRandomizer, "All"},
        {"RandSec", Command::RandomizeShownPane, nullptr},
        {"Convert", Command::ConvertUserCon, nullptr},
        {"Colorize", Command::ApplyColorize, nullptr},
        {"ShowTabs", Command::ShowHideTabs, nullptr},
    };
    for (const Row& row : rows) {
        if (key != QLatin1String(row.key)) continue;
        // The table holds plain char pointers, so the template key, a QString, is filled in here;
        // a null argument in other rows becomes an empty string.
        if (row.command == Command::NewConFile) return {row.command, contemplates::kFaceKey};
        return {row.command, row.argument ? QString::fromLatin1(row.argument) : QString()};
    }
    return {};
}

Dispatch buttonMenuClick(const QString& key)
{
    if (!contemplates::fileFor(key).isEmpty()) return {Command::NewConFile, key};
    // The key cannot tell one recent file from another, so the argument stays empty and the caller
    // has to take the path from the item.
    if (key.isEmpty()) return {Command::OpenRecent, QString()};
    static const QStringList sections = {"Player", "Enemy", "Weapon", "Misc"};
    if (sections.contains(key)) return {Command::ShowRandomizer, key};
    struct Row {
        const char* key;
        Command command;
    };
    static const Row tools[] = {
        {"CommentBlock", Command::CommentBlock},
        {"CommentLine", Command::CommentLine},
        {"Uppercase", Command::Uppercase},
        {"Lowercase", Command::Lowercase},
        {"Indent", Command::Indent},
        {"Parameter", Command::ParameterInfo},
    };
    for (const Row& row : tools)
        if (key == QLatin1String(row.key)) return {row.command, QString()};
    return {};
}

} // namespace concommands
