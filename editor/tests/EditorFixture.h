#pragma once

#include "ConEditor.h"
#include "ucConEdit.h"

#include "ScopedEnvironment.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

// One editor control over a temporary folder that is also its CON folder
// and its program folder.
class EditorTest : public ::testing::Test
{
protected:
    EditorTest()
    {
        programDir.set("MORVANE_PROGRAM_DIR", QFile::encodeName(env.folder("prog")));
        platform::settings::SaveSetting("Paths", "CONPath", env.folder("cons"));
    }

    ucConEdit& make()
    {
        edit = std::make_unique<ucConEdit>();
        edit->resize(900, 600);
        edit->show();
        return *edit;
    }
    QString con(const QString& name, const QByteArray& content) { return env.write("cons/" + name, content); }
    ConEditor* current() const { return edit->editor(edit->GetCurrentIndex()); }
    QString text(int index) const { return edit->editor(index)->toPlainText(); }
    // Types at the end of the current file, as the user does.
    void typeAtEnd(const QString& keys)
    {
        ConEditor* e = current();
        e->setFocus();
        e->moveCursor(QTextCursor::End);
        QTest::keyClicks(e, keys);
    }
    QAction* button(const char* key) const { return edit->tbToolBar->findChild<QAction*>(key); }

    TestEnv env;
    ScopedEnvironment programDir;
    ScriptedDialogs dialogs;
    std::unique_ptr<ucConEdit> edit;
};
