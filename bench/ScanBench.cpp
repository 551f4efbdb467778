// Times the two scans of a CON text that look at every hit of a word, on a
// hostile file of one line of repeated words (64 KB, 256 KB and 1 MB): the
// define lookup of the item panes (a name that stands on no define line) and
// the levels list (every word a "definelevelname"), the engine alone and on
// the control (the Player row clicked; the file opened, which fills the
// levels list). Both should grow in step with the size. Run by hand:
// build/bin/scan_bench. Each figure is the best of three rounds.

#include "BenchApp.h"
#include "BenchSupport.h"
#include "DefineValue.h"
#include "LevelInfo.h"
#include "ucConEdit.h"

#include "ConSearch.h"
#include "ListCombo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

QString oneLine(const QString& word, int size)
{
    QString text;
    text.reserve(size + word.size());
    while (text.size() < size)
        text += word;
    return text;
}

bool writeFile(const QString& path, const QString& text)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(text.toLatin1()) == text.size();
}

} // namespace

int main(int argc, char** argv)
{
    OffscreenBenchApp app(argc, argv);
    std::printf(
        "one line of     define lookup: engine  pane click    levels list: engine   items  file open\n");
    for (int size : {64 * 1024, 256 * 1024, 1024 * 1024}) {
        const QString names = oneLine(QStringLiteral("MAXPLAYERHEALTH "), size);
        const QString levels = oneLine(QStringLiteral("definelevelname "), size);
        const double lookup = bestMs(3, [&] {
            definevalue::ShowDefineValue(names, QStringLiteral("MAXPLAYERHEALTH"), consearch::WholeWord);
        });
        qsizetype items = 0;
        const double list = bestMs(3, [&] { items = levelinfo::LoadEpisodeCombo(levels).size(); });

        const QString namesPath = app.filePath(QStringLiteral("names%1.con").arg(size));
        const QString levelsPath = app.filePath(QStringLiteral("levels%1.con").arg(size));
        if (!writeFile(namesPath, names) || !writeFile(levelsPath, levels)) return 1;
        double click = 1e9, open = 1e9;
        for (int round = 0; round < 3; ++round) {
            ucConEdit control;
            control.resize(800, 600);
            control.OpenConFile(namesPath);
            auto* players = control.findChild<QListWidget*>(QStringLiteral("lstPlayers"));
            if (!players) return 1;
            QElapsedTimer timer;
            timer.start();
            players->setCurrentRow(0);
            click = std::min(click, timer.nsecsElapsed() / 1e6);

            control.findChild<QTabWidget*>(QStringLiteral("tbsCon"))
                ->setCurrentIndex(4); // Levels/Maps: opening fills its list
            timer.restart();
            control.OpenConFile(levelsPath);
            open = std::min(open, timer.nsecsElapsed() / 1e6);
            auto* combo = control.findChild<ListCombo*>(QStringLiteral("cboEpisode"));
            if (!combo || combo->ListCount() != items) {
                std::printf("the levels list holds %d items, not %d\n", combo ? combo->ListCount() : -1,
                            int(items));
                return 2;
            }
        }
        std::printf("%7d KB     %14.1f ms %8.1f ms  %14.1f ms %7d %8.1f ms\n", size / 1024, lookup, click,
                    list, int(items), open);
    }
}
