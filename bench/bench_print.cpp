// Laying out a large unit for printing against walking its entries once, and how many
// pages a second the replay writes into a PDF.
#include "bench_program.h"
#include "bench_timing.h"
#include "editor/print_layout.h"
#include "editor/print_output.h"

#include <QApplication>
#include <QPrinter>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BenchProgram bench;

    constexpr int mains = 100'000;
    EntryList entries;
    entries.items.resize(mains);
    for (int k = 0; k < mains; ++k) {
        MainVoc& m = entries.items[k];
        const QString n = QString::number(k);
        m.Foreign = QStringLiteral("foreign word ") + n;
        m.Native = QStringLiteral("Bedeutung ") + n;
        m.SubItems = {{QStringLiteral("sub one ") + n, QStringLiteral("Unterwort eins"), {}, {}},
                      {QStringLiteral("sub two ") + n, {}, {}, {}}};
    }
    PrintSetup setup;
    setup.pageWidth = 11906;
    setup.pageHeight = 16838;
    setup.header = QStringLiteral("https://www.lexmera.org - header");
    setup.unitLine = QStringLiteral("Unit: Anna/bench.lxu");
    setup.dateText = QStringLiteral("24.12.2026 10:00");

    constexpr int rounds = 5;
    // The walk reads every entry's two texts as the collection does.
    qsizetype complete = 0;
    const double walk = BestOf(rounds, [&] {
        complete = 0;
        for (const MainVoc& m : entries.items) {
            if (m.Foreign.isEmpty() || m.Native.isEmpty())
                continue;
            ++complete;
            for (const SubItem& s : m.SubItems)
                complete += !s.Foreign.isEmpty() && !s.Native.isEmpty();
        }
    });
    // Every page's drawing steps, made one page after the other as the replay makes them.
    PrintLayout layout;
    std::size_t ops = 0;
    const double layOut = BestOf(rounds, [&] {
        layout = Printer_LayOut(entries, setup);
        std::vector<PrintOp> page;
        ops = 0;
        for (int n = 1; n <= layout.pages; ++n) {
            Printer_PageOps(layout, n, page);
            ops += page.size();
        }
    });
    if (ops == 0 || complete == 0)
        return 1;
    std::printf("print_layout_ratio: %.2f\n", layOut / walk);

    // The first 200 pages of it into a PDF.
    constexpr int pdfPages = 200;
    EntryList part;
    part.items = entries.items.mid(0, pdfPages * 50 / 2);
    const PrintLayout pages = Printer_LayOut(part, setup);
    const double replay = BestOf(2, [&] {
        QPrinter printer(QPrinter::HighResolution);
        Printer_SetUpPdf(printer, bench.dir.filePath("bench.pdf"));
        Printer_Replay(printer, pages);
    });
    std::printf("print_pdf_pages_per_s: %.0f\n", pages.pages / (replay / 1e9));
    return 0;
}
