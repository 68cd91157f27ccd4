// The live link against a real LibreOffice: one headless instance for the whole program,
// on a private profile and a pipe of this run, stopped through UNO at the end.
#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "exchange/frm_import_excel.h"
#include "exchange/sheet_file.h"
#include "exchange/sheet_link.h"
#include "exchange/spreadsheet_import.h"
#include "support/sheet_fixtures.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(SheetEdition)

namespace {
class Recorder : public ImportProgress {
public:
    QStringList lines;
    QStringList cells;
    void statusLine(const QString& line) override { lines.append(line); }
    void cellRead(const QString& address, const QString& text) override
    {
        cells.append(address + '=' + text);
    }
};

ImportRequest request(const QString& sheet, int first, int last)
{
    ImportRequest r;
    r.sheetName = sheet;
    r.columns = {"1", "2", "3", "4"};
    r.firstRow = QString::number(first);
    r.lastRow = QString::number(last);
    return r;
}

const QList<QStringList> SheetRows{{"house", "Haus", "haus", "a note"},
                                   {"line\nbreak \"quoted\"", "<b>", "", ""},
                                   {"42", "x", "", "last"}};
} // namespace

class TestSheetLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void importThroughTheLink_data();
    void importThroughTheLink();
    void missingSheet();
    void filesWrittenByCalc_data();
    void filesWrittenByCalc();
    void cellThatNeverComes();
    void noAnswerAfterStop();

private:
    HeadlessOffice office_;
    QTemporaryDir files_;
};

void TestSheetLink::initTestCase()
{
    if (!HeadlessOffice::available())
        QSKIP("LibreOffice Calc with its Python UNO bridge is not installed "
              "(scripts/install-deps.sh installs them)");
    QVERIFY2(office_.start(), qPrintable(office_.why()));
    QVERIFY2(office_.openSheet("Vokabeln",
                               R"([["house", "Haus", "haus", "a note"],
                                   ["line\nbreak \"quoted\"", "<b>", "", ""],
                                   [42, "x", "", "last"]])",
                               {files_.filePath("calc.ods"), files_.filePath("calc.xlsx")}),
             qPrintable(office_.why()));
}

void TestSheetLink::cleanupTestCase() { office_.stop(); }

void TestSheetLink::importThroughTheLink_data()
{
    QTest::addColumn<SheetEdition>("edition");
    QTest::addColumn<QString>("firstAddress");
    QTest::addRow("german") << SheetEdition::German << "Z1S1=house";
    QTest::addRow("english") << SheetEdition::English << "R1C1=house";
}

void TestSheetLink::importThroughTheLink()
{
    QFETCH(SheetEdition, edition);
    QFETCH(QString, firstAddress);
    TestProgram t;
    t.logIn();
    UnoSheetLink link(office_.pipeName());
    ImportRequest r = request("Vokabeln", 1, 3);
    r.edition = edition;
    Recorder progress;
    const ImportOutcome outcome = ImportProcess_Run(link, r, progress);
    QVERIFY2(outcome.finished, qPrintable(outcome.failure.description));
    QCOMPARE(progress.cells.size(), 12);
    QCOMPARE(progress.cells.first(), firstAddress);
    // The link label sees the cell as it is; the editor as an entry may hold it.
    QVERIFY(progress.cells.contains(QString(edition == SheetEdition::German ? "Z2S1" : "R2C1") +
                                    "=line\nbreak \"quoted\""));
    QCOMPARE(Editor_MainRow(0), QStringList({"house", "Haus", "haus", "a note"}));
    QCOMPARE(Editor_MainRow(1), QStringList({"linebreak 'quoted'", "b", "", ""}));
    QCOMPARE(Editor_MainRow(2), QStringList({"42", "x", "", "last"}));
    QCOMPARE(editorList().rowCount(), 5);
    QVERIFY(editorUnit().EditorUnitChanged);
}

void TestSheetLink::missingSheet()
{
    TestProgram t;
    t.logIn();
    UnoSheetLink link(office_.pipeName());
    Recorder progress;
    const ImportOutcome outcome = ImportProcess_Run(link, request("Tabelle9", 1, 2), progress);
    QCOMPARE(outcome.failure.kind, SheetLinkError::NoSheet);
    QCOMPARE(outcome.rows, 0);
}

void TestSheetLink::filesWrittenByCalc_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("ods") << "calc.ods";
    QTest::addRow("xlsx") << "calc.xlsx";
}

void TestSheetLink::filesWrittenByCalc()
{
    QFETCH(QString, name);
    const SheetFileResult r = SheetFile_Read(files_.filePath(name), "Vokabeln", 100, 4);
    QCOMPARE(r.error, SheetFileError::None);
    QCOMPARE(r.table.lastRow, 3);
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(r.table.cell(row + 1, c + 1), SheetRows[row][c]);
}

void TestSheetLink::cellThatNeverComes()
{
    // A program that takes the link and then stops answering: the helper is cut off.
    QTemporaryDir dir;
    const QString script = dir.filePath("stalls.sh");
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("echo ready\nread line\necho ok\nread line\nsleep 30\n");
    f.close();
    UnoSheetLink::Options options;
    options.python = "/bin/sh";
    options.script = script;
    options.timeoutMs = 300;
    UnoSheetLink link("unused", options);
    QVERIFY(link.open("Sheet1"));
    QStringList texts;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!link.readRow(1, {1}, texts));
    QCOMPARE(link.failure().kind, SheetLinkError::TimeOut);
    QVERIFY(clock.elapsed() < 5000);
}

void TestSheetLink::noAnswerAfterStop()
{
    office_.stop();
    TestProgram t;
    t.logIn();
    t.p().ExcelPath = t.writeFile("soffice", "x");
    UnoSheetLink link(office_.pipeName());
    frmImportExcel dlg;
    dlg.setSheetLink(&link);
    dlg.txtSheetName->setText("Vokabeln");
    dlg.cmdCommand[1]->click();
    QVERIFY2(dlg.txtStatus->toPlainText().endsWith(LangText(684)),
             qPrintable(dlg.txtStatus->toPlainText()));
    QCOMPARE(dlg.cmdCommand[1]->text(), LangText(675));
    QVERIFY(dlg.cmdCommand[0]->isEnabled());
    QVERIFY(!editorUnit().EditorUnitChanged);
}

QTEST_MAIN(TestSheetLink)
#include "tst_sheet_link.moc"
