#pragma once

#include "ScopedEnvironment.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

// An X server of its own (Xvfb) for one test, bare or with a window manager
// (openbox). DISPLAY names it while it lives, so programs the test starts
// open their windows there.
class XServer
{
public:
    enum class Manager { Bare, Openbox };

    explicit XServer(Manager manager = Manager::Bare);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when the server (and the manager asked for) runs; else why not,
    // for the test's skip message.
    QString failure() const { return m_failure; }
    QByteArray displayName() const { return m_display; }

private:
    pid_t start(const char* program, const QList<QByteArray>& args);
    void stop(pid_t& pid);
    bool managesNewWindows();

    QTemporaryDir m_home;
    QByteArray m_display;
    ScopedEnvironment m_environment;
    pid_t m_server = 0;
    pid_t m_manager = 0;
    QString m_failure;
};
