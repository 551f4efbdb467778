// Shows the TC control alone and saves a picture of each tab and of the TC
// script form:
//   tc_screenshots <folder>
// Run under a display (xvfb-run) from an empty settings folder.

#include "Settings.h"
#include "frmScript.h"
#include "ucTC.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTabBar>

// Returns the number of pictures that could not be saved, so the exit status is 0 only when all
// three were written.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    // One stored definition, so the list has an entry to show.
    const QString s = QStringLiteral("DefinedTCs");
    // Stored before the control is created, so that the definition is there whenever the control
    // reads its settings.
    platform::settings::SaveSetting(s, "MyTCVersionComp", "1.3D and 1.4/1.5");
    platform::settings::SaveSetting(s, "MyTCNAME", "MyTC");
    platform::settings::SaveSetting(s, "MyTCGroupFile", "/home/player/tc/MYTC.GRP");
    platform::settings::SaveSetting(s, "MyTCGameCon", "/home/player/tc/MYTC.CON");
    platform::settings::SaveSetting(s, "MyTCTextFile", "/home/player/tc/MYTC.TXT");
    platform::settings::SaveSetting(s, "MyTCOtherFile1", "/home/player/tc/E1L1.MAP");

    ucTC control;
    control.setWindowTitle(QStringLiteral("Tessary"));
    control.resize(520, 380);
    control.show();
    // Found by object name and type; both have to match the control's own, as the pointer is used
    // directly.
    auto* list = control.findChild<QComboBox*>(QStringLiteral("cboTClist"));
    list->setCurrentIndex(0);
    auto* tabs = control.findChild<QTabBar*>(QStringLiteral("tbsTabStrip"));
    const char* const names[] = {"tc-definitions", "tc-cleanup"};

    int failures = 0;
    for (int i = 0; i < 2; ++i) {
        tabs->setCurrentIndex(i);
        // No event loop runs here, so events are handled by hand. Several passes are made because
        // handling one event, such as a resize, can post others.
        for (int n = 0; n < 20; ++n)
            QCoreApplication::processEvents();
        // The names array is indexed by tab, and the .png ending selects the image format.
        if (!control.grab().save(QDir(folder).filePath(QLatin1String(names[i]) + QStringLiteral(".png"))))
            ++failures;
    }

    frmScript form;
    // Fields not set below, such as email and web, stay empty.
    TcsFile::ScriptFields f;
    f.version = QStringLiteral("1.3D and 1.4/1.5");
    f.tcName = QStringLiteral("MyTC");
    f.tcVersion = QStringLiteral("1.0");
    f.releaseDate = QStringLiteral("12/31/26");
    f.groupFile = QStringLiteral("MYTC.GRP");
    f.gameCon = QStringLiteral("MYTC.CON");
    f.textFile = QStringLiteral("MYTC.TXT");
    f.otherFiles = QStringList{QStringLiteral("E1L1.MAP"), QStringLiteral("E1L2.MAP")};
    f.author = QStringLiteral("A. Player");
    form.SetFields(f);
    // Shown without exec(), which would wait for a user to close the form.
    form.show();
    for (int n = 0; n < 20; ++n)
        QCoreApplication::processEvents();
    if (!form.grab().save(QDir(folder).filePath(QStringLiteral("tc-script.png")))) ++failures;
    return failures;
}
