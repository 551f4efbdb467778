// Times the 1.3D to 1.4/1.5 conversion engine on the editor's test script
// padded with comment lines to 150 KB and 4 MB, and a refusal at 150 KB.
// Run by hand: build/bin/convert_bench

#include "modConVersion.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

QString padded(const QString& script, int size)
{
    QString text = script;
    const QString comment = QStringLiteral("// a comment line that pads the script to its size\n");
    QString pad;
    while (text.size() + pad.size() < size)
        pad += comment;
    return text.insert(text.indexOf(QStringLiteral("definesound")), pad);
}

template <typename F> double bestMs(F run)
{
    double best = 1e9;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main()
{
    QFile file(QStringLiteral(CONVERT_BENCH_SCRIPT));
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("cannot read %s\n", CONVERT_BENCH_SCRIPT);
        return 1;
    }
    const QString script =
        QString::fromLatin1(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (int size : {150 * 1024, 4 * 1024 * 1024}) {
        const QString text = padded(script, size);
        const double ms = bestMs([&] { modConVersion::ConvertUserCon(text, 0); });
        std::printf("%5d KB  engine %7.1f ms\n", size / 1024, ms);
    }
    const QString refused = padded(script, 150 * 1024) + QStringLiteral("define QSIZE 64\n");
    std::printf("  150 KB  refusal %6.1f ms\n", bestMs([&] { modConVersion::ConvertUserCon(refused, 0); }));
}
