#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "exchange/format_export.h"
#include "exchange/kvtml.h"
#include "lang/lang_text.h"
#include "study/study_state.h"
#include "support/test_support.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

void openInEditor(const QList<MainVoc>& mains, const QString& description = {})
{
    EditorUnit_New();
    EntryList& entries = studyState().entries;
    entries.items = mains;
    editorList().fillFromEntries(entries);
    editorUnit().props.Description = description;
    editorUnit().EditorUnitOpen = true;
}

// What poppler reads from a PDF file: its text, or its page count.
QString poppler(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

FormatExportRequest to(const QString& folder, const QString& name)
{
    FormatExportRequest r;
    r.folder = folder;
    r.fileName = name;
    return r;
}

QList<MainVoc> numbered(int count)
{
    QList<MainVoc> out;
    for (int i = 1; i <= count; ++i)
        out << MainVoc_Make("word" + QString::number(i), "Wort" + QString::number(i));
    return out;
}

} // namespace

class TestFormatExport : public QObject {
    Q_OBJECT
private slots:
    void kvtmlWritten();
    void tsvWritten();
    void overwriteDeclined_data();
    void overwriteDeclined();
    void invalidNameRefused();
    void pdfPages();
    void pdfWithoutLines();
};

void TestFormatExport::kvtmlWritten()
{
    TestProgram t;
    t.logIn();
    openInEditor({MainVoc_Make("dog", "Hund", {{"puppy", "Welpe", "", ""}})});
    editorUnit().EditorUnitChanged = true;
    QVERIFY(Export_BeginProcessKVTML({t.dir(), "animals.KVTML", "Animals", "Two\nlines"}));
    const KvtmlReadResult read = Kvtml_ReadFile(t.dir() + "/animals.kvtml");
    QCOMPARE(read.status, KvtmlStatus::Read);
    QCOMPARE(read.doc.title, QString("Animals"));
    QCOMPARE(read.doc.comment, QString("Two\nlines"));
    QCOMPARE(read.doc.identifiers.at(0).name, LangText(528));
    QCOMPARE(read.doc.lessons.at(0).name, QString("Animals"));
    QCOMPARE(read.doc.entries.size(), 2);
    QVERIFY(editorUnit().EditorUnitChanged);
}

void TestFormatExport::tsvWritten()
{
    TestProgram t;
    t.logIn();
    openInEditor({MainVoc_Make("dog", "Hund")});
    QVERIFY(Export_BeginProcessTSV(to(t.dir(), "list")));
    QCOMPARE(File_Bytes(t.dir() + "/list.tsv"),
             QByteArray("#separator:Tab\n#html:false\ndog\tHund\t\t\n"));
}

void TestFormatExport::overwriteDeclined_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addRow("kvtml") << ".kvtml";
    QTest::addRow("tsv") << ".tsv";
    QTest::addRow("pdf") << ".pdf";
}

void TestFormatExport::overwriteDeclined()
{
    QFETCH(QString, ending);
    TestProgram t;
    t.logIn();
    openInEditor({MainVoc_Make("dog", "Hund")});
    const QString path = t.writeFile("old" + ending, "old");
    const FormatExportRequest request = to(t.p().ProgramDir(), "old");
    const auto run = [&] {
        return ending == ".kvtml" ? Export_BeginProcessKVTML(request)
               : ending == ".tsv" ? Export_BeginProcessTSV(request)
                                  : Export_BeginProcessPDF(request);
    };
    t.ui().expectMessage(MsgAnswer::No, LangText(516));
    QVERIFY(!run());
    QCOMPARE(File_Bytes(path), QByteArray("old"));
    t.ui().expectMessage(MsgAnswer::Yes, LangText(516));
    QVERIFY(run());
    QVERIFY(File_Bytes(path) != "old");
}

void TestFormatExport::invalidNameRefused()
{
    TestProgram t;
    t.logIn();
    openInEditor({MainVoc_Make("dog", "Hund")});
    t.ui().expectMessage(MsgAnswer::Ok, LangText(15).left(20));
    QVERIFY(!Export_BeginProcessPDF(to(t.dir(), "../up")));
    QVERIFY(!QFile::exists(t.dir() + "/../up.pdf"));
}

void TestFormatExport::pdfPages()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("poppler-utils is not installed");
    TestProgram t;
    t.logIn();
    // 51 lines at 50 a page: two pages, the second with one line.
    openInEditor(numbered(51));
    QVERIFY(Export_BeginProcessPDF(to(t.dir(), "words")));
    const QString pdf = t.dir() + "/words.pdf";
    QVERIFY(File_Bytes(pdf).startsWith("%PDF"));
    QVERIFY(poppler("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2\\n")));
    QVERIFY(poppler("pdfinfo", {pdf}).contains(QRegularExpression("Page size:\\s+595")));
    const QString second = poppler("pdftotext", {"-f", "2", "-l", "2", "-layout", pdf, "-"});
    QVERIFY2(second.contains("Seite 2/2"), qPrintable(second));
    QVERIFY(second.contains(QRegularExpression("word51\\s+-\\s+Wort51")));
    QVERIFY(!second.contains("word50"));
    QVERIFY(second.contains(LangText(742)));
}

void TestFormatExport::pdfWithoutLines()
{
    TestProgram t;
    t.logIn();
    openInEditor({MainVoc_Make("dog", ""), MainVoc_Make("", "Katze")});
    t.ui().expectMessage(MsgAnswer::Ok, LangText(53));
    QVERIFY(!Export_BeginProcessPDF(to(t.dir(), "none")));
    QVERIFY(!QFile::exists(t.dir() + "/none.pdf"));
}

QTEST_MAIN(TestFormatExport)
#include "tst_format_export.moc"
