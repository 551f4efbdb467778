/*
 * Lets a Qt plugin loader obtain the group control through ControlFactory, by class name and
 * create call.
 */
#include "ucGroup.h"

#include "ControlFactory.h"
#include "QtDialogs.h"

#include <QObject>

class PackwellPlugin : public QObject, public ControlFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ControlFactory_iid)
    Q_INTERFACES(ControlFactory)
public:
    QString className() const override { return QStringLiteral("Packwell.ucGroup"); }
    QWidget* create(QWidget* parent) override
    {
        // Runs on each create, ahead of the control's constructor.
        platform::ensureQtDialogs();
        return new ucGroup(parent);
    }
};

#include "PackwellPlugin.moc"
