#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Total conversions: the TC list, the install into the game folder before a
// launch and the clean-up after it.
//
// The install first plans every step (set a game-folder file aside, delete
// it, copy a TC file in), checks the plan and records it in the settings
// section TCSettings in one transaction beside TCLaunched; only then does it
// touch a file. The clean-up undoes the recorded steps backwards, each
// undoable whether or not it had happened, so a launch cut off at any point
// (a crash, a killed process) is undone by the next clean-up and no file of
// the game folder is lost.
namespace comln::tc {

// The names for the TC list after "<Original Duke3d>", in store order,
// filtered by the version tag; nullopt when no TC is defined at all (the list
// is then left as it is).
std::optional<QStringList> ListTCs(const QString& version);

// The TC's group, game CON and further files reach the game by their names
// (" /gMYTC.GRP", files of the game folder): "" when DOS can open each by its
// name, else the message for the first that it cannot.
QString RefusedDosName(const QString& tcText);

// Installs the TC named tcText into the game folder. Any launch recorded
// earlier is undone first. Under "Delete" the game's own programs, groups,
// settings and saved games (*.EXE, *.COM, *.BAT, *.GRP, *.CFG, *.SAV,
// COMMIT.DAT) are set aside as under "Rename"; other shadowed files go. Returns "" without a TC, the switches
// (" /gMYTC.GRP /xMYTC.CON") after an install, or "ERROR" after its message.
// namesChecked: RefusedDosName has just passed tcText, so it is not asked again.
QString SetupTCLaunch(const QString& tcText, const QString& gameFolder, bool namesChecked = false);

// Undoes the recorded launch, silently. False when a step could not be
// undone (a file in the way, the game folder out of reach, a step that does
// not read back): that step and the ones before it stay recorded with
// TCLaunched for the next clean-up, and why says what stopped it.
bool CleanUpTCLaunch(QString* why = nullptr);

// Test seam: runs after the record is written, after each file step of the
// install and after each piece of a copy.
void setStepHook(const std::function<void()>& hook);

} // namespace comln::tc
