#pragma once
// A way of reading the cells of one sheet by row and column: from a sheet open in a
// running spreadsheet program, or from a spreadsheet file. The import does not care which.

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

enum class SheetLinkError {
    None,
    NoAnswer, // no program accepts on the link
    TimeOut,  // a cell did not arrive in time
    NoSheet,  // no open document or file has a sheet of that name
    PastEnd,  // the rows asked for go past the end of the sheet
    Other,    // anything else: number and description say what
};

struct SheetLinkFailure {
    SheetLinkError kind = SheetLinkError::None;
    int number = 0;
    QString description;
};

class SheetLink {
public:
    virtual ~SheetLink() = default;
    // Connects and finds the sheet; false with failure() set.
    virtual bool open(const QString& sheetName) = 0;
    // The texts of the cells of a row (1-based row and columns, in the order given);
    // false with failure() set.
    virtual bool readRow(int row, const QList<int>& columns, QStringList& texts) = 0;
    // The last row holding anything (0: none) where the source knows it (a file); -1
    // where it does not (a live sheet has no end worth asking for).
    virtual int lastRow() const { return -1; }
    virtual void close() {}
    const SheetLinkFailure& failure() const { return failure_; }

protected:
    bool fail(SheetLinkError kind, int number = 0, const QString& description = {})
    {
        failure_ = {kind, number, description};
        return false;
    }
    void clearFailure() { failure_ = {}; }

private:
    SheetLinkFailure failure_;
};

// The pipe a LibreOffice started by this user accepts on: derived from the account, so
// another user's link never meets it and no typed text can shape it.
QString SheetLink_PipeName();

// True when the program is LibreOffice (soffice, libreoffice, localc, scalc), also when
// reached through a link.
bool Spreadsheet_IsLibreOffice(const QString& programPath);
// The arguments "Start Excel" gives the spreadsheet program: LibreOffice accepts on the
// user's pipe; any other program is started as it is.
QStringList Spreadsheet_StartArguments(const QString& programPath, const QString& pipeName);

// The live link to LibreOffice Calc over UNO, through a helper script run by the Python
// UNO bridge. Each request is bounded: a cell that does not come in time stops the
// helper and answers TimeOut.
class UnoSheetLink : public SheetLink {
public:
    struct Options {
        QString python = QStringLiteral("/usr/bin/python3");
        // Empty: the helper carried in the program's resources.
        QString script;
        int timeoutMs = 5000;
        int startTimeoutMs = 15000; // the bridge's own start-up, before any cell
    };
    explicit UnoSheetLink(const QString& pipeName);
    UnoSheetLink(const QString& pipeName, const Options& options);
    ~UnoSheetLink() override;
    UnoSheetLink(const UnoSheetLink&) = delete;
    UnoSheetLink& operator=(const UnoSheetLink&) = delete;

    bool open(const QString& sheetName) override;
    bool readRow(int row, const QList<int>& columns, QStringList& texts) override;
    void close() override;

private:
    struct Helper;
    bool request(const QString& line, QStringList& fields, int timeoutMs);
    // Ends the helper: its input closed, killed when it does not go.
    void stopHelper();
    QString pipe_;
    Options options_;
    std::unique_ptr<Helper> helper_;
};
