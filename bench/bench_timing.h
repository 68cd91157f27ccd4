#pragma once
// Timing for the benchmarks: each figure is the best of several rounds.

#include <QElapsedTimer>
#include <algorithm>
#include <functional>

// The best of several rounds, in nanoseconds.
inline double BestOf(int rounds, const std::function<void()>& work)
{
    double fastest = 1e300;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        fastest = std::min(fastest, double(t.nsecsElapsed()));
    }
    return fastest;
}
