/*
 * Moves definitions between the editor and script files in both directions. Loading runs from a
 * file dialog through reading, a check of the file values and the conversion to a definition, and
 * ends at the first step that fails. Creating and viewing are split in two: a Prepare function
 * returns a form that the caller owns, and a thin command shows it modally. Nothing is remembered
 * here between calls except the dialog memory that the caller passes in.
 */
#include "TcScriptCommands.h"

#include "Dialogs.h"
#include "Files.h"
#include "TcsFile.h"
#include "frmScript.h"

namespace TcScriptCommands {
namespace {

const QString kTitle = QStringLiteral("Morvane");

// The script carries names only; a path without a folder, or whose name
// a script cannot carry, is left out.
QString scriptName(const QString& path)
{
    const QString name = TcsFile::nameAfterSeparator(path);
    return TcsFile::isScriptName(name) ? name : QString();
}

} // namespace

std::optional<TcDefinitionFields> LoadScript(QString* dialogFileName)
{
    // Must come before the clear below, because the start folder is derived from the remembered
    // file.
    const QString start =
        dialogFileName->isEmpty() ? TcsFile::dialogRootFolder() : TcsFile::folderOf(*dialogFileName);
    dialogFileName->clear();
    const QString path = platform::openFileName(QStringLiteral("Morvane TC Scripts (*.tcs)|*.tcs"), start);
    if (path.isEmpty()) return std::nullopt;
    *dialogFileName = path;

    QString text;
    QString message;
    if (!TcsFile::readScript(path, &text, &message)) {
        // A failed read shows a box only when readScript supplied a text. Either way the dialog
        // memory keeps the chosen path.
        if (!message.isEmpty()) platform::MsgBox(message, platform::vbExclamation, kTitle);
        return std::nullopt;
    }
    // The launcher copies these names into the game folder and deletes them
    // from it again, so a script from elsewhere may name bare files only.
    if (const QString refused = TcsFile::refusedFileValue(text); !refused.isEmpty()) {
        platform::MsgBox(platform::files::refusedNameMessage(refused), platform::vbExclamation, kTitle);
        return std::nullopt;
    }
    return TcsFile::defineTCFromScript(path, text);
}

std::unique_ptr<frmScript> PrepareCreateScript(const TcDefinitionFields& current, QWidget* owner)
{
    auto form = std::make_unique<frmScript>(owner);
    if (current.name.isEmpty()) return form;
    // Any answer but Yes returns the form as constructed, not null, so CreateScript can call exec
    // on the result without a test.
    if (platform::MsgBox("Use current TC Definition as default?", platform::vbYesNo, kTitle) !=
        platform::vbYes)
        return form;
    // Starts from the form's own values, so fields not assigned below keep them; other files are
    // appended to whatever the form already lists.
    TcsFile::ScriptFields f = form->Fields();
    f.version = current.versionTag;
    f.tcName = current.name;
    f.groupFile = scriptName(current.groupFile);
    f.gameCon = scriptName(current.gameCon);
    f.textFile = scriptName(current.textFile);
    for (const QString& other : current.otherFiles)
        if (const QString name = scriptName(other); !name.isEmpty()) f.otherFiles << name;
    form->SetFields(f);
    return form;
}

std::unique_ptr<frmScript> PrepareViewScript(const QString& groupFile, QWidget* owner)
{
    auto form = std::make_unique<frmScript>(owner);
    if (!form->OpenScript(TcsFile::folderOf(groupFile))) return nullptr;
    return form;
}

void CreateScript(const TcDefinitionFields& current, QWidget* owner)
{
    PrepareCreateScript(current, owner)->exec();
}

void ViewScript(const QString& groupFile, QWidget* owner)
{
    if (auto form = PrepareViewScript(groupFile, owner)) form->exec();
}

} // namespace TcScriptCommands
