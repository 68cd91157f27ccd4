// The spreadsheet import without a spreadsheet program: the cleaning of cells, the
// addresses, the dialog's checks, the status box, the import loop over a scripted link,
// the path dialog and its search, and the windows that open the dialogs.
#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "editor/frm_editor_page.h"
#include "exchange/frm_import_excel.h"
#include "exchange/frm_path_request.h"
#include "exchange/path_request.h"
#include "exchange/path_search.h"
#include "exchange/sheet_file.h"
#include "exchange/spreadsheet_import.h"
#include "mainwin/frm_main.h"
#include "mainwin/frm_settings_page.h"
#include "study/study_state.h"
#include "support/sheet_fixtures.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

Q_DECLARE_METATYPE(SheetEdition)
Q_DECLARE_METATYPE(SheetLinkError)

namespace {
// Cells by (row, column); optionally breaks off at a row.
class ScriptedLink : public SheetLink {
public:
    QMap<QPair<int, int>, QString> cells;
    int breakAtRow = 0;
    SheetLinkError breakWith = SheetLinkError::TimeOut;
    SheetLinkError openFails = SheetLinkError::None;
    QList<int> lastColumns;
    QString openedSheet;
    bool open(const QString& sheetName) override
    {
        openedSheet = sheetName;
        if (openFails != SheetLinkError::None)
            return fail(openFails, 7, QStringLiteral("refused"));
        return true;
    }
    bool readRow(int row, const QList<int>& columns, QStringList& texts) override
    {
        if (row == breakAtRow)
            return fail(breakWith, 9, QStringLiteral("broken"));
        lastColumns = columns;
        texts.clear();
        for (int c : columns)
            texts.append(cells.value({row, c}));
        return true;
    }
};

class Recorder : public ImportProgress {
public:
    QStringList lines;
    QStringList addresses;
    void statusLine(const QString& line) override { lines.append(line); }
    void cellRead(const QString& address, const QString&) override { addresses.append(address); }
};

ImportRequest request(const QString& first, const QString& last)
{
    ImportRequest r;
    r.sheetName = QStringLiteral("Sheet1");
    r.columns = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                 QStringLiteral("4")};
    r.firstRow = first;
    r.lastRow = last;
    return r;
}

} // namespace

class TestSpreadsheetImport : public QObject {
    Q_OBJECT
private slots:
    void validEntry_data();
    void validEntry();
    void address_data();
    void address();
    void checks_data();
    void checks();
    void statusBoxStartsAnewPastTheLimit();
    void rowsIntoTheEditor_data();
    void rowsIntoTheEditor();
    void notAvailableColumnsStayEmpty();
    void failureKeepsTheRowsRead_data();
    void failureKeepsTheRowsRead();
    void libreOfficeIsStartedOnThePipe_data();
    void libreOfficeIsStartedOnThePipe();
    void pipeNameIsTheUsers();
    void pathApply_data();
    void pathApply();
    void searchFindsTheProgramDeepDown();
    void searchStaysOutOfLinksAndTheKernel();
    void dialogDefaultsAndRefusals();
    void dialogWithoutSpreadsheetProgram();
    void dialogImportsAFileIntoTheEditor();
    void dialogReportsAMissingSheet();
    void pathDialogApplies();
    void settingsPageSpecify();
    void editorMenuOpensTheImport();
};

void TestSpreadsheetImport::validEntry_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("entry");
    QTest::addRow("plain") << "house"
                           << "house";
    QTest::addRow("quotes") << "say \"hi\""
                            << "say 'hi'";
    QTest::addRow("brackets") << "<b>bold</b>"
                              << "bbold/b";
    QTest::addRow("line_breaks") << "one\r\ntwo\nthree\rfour"
                                 << "onetwothreefour";
    QTest::addRow("tab") << "a\tb"
                         << "a b";
    QTest::addRow("umlauts") << "Größe"
                             << "Größe";
    QTest::addRow("empty") << ""
                           << "";
}

void TestSpreadsheetImport::validEntry()
{
    QFETCH(QString, cell);
    QFETCH(QString, entry);
    QCOMPARE(ValidEntry_Get(cell), entry);
}

void TestSpreadsheetImport::address_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<SheetEdition>("edition");
    QTest::addColumn<QString>("address");
    QTest::addRow("german") << 7 << 3 << SheetEdition::German << "Z7S3";
    QTest::addRow("english") << 7 << 3 << SheetEdition::English << "R7C3";
    QTest::addRow("large") << 999 << 99 << SheetEdition::English << "R999C99";
}

void TestSpreadsheetImport::address()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(SheetEdition, edition);
    QFETCH(QString, address);
    QCOMPARE(Cell_Address(row, column, edition), address);
}

void TestSpreadsheetImport::checks_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("notAvailable");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("refusal");
    QTest::addRow("fine") << "Sheet1"
                          << "4" << false << "1"
                          << "10" << 0;
    QTest::addRow("one_row") << "Sheet1"
                             << "4" << false << "5"
                             << "5" << 0;
    QTest::addRow("blank_sheet") << "   "
                                 << "4" << false << "1"
                                 << "10" << 677;
    QTest::addRow("empty_column") << "Sheet1"
                                  << "" << false << "1"
                                  << "10" << 678;
    // A column marked "not available" must still hold a number.
    QTest::addRow("empty_not_available") << "Sheet1"
                                         << "" << true << "1"
                                         << "10" << 678;
    QTest::addRow("column_zero") << "Sheet1"
                                 << "0" << false << "1"
                                 << "10" << 678;
    QTest::addRow("empty_row") << "Sheet1"
                               << "4" << false << ""
                               << "10" << 679;
    QTest::addRow("backwards") << "Sheet1"
                               << "4" << false << "10"
                               << "5" << 679;
    QTest::addRow("row_zero") << "Sheet1"
                              << "4" << false << "0"
                              << "5" << 679;
}

void TestSpreadsheetImport::checks()
{
    QFETCH(QString, sheet);
    QFETCH(QString, column);
    QFETCH(bool, notAvailable);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, refusal);
    ImportRequest r = request(first, last);
    r.sheetName = sheet;
    r.columns[3] = column;
    r.notAvailable[1] = notAvailable;
    QCOMPARE(ImportProcess_Check(r), refusal);
}

void TestSpreadsheetImport::statusBoxStartsAnewPastTheLimit()
{
    StatusBox box;
    box.Status_AddLine(QStringLiteral("first"));
    box.Status_AddLine(QStringLiteral("second"));
    QCOMPARE(box.text, QString("first\nsecond"));
    box.text = QString(StatusBox::MaxChars, QLatin1Char('x'));
    box.Status_AddLine(QStringLiteral("kept"));
    QCOMPARE(box.text.size(), StatusBox::MaxChars + 5); // at the limit, not past it
    box.Status_AddLine(QStringLiteral("fresh"));
    QCOMPARE(box.text, QString("fresh"));
}

void TestSpreadsheetImport::rowsIntoTheEditor_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<SheetEdition>("edition");
    QTest::addColumn<QStringList>("addresses");
    QTest::addRow("five_to_five") << "5"
                                  << "5" << SheetEdition::German
                                  << QStringList{"Z5S1", "Z5S2", "Z5S3", "Z5S4"};
    QTest::addRow("english") << "6"
                             << "7" << SheetEdition::English
                             << QStringList{"R6C1", "R6C2", "R6C3", "R6C4",
                                            "R7C1", "R7C2", "R7C3", "R7C4"};
}

void TestSpreadsheetImport::rowsIntoTheEditor()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(SheetEdition, edition);
    QFETCH(QStringList, addresses);
    TestProgram t;
    t.logIn();
    ScriptedLink link;
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 4; ++c)
            link.cells[{r, c}] = QStringLiteral("r%1c%2").arg(r).arg(c);
    link.cells[{5, 2}] = QStringLiteral("say \"cheese\"\nnow");
    ImportRequest r = request(first, last);
    r.edition = edition;
    r.sheetName = QStringLiteral("  Vokabeln ");
    Recorder progress;
    const ImportOutcome outcome = ImportProcess_Run(link, r, progress);
    QVERIFY(outcome.finished);
    QCOMPARE(link.openedSheet, QString("Vokabeln"));
    QCOMPARE(progress.addresses, addresses);
    QCOMPARE(progress.lines,
             QStringList({LangText(680), LangText(681), LangText(682), LangText(683)}));
    const int rows = last.toInt() - first.toInt() + 1;
    QCOMPARE(outcome.rows, rows);
    // The imported rows, then the two empty rows of a new list.
    QCOMPARE(editorList().rowCount(), rows + 2);
    QVERIFY(editorList().rowIsEmpty(rows));
    QVERIFY(editorList().rowIsEmpty(rows + 1));
    QCOMPARE(studyState().entries.items.size(), rows + 2);
    const int firstRow = first.toInt();
    QCOMPARE(Editor_MainRow(0).at(0), QStringLiteral("r%1c1").arg(firstRow));
    if (firstRow == 5)
        QCOMPARE(Editor_MainRow(0).at(1), QString("say 'cheese'now"));
    QVERIFY(editorUnit().EditorUnitChanged);
    QVERIFY(editorUnit().EditorUnitPath.isEmpty());
}

void TestSpreadsheetImport::notAvailableColumnsStayEmpty()
{
    TestProgram t;
    t.logIn();
    ScriptedLink link;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            link.cells[{r, c}] = QStringLiteral("x");
    ImportRequest r = request(QStringLiteral("1"), QStringLiteral("3"));
    r.notAvailable = {false, true};
    Recorder progress;
    QVERIFY(ImportProcess_Run(link, r, progress).finished);
    QCOMPARE(link.lastColumns, QList<int>({1, 2, 3}));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(Editor_MainRow(row), QStringList({"x", "x", "x", ""}));
}

void TestSpreadsheetImport::failureKeepsTheRowsRead_data()
{
    QTest::addColumn<int>("breakAt");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("changed");
    QTest::addRow("at_once") << 1 << 0 << false;
    QTest::addRow("midway") << 3 << 2 << true;
}

void TestSpreadsheetImport::failureKeepsTheRowsRead()
{
    QFETCH(int, breakAt);
    QFETCH(int, rows);
    QFETCH(bool, changed);
    TestProgram t;
    t.logIn();
    ScriptedLink link;
    link.cells[{1, 1}] = QStringLiteral("one");
    link.cells[{2, 1}] = QStringLiteral("two");
    link.breakAtRow = breakAt;
    Recorder progress;
    const ImportOutcome outcome =
        ImportProcess_Run(link, request(QStringLiteral("1"), QStringLiteral("10")), progress);
    QVERIFY(!outcome.finished);
    QCOMPARE(outcome.failure.kind, SheetLinkError::TimeOut);
    QCOMPARE(outcome.rows, rows);
    QCOMPARE(editorList().rowCount(), rows + 2);
    if (rows > 0)
        QCOMPARE(editorList().text(1, 0), QString("two"));
    // A partly filled unit is the user's work: closing it must ask.
    QCOMPARE(editorUnit().EditorUnitChanged, changed);
    QVERIFY(!progress.lines.contains(LangText(683)));
}

void TestSpreadsheetImport::libreOfficeIsStartedOnThePipe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("libreOffice");
    QTest::addRow("soffice") << "soffice" << true;
    QTest::addRow("libreoffice") << "libreoffice" << true;
    QTest::addRow("localc") << "localc" << true;
    QTest::addRow("scalc_exe") << "SCALC.EXE" << true;
    QTest::addRow("link_to_soffice") << "calc-link" << true;
    QTest::addRow("other") << "gnumeric" << false;
}

void TestSpreadsheetImport::libreOfficeIsStartedOnThePipe()
{
    QFETCH(QString, name);
    QFETCH(bool, libreOffice);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("program");
    const QString real = dir.filePath("program/soffice");
    QFile(real).open(QIODevice::WriteOnly);
    const QString path = dir.filePath(name);
    if (name == "calc-link")
        QVERIFY(QFile::link(real, path));
    else
        QFile(path).open(QIODevice::WriteOnly);
    QCOMPARE(Spreadsheet_IsLibreOffice(path), libreOffice);
    const QStringList args = Spreadsheet_StartArguments(path, "lexmera-1-abc");
    if (libreOffice)
        QVERIFY(args.contains("--accept=pipe,name=lexmera-1-abc;urp;"));
    else
        QVERIFY(args.isEmpty());
}

void TestSpreadsheetImport::pipeNameIsTheUsers()
{
    const QString pipe = SheetLink_PipeName();
    QCOMPARE(pipe, SheetLink_PipeName());
    QVERIFY2(QRegularExpression("^lexmera-[0-9]+-[0-9a-f]{12}$").match(pipe).hasMatch(),
             qPrintable(pipe));
}

void TestSpreadsheetImport::pathApply_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("label");
    QTest::addRow("existing") << "EXISTING" << false << true << 727;
    QTest::addRow("missing") << "/no/such/soffice" << true << false << 728;
    QTest::addRow("a_folder") << "FOLDER" << true << false << 728;
    QTest::addRow("empty") << "" << false << false << 728;
}

void TestSpreadsheetImport::pathApply()
{
    QFETCH(QString, typed);
    QFETCH(bool, invalid);
    QFETCH(bool, kept);
    QFETCH(int, label);
    QTemporaryDir dir;
    const QString file = dir.filePath("soffice");
    QFile(file).open(QIODevice::WriteOnly);
    typed.replace("EXISTING", file).replace("FOLDER", dir.path());
    const PathRequestResult r = PathRequest_Apply(typed);
    QCOMPARE(r.invalid, invalid);
    QCOMPARE(r.path, kept ? typed : QString());
    QCOMPARE(r.label, label);
}

void TestSpreadsheetImport::searchFindsTheProgramDeepDown()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkpath("a/b/c/d/e/program");
    QDir(root).mkpath("a/aa/empty");
    QFile(root + "/a/soffice.txt").open(QIODevice::WriteOnly);
    const QString target = root + "/a/b/c/d/e/program/SOffice";
    QFile(target).open(QIODevice::WriteOnly);
    PathSearch search({root + "/missing", root}, PathSearch_ProgramNames());
    QStringList folders;
    while (search.step())
        folders.append(search.currentFolder());
    QCOMPARE(search.found(), target);
    // One folder per step, each entered once, parents before children.
    QCOMPARE(folders.first(), root);
    QCOMPARE(folders.size(), QSet<QString>(folders.begin(), folders.end()).size());
    QVERIFY(folders.indexOf(root + "/a/aa/empty") < folders.indexOf(root + "/a/b"));
    QVERIFY(!search.step());
}

void TestSpreadsheetImport::searchStaysOutOfLinksAndTheKernel()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkpath("loop");
    QVERIFY(QFile::link(root, root + "/loop/up"));
    QDir(root).mkpath("elsewhere");
    QFile(root + "/elsewhere/soffice").open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(root + "/elsewhere", root + "/loop/there"));
    PathSearch search({root + "/loop", "/proc"}, PathSearch_ProgramNames());
    int steps = 0;
    while (search.step())
        QVERIFY(++steps < 10);
    QVERIFY(search.found().isEmpty());
    QVERIFY(PathSearch_IsExcluded("/sys/class"));
    QVERIFY(PathSearch_IsExcluded("/dev"));
    QVERIFY(!PathSearch_IsExcluded("/device"));
}

void TestSpreadsheetImport::dialogDefaultsAndRefusals()
{
    TestProgram t;
    t.logIn();
    const QString program = t.writeFile("soffice", "#!/bin/sh\n");
    t.p().ExcelPath = program;
    frmImportExcel dlg;
    QCOMPARE(dlg.txtSheetName->text(), QString("Sheet1"));
    QCOMPARE(dlg.txtColumn[3]->text(), QString("4"));
    QCOMPARE(dlg.txtRow[1]->text(), QString("10"));
    QVERIFY(dlg.optlang[0]->isChecked());
    QVERIFY(dlg.optSource[0]->isChecked());
    QCOMPARE(dlg.cmdCommand[1]->text(), LangText(673));
    QCOMPARE(dlg.txtStatus->toPlainText(), LangText(676));
    QVERIFY(dlg.cmdCommand[2]->isEnabled());

    dlg.txtRow[0]->setText("10");
    dlg.txtRow[1]->setText("5");
    t.ui().expectMessage(MsgAnswer::Ok, LangText(679));
    dlg.cmdCommand[1]->click();
    // A refused request leaves the dialog ready with the user's entries.
    QCOMPARE(dlg.cmdCommand[1]->text(), LangText(673));
    QCOMPARE(dlg.txtRow[0]->text(), QString("10"));
    QVERIFY(dlg.Frame1->isEnabled());

    // "Start Excel" starts the stored path with the arguments, never through a shell.
    dlg.cmdCommand[2]->click();
    const QList<ScriptedInteraction::Shown> started = t.ui().shownOfKind("start");
    QCOMPARE(started.size(), 1);
    QVERIFY2(started[0].text.startsWith(program + " --accept=pipe,name=lexmera-"),
             qPrintable(started[0].text));
}

void TestSpreadsheetImport::dialogWithoutSpreadsheetProgram()
{
    TestProgram t;
    t.logIn();
    t.p().ExcelPath = t.dir() + "/gone";
    t.ui().expectMessage(MsgAnswer::Ok, "Please specify the application path of Excel");
    t.ui().onModal("frmImportExcel", [](QDialog* d) {
        auto* dlg = static_cast<frmImportExcel*>(d);
        // A file needs no spreadsheet program: only the live link is closed.
        [&] {
            QVERIFY(!dlg->optSource[0]->isEnabled());
            QVERIFY(dlg->optSource[1]->isChecked());
            QVERIFY(!dlg->cmdCommand[2]->isEnabled());
            QVERIFY(dlg->cmdCommand[1]->isEnabled());
        }();
        return int(QDialog::Rejected);
    });
    QVERIFY(!ImportExcel_Show(nullptr));
}

void TestSpreadsheetImport::dialogImportsAFileIntoTheEditor()
{
    TestProgram t;
    t.logIn();
    const QString file = t.dir() + "/words.xlsx";
    QVERIFY(Zip_Write(file, Xlsx_Members("Vokabeln", {{"head", "Kopf"},
                                                      {"hand", "Hand", "hend"},
                                                      {"foot", "Fuß", "", "one <foot>"}})));
    frmImportExcel dlg;
    dlg.optSource[1]->setChecked(true);
    QCOMPARE(dlg.txtRow[1]->maxLength(), 6);
    t.ui().onModal("frmSheetFile", [&](QDialog* d) {
        static_cast<QFileDialog*>(d)->selectFile(file);
        return int(QDialog::Accepted);
    });
    dlg.cmdFile->click();
    QCOMPARE(QDir::fromNativeSeparators(dlg.txtFile->text()), file);
    dlg.txtSheetName->setText("Vokabeln");
    dlg.txtRow[0]->setText("2");
    dlg.txtRow[1]->setText("3");
    dlg.cmdCommand[1]->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(dlg.unitMade());
    QCOMPARE(Editor_MainRow(0), QStringList({"hand", "Hand", "hend", ""}));
    QCOMPARE(Editor_MainRow(1), QStringList({"foot", "Fuß", "", "one foot"}));
    QCOMPARE(editorList().rowCount(), 4);
    QVERIFY(dlg.txtStatus->toPlainText().contains("Z3S4: one <foot>"));
}

void TestSpreadsheetImport::dialogReportsAMissingSheet()
{
    TestProgram t;
    t.logIn();
    const QString file = t.dir() + "/words.ods";
    QVERIFY(Zip_Write(file, Ods_Members("Vokabeln", {{"head", "Kopf"}})));
    frmImportExcel dlg;
    dlg.optSource[1]->setChecked(true);
    dlg.txtFile->setText(file);
    dlg.txtSheetName->setText("Tabelle7");
    dlg.cmdCommand[1]->click();
    QVERIFY(dlg.txtStatus->toPlainText().contains(LangText(693) + " \"Tabelle7\""));
    QCOMPARE(dlg.cmdCommand[1]->text(), LangText(675));
    QVERIFY(dlg.cmdCommand[0]->isEnabled() && dlg.cmdCommand[1]->isEnabled());
    QVERIFY(!editorUnit().EditorUnitChanged);
    // "New Import" gives the dialog back its defaults.
    dlg.cmdCommand[1]->click();
    QCOMPARE(dlg.cmdCommand[1]->text(), LangText(673));
    QCOMPARE(dlg.txtSheetName->text(), QString("Sheet1"));
    QVERIFY(dlg.Frame1->isEnabled());
}

void TestSpreadsheetImport::pathDialogApplies()
{
    TestProgram t;
    t.logIn();
    t.p().ExcelPath = t.writeFile("old/soffice", "x");
    {
        frmPathRequest dlg("0", t.p().ExcelPath);
        QCOMPARE(dlg.txtPath->text(), QDir::toNativeSeparators(t.p().ExcelPath));
        dlg.txtPath->setText(t.dir() + "/nothing/here");
        t.ui().expectMessage(MsgAnswer::Ok, LangText(726));
        dlg.cmdCommand[1]->click();
        QCOMPARE(t.p().ExcelPath, QString());
        QCOMPARE(dlg.pathLabel(), 728);
        QVERIFY(dlg.txtPath->text().isEmpty());
    }
    {
        const QString found = t.writeFile("new/libreoffice", "x");
        frmPathRequest dlg("0", QString());
        dlg.txtPath->setText(found);
        dlg.cmdCommand[1]->click();
        QCOMPARE(t.p().ExcelPath, found);
        QCOMPARE(dlg.pathLabel(), 727);
        frmPathRequest cancelled("0", found);
        cancelled.txtPath->clear();
        cancelled.cmdCommand[0]->click();
        QCOMPARE(t.p().ExcelPath, found);
        QCOMPARE(cancelled.pathLabel(), 0);
    }
}

void TestSpreadsheetImport::settingsPageSpecify()
{
    TestProgram t;
    t.logIn();
    FRMMain main;
    MainWindow_LogIn(main);
    main.Mode_Switch(FRMMain::ModeSettings);
    SettingsPage& page = *main.settingsPage;
    QCOMPARE(page.lblhelp9->text(), LangText(259));
    const QString program = t.writeFile("lo/soffice", "x");
    t.ui().onModal("frmPathRequest", [&](QDialog* d) {
        auto* dlg = static_cast<frmPathRequest*>(d);
        dlg->txtPath->setText(program);
        dlg->cmdCommand[1]->click();
        return dlg->result();
    });
    page.cmdSetPath0->click();
    QCOMPARE(t.p().ExcelPath, program);
    QCOMPARE(page.lblhelp9->text(), LangText(727));
}

void TestSpreadsheetImport::editorMenuOpensTheImport()
{
    TestProgram t;
    t.logIn();
    FRMMain main;
    MainWindow_BuildPages(main);
    MainWindow_LogIn(main);
    main.Mode_Switch(FRMMain::ModeEditor);
    auto* editor = static_cast<EditorPage*>(main.page(FRMMain::PageEditor));
    editor->Editor_New();
    editorUnit().EditorUnitChanged = true;
    const QString file = t.dir() + "/words.csv";
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("head;Kopf\r\nhand;Hand\r\n");
    csv.close();
    t.ui().expectMessage(MsgAnswer::Ok, LangText(231));
    t.ui().expectMessage(MsgAnswer::Ok, "Please specify the application path of Excel");
    t.ui().onModal("frmImportExcel", [&](QDialog* d) {
        auto* dlg = static_cast<frmImportExcel*>(d);
        dlg->txtFile->setText(file);
        dlg->txtRow[1]->setText("2");
        dlg->cmdCommand[1]->click();
        return dlg->result();
    });
    editor->ImportMenu_Click(2);
    QVERIFY(editorUnit().EditorUnitOpen);
    QVERIFY(editorUnit().EditorUnitChanged);
    QCOMPARE(Editor_MainRow(1), QStringList({"hand", "Hand", "", ""}));
}

QTEST_MAIN(TestSpreadsheetImport)
#include "tst_spreadsheet_import.moc"
