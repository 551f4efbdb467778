// Writes and extracts a synthetic group of 64 MB in 2000 members, beside
// `cat` of the same member files into one file (writing) and `cp -r` of the
// same folder (extracting). Each is done twice: to new names, then again over
// what the first made (a group saved over an old one is flushed to disk, so
// is the `cat` it is measured against; an extract over existing files goes
// through a temporary per member, `cp -r` writes into them). Run by hand, on a
// disk and on a tmpfs:
//   build/bin/group_bench [folder ...]    (default: /var/tmp and /dev/shm)
// The steps alternate their order from round to round and the median round
// counts, so a busy machine slows all of them alike.

#include "ExtractOptions.h"
#include "GroupExtract.h"
#include "Settings.h"
#include "modGroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kMembers = 2000;
constexpr qint64 kTotal = 64 << 20;
// An odd number of rounds gives the median one middle value.
constexpr int kRounds = 9;

// Answers without waiting for a user, so a question can't stall a timed step.
class NoQuestion : public modGroup::FileExistsQuestion
{
public:
    modGroup::FileExistsAnswer ask(const QString&) override { return modGroup::FileExistsAnswer::No; }
};

// Deletes everything below path without asking, so pass only folders that belong to the benchmark.
void freshFolder(const QString& path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

// Starts the program directly, without a shell; outputFile takes the place of a shell's
// redirection. The wait has no time limit. A program that can't start, crashes or returns a code
// other than 0 gives false, which timed() turns into the end of the run.
bool run(const QString& program, const QStringList& arguments, const QString& outputFile = QString())
{
    QProcess process;
    if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// What `sync FILE` does, without a second process in the timing.
bool syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Milliseconds of one timed step; a failed step ends the program.
double timed(const std::function<bool()>& work)
{
    QElapsedTimer timer;
    timer.start();
    if (!work()) {
        std::fprintf(stderr, "a benchmark step failed\n");
        std::exit(1);
    }
    return timer.nsecsElapsed() / 1e6;
}

// Sorts its own copy, so the caller keeps the order of the rounds. Nine values give index 4, the
// fifth smallest. The list must not be empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Compares only the listed names, so an additional file in either folder goes unnoticed. A file
// that can't be opened counts as a difference.
bool sameFiles(const QString& a, const QString& b, const QStringList& names)
{
    for (const QString& name : names) {
        QFile x(a + "/" + name), y(b + "/" + name);
        if (!x.open(QIODevice::ReadOnly) || !y.open(QIODevice::ReadOnly) || x.readAll() != y.readAll())
            return false;
    }
    return true;
}

void benchIn(const QString& root)
{
    freshFolder(root);
    // Its own settings store, so the user's preference is left alone.
    qputenv("MORVANE_CONFIG_DIR", QFile::encodeName(root + "/config"));

    // Members of varied sizes averaging 32 KB, filled with fixed random bytes.
    const QString sources = root + "/sources";
    freshFolder(sources);
    QRandomGenerator random(20261221);
    const QString groupPath = root + "/BENCH.GRP";
    modGroup::GroupBuildTable table = {{groupPath, modGroup::GroupSignature, QString::number(kMembers)}};
    QStringList names, paths;
    qint64 total = 0;
    for (int i = 0; i < kMembers; ++i) {
        const qint64 size = i == kMembers - 1 ? qMax<qint64>(0, kTotal - total)
                                              : qint64(random.bounded(kTotal / kMembers * 2));
        total += size;
        QByteArray data(size, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
        const QString name = QString("M%1.DAT").arg(i, 4, 10, QChar('0'));
        QFile f(sources + "/" + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) std::exit(1);
        table.append({f.fileName(), name, QString::number(data.size())});
        names.append(name);
        paths.append(f.fileName());
    }
    std::printf("%s: %d members, %.1f MB, median of %d alternating rounds\n", qPrintable(root), kMembers,
                total / 1048576.0, kRounds);

    ExtractOptions = {};
    ExtractOptions.ConfirmOverwrite = false;
    const char* pieceSizes[] = {"Full", "65536"};
    std::map<std::string, std::vector<double>> times;
    const QString catFile = root + "/cat.out", copies = root + "/copies", extracted = root + "/extracted";
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<std::function<void()>> steps = {
            [&] {
                QFile::remove(catFile);
                times["cat"].push_back(timed([&] { return run("cat", paths, catFile); }));
                times["cat over"].push_back(
                    timed([&] { return run("cat", paths, catFile) && syncFile(catFile); }));
            },
            [&] {
                QDir(copies).removeRecursively();
                times["cp -r"].push_back(timed([&] { return run("cp", {"-r", sources, copies}); }));
                times["cp -r over"].push_back(timed([&] {
                    return run("cp", {"-r", sources + "/.", copies});
                }));
            },
            [&] {
                for (const char* size : pieceSizes) {
                    platform::settings::SaveSetting("Prefs", "ExtractSize", size);
                    QFile::remove(groupPath);
                    times[std::string("write ") + size].push_back(
                        timed([&] { return !modGroup::CreateGroupFile(table); }));
                    times[std::string("replace ") + size].push_back(
                        timed([&] { return !modGroup::CreateGroupFile(table); }));
                    freshFolder(extracted);
                    NoQuestion question;
                    times[std::string("extract ") + size].push_back(
                        timed([&] { return !modGroup::ExtractAllEntries(groupPath, extracted, question); }));
                    times[std::string("extract over ") + size].push_back(
                        timed([&] { return !modGroup::ExtractAllEntries(groupPath, extracted, question); }));
                }
            },
        };
        if (round % 2 == 0)
            for (const auto& step : steps)
                step();
        else
            for (auto it = steps.rbegin(); it != steps.rend(); ++it)
                (*it)();
    }
    if (!sameFiles(sources, extracted, names)) {
        std::fprintf(stderr, "the extracted files differ from their sources\n");
        std::exit(1);
    }

    const double cat = median(times["cat"]), cp = median(times["cp -r"]);
    const double catOver = median(times["cat over"]), cpOver = median(times["cp -r over"]);
    std::printf("  cat of the member files: %8.1f ms   over the old file + fsync: %8.1f ms\n", cat, catOver);
    std::printf("  cp -r of their folder:   %8.1f ms   over the copies:           %8.1f ms\n", cp, cpOver);
    for (const char* size : pieceSizes) {
        const auto ms = [&](const char* what) { return median(times[std::string(what) + size]); };
        std::printf(
            "  ExtractSize %-6s  write   %8.1f ms (%.2fx cat)   replace      %8.1f ms (%.2fx cat over)\n",
            size, ms("write "), ms("write ") / cat, ms("replace "), ms("replace ") / catOver);
        std::printf("  %18s  extract %8.1f ms (%.2fx cp -r) extract over %8.1f ms (%.2fx cp -r over)\n", "",
                    ms("extract "), ms("extract ") / cp, ms("extract over "), ms("extract over ") / cpOver);
    }
    QDir(root).removeRecursively();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList roots;
    // The added subfolder matters: benchIn deletes its root, and this keeps it away from the
    // folder the user named.
    for (int i = 1; i < argc; ++i)
        roots.append(QString::fromLocal8Bit(argv[i]) + "/group_bench");
    if (roots.isEmpty()) roots = {"/var/tmp/group_bench", "/dev/shm/group_bench"};
    for (const QString& root : roots)
        benchIn(root);
    return 0;
}
