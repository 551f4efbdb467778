#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ControlLoader {

struct ControlLibrary {
    QString library;   // "mvcomln"
    QString className; // "Launcher.ucComLn"
};

// The four controls of the main window, in toolbar order.
const QList<ControlLibrary>& controls();

// Loads the control library from the program's folder and creates its
// control; null, with the reason in error, when it cannot.
QWidget* create(const ControlLibrary& control, QWidget* parent, QString* error);

// Test seam: while set, create() asks this instead of loading plugins.
using Factory = std::function<QWidget*(const ControlLibrary& control, QWidget* parent, QString* error)>;
void setFactoryOverride(const Factory& factory);

} // namespace ControlLoader
