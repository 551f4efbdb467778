#include "ControlCalls.h"
#include "ControlLoader.h"
#include "FakeControls.h"

#include <QMap>
#include <QMetaMethod>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Each member that ControlCalls calls, with the types the host passes and takes.
const struct Member {
    const char* className;  // "Launcher.ucComLn"
    const char* signature;  // normalized, "ChangeVersion(QString)"
    const char* returnType; // as the host takes it, "void" or "bool"
} kCalledMembers[] = {
    {"Launcher.ucComLn", "CleanUpTCLaunch()", "void"},
    {"Launcher.ucComLn", "ReloadRegEntries()", "void"},
    {"Launcher.ucComLn", "ChangeVersion(QString)", "void"},
    {"Launcher.ucComLn", "LoadTCCombo()", "void"},
    {"Launcher.ucComLn", "ShowDukeWin(QString,int)", "bool"},
    {"Quillet.ucConEdit", "QueryClose()", "bool"},
};

// The members the host calls, checked on a set of controls by class name.
void expectEveryCalledMember(const QMap<QString, QObject*>& controls)
{
    for (const Member& m : kCalledMembers) {
        SCOPED_TRACE(std::string(m.className) + " " + m.signature);
        // indexOfMethod compares normalized text, so a row written as ChangeVersion(const
        // QString&) would not be found even on a correct control.
        EXPECT_EQ(QMetaObject::normalizedSignature(m.signature), QByteArray(m.signature));
        QObject* control = controls.value(m.className);
        // A fatal check leaves only this function, so the first missing control ends the table
        // walk while the calling test goes on.
        ASSERT_NE(control, nullptr);
        const int index = control->metaObject()->indexOfMethod(m.signature);
        ASSERT_GE(index, 0) << control->metaObject()->className() << " has no such member";
        const QMetaMethod method = control->metaObject()->method(index);
        EXPECT_STREQ(method.typeName(), m.returnType);
        EXPECT_EQ(method.access(), QMetaMethod::Public);
        // Signals are public and can be found by name as well, so the access check alone would let
        // one pass for a callable member.
        EXPECT_NE(method.methodType(), QMetaMethod::Signal);
    }
}

// A message handler is a plain function and cannot carry an object, so the current list is reached
// through this global. It is null while nothing records.
QStringList* g_warnings = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (g_warnings && type == QtWarningMsg) *g_warnings << text;
}

// Records the console's warnings while it lives.
struct Warnings {
    Warnings()
    {
        // The list is set before the handler is installed, and the destructor undoes the two in
        // reverse. Since it clears the global rather than restoring an earlier one, recorders must
        // not overlap.
        g_warnings = &list;
        previous = qInstallMessageHandler(recordWarning);
    }
    ~Warnings()
    {
        qInstallMessageHandler(previous);
        g_warnings = nullptr;
    }
    bool mention(const QString& text) const
    {
        for (const QString& w : list)
            if (w.contains(text)) return true;
        return false;
    }
    QStringList list;
    QtMessageHandler previous = nullptr;
};

// A launcher of an older library: ShowDukeWin gives no answer.
class OlderLauncher : public QObject
{
    Q_OBJECT
public:
    // The count shows whether the body ran: a call refused for its return type must leave it at 0.
    Q_INVOKABLE void ShowDukeWin(const QString&, int) { ++calls; }
    int calls = 0;
};

} // namespace

TEST(ControlCalls, TheRealControlsHaveEveryMemberTheHostCalls)
{
    TestEnv env;
    ScriptedDialogs dialogs; // no dialog may appear
    // Owns the created controls. Declared after the environment and the dialogs, it is destroyed
    // first, so the controls still have both while they are torn down.
    QWidget parent;
    QMap<QString, QObject*> controls;
    for (const auto& control : ControlLoader::controls()) {
        QString error;
        QWidget* w = ControlLoader::create(control, &parent, &error);
        ASSERT_NE(w, nullptr) << control.className.toStdString() << ": " << error.toStdString();
        controls.insert(control.className, w);
    }
    expectEveryCalledMember(controls);
    EXPECT_TRUE(dialogs.calls().isEmpty());
}

TEST_F(HostTest, TheStandInsHaveEveryMemberTheHostCallsAndAnswerIt)
{
    FakeLauncher launcher;
    FakeEditor editor;
    expectEveryCalledMember({{"Launcher.ucComLn", &launcher}, {"Quillet.ucConEdit", &editor}});

    Warnings warnings;
    EXPECT_TRUE(ControlCalls::CleanUpTCLaunch(&launcher));
    EXPECT_TRUE(ControlCalls::ReloadRegEntries(&launcher));
    EXPECT_TRUE(ControlCalls::ChangeVersion(&launcher, "Duke15"));
    EXPECT_TRUE(ControlCalls::LoadTCCombo(&launcher));
    EXPECT_TRUE(ControlCalls::ShowDukeWin(&launcher, "DUKE3D", 1));
    EXPECT_TRUE(ControlCalls::QueryClose(&editor));
    // QueryClose is absent because it goes to the editor, which records nothing.
    EXPECT_EQ(launcher.calls, (QStringList{"CleanUpTCLaunch", "ReloadRegEntries", "ChangeVersion Duke15",
                                           "LoadTCCombo", "ShowDukeWin DUKE3D 1"}));
    EXPECT_TRUE(warnings.list.isEmpty()) << warnings.list.join('\n').toStdString();
}

TEST(ControlCalls, AFailedCallIsReportedAndAMissingControlIsNotCalled)
{
    QObject plain;
    OlderLauncher older;
    {
        // The braces end this recorder before the next one starts, so each step sees only its own
        // warnings.
        Warnings warnings;
        EXPECT_FALSE(ControlCalls::ReloadRegEntries(&plain));
        EXPECT_TRUE(warnings.mention("ReloadRegEntries"));
    }
    {
        // Other types count as a failed call, though the member is there.
        Warnings warnings;
        EXPECT_FALSE(ControlCalls::ShowDukeWin(&older, "DUKE3D", 1));
        EXPECT_EQ(older.calls, 0);
        EXPECT_TRUE(warnings.mention("ShowDukeWin"));
    }
    {
        // An editor that cannot be asked never keeps the program open.
        Warnings warnings;
        EXPECT_TRUE(ControlCalls::QueryClose(&plain));
        EXPECT_TRUE(warnings.mention("QueryClose"));
    }
    // With no control the answers match those of a failed call, false and true, but nothing is
    // warned about.
    Warnings warnings;
    EXPECT_FALSE(ControlCalls::ChangeVersion(nullptr, "Duke15"));
    EXPECT_TRUE(ControlCalls::QueryClose(nullptr));
    EXPECT_TRUE(warnings.list.isEmpty());
}

#include "ControlCallsTest.moc"
