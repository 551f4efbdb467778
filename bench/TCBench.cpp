// Installs and cleans up a TC whose group has 32767 members, 500 of them
// shadowing files of a 3000-file game folder, and reads the TC's names from
// that group with its CON as the last member; then reads the names from CONs
// of one long line of level definitions (128 KB to 1 MB), whose time should
// grow with the size, not its square. Run by hand:
//   build/bin/tc_bench [folder]    (default: a temporary folder)
// Each step runs in several rounds; the best round counts.

#include "BenchSupport.h"
#include "Settings.h"
#include "TCLaunch.h"
#include "TCNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <functional>

namespace {

constexpr int kMembers = 32767;
constexpr int kGameFiles = 3000;
constexpr int kShadowed = 500;
constexpr int kRounds = 5;

// Gives the 4 bytes of n with the lowest first, whatever the machine's byte order: 32767 becomes
// FF 7F 00 00.
QByteArray number(qint32 n)
{
    QByteArray b(4, '\0');
    qToLittleEndian(n, b.data());
    return b;
}

// The folder must exist already. A failure ends the program, since later figures would rest on
// incomplete files.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Five digits give M00000.DAT, 10 characters, which fits the 12 bytes of a directory entry's name.
QString memberName(int k)
{
    return QString("M%1.DAT").arg(k, 5, 10, QChar('0'));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const QString game = root + "/duke3d", tc = root + "/tc";
    QDir().mkpath(game);
    QDir().mkpath(tc);
    qputenv("MORVANE_CONFIG_DIR", QFile::encodeName(root + "/config"));

    // The group: 32766 small members and the CON last.
    QByteArray con = "definevolumename 0 FIRST\r\ndefineskillname 0 EASY\r\n";
    for (int l = 0; l < 11; ++l)
        con += "definelevelname 0 " + QByteArray::number(l) + " e1l.map 01:00 02:00 LEVEL\r\n";
    QByteArray directory = "KenSilverman" + number(kMembers), data;
    for (int k = 0; k < kMembers - 1; ++k) {
        directory += memberName(k).toLatin1().leftJustified(12, '\0') + number(4);
        data += "data";
    }
    directory += QByteArray("BENCH.CON").leftJustified(12, '\0') + number(qint32(con.size()));
    data += con;
    write(tc + "/BENCH.GRP", directory + data);
    write(tc + "/BENCH.CON", con);
    // The game folder: 3000 files, the first 500 named like members.
    for (int k = 0; k < kGameFiles; ++k)
        write(game + "/" + (k < kShadowed ? memberName(k) : QString("G%1.DAT").arg(k)), "game");

    using platform::settings::SaveSetting;
    SaveSetting("DefinedTCs", "BenchVersionComp", "1.4/1.5 Atomic");
    SaveSetting("DefinedTCs", "BenchNAME", "Bench");
    SaveSetting("DefinedTCs", "BenchGroupFile", tc + "/BENCH.GRP");
    SaveSetting("DefinedTCs", "BenchGameCon", tc + "/BENCH.CON");

    for (const char* cleanup : {"Rename", "None"}) {
        SaveSetting("TCSettings", "Directory Cleanup", cleanup);
        double cleanMs = 1e12;
        const double installMs = bestMs(
            kRounds, [] {},
            [&] {
                if (comln::tc::SetupTCLaunch("Bench", game) != " /gBENCH.GRP /xBENCH.CON") std::exit(2);
                QElapsedTimer t;
                t.start();
                comln::tc::CleanUpTCLaunch();
                cleanMs = qMin(cleanMs, t.nsecsElapsed() / 1e6);
            });
        std::printf("%-6s install + clean-up %8.1f ms (clean-up alone %6.1f ms)\n", cleanup, installMs,
                    cleanMs);
    }
    comln::tc::TCNameCache cache;
    const double namesMs = bestMs(
        kRounds, [] {},
        [&] {
            if (cache.ReadTCNames("Bench") != 0) std::exit(3);
        });
    std::printf("name read              %8.1f ms\n", namesMs);

    // One line of "definelevelname" only, each hit's name the rest of that line.
    SaveSetting("DefinedTCs", "LineVersionComp", "1.3D");
    SaveSetting("DefinedTCs", "LineNAME", "Line");
    SaveSetting("DefinedTCs", "LineGroupFile", tc + "/LINE.GRP");
    for (const int kb : {128, 256, 512, 1024}) {
        QByteArray line;
        for (int n = 0; line.size() < kb * 1024; ++n)
            line += "definelevelname 0 " + QByteArray::number(n % 11) + " e1l1.map 01:00 02:00 LEVEL ";
        write(tc + "/LINE.GRP", "KenSilverman" + number(1) + QByteArray("LINE.CON").leftJustified(12, '\0') +
                                    number(qint32(line.size())) + line);
        const double lineMs = bestMs(
            kRounds, [] {},
            [&] {
                if (cache.ReadTCNames("Line") != 0) std::exit(5);
            });
        std::printf("one-line CON %4d KB    %8.1f ms\n", kb, lineMs);
    }
    if (QDir(game).entryList(QDir::Files).size() != kGameFiles) return 4;
    return 0;
}
