// Preparing a run over a unit of 100,000 entries in each of the three orders, against
// loading the same unit from its file: the draws must stay close to linear.
#include "bench_timing.h"
#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "frame/clock.h"
#include "frame/program.h"
#include "main/main_state.h"
#include "study/run_preparation.h"
#include "study/study_pages.h"
#include "study/study_state.h"
#include "support/scripted_interaction.h"
#include "units/unit_file.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Program program(dir.path(), dir.filePath("settings.ini"),
                    std::make_unique<ScriptedInteraction>());
    MainState_Install(program);
    program.random().seed(1);

    // 50,000 main entries with one sub entry each: 100,000 entries.
    constexpr int mains = 50'000;
    EntryList& entries = studyState().entries;
    entries.items.resize(mains);
    for (int k = 0; k < mains; ++k) {
        MainVoc& m = entries.items[k];
        const QString n = QString::number(k);
        m.Foreign = QStringLiteral("word ") + n;
        m.Native = QStringLiteral("Wort, Begriff ") + n;
        m.SubItems = {{m.Foreign + QStringLiteral(" (sub)"), m.Native, {}, {}}};
    }
    editorList().fillFromEntries(entries);
    editorUnit().props = {QStringLiteral("Benchmark"),
                          {},
                          QStringLiteral("01.01.2026"),
                          QStringLiteral("00.00.0000")};
    const QString unit = dir.filePath("bench.lxu");
    if (!Files_SaveUnit(unit, false, OverWriteTendDataMode::Keep))
        return 1;

    constexpr int rounds = 5;
    bool loaded = true;
    const double load =
        BestOf(rounds, [&] { loaded = loaded && Study_LoadUnit(unit) == UnitLoadResult::Loaded; });

    StudySettings& s = studyState().studySettings;
    qsizetype asked = 0;
    const auto prepare = [&](int wordOrder, bool groups) {
        s.WordOrder = wordOrder;
        s.SubItemsFollow = groups;
        return BestOf(rounds, [&] { asked = Study_Start().Questions.size(); });
    };
    const double unitOrder = prepare(1, false);
    const double random = prepare(0, false);
    const double groups = prepare(0, true);

    std::printf("run_prepare_entries: %lld\n", static_cast<long long>(asked));
    std::printf("run_prepare_ratio_unit_order: %.2f\n", unitOrder / load);
    std::printf("run_prepare_ratio_random: %.2f\n", random / load);
    std::printf("run_prepare_ratio_groups: %.2f\n", groups / load);
    return loaded && asked == qsizetype(2) * mains ? 0 : 1;
}
