#pragma once

#include <QString>
#include <QtPlugin>

class QWidget;

// What each control plugin exports: a factory for its control class.
class ControlFactory
{
public:
    virtual ~ControlFactory() = default;
    // "Launcher.ucComLn", "Packwell.ucGroup", "Tessary.ucTC", "Quillet.ucConEdit".
    virtual QString className() const = 0;
    virtual QWidget* create(QWidget* parent) = 0;
};

#define ControlFactory_iid "org.morvane.ControlFactory/1.0"
Q_DECLARE_INTERFACE(ControlFactory, ControlFactory_iid)
