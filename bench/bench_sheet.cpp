// The spreadsheet import: 100,000 rows of four columns from an .xlsx into the editor
// against the same read with openpyxl in read-only mode, and cells per second over the
// live link to a headless LibreOffice.
#include "bench_program.h"
#include "bench_timing.h"
#include "editor/editor_list_model.h"
#include "exchange/sheet_file.h"
#include "exchange/sheet_link.h"
#include "exchange/spreadsheet_import.h"
#include "support/sheet_fixtures.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <cstdio>

namespace {
class Quiet : public ImportProgress {
public:
    void statusLine(const QString&) override {}
    void cellRead(const QString&, const QString&) override {}
};

ImportRequest wholeBlock(int rows)
{
    ImportRequest r;
    r.sheetName = QStringLiteral("Words");
    r.columns = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                 QStringLiteral("4")};
    r.firstRow = QStringLiteral("1");
    r.lastRow = QString::number(rows);
    return r;
}

QStringList wordRow(int k)
{
    const QString n = QString::number(k);
    return {QStringLiteral("foreign word ") + n, QStringLiteral("Bedeutung ") + n,
            QStringLiteral("FOR-in ") + n, QStringLiteral("comment ") + n};
}

// Seconds openpyxl takes for the same block, or a negative number without it.
double openpyxlSeconds(const QString& path, int rows)
{
    const QString code = QStringLiteral(
        "import sys, time\n"
        "try:\n    import openpyxl\nexcept ImportError:\n    print(-1); sys.exit(0)\n"
        "best = 1e9\n"
        "for _ in range(2):\n"
        "    t = time.perf_counter()\n"
        "    wb = openpyxl.load_workbook(sys.argv[1], read_only=True)\n"
        "    ws = wb['Words']\n"
        "    rows = [list(r) for r in ws.iter_rows(min_row=1, max_row=int(sys.argv[2]), "
        "max_col=4, values_only=True)]\n"
        "    wb.close()\n"
        "    best = min(best, time.perf_counter() - t)\n"
        "assert len(rows) == int(sys.argv[2])\n"
        "print(best)\n");
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), code, path, QString::number(rows)});
    if (!p.waitForFinished(300000))
        return -1;
    bool ok = false;
    const double s = p.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? s : -1;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BenchProgram b;
    Quiet quiet;

    constexpr int fileRows = 100000;
    QList<QStringList> rows;
    rows.reserve(fileRows);
    for (int k = 1; k <= fileRows; ++k)
        rows.append(wordRow(k));
    const QString xlsx = b.dir.filePath(QStringLiteral("words.xlsx"));
    if (!Zip_Write(xlsx, Xlsx_Members(QStringLiteral("Words"), rows))) {
        std::puts("sheet_file_ratio: no file");
        return 1;
    }
    bool ok = true;
    const double fileNs = BestOf(3, [&] {
        FileSheetLink link(xlsx, fileRows, 4);
        ok = ImportProcess_Run(link, wholeBlock(fileRows), quiet).finished && ok;
    });
    ok = ok && editorList().text(fileRows - 1, 3) == wordRow(fileRows)[3];
    std::printf("sheet_file_rows: %d\n", fileRows);
    // The read alone, without putting the rows into the editor.
    std::printf("sheet_file_read_ms: %.1f\n",
                BestOf(3, [&] {
                    ok = SheetFile_Read(xlsx, "Words", fileRows, 4).error == SheetFileError::None &&
                         ok;
                }) / 1e6);
    std::printf("sheet_file_ms: %.1f\n", fileNs / 1e6);
    const double python = openpyxlSeconds(xlsx, fileRows);
    if (python > 0) {
        std::printf("sheet_file_openpyxl_ms: %.1f\n", python * 1e3);
        std::printf("sheet_file_ratio: %.3f\n", fileNs / 1e9 / python);
    } else {
        std::puts("sheet_file_ratio: openpyxl is not installed");
    }

    if (!HeadlessOffice::available()) {
        std::puts("sheet_link_cells_per_s: LibreOffice is not installed");
        return ok ? 0 : 1;
    }
    constexpr int linkRows = 250;
    QJsonArray sheet;
    for (int k = 1; k <= linkRows; ++k)
        sheet.append(QJsonArray::fromStringList(wordRow(k)));
    HeadlessOffice office;
    if (!office.start() || !office.openSheet(QStringLiteral("Words"),
                                             QJsonDocument(sheet).toJson(QJsonDocument::Compact))) {
        std::printf("sheet_link_cells_per_s: LibreOffice did not start (%s)\n",
                    qPrintable(office.why()));
        return 1;
    }
    const double linkNs = BestOf(3, [&] {
        UnoSheetLink link(office.pipeName());
        ok = ImportProcess_Run(link, wholeBlock(linkRows), quiet).finished && ok;
    });
    office.stop();
    ok = ok && editorList().text(linkRows - 1, 0) == wordRow(linkRows)[0];
    std::printf("sheet_link_import_250x4_ms: %.1f\n", linkNs / 1e6);
    std::printf("sheet_link_cells_per_s: %.0f\n", linkRows * 4 / (linkNs / 1e9));
    if (!ok)
        std::puts("sheet: an import went wrong");
    return ok ? 0 : 1;
}
