/*
 * Makes ucConEdit loadable as a Qt plugin: className() gives the name it goes by, and create()
 * calls ensureQtDialogs() before it builds each control.
 */
#include "ucConEdit.h"

#include "ControlFactory.h"
#include "QtDialogs.h"

#include <QObject>

class QuilletPlugin : public QObject, public ControlFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ControlFactory_iid)
    Q_INTERFACES(ControlFactory)
public:
    QString className() const override { return QStringLiteral("Quillet.ucConEdit"); }
    QWidget* create(QWidget* parent) override
    {
        platform::ensureQtDialogs();
        return new ucConEdit(parent);
    }
};

#include "QuilletPlugin.moc"
