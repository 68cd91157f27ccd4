// Reading a hand-over line against scanning the same text once for its separators, and
// how the reading grows with the line: three times the groups should take about three
// times as long (both lines are far larger than the processor's caches).
#include "bench_timing.h"
#include "units/hand_over.h"

#include <QString>
#include <cstdio>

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
    const double parse = parseTime(large);
    const double scan = BestOf(5, [&large] {
        qsizetype bars = 0;
        for (qsizetype at = large.indexOf(u'|'); at >= 0; at = large.indexOf(u'|', at + 1))
            ++bars;
        if (bars == 0)
            std::puts("no groups");
    });
    std::printf("hand_over_parse_vs_scan: %.1f\n", parse / scan);
    std::printf("hand_over_3x_groups_time_ratio: %.1f\n", parse / parseTime(small));
    return 0;
}
