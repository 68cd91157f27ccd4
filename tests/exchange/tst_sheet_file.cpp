// Spreadsheet files read without a spreadsheet program: .xlsx and .ods as their writers
// lay them out, delimited text, and the files a careful reader refuses.
#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "exchange/sheet_file.h"
#include "exchange/spreadsheet_import.h"
#include "support/sheet_fixtures.h"
#include "support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(SheetFileError)

namespace {
QString writeBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QByteArray odsContent(const QByteArray& table)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
           "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
           "<office:spreadsheet><table:table table:name=\"T\">" +
           table + "</table:table></office:spreadsheet></office:body></office:document-content>";
}

QList<QStringList> cells(const SheetTable& t, int rows, int columns)
{
    QList<QStringList> out;
    for (int r = 1; r <= rows; ++r) {
        QStringList row;
        for (int c = 1; c <= columns; ++c)
            row.append(t.cell(r, c));
        out.append(row);
    }
    return out;
}

class Quiet : public ImportProgress {
public:
    void statusLine(const QString&) override {}
    void cellRead(const QString&, const QString&) override {}
};
} // namespace

class TestSheetFile : public QObject {
    Q_OBJECT
private slots:
    void xlsxCells();
    void xlsxParts_data();
    void xlsxParts();
    void odsCells();
    void odsRepeatsCostNothing();
    void delimited_data();
    void delimited();
    void refused_data();
    void refused();
    void rowsPastTheEndImportNothing();
};

void TestSheetFile::xlsxCells()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("words.xlsx");
    QVERIFY(Zip_Write(path, Xlsx_Members("Vokabeln", {{"house", "Haus", "", "a & b"},
                                                      {"two\nlines", "say \"so\"", "1.5", "12"},
                                                      {},
                                                      {"", "", "", "", "past column 4"}})));
    const SheetFileResult r = SheetFile_Read(path, "Vokabeln", 10, 4);
    QCOMPARE(r.error, SheetFileError::None);
    QCOMPARE(cells(r.table, 3, 4), QList<QStringList>({{"house", "Haus", "", "a & b"},
                                                       {"two\nlines", "say \"so\"", "1.5", "12"},
                                                       {"", "", "", ""}}));
    // Row 4 holds a cell only past the columns asked for.
    QCOMPARE(r.table.lastRow, 2);
    QCOMPARE(SheetFile_Read(path, "Other", 10, 4).table.cell(1, 1), QString("not this one"));
}

void TestSheetFile::xlsxParts_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("row1");
    const QByteArray head = "<?xml version=\"1.0\"?><!-- by hand --><worksheet><sheetData>";
    const QByteArray tail = "</sheetData></worksheet>";
    QTest::addRow("references") << head +
                                       "<row r=\"1\"><c r=\"A1\" t=\"str\"><v>a &lt;&amp;&gt; "
                                       "&#228;&#x20AC;</v></c></row>" +
                                       tail
                                << true << QStringList{"a <&> ä€", ""};
    QTest::addRow("cdata_and_breaks")
        << head +
               "<row r=\"1\"><c r=\"B1\" t=\"inlineStr\"><is><t><![CDATA[x<y]]></t></is></c><c "
               "r=\"A1\" t=\"str\"><v>1\r\n2</v></c></row>" +
               tail
        << true << QStringList{"1\n2", "x<y"};
    QTest::addRow("prefixed_and_quoted_gt")
        << QByteArray("<x:worksheet><x:sheetData><x:row r='1'><x:c s=\"a>b\" r='A1' "
                      "t='s'><x:v>1</x:v></x:c></x:row></x:sheetData></x:worksheet>")
        << true << QStringList{"Haus", ""};
    QTest::addRow("number_forms")
        << head + "<row><c><v>0.10000000000000001</v></c><c t=\"b\"><v>1</v></c></row>" + tail
        << true << QStringList{"0.1", "TRUE"};
    QTest::addRow("cell_outside_a_row")
        << head + "<c r=\"A1\"><v>7</v></c><row r=\"1\"><c r=\"B1\"><v>8</v></c></row>" + tail
        << true << QStringList{"", "8"};
    QTest::addRow("doctype_refused")
        << "<!DOCTYPE x [<!ENTITY a \"aaaa\">]>" + head + tail << false << QStringList{"", ""};
    QTest::addRow("crossed_tags") << head + "<row><c><v>1</c></v></row>" + tail << false
                                  << QStringList{"", ""};
    QTest::addRow("unclosed") << head + "<row><c><v>1</v></c>" << false << QStringList{"1", ""};
    QTest::addRow("bad_reference") << head + "<row><c t=\"str\"><v>&nbsp;</v></c></row>" + tail
                                   << false << QStringList{"", ""};
}

void TestSheetFile::xlsxParts()
{
    QFETCH(QByteArray, sheet);
    QFETCH(bool, ok);
    QFETCH(QStringList, row1);
    QStringList shared;
    QVERIFY(SheetFile_XlsxSharedStrings("<sst><si><t>house</t></si><si><r><t>Ha</t></r><r><t>us</"
                                        "t></r><rPh><t>hausu</t></rPh></si></sst>",
                                        shared));
    QCOMPARE(shared, QStringList({"house", "Haus"}));
    SheetTable t;
    QCOMPARE(SheetFile_XlsxSheet(sheet, shared, 10, 2, t), ok);
    if (ok)
        QCOMPARE(cells(t, 1, 2).first(), row1);
}

void TestSheetFile::odsCells()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("words.ods");
    QVERIFY(
        Zip_Write(path, Ods_Members("Tabelle1",
                                    {{"Baum", "tree"}, {"", "", "x"}, {"zwei\nZeilen", "<tag>"}})));
    const SheetFileResult r = SheetFile_Read(path, "Tabelle1", 10, 4);
    QCOMPARE(r.error, SheetFileError::None);
    QCOMPARE(
        cells(r.table, 3, 3),
        QList<QStringList>({{"Baum", "tree", ""}, {"", "", "x"}, {"zwei\nZeilen", "<tag>", ""}}));
    QCOMPARE(r.table.lastRow, 3);
}

void TestSheetFile::odsRepeatsCostNothing()
{
    // What Calc writes: spaces as text:s, a comment on the cell, rows and cells repeated,
    // and the rest of the sheet as one empty row repeated a million times.
    const QByteArray table =
        "<table:table-header-rows><table:table-row><table:table-cell><text:p>head</text:p>"
        "</table:table-cell></table:table-row></table:table-header-rows>"
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell "
        "table:number-columns-repeated=\"2\"><text:p>a<text:s text:c=\"2\"/>b</text:p>"
        "</table:table-cell><table:table-cell><office:annotation><text:p>note</text:p>"
        "</office:annotation><text:p><text:span>x</text:span><text:line-break/>y</text:p>"
        "</table:table-cell><table:table-cell table:number-columns-repeated=\"16381\"/>"
        "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048572\"><table:table-cell "
        "table:number-columns-repeated=\"16384\"/></table:table-row>"
        "<table:table-row><table:table-cell><text:p>far</text:p></table:table-cell>"
        "</table:table-row>";
    QTemporaryDir dir;
    const QString path = dir.filePath("repeats.ods");
    QVERIFY(Zip_Write(path, {{"content.xml", odsContent(table)}}));
    SheetFileResult r = SheetFile_Read(path, "T", 10, 4);
    QCOMPARE(r.error, SheetFileError::None);
    QCOMPARE(cells(r.table, 4, 4), QList<QStringList>({{"head", "", "", ""},
                                                       {"a  b", "a  b", "x\ny", ""},
                                                       {"a  b", "a  b", "x\ny", ""},
                                                       {"", "", "", ""}}));
    QCOMPARE(r.table.rows.size(), 3);
    // Content past the rows asked for shows only as the sheet going on.
    QCOMPARE(r.table.lastRow, 10);
    r = SheetFile_Read(path, "T", 2000000, 4);
    QCOMPARE(r.table.lastRow, 1048576);
    QCOMPARE(r.table.cell(1048576, 1), QString("far"));
}

void TestSheetFile::delimited_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QStringList>>("expected");
    const QList<QStringList> words{{"Haus", "house"}, {"say \"hi\"", "two\nlines"}};
    QTest::addRow("semicolon") << "w.csv"
                               << QByteArray(
                                      "Haus;house\r\n\"say \"\"hi\"\"\";\"two\r\nlines\"\r\n")
                               << words;
    QTest::addRow("comma") << "w.csv"
                           << QByteArray("Haus,house\n\"say \"\"hi\"\"\",\"two\nlines\"\n")
                           << words;
    QTest::addRow("tab") << "w.tsv" << QByteArray("Haus\thouse\n\"say \"\"hi\"\"\"\t\"two\nlines\"")
                         << words;
    QTest::addRow("windows_1252") << "w.csv"
                                  << QByteArray("Stra\xdf"
                                                "e;street\r\n")
                                  << QList<QStringList>{{"Straße", "street"}};
}

void TestSheetFile::delimited()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QStringList>, expected);
    QTemporaryDir dir;
    const SheetFileResult r = SheetFile_Read(writeBytes(dir, name, bytes), "ignored", 10, 2);
    QCOMPARE(r.error, SheetFileError::None);
    QCOMPARE(cells(r.table, int(expected.size()), 2), expected);
    QCOMPARE(r.table.lastRow, int(expected.size()));
}

void TestSheetFile::refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("fixture");
    QTest::addColumn<SheetFileError>("error");
    enum { Truncated, NotZip, Bomb, Missing, WrongMime, BadXml, BadShared, Nul, Gone };
    QTest::addRow("truncated_zip") << "t.xlsx" << int(Truncated) << SheetFileError::Damaged;
    QTest::addRow("text_named_xlsx") << "t.xlsx" << int(NotZip) << SheetFileError::Damaged;
    QTest::addRow("bomb") << "t.ods" << int(Bomb) << SheetFileError::TooLarge;
    QTest::addRow("missing_sheet") << "t.xlsx" << int(Missing) << SheetFileError::NoSheet;
    QTest::addRow("text_document_as_ods") << "t.ods" << int(WrongMime) << SheetFileError::Damaged;
    QTest::addRow("broken_xml") << "t.ods" << int(BadXml) << SheetFileError::Damaged;
    QTest::addRow("shared_string_out_of_range")
        << "t.xlsx" << int(BadShared) << SheetFileError::Damaged;
    QTest::addRow("binary_as_csv") << "t.csv" << int(Nul) << SheetFileError::Damaged;
    QTest::addRow("no_file") << "t.xlsx" << int(Gone) << SheetFileError::Unreadable;
}

void TestSheetFile::refused()
{
    QFETCH(QString, name);
    QFETCH(int, fixture);
    QFETCH(SheetFileError, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QString sheet = "T";
    switch (fixture) {
    case 0: {
        QVERIFY(Zip_Write(path, Xlsx_Members("T", {{"a"}})));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.resize(f.size() / 2);
        break;
    }
    case 1:
        writeBytes(dir, name, "a;b\r\n");
        break;
    case 2: {
        // Deflated, 201 MB of zeros take a few hundred kilobytes.
        QVERIFY(Zip_Write(path, {{"content.xml", QByteArray(qsizetype(201) * 1024 * 1024, '\0')}}));
        QVERIFY(QFileInfo(path).size() < qint64(2) * 1024 * 1024);
        break;
    }
    case 3:
        QVERIFY(Zip_Write(path, Xlsx_Members("T", {{"a"}})));
        sheet = "Sheet9";
        break;
    case 4:
        QVERIFY(Zip_Write(path, {{"mimetype", "application/vnd.oasis.opendocument.text"},
                                 {"content.xml", odsContent({})}}));
        break;
    case 5:
        QVERIFY(Zip_Write(path, {{"content.xml", odsContent("<table:table-row>").left(300)}}));
        break;
    case 6: {
        ZipMembers members = Xlsx_Members("T", {{"a"}});
        for (auto& [part, bytes] : members)
            if (part == "xl/worksheets/sheet2.xml")
                bytes.replace("<v>0</v>", "<v>5</v>");
        QVERIFY(Zip_Write(path, members));
        break;
    }
    case 7:
        writeBytes(dir, name, QByteArray("PK\x03\x04\0\0", 6));
        break;
    default:
        break;
    }
    const SheetFileResult r = SheetFile_Read(path, sheet, 10, 4);
    QCOMPARE(r.error, error);
    QVERIFY(r.table.rows.isEmpty());
}

void TestSheetFile::rowsPastTheEndImportNothing()
{
    TestProgram t;
    t.logIn();
    const QString path = t.dir() + "/short.xlsx";
    QVERIFY(Zip_Write(path, Xlsx_Members("T", {{"a", "b"}, {"c", "d"}, {"e", "f"}})));
    ImportRequest r;
    r.sheetName = "T";
    r.columns = {"1", "2", "3", "4"};
    r.firstRow = "2";
    r.lastRow = "5";
    FileSheetLink link(path, 5, 4);
    Quiet quiet;
    ImportOutcome outcome = ImportProcess_Run(link, r, quiet);
    QCOMPARE(outcome.failure.kind, SheetLinkError::PastEnd);
    QCOMPARE(outcome.pastEnd, 3);
    QCOMPARE(outcome.rows, 0);
    QVERIFY(editorList().rowIsEmpty(0));
    QVERIFY(!editorUnit().EditorUnitChanged);

    r.lastRow = "3";
    FileSheetLink fits(path, 3, 4);
    outcome = ImportProcess_Run(fits, r, quiet);
    QVERIFY(outcome.finished);
    QCOMPARE(editorList().text(1, 1), QString("f"));
}

QTEST_MAIN(TestSheetFile)
#include "tst_sheet_file.moc"
