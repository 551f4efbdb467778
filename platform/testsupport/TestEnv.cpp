/*
 * Gives a test its own temporary folder, reached by the program through two environment variables,
 * with helpers for files, logging scripts and unprivileged runs. The settings store is closed at
 * both ends of a TestEnv's life, so it does not carry over between environments. A recording
 * script and waitForFile() work together: the script renames a finished log into place, and the
 * wait ends once that name exists.
 */
#include "TestEnv.h"

#include "../Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

TestEnv::TestEnv()
{
    platform::settings::closeStore();
    m_environment.set("MORVANE_CONFIG_DIR", QFile::encodeName(folder("config")));
    m_environment.set("MORVANE_DATA_DIR", QFile::encodeName(folder("data")));
}

TestEnv::~TestEnv()
{
    // Runs before the members are destroyed, so the folder and its variables are still there while
    // the store closes.
    platform::settings::closeStore();
}

QString TestEnv::folder(const QString& relative) const
{
    const QString p = m_dir.filePath(relative);
    QDir().mkpath(p);
    return p;
}

QString TestEnv::write(const QString& relative, const QByteArray& content) const
{
    const QString p = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
    return p;
}

QByteArray TestEnv::read(const QString& relative) const
{
    return readAll(m_dir.filePath(relative));
}

// The first run finds no log; cat's error is dropped and the log starts empty. logPath lands
// between single quotes in the script, so it must not contain one.
QString TestEnv::recordingScript(const QString& relative, const QString& logPath, Record what) const
{
    // The new log is written beside the old one and renamed over it.
    const QString p =
        write(relative, "#!/bin/sh\nlog='" + QFile::encodeName(logPath) + "'\n{ cat \"$log\" 2>/dev/null; " +
                            (what == Record::FolderAndArguments ? "pwd; " : "") +
                            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$log.part\" && "
                            "mv \"$log.part\" \"$log\"\n");
    QFile::setPermissions(p, QFile::permissions(p) | QFile::ExeOwner | QFile::ExeUser);
    return p;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray waitForFile(const QString& path)
{
    QElapsedTimer t;
    t.start();
    // A log left by an earlier run ends the wait at once. After 10 seconds without a file the
    // result is empty.
    while (!QFileInfo::exists(path) && t.elapsed() < 10000)
        QThread::msleep(20);
    return readAll(path);
}

bool asUnprivilegedUser()
{
    if (geteuid() != 0) return true;
    const char* childMark = "MORVANE_UNPRIVILEGED_CHILD";
    // Stops an endless chain: a marked child that is still root fails instead of starting another
    // child.
    if (qEnvironmentVariableIsSet(childMark)) {
        ADD_FAILURE() << "the child meant to run unprivileged still runs as root";
        return false;
    }
    const passwd* nobody = getpwnam("nobody");
    const QString setpriv = QStandardPaths::findExecutable("setpriv");
    if (!nobody || setpriv.isEmpty()) {
        ADD_FAILURE() << "running as root needs the user \"nobody\" and setpriv (util-linux)";
        return false;
    }

    // The child's own temporary folders, home and runtime folder.
    QTemporaryDir home;
    const QString runtime = home.filePath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The temporary folder is created for its owner alone, so nobody could not enter it without
    // this. chown() does not descend, hence both folders.
    for (const QString& folder : {home.path(), runtime})
        if (chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            ADD_FAILURE() << "cannot hand " << folder.toStdString() << " to nobody";
            return false;
        }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(childMark, "1");
    env.insert("HOME", home.path());
    env.insert("TMPDIR", home.path());
    env.insert("XDG_RUNTIME_DIR", runtime);
    // Otherwise the child would inherit folders that a TestEnv in this process has set.
    env.remove("MORVANE_CONFIG_DIR");
    env.remove("MORVANE_DATA_DIR");

    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(home.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv,
                {QString("--reuid=%1").arg(nobody->pw_uid), QString("--regid=%1").arg(nobody->pw_gid),
                 "--clear-groups", "--", QCoreApplication::applicationFilePath(), filter});
    const bool finished = child.waitForFinished(100000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    // The exit code is not enough: a filter that matches no test also ends with 0. The output must
    // report one passed test.
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                output.contains("[  PASSED  ] 1 test."))
        << "as nobody:\n"
        << output.toStdString();
    // False even after a pass, since the body must not run here as root.
    return false;
}
