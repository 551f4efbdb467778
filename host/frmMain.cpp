#include "frmMain.h"

#include "ControlLoader.h"
#include "Dialogs.h"

#include <QStackedWidget>

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmMain");
    setWindowTitle("Morvane");
    m_stack = new QStackedWidget(this);
    setCentralWidget(m_stack);
    for (const auto& spec : ControlLoader::controls()) {
        QString error;
        QWidget* w = ControlLoader::create(spec, m_stack, &error);
        if (!w) {
            platform::MsgBox("The control library " + spec.library + " could not be loaded.\n" + error +
                                 "\nMorvane goes on without it.",
                             platform::vbOKOnly | platform::vbExclamation, "Morvane");
            continue;
        }
        w->setProperty("morvaneClass", spec.className);
        m_stack->addWidget(w);
    }
    resize(800, 600);
}

QWidget* frmMain::control(const QString& className) const
{
    for (int i = 0; i < m_stack->count(); ++i)
        if (m_stack->widget(i)->property("morvaneClass").toString() == className) return m_stack->widget(i);
    return nullptr;
}
