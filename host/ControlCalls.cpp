/*
 * Calls members of the hosted controls by name through Qt's meta-object system, so the host needs
 * none of their headers. Each function packs its arguments and hands them to invoke(), whose bool
 * tells only whether the call was made; ShowDukeWin and QueryClose return the control's own answer
 * instead.
 */
#include "ControlCalls.h"

#include <QMetaObject>
#include <QObject>

namespace ControlCalls {

namespace {

bool invoke(QObject* control, const char* member, QGenericReturnArgument result,
            QGenericArgument a0 = QGenericArgument(), QGenericArgument a1 = QGenericArgument())
{
    if (!control) return false;
    // A direct call has run to its end and filled result when it returns; a queued one could not
    // give back a value. The types named by Q_ARG must match the member's.
    if (QMetaObject::invokeMethod(control, member, Qt::DirectConnection, result, a0, a1)) return true;
    qWarning("%s: the call of %s failed (no such member, or other types)", control->metaObject()->className(),
             member);
    return false;
}

} // namespace

bool CleanUpTCLaunch(QObject* launcher)
{
    return invoke(launcher, "CleanUpTCLaunch", QGenericReturnArgument());
}

bool ReloadRegEntries(QObject* launcher)
{
    return invoke(launcher, "ReloadRegEntries", QGenericReturnArgument());
}

bool ChangeVersion(QObject* launcher, const QString& strVersion)
{
    return invoke(launcher, "ChangeVersion", QGenericReturnArgument(), Q_ARG(QString, strVersion));
}

bool LoadTCCombo(QObject* launcher)
{
    return invoke(launcher, "LoadTCCombo", QGenericReturnArgument());
}

bool ShowDukeWin(QObject* launcher, const QString& strCaption, int iShowWindow)
{
    bool shown = false;
    if (!invoke(launcher, "ShowDukeWin", Q_RETURN_ARG(bool, shown), Q_ARG(QString, strCaption),
                Q_ARG(int, iShowWindow)))
        return false;
    return shown;
}

bool QueryClose(QObject* editor)
{
    bool bClose = true;
    if (!invoke(editor, "QueryClose", Q_RETURN_ARG(bool, bClose))) return true;
    return bClose;
}

} // namespace ControlCalls
