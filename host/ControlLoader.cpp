/*
 * Turns an entry of the fixed control list into a widget by loading the matching Qt plugin from
 * the program's folder, unless a replacement factory is set, which then answers every create call.
 */
#include "ControlLoader.h"

#include "AppFolders.h"
#include "ControlFactory.h"
#include "Files.h"

#include <QList>
#include <QPluginLoader>
#include <QWidget>

namespace ControlLoader {

const QList<ControlLibrary>& controls()
{
    static const QList<ControlLibrary> list{{"mvcomln", "Launcher.ucComLn"},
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

QWidget* create(const ControlLibrary& control, QWidget* parent, QString* error)
{
    if (factoryOverride()) return factoryOverride()(control, parent, error);
    const QString path =
        platform::files::joinPath(platform::folders::programFolder(), "lib" + control.library + ".so");
    // Destroying the loader does not unload the library, so the plugin's root object and the new
    // widget's code outlive this function.
    QPluginLoader loader(path);
    QObject* root = loader.instance();
    auto* factory = qobject_cast<ControlFactory*>(root);
    // A failed load gives a null root, which the cast passes on as null, so one test covers that
    // and a root of another type.
    if (!factory) {
        if (error) *error = loader.errorString();
        return nullptr;
    }
    if (factory->className() != control.className) {
        if (error) *error = path + " does not hold " + control.className + ".";
        return nullptr;
    }
    return factory->create(parent);
}

} // namespace ControlLoader
