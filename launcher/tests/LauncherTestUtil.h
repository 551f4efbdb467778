#pragma once

#include "GroupBytes.h"
#include "ListCombo.h"
#include "ScopedEnvironment.h"
#include "Settings.h"
#include "Shell.h"
#include "TestEnv.h"
#include "ucComLn.h"

#include <QCheckBox>
#include <QFile>
#include <QStringList>
#include <QTabBar>
#include <QUrl>

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[';
    for (const QString& s : list)
        *os << " \"" << s.toStdString() << '"';
    *os << " ]";
}

// Finds a named child of a control or dialog, failing the test when it is missing.
template <typename W> W* child(const QObject& control, const QString& name)
{
    W* w = control.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

inline QStringList items(const ucComLn& control, const QString& name)
{
    QStringList list;
    if (auto* combo = child<ListCombo>(control, name))
        for (int i = 0; i < combo->ListCount(); ++i)
            list << combo->List(i);
    return list;
}

inline bool checked(const ucComLn& control, const QString& name)
{
    auto* box = child<QCheckBox>(control, name);
    return box && box->isChecked();
}

// Clicks a check box as the user would, on the tab that holds it.
inline void clickBox(ucComLn& control, const QString& name)
{
    auto* box = child<QCheckBox>(control, name);
    auto* tabs = child<QTabBar>(control, "tbsOptions");
    for (int i = 0; i < 5; ++i)
        if (control.findChild<QWidget*>(QStringLiteral("picOptions(%1)").arg(i))->isAncestorOf(box))
            tabs->setCurrentIndex(i);
    box->click();
}

// A recording script in place of DOSBox while it lives.
struct RecordingDosbox {
    explicit RecordingDosbox(const TestEnv& env) : log(env.file("dosbox.log"))
    {
        program.set("MORVANE_DOSBOX", QFile::encodeName(env.recordingScript("dosbox.sh", log)));
    }

    // The arguments DOSBox got, once it has had them all.
    QStringList arguments() const
    {
        return QString::fromLatin1(waitForFile(log)).split('\n', Qt::SkipEmptyParts);
    }

    // What DOSBox gets for a game program started maximized from the folder.
    static QStringList expected(const QString& folder, const QString& command)
    {
        return {"-c",         "mount c \"" + folder + "\"",
                "-c",         "c:",
                "-c",         "z:\\config.com -securemode",
                "-c",         command,
                "-c",         "exit",
                "-fullscreen"};
    }

    QString log;
    ScopedEnvironment program;
};

// A game folder with stand-ins for the game's programs and its DUKE3D.CFG,
// and a recording DOSBox.
struct StandInGame {
    StandInGame(const QString& folderName, const QString& commitName, const QByteArray& config)
        : game(env.folder(folderName))
    {
        env.write(folderName + "/DUKE3D.EXE", "stand-in");
        env.write(folderName + "/" + commitName, "stand-in");
        env.write(folderName + "/DUKE3D.CFG", config);
    }

    QStringList dosboxArguments() const { return dosbox.arguments(); }
    // What DOSBox gets for a program started from the game folder.
    QStringList started(const QString& command) const { return RecordingDosbox::expected(game, command); }

    TestEnv env;
    QString game;
    RecordingDosbox dosbox{env};
    QString log = dosbox.log;
};

// Catches what the shell would open while it lives.
struct ShellSpy {
    ShellSpy()
    {
        platform::shell::setOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    ~ShellSpy() { platform::shell::setOpener({}); }
    ShellSpy(const ShellSpy&) = delete;
    ShellSpy& operator=(const ShellSpy&) = delete;
    QStringList opened;
};

// The 1.4/1.5 TC "MyTC" of the version 1.4/1.5 game folder: a group holding
// its CON (one episode, one level, one skill) and an E1L1.MAP. Returns the
// group's path.
inline QString defineMyTC(const TestEnv& env, const QString& game)
{
    const QString group = env.write(
        "tc/MYTC.GRP", groupOf({{"MYTC.CON", "definevolumename 0 FIRST ONE\r\ndefineskillname 0 EASY\r\n"
                                             "definelevelname 0 0 e1l1.map 01:00 02:00 OPENING\r\n"},
                                {"E1L1.MAP", "tc map"}}));
    for (const auto& [field, value] : QList<QPair<QString, QString>>{
             {"VersionComp", "1.4/1.5 Atomic"}, {"NAME", "MyTC"}, {"GroupFile", group}, {"GameCon", ""}})
        platform::settings::SaveSetting("DefinedTCs", "MyTC" + field, value);
    platform::settings::SaveSetting("Prefs", "LastVersion", "Duke15");
    platform::settings::SaveSetting("Paths", "Duke15Path", game);
    return group;
}

// A game folder holding USER.CON, GAME.CON, DEFS.CON and DUKE.RTS, each
// "game <NAME>", and the eight original files beside the program, "1.3D
// <stem>" and "1.5 <stem>" ("MVUser.dat" holds "1.3D MVUser").
struct GameWithOriginals {
    explicit GameWithOriginals(const QString& folderName) : game(env.folder(folderName))
    {
        programDir.set("MORVANE_PROGRAM_DIR", QFile::encodeName(program));
        for (const char* name : {"USER.CON", "GAME.CON", "DEFS.CON", "DUKE.RTS"})
            env.write(folderName + "/" + name, QByteArray("game ") + name);
        for (const char* stem : {"MVUser", "MVGame", "MVDefs", "MVDuke"}) {
            env.write(QString("program/") + stem + ".dat", QByteArray("1.3D ") + stem);
            env.write(QString("program/") + stem + "p.dat", QByteArray("1.5 ") + stem);
        }
    }
    QByteArray gameFile(const char* name) const { return readAll(game + "/" + name); }

    TestEnv env;
    QString game;
    QString program = env.folder("program");
    ScopedEnvironment programDir;
};
