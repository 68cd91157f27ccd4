// The parts of a spreadsheet file from any bytes: an .ods content, the shared strings and
// a worksheet of an .xlsx. What comes out stays inside the rows and columns asked for.
#include "exchange/sheet_file.h"
#include "fuzz_support.h"

namespace {
void checkBounds(const SheetTable& t, int maxRow, int maxColumn)
{
    Fuzz_Check(t.rows.size() <= maxRow, "no row past the last one asked for");
    Fuzz_Check(t.lastRow <= maxRow, "the last row is counted to the rows asked for");
    for (const QStringList& row : t.rows)
        Fuzz_Check(row.size() <= maxColumn, "no cell past the last column asked for");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Program();
    if (size < 1)
        return 0;
    constexpr int maxRow = 50;
    constexpr int maxColumn = 6;
    const QByteArray bytes = Fuzz_Bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        const SheetFileResult r =
            SheetFile_OdsContent(bytes, QStringLiteral("T"), maxRow, maxColumn);
        checkBounds(r.table, maxRow, maxColumn);
        return 0;
    }
    // The same bytes as the shared strings and as the sheet that uses them.
    QStringList shared;
    SheetFile_XlsxSharedStrings(bytes, shared);
    SheetTable table;
    if (SheetFile_XlsxSheet(bytes, shared, maxRow, maxColumn, table))
        checkBounds(table, maxRow, maxColumn);
    return 0;
}
