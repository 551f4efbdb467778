#include "StartedPrograms.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <csignal>

namespace platform::process {
namespace {

QMutex& recordLock()
{
    static QMutex lock;
    return lock;
}

QHash<qint64, QString>& record()
{
    static QHash<qint64, QString> programs;
    return programs;
}

} // namespace

void recordDosProgram(qint64 pid, const QString& programPath)
{
    if (pid <= 0) return;
    const QMutexLocker locker(&recordLock());
    record().insert(pid, QFileInfo(programPath).completeBaseName().toUpper());
}

QString dosProgramOf(qint64 pid)
{
    const QMutexLocker locker(&recordLock());
    return record().value(pid);
}

bool isRunning(qint64 pid)
{
    if (pid <= 0) return false;
    // A detached program is reaped by whatever adopted it, which may never
    // happen in a container: a zombie has ended all the same.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0 || close + 2 >= line.size()) return true;
        const char state = line.at(close + 2);
        return state != 'Z' && state != 'X';
    }
    if (QFileInfo::exists(QStringLiteral("/proc/self"))) return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace platform::process
