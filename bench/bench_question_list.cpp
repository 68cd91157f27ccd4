// Drawing the question list of a large unit in random order, with and without groups,
// against copying it in unit order: the draws must stay close to linear.
#include "study/run_preparation.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {
double nsPerRound(const EntryList& entries, int wordOrder, bool groups, RandomSource& random)
{
    constexpr int rounds = 5;
    QElapsedTimer t;
    t.start();
    qsizetype total = 0;
    for (int i = 0; i < rounds; ++i)
        total += Study_ConvertVocs(entries, wordOrder, groups, random).size();
    return total > 0 ? double(t.nsecsElapsed()) / rounds : 0.0;
}

EntryList unitOf(int mains)
{
    EntryList entries;
    entries.items.clear();
    for (int i = 0; i < mains; ++i) {
        MainVoc m;
        m.Foreign = QStringLiteral("word %1").arg(i);
        m.Native = QStringLiteral("Wort %1").arg(i);
        m.SubItems = {SubItem{m.Foreign + QStringLiteral(" (sub)"), m.Native, {}, {}}};
        entries.items.append(m);
    }
    return entries;
}
} // namespace

int main()
{
    RandomSource random;
    random.seed(1);
    const EntryList small = unitOf(2000);
    const EntryList large = unitOf(20000);
    const double unitOrder = nsPerRound(large, 1, false, random);
    const double shuffle = nsPerRound(large, 0, false, random);
    const double groups = nsPerRound(large, 0, true, random);
    const double groupsSmall = nsPerRound(small, 0, true, random);
    std::printf("shuffle_vs_unit_order_40000: %.2f\n", shuffle / unitOrder);
    std::printf("groups_vs_unit_order_40000: %.2f\n", groups / unitOrder);
    std::printf("groups_40000_vs_groups_4000: %.2f\n", groups / groupsSmall);
    return 0;
}
