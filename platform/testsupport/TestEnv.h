#pragma once

#include "ScopedEnvironment.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder with its own settings store and data folder, for one
// test. Restores the environment when it goes.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    QString path() const { return m_dir.path(); }
    // path()/relative, made with its folders.
    QString folder(const QString& relative) const;
    QString file(const QString& relative) const { return m_dir.filePath(relative); }
    // Writes a file (folders made as needed) and returns its path.
    QString write(const QString& relative, const QByteArray& content) const;
    QByteArray read(const QString& relative) const;
    // An executable script that appends its arguments, one a line, to log;
    // with FolderAndArguments its working folder first. A run's lines reach
    // the log at once, when it ends, so a reader never sees half of them.
    enum class Record { Arguments, FolderAndArguments };
    QString recordingScript(const QString& relative, const QString& logPath,
                            Record what = Record::Arguments) const;

private:
    QTemporaryDir m_dir;
    ScopedEnvironment m_environment;
};

// Reads a whole file; empty when missing.
QByteArray readAll(const QString& path);
// Waits (up to 10 s) until a file that a recording script writes is there;
// returns its content.
QByteArray waitForFile(const QString& path);

// Root reads and writes every file, so a test of an unreadable or read-only
// file checks nothing when the suite runs as root. Such a test starts with
//     if (!asUnprivilegedUser()) return;
// As root this runs the current test again in a child process as the user
// "nobody" (through setpriv), reports the child's result and returns false;
// otherwise (not root, or in that child) it returns true and the test goes on.
bool asUnprivilegedUser();
