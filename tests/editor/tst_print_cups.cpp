// Printing through the system's print scheduler: a unit printed from the print dialog to
// a CUPS queue that writes PDF files, and the file read back.
#include "editor/frm_printer.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <pwd.h>
#include <unistd.h>

namespace {

const QString Queue = QStringLiteral("LexmeraTestPDF");

QString output(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

bool queueExists() { return output("lpstat", {"-v", Queue}).contains("device for " + Queue); }

bool schedulerRunning() { return output("lpstat", {"-r"}).contains("scheduler is running"); }

// cups-pdf writes into the PDF folder of the job's owner.
QString pdfFolder()
{
    const passwd* pw = getpwuid(getuid());
    return QString::fromLocal8Bit(pw ? pw->pw_dir : qgetenv("HOME").constData()) + "/PDF";
}

// True when some run of the text's words is `expected` in another font encoding: the
// queue prints through PostScript and writes its own fonts without a Unicode map, so a
// letter may come back as another character, but always as the same one.
bool containsWordsEncoded(const QString& text, const QStringList& expected)
{
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (qsizetype start = 0; start + expected.size() <= words.size(); ++start) {
        QHash<QChar, QChar> there;
        QHash<QChar, QChar> back;
        bool same = true;
        for (qsizetype i = 0; same && i < expected.size(); ++i) {
            const QString& want = expected[i];
            const QString& got = words[start + i];
            same = want.size() == got.size();
            for (qsizetype c = 0; same && c < want.size(); ++c) {
                same = there.value(want[c], got[c]) == got[c] &&
                       back.value(got[c], want[c]) == want[c];
                there.insert(want[c], got[c]);
                back.insert(got[c], want[c]);
            }
        }
        if (same)
            return true;
    }
    return false;
}

QStringList pdfFiles() { return QDir(pdfFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

} // namespace

class TestPrintCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void unitReachesThePdfQueue();

private:
    QProcess cupsd_;
};

void TestPrintCups::initTestCase()
{
    if (QStandardPaths::findExecutable("lpstat").isEmpty() ||
        QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"}).isEmpty())
        QSKIP("CUPS is not installed (scripts/install-deps.sh installs cups and "
              "printer-driver-cups-pdf)");
    if (!schedulerRunning()) {
        // Our own scheduler, in the foreground, so that it ends with this test.
        cupsd_.start(QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"}), {"-f"});
        QElapsedTimer waited;
        waited.start();
        while (!schedulerRunning() && waited.elapsed() < 10000)
            QTest::qWait(50);
        if (!schedulerRunning())
            QSKIP("the CUPS scheduler could not be started here");
    }
    if (!queueExists()) {
        const QString made =
            output("lpadmin", {"-p", Queue, "-v", "cups-pdf:/", "-m",
                               "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd", "-o", "PageSize=A4", "-E"});
        QVERIFY2(queueExists(), qPrintable(made));
    }
}

void TestPrintCups::cleanupTestCase()
{
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        cupsd_.waitForFinished(5000);
    }
}

void TestPrintCups::unitReachesThePdfQueue()
{
    TestProgram t;
    t.logIn();
    QVERIFY2(QPrinterInfo::availablePrinterNames().contains(Queue),
             qPrintable(QPrinterInfo::availablePrinterNames().join(", ")));
    EntryList list;
    list.items = {MainVoc_Make("tree", "Baum"), MainVoc_Make("house", "Haus")};
    const QStringList before = pdfFiles();
    frmPrinter dlg(list, "Anna/animals.lxu", QPrinterInfo::availablePrinterNames());
    dlg.Form_Load();
    dlg.cmbPrinters->setCurrentText(Queue);
    QCOMPARE(dlg.cmbPrinters->currentText(), Queue);
    dlg.show();
    dlg.cmdOK->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    // The file appears before it is complete: wait for the queue to empty as well.
    QString pdf;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000) {
        for (const QString& f : pdfFiles())
            if (!before.contains(f))
                pdf = pdfFolder() + "/" + f;
        if (!pdf.isEmpty() && QFileInfo(pdf).size() > 0 &&
            output("lpstat", {"-o", Queue}).trimmed().isEmpty())
            break;
        QTest::qWait(50);
    }
    QVERIFY2(!pdf.isEmpty(), "no PDF came out of the queue");
    const QString text = output("pdftotext", {"-layout", pdf, "-"});
    const QString info = output("pdfinfo", {pdf});
    QFile::remove(pdf);
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY(info.contains("(A4)"));
    QVERIFY2(containsWordsEncoded(text, {"tree", "-", "Baum", "house", "-", "Haus"}),
             qPrintable(text));
    QVERIFY(containsWordsEncoded(text, {"Unit:", "Anna/animals.lxu"}));
    QVERIFY(!containsWordsEncoded(text, {"house", "-", "Baum"}));
}

QTEST_MAIN(TestPrintCups)
#include "tst_print_cups.moc"
