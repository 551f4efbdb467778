// Reads the largest TC scripts there can be: 64 KB of one line of repeated
// "defineotherfile " (refused), and the worst script still taken, 1000 other
// files on one line. Run by hand, with /usr/bin/time -v for the peak memory:
//   build/bin/tcs_bench [folder]    (default: a temporary folder)
// Each read runs in several rounds; the best round counts.

#include "TcsFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRounds = 20;

QString write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    return path;
}

// Reads the script as the TC control does: read, check, define the TC.
bool load(const QString& path, qsizetype* others)
{
    QString text, message;
    if (!TcsFile::readScript(path, &text, &message)) return false;
    if (!TcsFile::refusedFileValue(text).isEmpty()) return false;
    TcsFile::ScriptFields fields;
    TcsFile::parseScript(text, &fields);
    *others = TcsFile::defineTCFromScript(path, text).otherFiles.size();
    return true;
}

void run(const char* what, const QString& path)
{
    double best = 1e12;
    bool taken = false;
    qsizetype others = 0;
    for (int r = 0; r < kRounds; ++r) {
        QElapsedTimer t;
        t.start();
        taken = load(path, &others);
        best = qMin(best, t.nsecsElapsed() / 1e6);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-40s %s, %lld other files, best %.3f ms, peak RSS so far %ld KB\n", what,
                taken ? "read" : "refused", static_cast<long long>(others), best, usage.ru_maxrss);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();

    const QString amplified = write(root + "/amplified.tcs",
                                    QByteArray("defineotherfile ").repeated(TcsFile::kMaxScriptBytes / 16));
    const QString most =
        write(root + "/most.tcs",
              "definegroupfile A.GRP\r\n" + QByteArray("defineotherfile X ").repeated(1000) + "\r\n");
    run("64 KB of one defineotherfile line", amplified);
    run("1000 other files on one line", most);
    return 0;
}
