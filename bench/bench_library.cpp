// Listing a library folder of 2,000 units against reading the first two lines of each
// unit raw; and loading the tree of a user with 500 folders.
#include "bench_program.h"
#include "bench_timing.h"
#include "library/library_ops.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchProgram bench;
    Program& p = bench.p;
    const QString folder = bench.userFolder() + QStringLiteral("/Units");
    QDir().mkpath(folder);
    const QByteArray body =
        "\"v1.00\"\r\n\"i0;01.12.2026;40;00.00.0000\"\r\n\"i1;A unit\"\r\n\"i2;\"\r\n" +
        QByteArray("\"1<;>M<;>word<;>Wort<;><;>\"\r\n").repeated(40);
    for (int i = 0; i < 2000; ++i) {
        QFile f(folder + QStringLiteral("/Unit %1.lxu").arg(i, 4, 10, QLatin1Char('0')));
        f.open(QIODevice::WriteOnly);
        f.write(body);
    }

    constexpr int rounds = 5;
    const double raw = BestOf(rounds, [&] {
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.lxu")}, QDir::Files);
        for (const QString& n : names) {
            QFile f(folder + QLatin1Char('/') + n);
            f.open(QIODevice::ReadOnly);
            f.readLine();
            f.readLine();
        }
    });
    qsizetype rows = 0;
    const double listed = BestOf(rounds, [&] { rows = Files_UnitsGetAll(folder).size(); });
    std::printf("library_list_ms: %.1f\n", listed / 1e6);
    std::printf("library_list_ratio: %.2f\n", listed / raw);

    for (int i = 0; i < 500; ++i)
        QDir().mkpath(p.UsersDir() + QStringLiteral("/Anna/F%1/G%2").arg(i / 20).arg(i));
    LibraryState state;
    const double tree = BestOf(rounds, [&] { FileStructure_Load(state); });
    std::printf("library_tree_500_ms: %.1f\n", tree / 1e6);
    return rows == 2000 ? 0 : 1;
}
