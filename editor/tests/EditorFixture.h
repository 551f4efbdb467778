#pragma once

#include "ConEditor.h"
#include "PropertyPanes.h"
#include "ucConEdit.h"

#include "ScopedEnvironment.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "TestEnv.h"

#include <QAction>
#include <QFrame>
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
    // The control's widgets by their names.
    QToolBar* toolbar() const { return edit->findChild<QToolBar*>("tbToolBar"); }
    QAction* button(const char* key) const { return toolbar()->findChild<QAction*>(key); }
    QTabWidget* paneStrip() const { return edit->findChild<QTabWidget*>("tbsCon"); }
    QWidget* pane(int k) const { return edit->findChild<QWidget*>(QStringLiteral("picCon%1").arg(k)); }
    QFrame* frame(int k) const { return edit->findChild<QFrame*>(QStringLiteral("fraCon%1").arg(k)); }
    QTabWidget* fileTabs() const { return edit->findChild<QTabWidget*>("tbsRtb"); }
    QMenu* popup() const { return edit->findChild<QMenu*>("mnuRtbPopup"); }
    PropertyPanes* itemPanes() const { return edit->findChild<PropertyPanes*>(); }

    TestEnv env;
    ScopedEnvironment programDir;
    ScriptedDialogs dialogs;
    std::unique_ptr<ucConEdit> edit;
};
