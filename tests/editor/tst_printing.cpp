// Printing a unit: the pages as a PDF shows them, and the print dialog.
#include "editor/frm_printer.h"
#include "editor/print_output.h"
#include "frame/wrap_check_box.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

struct PdfWord {
    int page = 0;
    QString text;
    double x = 0; // points from the left edge
    double top = 0;
    double width = 0;
};

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every word of the PDF with its box, through poppler's pdftotext.
QList<PdfWord> pdfWords(const QString& pdf)
{
    QList<PdfWord> words;
    const QString html = run("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    int page = 0;
    for (const QRegularExpressionMatch& m : tag.globalMatch(html)) {
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        const double x = m.captured(1).toDouble();
        words.append(
            {page, m.captured(4), x, m.captured(2).toDouble(), m.captured(3).toDouble() - x});
    }
    return words;
}

// The text of each page, as pdftotext -layout gives it.
QStringList pdfPages(const QString& pdf)
{
    QStringList pages = run("pdftotext", {"-layout", pdf, "-"}).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

const PdfWord* findWord(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

EntryList numberedEntries(int count)
{
    EntryList list;
    list.items.clear();
    for (int i = 1; i <= count; ++i)
        list.items.append(
            MainVoc_Make(QStringLiteral("word%1").arg(i), QStringLiteral("Wort%1").arg(i)));
    return list;
}

constexpr double PointsPerTwip = 1.0 / 20;

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private slots:
    void fiftyOneLinesOnTwoPages();
    void skippedEntriesLeaveNoGap();
    void nativeFirstInUserFonts();
    void footerNamesTheUnit_data();
    void footerNamesTheUnit();
    void linesFieldTakesDigitsOnly();
    void plusAndMinus_data();
    void plusAndMinus();
    void noPrinterOnlyCancels();
    void linesOutOfRange();
    void printerErrorKeepsDialogOpen();
    void dialogPrintsAndCloses();
};

void TestPrinting::fiftyOneLinesOnTwoPages()
{
    TestProgram t;
    t.logIn();
    const QString pdf = t.dir() + "/out.pdf";
    QPrinter printer(QPrinter::HighResolution);
    Printer_SetUpPdf(printer, pdf);
    QVERIFY(Printer_PrintEntries(printer, numberedEntries(51), "Anna/u.lxu", {}).ok);
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 2);
    QVERIFY2(pages[0].contains("Seite 1/2"), qPrintable(pages[0]));
    QVERIFY(pages[1].contains("Seite 2/2"));
    QVERIFY(pages[0].contains("word50"));
    QVERIFY(!pages[0].contains("word51"));
    QVERIFY(pages[1].contains(QRegularExpression("word51\\s+-\\s+Wort51")));
    QVERIFY(!pages[1].contains("word1 "));
    QVERIFY(pages[1].contains("Unit: Anna/u.lxu"));
    QVERIFY(pages[0].contains("multilingual vocabulary trainer for windows"));
}

void TestPrinting::skippedEntriesLeaveNoGap()
{
    TestProgram t;
    t.logIn();
    EntryList list;
    list.items = {MainVoc(), MainVoc_Make("lonely", {}, {{"hidden", "versteckt", {}, {}}}),
                  MainVoc_Make("first", "erste", {{"sub", "unter", {}, {}}}),
                  MainVoc_Make("next", "nächste")};
    const QString pdf = t.dir() + "/out.pdf";
    QPrinter printer(QPrinter::HighResolution);
    Printer_SetUpPdf(printer, pdf);
    QVERIFY(Printer_PrintEntries(printer, list, "Anna/u.lxu", {}).ok);
    const QList<PdfWord> words = pdfWords(pdf);
    QVERIFY(!findWord(words, "lonely"));
    QVERIFY(!findWord(words, "hidden"));
    const PdfWord* first = findWord(words, "first");
    const PdfWord* sub = findWord(words, "sub");
    const PdfWord* next = findWord(words, "next");
    const PdfWord* right = findWord(words, "erste");
    QVERIFY(first && sub && next && right);
    // Line k at y 900 + 280 k twips; main texts at x 560, sub texts at 760, right at 6200.
    QVERIFY2(qAbs(first->top - 900 * PointsPerTwip) < 1.5, qPrintable(QString::number(first->top)));
    QVERIFY(qAbs(sub->top - 1180 * PointsPerTwip) < 1.5);
    QVERIFY(qAbs(next->top - 1460 * PointsPerTwip) < 1.5);
    QVERIFY(qAbs(first->x - 560 * PointsPerTwip) < 1);
    QVERIFY(qAbs(sub->x - 760 * PointsPerTwip) < 1);
    QVERIFY(qAbs(right->x - 6200 * PointsPerTwip) < 1);
}

void TestPrinting::nativeFirstInUserFonts()
{
    TestProgram t;
    UserRecord anna = UserRecord::newUser("Anna");
    anna.Fonts[0].Name = "DejaVu Sans Mono";
    anna.Fonts[1].Name = "DejaVu Serif";
    anna.Fonts[1].Size = 14;
    t.logIn(anna);
    EntryList list;
    list.items = {MainVoc_Make("Mmmm", "Wwwwiiii")};
    const QString pdf = t.dir() + "/out.pdf";
    QPrinter printer(QPrinter::HighResolution);
    Printer_SetUpPdf(printer, pdf);
    PrintRequest request;
    request.direction = PrintDirection::NativeForeign;
    QVERIFY(Printer_PrintEntries(printer, list, {}, request).ok);
    const QList<PdfWord> words = pdfWords(pdf);
    const PdfWord* left = findWord(words, "Wwwwiiii");
    const PdfWord* right = findWord(words, "Mmmm");
    QVERIFY(left && right);
    QVERIFY(qAbs(left->x - 560 * PointsPerTwip) < 1);
    QVERIFY(qAbs(right->x - 6200 * PointsPerTwip) < 1);
    // Each text is as wide as its field's font makes it.
    const auto widthIn = [](const QString& family, int points, const QString& text) {
        QFont f(family);
        f.setPixelSize(points * 100);
        return QFontMetricsF(f).horizontalAdvance(text) / 100;
    };
    QVERIFY2(qAbs(left->width - widthIn("DejaVu Serif", 14, "Wwwwiiii")) < 1.5,
             qPrintable(QString::number(left->width)));
    QVERIFY(qAbs(right->width - widthIn("DejaVu Sans Mono", 10, "Mmmm")) < 1);
}

void TestPrinting::footerNamesTheUnit_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("footer");
    QTest::addRow("saved_unit") << "Anna/English/u.lxu"
                                << "Unit: Anna/English/u.lxu";
    QTest::addRow("no_name") << ""
                             << "Unit: No Name (Anna)";
}

void TestPrinting::footerNamesTheUnit()
{
    QFETCH(QString, path);
    QFETCH(QString, footer);
    TestProgram t;
    t.logIn();
    const PrintSetup s = Printer_Setup({}, path, {11906, 16838});
    QCOMPARE(s.unitLine, footer);
    QCOMPARE(s.header,
             QString("https://www.lexmera.org - multilingual vocabulary trainer for windows"));
}

void TestPrinting::linesFieldTakesDigitsOnly()
{
    TestProgram t;
    frmPrinter dlg(numberedEntries(1), {}, {"PDF"});
    dlg.txtPages->clear();
    QTest::keyClicks(dlg.txtPages, "4x");
    QCOMPARE(dlg.txtPages->text(), QString("4"));
    QCOMPARE(t.ui().shownOfKind("beep").size(), 1);
    QTest::keyClick(dlg.txtPages, Qt::Key_Backspace);
    QTest::keyClicks(dlg.txtPages, "123");
    QCOMPARE(dlg.txtPages->text(), QString("12"));
}

void TestPrinting::plusAndMinus_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("result");
    QTest::addRow("plus") << "20" << 0 << "21";
    QTest::addRow("plus_at_50") << "50" << 0 << "50";
    QTest::addRow("minus") << "20" << 1 << "19";
    QTest::addRow("minus_at_10") << "10" << 1 << "10";
    QTest::addRow("below_10_plus") << "3" << 0 << "10";
    QTest::addRow("empty_minus") << "" << 1 << "10";
    QTest::addRow("above_50_minus") << "77" << 1 << "50";
}

void TestPrinting::plusAndMinus()
{
    QFETCH(QString, value);
    QFETCH(int, button);
    QFETCH(QString, result);
    TestProgram t;
    frmPrinter dlg(numberedEntries(1), {}, {"PDF"});
    dlg.txtPages->setText(value);
    dlg.cmdChange[button]->click();
    QCOMPARE(dlg.txtPages->text(), result);
}

void TestPrinting::noPrinterOnlyCancels()
{
    TestProgram t;
    frmPrinter dlg(numberedEntries(1), {}, {});
    t.ui().expectMessage(MsgAnswer::Ok, "There is no printer installed");
    dlg.Form_Load();
    QVERIFY(!dlg.cmdOK->isEnabled());
    QVERIFY(dlg.cmdClose->isEnabled());
    QCOMPARE(dlg.cmbPrinters->count(), 0);

    frmPrinter two(numberedEntries(1), {}, {"zeta", "Alpha"});
    two.Form_Load();
    QCOMPARE(two.cmbPrinters->currentText(), QString("Alpha"));
    QVERIFY(two.cmdOK->isEnabled());
}

void TestPrinting::linesOutOfRange()
{
    TestProgram t;
    t.logIn();
    frmPrinter dlg(numberedEntries(1), {}, {"PDF"});
    dlg.Form_Load();
    dlg.setOutputFile(t.dir() + "/out.pdf");
    dlg.txtPages->setText("9");
    t.ui().expectMessage(MsgAnswer::Ok, "range of 10 to 50");
    dlg.cmdOK->click();
    QVERIFY(!QFile::exists(t.dir() + "/out.pdf"));
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

void TestPrinting::printerErrorKeepsDialogOpen()
{
    TestProgram t;
    t.logIn();
    frmPrinter dlg(numberedEntries(1), {}, {"No Such Printer Anywhere"});
    dlg.Form_Load();
    dlg.show();
    t.ui().expectError(ErrorAnswer::Continue, "Printing failed!");
    dlg.cmdOK->click();
    QVERIFY(dlg.isVisible());
    QVERIFY(dlg.isEnabled());
    const QString entry = t.ui().shownOfKind("error").first().text;
    QVERIFY(entry.contains("frmPrinter_Printer_StartPrint()"));
    QVERIFY(entry.contains("Error #482: "));
}

void TestPrinting::dialogPrintsAndCloses()
{
    TestProgram t;
    t.logIn();
    frmPrinter dlg(numberedEntries(12), "Anna/u.lxu", {"PDF"});
    dlg.Form_Load();
    const QString pdf = t.dir() + "/out.pdf";
    dlg.setOutputFile(pdf);
    dlg.txtPages->setText("10");
    dlg.optOption[1]->setChecked(true);
    dlg.show();
    dlg.cmdOK->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const QStringList pages = pdfPages(pdf);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages[1].contains(QRegularExpression("Wort12\\s+-\\s+word12")));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
