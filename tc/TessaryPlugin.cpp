/*
 * Lets a host create the ucTC widget through Qt's plugin system, with the Qt dialogs ensured
 * before the widget is constructed.
 */
#include "ucTC.h"

#include "ControlFactory.h"
#include "QtDialogs.h"

#include <QObject>

class TessaryPlugin : public QObject, public ControlFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ControlFactory_iid)
    Q_INTERFACES(ControlFactory)
public:
    QString className() const override { return QStringLiteral("Tessary.ucTC"); }
    QWidget* create(QWidget* parent) override
    {
        platform::ensureQtDialogs();
        return new ucTC(parent);
    }
};

#include "TessaryPlugin.moc"
