// Times the keyword colouring scan on generated CON texts of 150 KB and 1 MB,
// a game script (actors, states, comments) and a user script (defines,
// quotes, sounds). Run by hand: build/bin/colour_bench
// Each size runs several rounds and the best counts.

#include "ColorizeKeywords.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

QString gameScript(int size)
{
    QString text;
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("// actor %1 walks about\nactor PIGCOP%1 100 PIGWALK\n  ai AIPIGWALK\n"
                               "  state checkhit /* hit */\n  move PIGWALKVELS\nenda\nstate pigstate%1\n"
                               "  ifrnd 16 action PIGSHOOT ends\n")
                    .arg(i);
    return text;
}

QString userScript(int size)
{
    QString text = QStringLiteral("definequote 0 START\n");
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("define THING%1 %1 // a value\ndefinequote %1 QUOTE NUMBER %1\n"
                               "definelevelname 0 %1 E1L1.map 01:45 00:53 LEVEL\n"
                               "definesound SOUND%1 s%1.voc 0 0 0 0 0\nmusic 1 a.mid\n")
                    .arg(i);
    return text;
}

double bestMs(const QString& text)
{
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        const auto runs = colorize::ColorizeKeywords(text);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        if (runs.isEmpty()) std::printf("no runs?\n");
    }
    return best;
}

} // namespace

int main()
{
    for (int size : {150 * 1024, 1024 * 1024}) {
        const double game = bestMs(gameScript(size));
        const double user = bestMs(userScript(size));
        std::printf("%5d KB  scan game script %7.1f ms  user script %7.1f ms\n", size / 1024, game, user);
    }
}
