// Shows the group control alone and saves a picture of each tab:
//   group_screenshots <folder>
// Run under a display (xvfb-run) from an empty settings folder. The pictures
// show a few files collected for a new group and a group opened for extracting.

#include "Dialogs.h"
#include "FolderList.h"
#include "GroupBytes.h"
#include "ucGroup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

// Answers the Open dialog with the group to show.
class OpenOneGroup : public platform::Dialogs
{
public:
    explicit OpenOneGroup(QString path) : m_path(std::move(path)) {}
    // Answers each message box with OK at once, so the run never waits for a user.
    platform::MsgAnswer msgBox(const QString&, platform::MsgButtons, platform::MsgIcon, const QString&,
                               int) override
    {
        return platform::vbOK;
    }
    // Reports a cancelled input. The caller may pass null for ok, hence the check.
    QString inputBox(const QString&, const QString&, const QString&, bool* ok) override
    {
        if (ok) *ok = false;
        return {};
    }
    // Ignores the request and returns the same path each time, as if the user had picked that
    // file.
    platform::FileDialogResult openFile(const platform::FileDialogRequest&) override
    {
        platform::FileDialogResult r;
        r.ok = true;
        r.files = QStringList{m_path};
        return r;
    }
    platform::FileDialogResult saveFile(const platform::FileDialogRequest&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }

private:
    QString m_path;
};

// True only if all bytes were accepted. The file is closed when the QFile goes out of scope.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    // Removed together with its contents when main returns, so only the pictures remain.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/tc-XXXXXX"));
    const QString tc = work.filePath(QStringLiteral("mytc"));
    QDir().mkpath(tc);
    // The contents are filler; just the names and sizes show in the pictures. The same members are
    // written as loose files for the first tab and packed into one group for the second.
    const GroupMembers members = {{"GAME.CON", QByteArray(4210, 'x')},
                                  {"USER.CON", QByteArray(1830, 'x')},
                                  {"SOUND1.VOC", QByteArray(22050, 'x')},
                                  {"E1L1.MAP", QByteArray(31200, 'x')},
                                  {"TILES000.ART", QByteArray(51000, 'x')}};
    for (const GroupMember& member : members)
        if (!write(tc + '/' + QString::fromLatin1(member.name), member.data)) return 1;
    const QByteArray group = groupOf(members);
    const QString groupPath = work.filePath(QStringLiteral("MYTC.GRP"));
    if (!write(groupPath, group)) return 1;
    OpenOneGroup dialogs(groupPath);
    // Installed before any action is triggered, so that Open reaches this object instead of
    // showing a dialog.
    platform::Dialogs::install(&dialogs);

    ucGroup control;
    control.setWindowTitle(QStringLiteral("Packwell"));
    control.resize(760, 480);
    control.show();
    control.findChild<FolderList*>(QStringLiteral("dirCreate"))->SetPath(tc);
    control.findChild<QAction*>(QStringLiteral("Addall"))->trigger();
    auto* tabs = control.findChild<QTabBar*>(QStringLiteral("tbsTabStrip"));
    const char* const names[] = {"create", "extract"};

    int failures = 0;
    for (int i = 0; i < 2; ++i) {
        tabs->setCurrentIndex(i);
        // Open is enabled only while the second tab is current, so the switch comes first.
        if (i == 1) control.findChild<QAction*>(QStringLiteral("Open"))->trigger();
        // Lets pending layout and paint events run before the picture is taken.
        for (int n = 0; n < 20; ++n)
            QCoreApplication::processEvents();
        const QString path =
            QDir(folder).filePath(QStringLiteral("group-%1.png").arg(QLatin1String(names[i])));
        if (!control.grab().save(path)) ++failures;
    }
    // The local dialogs object is about to be destroyed, so it must not stay installed.
    platform::Dialogs::install(nullptr);
    // The exit code is the number of pictures that could not be saved, 0 when both were written.
    return failures;
}
