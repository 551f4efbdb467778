// Times the 1.3D to 1.4/1.5 conversion on the editor's test script padded
// with comment lines to 150 KB and 4 MB: the engine alone, the whole command
// on an offscreen editor (the file opened, then the toolbar's "Convert"), and
// a refusal at 150 KB. Run by hand: build/bin/convert_bench

#include "BenchApp.h"
#include "BenchSupport.h"
#include "modConVersion.h"
#include "ucConEdit.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Adds whole comment lines until the text reaches size, overshooting by less than one line; a
// script already that long comes back unchanged. The padding goes before the first definesound.
QString padded(const QString& script, int size)
{
    QString text = script;
    const QString comment = QStringLiteral("// a comment line that pads the script to its size\n");
    QString pad;
    while (text.size() + pad.size() < size)
        pad += comment;
    return text.insert(text.indexOf(QStringLiteral("definesound")), pad);
}

} // namespace

int main(int argc, char** argv)
{
    OffscreenBenchApp app(argc, argv);
    QFile file(QStringLiteral(CONVERT_BENCH_SCRIPT));
    if (!file.open(QIODevice::ReadOnly)) {
        std::printf("cannot read %s\n", CONVERT_BENCH_SCRIPT);
        return 1;
    }
    // Latin-1 maps each byte to one character and back, so the byte count of the write below can
    // be compared with text.size().
    const QString script =
        QString::fromLatin1(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (int size : {150 * 1024, 4 * 1024 * 1024}) {
        const QString text = padded(script, size);
        const double ms = bestMs(3, [&] { modConVersion::ConvertUserCon(text, 0); });
        const QString path = app.filePath(QStringLiteral("user%1.con").arg(size));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toLatin1()) != text.size()) return 1;
        out.close();
        double commandMs = 1e9;
        // This loop keeps its own minimum instead of using bestMs, because opening the file must
        // stay untimed and the result is checked after the clock stops. Each round needs a new
        // control, as the last one's text is already converted.
        for (int round = 0; round < 3; ++round) {
            ucConEdit editor;
            editor.resize(800, 600);
            editor.OpenConFile(path);
            QAction* convert = editor.findChild<QAction*>(QStringLiteral("Convert"));
            if (!convert) return 1;
            QElapsedTimer timer;
            timer.start();
            convert->trigger();
            commandMs = std::min(commandMs, timer.nsecsElapsed() / 1e6);
            auto* rtbCon = editor.findChild<QPlainTextEdit*>(QStringLiteral("rtbCon"));
            // Guards against timing a command that did nothing: QSIZE in the text is taken as the
            // sign of a conversion.
            if (!rtbCon || !rtbCon->toPlainText().contains(QStringLiteral("QSIZE"))) {
                std::printf("the command did not convert\n");
                return 2;
            }
        }
        std::printf("%5d KB  engine %7.1f ms  command %7.1f ms\n", size / 1024, ms, commandMs);
    }
    // Differs from the 150 KB text converted above only by this last define.
    const QString refused = padded(script, 150 * 1024) + QStringLiteral("define QSIZE 64\n");
    std::printf("  150 KB  refusal %6.1f ms\n",
                bestMs(3, [&] { modConVersion::ConvertUserCon(refused, 0); }));
}
