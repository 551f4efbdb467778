/*
 * Picks Qt's offscreen platform before the QApplication exists, then points MORVANE_CONFIG_DIR
 * into a temporary folder that is removed with the object.
 */
#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

// An offscreen application whose settings store lies in a temporary folder.
class OffscreenBenchApp
{
public:
    OffscreenBenchApp(int& argc, char** argv) : m_platform(setPlatform()), m_app(argc, argv)
    {
        qputenv("MORVANE_CONFIG_DIR", QFile::encodeName(m_temp.filePath("config")));
    }

    QString path() const { return m_temp.path(); }
    QString filePath(const QString& name) const { return m_temp.filePath(name); }

private:
    static bool setPlatform() { return qputenv("QT_QPA_PLATFORM", "offscreen"); }

    // Stands before m_app because members initialise in declaration order.
    bool m_platform;
    QApplication m_app;
    QTemporaryDir m_temp;
};
