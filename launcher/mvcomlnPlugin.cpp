/*
 * Creates ucComLn controls for whoever loads this plugin through the ControlFactory interface,
 * with ensureQtDialogs called before each one so that it runs ahead of the control's constructor.
 */
#include "ucComLn.h"

#include "ControlFactory.h"
#include "QtDialogs.h"

#include <QObject>

class mvcomlnPlugin : public QObject, public ControlFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ControlFactory_iid)
    Q_INTERFACES(ControlFactory)
public:
    QString className() const override { return QStringLiteral("Launcher.ucComLn"); }
    QWidget* create(QWidget* parent) override
    {
        platform::ensureQtDialogs();
        return new ucComLn(parent);
    }
};

#include "mvcomlnPlugin.moc"
