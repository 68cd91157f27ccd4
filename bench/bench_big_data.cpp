// Big and hostile data, each at two sizes so that linearity shows: the ratio is the time
// per element at the larger size against the smaller one (near 1 when linear).
//   - a unit of 1,000,000 entries read and prepared for a run, with the peak memory;
//   - an entry text of 1 MB "(a,a,...)" shown (split into meanings) and checked;
//   - a user's folder of 10,000 old units listed (each converted on the way) and again;
//   - a chain of 200 nested folders loaded as the library's tree.
#include "bench_program.h"
#include "bench_timing.h"
#include "library/library_ops.h"
#include "study/answer_check.h"
#include "study/run_preparation.h"
#include "study/study_pages.h"
#include "study/study_state.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

double peakMemoryMb()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
#else
    return 0;
#endif
}

QByteArray record(int k)
{
    const QByteArray n = QByteArray::number(k);
    return "\"" + n + "<;>M<;>word " + n + "<;>Wort, Begriff " + n + "<;><;>\"\r\n";
}

bool writeUnit(const QString& path, int entries)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("\"v1.00\"\r\n\"i0;01.12.2026;" + QByteArray::number(entries) +
            ";00.00.0000\"\r\n\"i1;Big\"\r\n\"i2;\"\r\n");
    QByteArray chunk;
    for (int k = 1; k <= entries; ++k) {
        chunk += record(k);
        if (chunk.size() > (1 << 20)) {
            f.write(chunk);
            chunk.clear();
        }
    }
    f.write(chunk);
    return f.error() == QFileDevice::NoError;
}

// Read and prepare in unit order; the time in nanoseconds, or -1 on failure.
double readAndPrepare(const QString& path, int entries)
{
    studyState().studySettings.WordOrder = 1;
    qsizetype asked = 0;
    bool loaded = true;
    const double t = BestOf(1, [&] {
        loaded = Study_LoadUnit(path) == UnitLoadResult::Loaded;
        asked = Study_Start().Questions.size();
    });
    return loaded && asked == entries ? t : -1;
}

// Showing the entry (its two sides split) and checking the same text typed as answer.
struct TextTimes {
    double shown = 0;
    double checked = 0;
};

TextTimes splitAndCheck(qsizetype bytes)
{
    QString text = QStringLiteral("(a");
    text.reserve(bytes);
    while (text.size() < bytes - 1)
        text += QStringLiteral(",a");
    text += QLatin1Char(')');
    StudySettings settings;
    settings.BracketsOptional = true;
    settings.UnitPath = QStringLiteral("Anna/Big.lxu");
    StudyRun run;
    run.Questions = {{text, text, {}, {}}};
    run.State.Total = 1;
    TextTimes times;
    times.shown = BestOf(3, [&] { StudyRun_GoToVoc(run, 0, settings); });
    times.checked = BestOf(3, [&] { Study_CheckInput(run, text, false, settings); });
    return times;
}

// Lists the user's own folder filled with old units (converted on the way), then lists it
// again; the units are removed afterwards. The user's folder is where the case rule of the
// folder the checks bound to is asked.
struct ListTimes {
    double converting = 0;
    double listing = 0;
    bool ok = false;
};

ListTimes listFolder(const QString& folder, int units)
{
    QDir().mkpath(folder);
    const QByteArray old = record(1) + record(2) + record(3);
    for (int i = 0; i < units; ++i) {
        QFile f(folder + QStringLiteral("/Unit %1.lxu").arg(i, 5, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly) || f.write(old) != old.size())
            return {};
    }
    ListTimes times;
    qsizetype rows = 0;
    const int before = prog().convertedFiles;
    times.converting = BestOf(1, [&] { rows = Files_UnitsGetAll(folder).size(); });
    const bool converted = prog().convertedFiles - before == units;
    times.listing = BestOf(3, [&] { rows = Files_UnitsGetAll(folder).size(); });
    times.ok = converted && rows == units;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.lxu")}, QDir::Files))
        QFile::remove(folder + QLatin1Char('/') + name);
    return times;
}

double loadChain(const QString& userFolder, int levels, bool* ok)
{
    QString path = userFolder + QStringLiteral("/chain%1").arg(levels);
    for (int i = 1; i < levels; ++i)
        path += QStringLiteral("/d");
    QDir().mkpath(path);
    LibraryState state;
    const double t = BestOf(3, [&] { FileStructure_Load(state); });
    *ok = *ok && state.tree.size() > levels;
    QDir(userFolder + QStringLiteral("/chain%1").arg(levels)).removeRecursively();
    return t;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchProgram bench;
    const QString user = bench.userFolder();
    bool ok = true;

    // Text first, while memory is small; the big unit last, so its peak is its own.
    const TextTimes quarter = splitAndCheck(qsizetype(256) * 1024);
    const TextTimes full = splitAndCheck(qsizetype(1024) * 1024);
    std::printf("entry_1mb_show_ms: %.1f\n", full.shown / 1e6);
    std::printf("entry_1mb_check_ms: %.1f\n", full.checked / 1e6);
    std::printf("entry_show_ratio_1mb_vs_256kb: %.2f\n", full.shown / 4 / quarter.shown);
    std::printf("entry_check_ratio_1mb_vs_256kb: %.2f\n", full.checked / 4 / quarter.checked);

    const ListTimes small = listFolder(user, 2500);
    const ListTimes large = listFolder(user, 10000);
    ok = ok && small.ok && large.ok;
    std::printf("folder_10000_convert_ms: %.1f\n", large.converting / 1e6);
    std::printf("folder_10000_list_ms: %.1f\n", large.listing / 1e6);
    std::printf("folder_convert_ratio_10000_vs_2500: %.2f\n",
                large.converting / 4 / small.converting);
    std::printf("folder_list_ratio_10000_vs_2500: %.2f\n", large.listing / 4 / small.listing);

    const double chain50 = loadChain(user, 50, &ok);
    const double chain200 = loadChain(user, 200, &ok);
    std::printf("folders_200_levels_ms: %.1f\n", chain200 / 1e6);
    std::printf("folders_levels_ratio_200_vs_50: %.2f\n", chain200 / 4 / chain50);

    const QString unit = bench.dir.filePath("big.lxu");
    if (!writeUnit(unit, 250'000))
        return 1;
    const double unit250k = readAndPrepare(unit, 250'000);
    if (!writeUnit(unit, 1'000'000))
        return 1;
    const double before = peakMemoryMb();
    const double unit1m = readAndPrepare(unit, 1'000'000);
    ok = ok && unit250k > 0 && unit1m > 0;
    std::printf("unit_1m_read_and_prepare_ms: %.1f\n", unit1m / 1e6);
    std::printf("unit_read_and_prepare_ratio_1m_vs_250k: %.2f\n", unit1m / 4 / unit250k);
    std::printf("unit_1m_peak_memory_mb: %.0f\n", peakMemoryMb());
    std::printf("unit_1m_peak_memory_before_mb: %.0f\n", before);
    return ok ? 0 : 1;
}
