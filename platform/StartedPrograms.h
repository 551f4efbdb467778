#pragma once

#include <QString>

// The programs the platform started, by process id, so that the window
// backend can name a DOSBox window after the DOS program it runs.
namespace platform::process {

// Notes that pid runs the DOS program at programPath through DOSBox.
void recordDosProgram(qint64 pid, const QString& programPath);
// The name, without folder or extension and in upper case ("DUKE3D"), of the
// DOS program started under pid; "" for any other process.
QString dosProgramOf(qint64 pid);

// The process exists and has not ended (a process that ended but was not
// yet reaped counts as ended).
bool isRunning(qint64 pid);

} // namespace platform::process
