#pragma once

#include "ControlLoader.h"
#include "ScopedEnvironment.h"
#include "ScriptedDialogs.h"
#include "TestEnv.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// Stand-ins for the four controls: the members the main window calls,
// recording each call, and the events it handles.
class FakeLauncher : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QStringList calls;

    Q_INVOKABLE void CleanUpTCLaunch() { calls << "CleanUpTCLaunch"; }
    Q_INVOKABLE void ReloadRegEntries() { calls << "ReloadRegEntries"; }
    Q_INVOKABLE void ChangeVersion(const QString& strVersion) { calls << "ChangeVersion " + strVersion; }
    Q_INVOKABLE bool ShowDukeWin(const QString& strCaption, int iShowWindow)
    {
        calls << QString("ShowDukeWin %1 %2").arg(strCaption).arg(iShowWindow);
        return true;
    }
    Q_INVOKABLE void LoadTCCombo() { calls << "LoadTCCombo"; }

    // A launch step: raises the event, then goes on with its own state, as
    // the real launcher does.
    void launch()
    {
        emit Dukelaunched();
        calls << "launch step ended";
    }

signals:
    void SettingStatusText(const QString& StatusText);
    void Dukelaunched();
    void DukeWindowChanged(bool WindowVisible);
};

class FakeGroup : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    void SettingStatusText(const QString& StatusText);
};

class FakeTC : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    void LoadTCNames();
};

class FakeEditor : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    Q_INVOKABLE bool QueryClose() { return true; }
signals:
    void SettingTextColor(const QString& StatusText);
};

// One test: its own folder and store, scripted dialogs, fake controls in
// place of the plugins, and a program folder of its own.
class HostTest : public ::testing::Test
{
protected:
    HostTest()
    {
        ControlLoader::setFactoryOverride(
            [](const ControlLoader::ControlLibrary& control, QWidget* parent, QString*) {
                QWidget* w = nullptr;
                if (control.className == "Launcher.ucComLn") w = new FakeLauncher(parent);
                if (control.className == "Quillet.ucConEdit") w = new FakeEditor(parent);
                if (control.className == "Packwell.ucGroup") w = new FakeGroup(parent);
                if (control.className == "Tessary.ucTC") w = new FakeTC(parent);
                if (w) w->setObjectName(control.className.section('.', 1));
                return w;
            });
        programFolder = env.folder("prog");
        programDir.set("MORVANE_PROGRAM_DIR", programFolder.toLocal8Bit());
    }
    ~HostTest() override { ControlLoader::setFactoryOverride({}); }

    TestEnv env;
    ScriptedDialogs dialogs;
    QString programFolder;
    ScopedEnvironment programDir;
};
