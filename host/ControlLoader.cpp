#include "ControlLoader.h"

#include "AppFolders.h"
#include "ControlFactory.h"
#include "Files.h"

#include <QList>
#include <QPluginLoader>
#include <QWidget>

namespace ControlLoader {

const QList<Spec>& controls()
{
    static const QList<Spec> list{{"mvcomln", "Launcher.ucComLn"},
                                  {"Quillet", "Quillet.ucConEdit"},
                                  {"Packwell", "Packwell.ucGroup"},
                                  {"Tessary", "Tessary.ucTC"}};
    return list;
}

namespace {

Factory& factoryOverride()
{
    static Factory f;
    return f;
}

} // namespace

void setFactoryOverride(const Factory& factory)
{
    factoryOverride() = factory;
}

QWidget* create(const Spec& spec, QWidget* parent, QString* error)
{
    if (factoryOverride()) return factoryOverride()(spec, parent, error);
    const QString path =
        platform::files::joinPath(platform::folders::programFolder(), "lib" + spec.library + ".so");
    QPluginLoader loader(path);
    QObject* root = loader.instance();
    auto* factory = qobject_cast<ControlFactory*>(root);
    if (!factory) {
        if (error) *error = loader.errorString();
        return nullptr;
    }
    if (factory->className() != spec.className) {
        if (error) *error = path + " does not hold " + spec.className + ".";
        return nullptr;
    }
    return factory->create(parent);
}

} // namespace ControlLoader
