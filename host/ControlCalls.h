#pragma once

#include <QString>

class QObject;

// The members of the hosted controls that the host calls by name. Every such
// call goes through here, and one that fails (a control of another version
// without the member, or with other types) is reported on the console. A null
// control, whose library did not load, is not called.
namespace ControlCalls {

bool CleanUpTCLaunch(QObject* launcher);
bool ReloadRegEntries(QObject* launcher);
bool ChangeVersion(QObject* launcher, const QString& strVersion);
bool LoadTCCombo(QObject* launcher);
// The launcher's answer, false when the call failed.
bool ShowDukeWin(QObject* launcher, const QString& strCaption, int iShowWindow);
// The editor's answer: false when the user cancelled; true without an
// editor or when the call failed, so the program can always be closed.
bool QueryClose(QObject* editor);

} // namespace ControlCalls
