/*
 * Runs a ucGroup control against a temporary home folder and lets tests reach its child widgets by
 * object name. SetUp prepares the home before a test calls start(), which builds the control and
 * begins recording its status texts. The helpers need a started control, except tree(), which just
 * writes files.
 */
#pragma once

#include "FolderListing.h"
#include "ScopedEnvironment.h"
#include "TestEnv.h"
#include "ucGroup.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

// A temporary home (where the panes start) and settings store per test.
class GroupControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_home.set("HOME", QFile::encodeName(env.folder("home")));
        env.write("home/HOME.TXT", "x");
    }
    void TearDown() override
    {
        // The control has to go while its surroundings still stand. Members are destroyed in
        // reverse order, so without this m_home would be gone before it.
        control.reset();
        FolderListing::setDriveSource({});
    }

    ucGroup* start()
    {
        control = std::make_unique<ucGroup>();
        statuses.clear();
        QObject::connect(control.get(), &ucGroup::SettingStatusText,
                         [this](const QString& text) { statuses.append(text); });
        return control.get();
    }
    void restart()
    {
        // start() alone would build the new control before the old one is destroyed. Ending the
        // old one first lets the new one read whatever it stored.
        control.reset();
        start();
    }
    template <typename T> T* find(const char* name) const
    {
        // Returns null after recording the failure when the name is unknown or belongs to another
        // type.
        T* w = control->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    QAction* button(const char* key) const { return find<QAction>(key); }
    QStringList rows(const char* list, int column) const
    {
        QAbstractItemModel* model = find<QTreeView>(list)->model();
        QStringList texts;
        for (int i = 0; i < model->rowCount(); ++i)
            texts.append(model->index(i, column).data().toString());
        return texts;
    }
    void selectRow(const char* list, int row) const
    {
        auto* view = find<QTreeView>(list);
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    void clickHeader(const char* list, int column) const
    {
        QHeaderView* header = find<QTreeView>(list)->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    }
    // Each file holds its own name, so its size is the length of that name: x.h has 3 bytes.
    // Repeated calls add to the same folder.
    QString tree(const QStringList& names) const
    {
        for (const QString& name : names)
            env.write("tree/" + name, name.toLatin1());
        return env.path() + "/tree";
    }

    TestEnv env;
    std::unique_ptr<ucGroup> control;
    QStringList statuses; // the control's status texts, in order

private:
    ScopedEnvironment m_home;
};
