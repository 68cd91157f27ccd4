#pragma once
// The spreadsheet import without its window: the checks of the dialog's entries, the
// cell addresses, the cleaning of a cell's text, the status box and the import loop that
// reads a block of rows through a sheet link into a new unit in the editor.

#include "exchange/sheet_link.h"

#include <QString>
#include <array>

// The language edition of the spreadsheet program: it decides the cell address form.
enum class SheetEdition { German = 0, English = 1 };

// "Z7S3" (German edition) or "R7C3" (English edition).
QString Cell_Address(int row, int column, SheetEdition edition);

// A cell's text as an entry may hold it: '"' becomes "'", "<", ">" and line breaks go,
// other control characters become spaces.
QString ValidEntry_Get(QStringView text);

// The path of the spreadsheet program names an existing file.
bool Excel_CheckPathOK(const QString& path);

// The dialog's status box: emptied before a line once it holds more than MaxChars.
struct StatusBox {
    static constexpr qsizetype MaxChars = 25000;
    QString text;
    void Status_AddLine(const QString& line);
};

// What the dialog's boxes hold.
struct ImportRequest {
    QString sheetName;
    std::array<QString, 4> columns; // foreign, native, pronunciation, comments
    // The pronunciation and the comments column are not read.
    std::array<bool, 2> notAvailable{false, false};
    QString firstRow;
    QString lastRow;
    SheetEdition edition = SheetEdition::German;
};

// 0 when the request can be run, else the LangText of the refusal: 677 (sheet name),
// 678 (columns), 679 (rows).
int ImportProcess_Check(const ImportRequest& request);

// The columns read for the four fields, 0 for one that is not available.
std::array<int, 4> ImportRequest_Columns(const ImportRequest& request);

// Hears what the import does while it runs.
class ImportProgress {
public:
    virtual ~ImportProgress() = default;
    virtual void statusLine(const QString& line) = 0;
    // A cell has arrived (its address and its text as the link gave it).
    virtual void cellRead(const QString& address, const QString& text) = 0;
};

struct ImportOutcome {
    bool finished = false;
    int rows = 0; // rows put into the editor
    SheetLinkFailure failure;
    // With PastEnd: the source's last row.
    int pastEnd = 0;
};

// Runs a checked request: a new, empty unit in the editor (data only), the link opened on
// the sheet, then row by row the cells into the main list, row `first` into list row 1.
// Rows read before a failure stay, and the unit then counts as changed; after the last
// row it is marked changed. The status lines are the dialog's (LangText 680 to 683); the
// caller tells failures apart.
ImportOutcome ImportProcess_Run(SheetLink& link, const ImportRequest& request,
                                ImportProgress& progress);
