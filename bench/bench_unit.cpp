// Reading and writing a large unit against reading (decoding, splitting into lines) and
// writing (joining, encoding) the same bytes raw.
#include "bench_timing.h"
#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "main/main_state.h"
#include "study/study_pages.h"
#include "study/study_state.h"
#include "support/scripted_interaction.h"
#include "units/unit_file.h"

#include <QCoreApplication>
#include <QFile>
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

    constexpr int mains = 100'000;
    EntryList& entries = studyState().entries;
    entries.items.resize(mains);
    for (int k = 0; k < mains; ++k) {
        MainVoc& m = entries.items[k];
        const QString n = QString::number(k);
        m.Foreign = QStringLiteral("foreign word ") + n;
        m.Native = QStringLiteral("Bedeutung, Übersetzung ") + n;
        m.Pronunciation = QStringLiteral("FOR-in ") + n;
        m.Comments = QStringLiteral("a comment#second part");
        m.SubItems = {{QStringLiteral("sub one ") + n, QStringLiteral("Unterwort eins"), {}, {}},
                      {QStringLiteral("sub two ") + n, QStringLiteral("Unterwort zwei"),
                       QStringLiteral("soob"), QStringLiteral("note")}};
    }
    editorList().fillFromEntries(entries);
    editorUnit().props = {QStringLiteral("Benchmark"), QStringLiteral("Line one\nLine two"),
                          QStringLiteral("01.01.2026"), QStringLiteral("00.00.0000")};
    const QString unit = dir.filePath("bench.lxu");
    const QString raw = dir.filePath("raw.lxu");
    if (!Files_SaveUnit(unit, false, OverWriteTendDataMode::Keep))
        return 1;

    constexpr int rounds = 5;
    QStringList lines;
    const double rawRead = BestOf(rounds, [&] {
        QFile f(unit);
        f.open(QIODevice::ReadOnly);
        lines = TextFile::splitLines(TextFile::decode(f.readAll()));
    });
    bool loaded = true;
    const double unitRead =
        BestOf(rounds, [&] { loaded = loaded && Study_LoadUnit(unit) == UnitLoadResult::Loaded; });
    const double rawWrite = BestOf(rounds, [&] { TextFile::writeLines(raw, lines); });
    editorList().fillFromEntries(entries);
    bool saved = true;
    const double unitWrite = BestOf(
        rounds, [&] { saved = saved && Files_SaveUnit(unit, false, OverWriteTendDataMode::Keep); });

    std::printf("unit_lines: %lld\n", static_cast<long long>(lines.size()));
    std::printf("unit_read_ms: %.1f\n", unitRead / 1e6);
    std::printf("unit_write_ms: %.1f\n", unitWrite / 1e6);
    std::printf("unit_read_ratio: %.2f\n", unitRead / rawRead);
    std::printf("unit_write_ratio: %.2f\n", unitWrite / rawWrite);
    return loaded && saved && entries.items.size() == mains ? 0 : 1;
}
