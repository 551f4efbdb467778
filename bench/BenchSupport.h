#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>

// Best of rounds in milliseconds: prepare runs untimed before each timed run.
inline double bestMs(int rounds, const std::function<void()>& prepare, const std::function<void()>& run)
{
    double best = 1e12;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

inline double bestMs(int rounds, const std::function<void()>& run)
{
    return bestMs(
        rounds, [] {}, run);
}
