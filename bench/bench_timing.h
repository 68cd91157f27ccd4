#pragma once
// Timing for the benchmarks: each figure is the best of several rounds.

#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <utility>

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

// The best of several rounds of two kinds of work taken in turns, each as often first as
// second, so that neither finds the heap and the caches as the other left them more
// often; in nanoseconds.
inline std::pair<double, double> BestOfInTurns(int rounds, const std::function<void()>& first,
                                               const std::function<void()>& second)
{
    std::pair<double, double> fastest{1e300, 1e300};
    for (int i = 0; i < 2 * rounds; ++i) {
        if (i % 2 == 0) {
            fastest.first = std::min(fastest.first, BestOf(1, first));
            fastest.second = std::min(fastest.second, BestOf(1, second));
        } else {
            fastest.second = std::min(fastest.second, BestOf(1, second));
            fastest.first = std::min(fastest.first, BestOf(1, first));
        }
    }
    return fastest;
}
