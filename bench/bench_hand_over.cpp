// Reading a hand-over line against scanning the same text once for its separators, and
// how the reading grows with the line: the time per character at three times the groups
// against the time per character at one time, about 1 for a reading in one pass (both
// lines are larger than the processor's caches).
#include "bench_timing.h"
#include "units/hand_over.h"

#include <QString>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
QString lineOf(int groups)
{
    QString line = QStringLiteral(" -user:Anna?$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA| ");
    for (int i = 0; i < groups; ++i)
        line += QStringLiteral("-start_test:C:\\Lexmera\\Users\\Anna\\English\\unit %1.lxu?"
                               "Vocabulary| -start_learning:C:\\Lexmera\\Users\\Anna\\English\\"
                               "unit %1.lxu*?<default>| ")
                    .arg(i);
    return line;
}

double parseTime(const QString& line)
{
    return BestOf(5, [&line] {
        const HandOver h = HandOver_Parse(line);
        if (h.testTasks.isEmpty())
            std::puts("no tasks");
    });
}
} // namespace

int main()
{
    const QString small = lineOf(100'000);
    const QString large = lineOf(300'000);
#ifdef __GLIBC__
    // Freed memory stays with the process, so that no round pays for taking it anew.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 25);
#endif
    // Once for nothing, so that both sizes find the memory they need already taken.
    parseTime(large);
    const double parse = parseTime(large);
    const double scan = BestOf(5, [&large] {
        qsizetype bars = 0;
        for (qsizetype at = large.indexOf(u'|'); at >= 0; at = large.indexOf(u'|', at + 1))
            ++bars;
        if (bars == 0)
            std::puts("no groups");
    });
    std::printf("hand_over_parse_vs_scan: %.1f\n", parse / scan);
    const double perCharLarge = parse / double(large.size());
    const double perCharSmall = parseTime(small) / double(small.size());
    std::printf("hand_over_time_per_char_3x_vs_1x: %.2f\n", perCharLarge / perCharSmall);
    return 0;
}
