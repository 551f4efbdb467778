#include "TestEnv.h"

#include "../Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

TestEnv::TestEnv()
{
    platform::settings::closeStore();
    qputenv("MORVANE_CONFIG_DIR", QFile::encodeName(folder("config")));
    qputenv("MORVANE_DATA_DIR", QFile::encodeName(folder("data")));
}

TestEnv::~TestEnv()
{
    platform::settings::closeStore();
    qunsetenv("MORVANE_CONFIG_DIR");
    qunsetenv("MORVANE_DATA_DIR");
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

QString TestEnv::recordingScript(const QString& relative, const QString& logPath) const
{
    const QString p =
        write(relative, QByteArray("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '") +
                            QFile::encodeName(logPath) + "'; done\n");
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
    QByteArray last;
    while (t.elapsed() < 10000) {
        const QByteArray now = readAll(path);
        if (!now.isEmpty() && now == last) return now;
        last = now;
        QThread::msleep(50);
    }
    return last;
}
