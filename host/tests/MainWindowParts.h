#pragma once

#include "frmMain.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

#include <gtest/gtest.h>

// A named part of the main window (menu, item, bar, panel), failing the test
// when it is missing.
template <typename T> T* part(const frmMain& w, const char* name)
{
    T* found = w.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
