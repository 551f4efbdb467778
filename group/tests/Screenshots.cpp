// Shows the group control alone and saves a picture of each tab:
//   group_screenshots <folder>
// Run under a display (xvfb-run) from an empty settings folder. The pictures
// show a few files collected for a new group and a group opened for extracting.

#include "Dialogs.h"
#include "FolderList.h"
#include "ucGroup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

// Answers the Open dialog with the group to show.
class OpenOneGroup : public platform::Dialogs
{
public:
    explicit OpenOneGroup(QString path) : m_path(std::move(path)) {}
    platform::MsgAnswer msgBox(const QString&, platform::MsgButtons, platform::MsgIcon, const QString&,
                               int) override
    {
        return platform::vbOK;
    }
    QString inputBox(const QString&, const QString&, const QString&, bool* ok) override
    {
        if (ok) *ok = false;
        return {};
    }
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

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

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

    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/tc-XXXXXX"));
    const QString tc = work.filePath(QStringLiteral("mytc"));
    QDir().mkpath(tc);
    const QList<QPair<QString, int>> members = {{"GAME.CON", 4210},
                                                {"USER.CON", 1830},
                                                {"SOUND1.VOC", 22050},
                                                {"E1L1.MAP", 31200},
                                                {"TILES000.ART", 51000}};
    QByteArray group = "KenSilverman" + le32(quint32(members.size()));
    for (const auto& [name, size] : members) {
        if (!write(tc + '/' + name, QByteArray(size, 'x'))) return 1;
        group += name.toLatin1().leftJustified(12, '\0') + le32(quint32(size));
    }
    for (const auto& member : members)
        group += QByteArray(member.second, 'x');
    const QString groupPath = work.filePath(QStringLiteral("MYTC.GRP"));
    if (!write(groupPath, group)) return 1;
    OpenOneGroup dialogs(groupPath);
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
        if (i == 1) control.findChild<QAction*>(QStringLiteral("Open"))->trigger();
        for (int n = 0; n < 20; ++n)
            QCoreApplication::processEvents();
        const QString path =
            QDir(folder).filePath(QStringLiteral("group-%1.png").arg(QLatin1String(names[i])));
        if (!control.grab().save(path)) ++failures;
    }
    platform::Dialogs::install(nullptr);
    return failures;
}
