#pragma once

#include "TcDefinitionFields.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;
class frmScript;

// The TC control's script commands, given the values its editor holds.
namespace TcScriptCommands {

// Picks a script in the control's file dialog and returns the new definition
// it describes, its files in the script's folder; nothing when cancelled, or
// when the script is refused (unreadable, too large, a file value that is not
// a bare name: then after a message). dialogFileName is the dialog's memory
// shared with the editor's pickers: the full name of the file last chosen,
// empty for none; it is emptied before the dialog opens and holds the
// chosen script afterwards.
std::optional<TcDefinitionFields> LoadScript(QString* dialogFileName);

// The script form filled in advance from the editor's definition when the
// user agrees (asked only when the definition has a name); not yet shown.
std::unique_ptr<frmScript> PrepareCreateScript(const TcDefinitionFields& current, QWidget* owner);
// The script form opened on a script the user picks, starting in the folder
// of the editor's group file; nothing when cancelled or unreadable.
std::unique_ptr<frmScript> PrepareViewScript(const QString& groupFile, QWidget* owner);

// The toolbar commands "Script" and "ScriptView": prepare, then show modally.
void CreateScript(const TcDefinitionFields& current, QWidget* owner);
void ViewScript(const QString& groupFile, QWidget* owner);

} // namespace TcScriptCommands
