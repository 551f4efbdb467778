// One of the two writers of the test of two processes saving into one
// settings store (named by MORVANE_CONFIG_DIR) at the same time:
//   SettingsWriter <section> <name> <other name> <count>
// Opens the store, says "ready" and waits for a line on its input, so that
// both start together. Then, for i below <count>: saves its own key
// <name><i>, waits until the other writer's <other name><i> is there, and
// saves the key both share, "Shared<i>" in the letter case of <name>. Every
// value is <name>. Keeping step with the other makes both save each new
// shared key at the same moment. Exits 4 when the other's key never comes.
#include "Settings.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

using platform::settings::GetSetting;
using platform::settings::SaveSetting;

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: SettingsWriter <section> <name> <other name> <count>\n");
        return 2;
    }
    const QString section = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QString other = QString::fromLocal8Bit(argv[3]);
    const int count = QString::fromLatin1(argv[4]).toInt();
    const QString shared = name == name.toUpper() ? "SHARED" : "shared";

    GetSetting(section, shared);
    std::printf("ready\n");
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin)) return 3;

    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        SaveSetting(section, name + n, name);
        // Bounded, so that a save the other writer lost ends the test.
        QElapsedTimer waited;
        waited.start();
        while (GetSetting(section, other + n).isEmpty()) {
            if (waited.elapsed() > 10000) {
                std::fprintf(stderr, "%s never came\n", qPrintable(other + n));
                return 4;
            }
        }
        SaveSetting(section, shared + n, name);
    }
    platform::settings::closeStore();
    return 0;
}
