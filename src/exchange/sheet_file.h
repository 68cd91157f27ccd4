#pragma once
// Word lists kept in spreadsheet files, read without any spreadsheet program: .ods and
// .xlsx (a ZIP of XML parts), .csv and .tsv (delimited text).

#include "exchange/sheet_link.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

enum class SheetFileKind { Unknown, Ods, Xlsx, Delimited };
// By the file's extension.
SheetFileKind SheetFile_Kind(const QString& path);

// A part of a ZIP that unpacks to more than this is not read.
constexpr qint64 SheetFile_MemberLimit = 200LL * 1024 * 1024;

enum class SheetFileError {
    None,
    Unreadable, // the file cannot be opened
    Damaged,    // not what its extension claims, truncated or malformed
    TooLarge,   // a part unpacks past SheetFile_MemberLimit
    NoSheet,    // no sheet of that name
};

struct SheetTable {
    // rows[r][c] is the text of row r + 1, column c + 1; rows and cells may be missing.
    QList<QStringList> rows;
    // The last row holding a non-empty cell, counted to at most the asked-for last row.
    int lastRow = 0;
    QString cell(int row, int column) const
    {
        if (row < 1 || row > rows.size())
            return {};
        return rows[row - 1].value(column - 1);
    }
};

struct SheetFileResult {
    SheetFileError error = SheetFileError::None;
    QString detail; // for the log: what was wrong
    SheetTable table;
};

// Reads rows 1 to maxRow, columns 1 to maxColumn of the named sheet (ignored for delimited
// text, which has one). Nothing past those is kept, so a sheet that repeats an empty row
// a million times costs nothing.
SheetFileResult SheetFile_Read(const QString& path, const QString& sheetName, int maxRow,
                               int maxColumn);
SheetFileResult SheetFile_ReadOds(const QString& path, const QString& sheetName, int maxRow,
                                  int maxColumn);
SheetFileResult SheetFile_ReadDelimited(const QString& path, int maxRow, int maxColumn);
SheetFileResult SheetFile_ReadXlsx(const QString& path, const QString& sheetName, int maxRow,
                                   int maxColumn);

// The parts inside the ZIPs, read from their bytes: the content of an .ods, and the
// shared strings and one worksheet of an .xlsx (false when the part is malformed).
SheetFileResult SheetFile_OdsContent(const QByteArray& content, const QString& sheetName,
                                     int maxRow, int maxColumn);
bool SheetFile_XlsxSharedStrings(QByteArrayView part, QStringList& shared);
bool SheetFile_XlsxSheet(QByteArrayView part, const QStringList& shared, int maxRow, int maxColumn,
                         SheetTable& table);

// A spreadsheet file behind the link interface: open() reads the whole asked-for block.
class FileSheetLink : public SheetLink {
public:
    FileSheetLink(const QString& path, int maxRow, int maxColumn);
    bool open(const QString& sheetName) override;
    bool readRow(int row, const QList<int>& columns, QStringList& texts) override;
    int lastRow() const override { return table_.lastRow; }
    SheetFileError fileError() const { return error_; }

private:
    QString path_;
    int maxRow_;
    int maxColumn_;
    SheetTable table_;
    SheetFileError error_ = SheetFileError::None;
};
