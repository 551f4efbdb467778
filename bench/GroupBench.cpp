// Writes and extracts a synthetic group of about 64 MB in 2000 members and
// compares each with a plain copy of the same bytes. Run by hand:
//   build/bin/group_bench [folder]    (default: a temporary folder)
// The steps run in interleaved rounds and the best round counts, so a busy
// machine slows all of them alike.

#include "ExtractOptions.h"
#include "GroupExtract.h"
#include "Settings.h"
#include "modGroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

namespace {

constexpr int kMembers = 2000;
constexpr qint64 kTotal = 64 << 20;
constexpr int kRounds = 7;

class NoQuestion : public modGroup::FileExistsQuestion
{
public:
    modGroup::FileExistsAnswer ask(const QString&) override { return modGroup::FileExistsAnswer::No; }
};

bool copyPlain(const QString& from, const QString& to)
{
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0) return false;
        if (got == 0) return true;
        if (out.write(buffer.constData(), got) != got) return false;
    }
}

void freshFolder(const QString& path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    QDir().mkpath(root);
    // Its own settings store, so the user's preference is left alone.
    qputenv("MORVANE_CONFIG_DIR", QFile::encodeName(root + "/config"));

    // Members of varied sizes averaging 32 KB, filled with fixed random bytes.
    const QString sources = root + "/sources";
    freshFolder(sources);
    QRandomGenerator random(20261221);
    const QString groupPath = root + "/BENCH.GRP";
    modGroup::GroupBuildTable table = {{groupPath, modGroup::GroupSignature, QString::number(kMembers)}};
    QList<qint64> sizes;
    qint64 total = 0;
    for (int i = 0; i < kMembers; ++i) {
        const qint64 size = i == kMembers - 1 ? qMax<qint64>(0, kTotal - total)
                                              : qint64(random.bounded(kTotal / kMembers * 2));
        sizes.append(size);
        total += size;
    }
    for (int i = 0; i < kMembers; ++i) {
        QByteArray data(sizes[i], Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
        const QString name = QString("M%1.DAT").arg(i, 4, 10, QChar('0'));
        QFile f(sources + "/" + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) return 1;
        table.append({f.fileName(), name, QString::number(data.size())});
    }
    std::printf("%d members, %.1f MB in all, best of %d interleaved rounds\n", kMembers, total / 1048576.0,
                kRounds);

    ExtractOptions = {};
    const char* pieceSizes[] = {"Full", "65536", "2048"};
    std::map<std::string, double> best;
    auto keep = [&](const std::string& step, double ms) {
        const auto it = best.find(step);
        if (it == best.end() || ms < it->second) best[step] = ms;
    };
    const QString copies = root + "/copies", extracted = root + "/extracted";
    for (int round = 0; round < kRounds; ++round) {
        freshFolder(copies);
        keep("copy", timed([&] {
                 for (int i = 1; i <= kMembers; ++i)
                     if (!copyPlain(table[i][0], copies + "/" + table[i][1])) return false;
                 return true;
             }));
        for (const char* size : pieceSizes) {
            platform::settings::SaveSetting("Prefs", "ExtractSize", size);
            QFile::remove(groupPath);
            keep(std::string("write ") + size, timed([&] { return !modGroup::CreateGroupFile(table); }));
            freshFolder(extracted);
            NoQuestion question;
            keep(std::string("extract ") + size,
                 timed([&] { return !modGroup::ExtractAllEntries(groupPath, extracted, question); }));
        }
    }

    const double copy = best["copy"];
    std::printf("plain copy of the %d member files: %8.1f ms\n", kMembers, copy);
    for (const char* size : pieceSizes) {
        const double write = best[std::string("write ") + size];
        const double extract = best[std::string("extract ") + size];
        std::printf("ExtractSize %-6s  write %8.1f ms (%.2fx)   extract %8.1f ms (%.2fx)\n", size, write,
                    write / copy, extract, extract / copy);
    }
    return 0;
}
