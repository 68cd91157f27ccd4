#pragma once
// Small spreadsheet files written by the tests themselves (the parts a spreadsheet
// program writes, and the damage a hostile file brings), and one headless LibreOffice
// for the tests of the live link.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

using ZipMembers = QList<QPair<QString, QByteArray>>;
// Writes a ZIP of these members, deflated; false when libzip refused.
bool Zip_Write(const QString& path, const ZipMembers& members);

// An .xlsx whose one sheet of this name holds the rows (texts through the shared strings;
// a text that reads as a number is written as a number cell).
ZipMembers Xlsx_Members(const QString& sheetName, const QList<QStringList>& rows);
// An .ods whose one table of this name holds the rows (one paragraph per line of a text).
ZipMembers Ods_Members(const QString& sheetName, const QList<QStringList>& rows);

// The four texts of the editor's main list row (0-based), as an import left them.
QStringList Editor_MainRow(int row);

// A headless LibreOffice on a private profile that accepts on a pipe named for this run.
// It is started and stopped only by its owner; every call to it is bounded.
class HeadlessOffice {
public:
    HeadlessOffice();
    ~HeadlessOffice();
    HeadlessOffice(const HeadlessOffice&) = delete;
    HeadlessOffice& operator=(const HeadlessOffice&) = delete;

    // False when LibreOffice or its Python bridge is not installed.
    static bool available();
    // Starts the listener and waits until it answers; false with why() set.
    bool start();
    // Opens a new, hidden spreadsheet whose first sheet has this name and these cells (a
    // JSON array of rows; a JSON number becomes a number cell). Files named in `storeAs`
    // (.ods, .xlsx) receive copies of it.
    bool openSheet(const QString& sheetName, const QByteArray& rowsJson,
                   const QStringList& storeAs = {});
    // Closes the documents and ends LibreOffice through UNO, then kills what is left of
    // the processes it started.
    void stop();
    bool running() const { return office_.state() != QProcess::NotRunning; }
    const QString& pipeName() const { return pipe_; }
    const QString& why() const { return why_; }

private:
    bool python(const QString& code, const QStringList& args, int timeoutMs);
    QTemporaryDir profile_;
    QString pipe_;
    QProcess office_;
    qint64 group_ = 0; // the process group of what start() started
    QString why_;
};
