// Times the group control's two lists with 32767 entries: opening a group
// until the listing shows it, sorting the listing by each column, marking
// every row's "Extracted To" as an extract-all does, and "Addall" of 32767
// small files into the files-to-pack list, beside the floor of that: one
// fstatat per file on a descriptor of the folder. Run by hand on a display or with
// QT_QPA_PLATFORM=offscreen:
//   build/bin/group_list_bench
// Each step runs a few rounds and the best counts.

#include "Dialogs.h"
#include "FolderList.h"
#include "ReportModel.h"
#include "modGroup.h"
#include "ucGroup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kEntries = 32767;
constexpr int kRounds = 5;

// Answers every file dialog with one file and every message with OK.
class BenchDialogs : public platform::Dialogs
{
public:
    QString file;
    platform::MsgAnswer msgBox(const QString&, platform::MsgButtons, platform::MsgIcon, const QString&,
                               int) override
    {
        return platform::vbOK;
    }
    QString inputBox(const QString&, const QString&, const QString&, bool* ok) override
    {
        *ok = false;
        return {};
    }
    platform::FileDialogResult openFile(const platform::FileDialogRequest&) override
    {
        return {true, {file}, 1};
    }
    platform::FileDialogResult saveFile(const platform::FileDialogRequest&) override
    {
        return {true, {file}, 1};
    }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
};

double bestMs(const std::function<void()>& prepare, const std::function<void()>& step)
{
    double best = 1e12;
    for (int round = 0; round < kRounds; ++round) {
        if (prepare) prepare();
        QElapsedTimer timer;
        timer.start();
        step();
        QCoreApplication::processEvents();
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void report(const char* what, double ms)
{
    std::printf("%-34s %9.2f ms  %6.3f ms per 1000\n", what, ms, ms * 1000.0 / kEntries);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("MORVANE_CONFIG_DIR", QFile::encodeName(dir.filePath("config")));
    BenchDialogs dialogs;
    platform::Dialogs::install(&dialogs);

    // 32767 small files, and a group of them.
    const QString source = dir.filePath("src");
    QDir().mkpath(source);
    modGroup::GroupBuildTable table = {
        {dir.filePath("BIG.GRP"), modGroup::GroupSignature, QString::number(kEntries)}};
    for (int i = 0; i < kEntries; ++i) {
        const QString name = QStringLiteral("F%1.%2").arg(i, 5, 10, QChar('0')).arg(i % 7 ? "ART" : "MAP");
        QFile f(source + '/' + name);
        if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(1 + i % 50, 'x'));
        table.append({source + '/' + name, name, QString::number(1 + i % 50)});
    }
    modGroup::CreateGroupFile(table);
    dialogs.file = dir.filePath("BIG.GRP");

    ucGroup control;
    control.resize(900, 600);
    control.show();
    QCoreApplication::processEvents();
    auto* tabs = control.findChild<QTabBar*>("tbsTabStrip");
    auto* listing = control.findChild<QTreeView*>("lvwExtract");
    auto* model = static_cast<ReportModel*>(listing->model());

    tabs->setCurrentIndex(1);
    report("open and list", bestMs({}, [&] { control.findChild<QAction*>("Open")->trigger(); }));
    for (int column : {1, 2, 3, 0}) {
        const QString what = "sort by " + model->headers().value(column);
        report(what.toLatin1().constData(),
               bestMs({}, [&] { emit listing->header()->sectionClicked(column); }));
    }
    QList<int> all(model->count());
    for (int i = 0; i < all.size(); ++i)
        all[i] = i;
    report("mark every Extracted To", bestMs({}, [&] { model->setColumn(3, all, dir.filePath("out")); }));

    tabs->setCurrentIndex(0);
    control.findChild<FolderList*>("dirCreate")->SetPath(source);
    report("Addall", bestMs([&] { control.findChild<QAction*>("New")->trigger(); },
                            [&] { control.findChild<QAction*>("Addall")->trigger(); }));
    QList<QByteArray> names;
    for (const QString& name : QDir(source).entryList(QDir::Files))
        names.append(QFile::encodeName(name));
    const int folder = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    report("fstatat of every file", bestMs({}, [&] {
               struct stat st;
               for (const QByteArray& name : names)
                   ::fstatat(folder, name.constData(), &st, 0);
           }));
    ::close(folder);
    platform::Dialogs::install(nullptr);
    return 0;
}
