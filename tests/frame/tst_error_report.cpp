#include "frame/error_report.h"
#include "frame/frm_error.h"
#include "frame/interaction.h"
#include "frame/text_file.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TestErrorReport : public QObject {
    Q_OBJECT
private slots:
    void entryLayout();
    void twoReportsTwoRecords();
    void quitEndsProgram();
    void fatalOnlyQuits();
    void missingFolderStillShowsDialog();
    void dialogCaptions();
    void dialogClosesToolWindowsAndRestoresCursor();
};

void TestErrorReport::entryLayout()
{
    TestProgram t;
    const QDateTime when(QDate(2026, 12, 13), QTime(14, 5, 9));
    const QStringList lines =
        ErrorReport_BuildEntry("It failed.", "Module1_X(a)", "Error #53: File not found", when)
            .split('\n');
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines[0].startsWith("ID: Error("));
    QVERIFY(lines[0].endsWith(" 14-05-09)"));
    QCOMPARE(lines[1], QString("It failed."));
    QCOMPARE(lines[2], QString("Error in module: Module1_X(a)"));
    QCOMPARE(lines[3], QString("Description: Error #53: File not found"));
    QCOMPARE(lines[4], QString("Application version: 1.03"));
    QCOMPARE(lines[5], QString("LXU file format version: 1.00"));
    QVERIFY(lines[6].startsWith("System language (engl.): "));
}

void TestErrorReport::twoReportsTwoRecords()
{
    TestProgram t;
    QDir().mkpath(t.p().ErrorFilesDir());
    t.ui().expectError(ErrorAnswer::Continue, "first");
    t.ui().expectError(ErrorAnswer::Continue, "second");
    ErrorReport("first", "P1", "", false);
    ErrorReport("second \"quoted\"", "P2", "", false);
    QFile f(t.p().ErrorFilesDir() + "/errors.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // 2 records of 7 entry lines + empty line + closing quote, each line CR LF ended.
    QCOMPARE(lines.size(), 2 * 9 + 1);
    QVERIFY(lines[0].startsWith("\"ID: Error("));
    QCOMPARE(lines[1], QByteArray("first\r"));
    QCOMPARE(lines[7], QByteArray("\r"));
    QCOMPARE(lines[8], QByteArray("\"\r"));
    QVERIFY(lines[9].startsWith("\"ID: Error("));
    QCOMPARE(lines[10], QByteArray("second \"quoted\"\r"));
    QCOMPARE(lines[17], QByteArray("\"\r"));
    QCOMPARE(lines[18], QByteArray());
}

void TestErrorReport::quitEndsProgram()
{
    TestProgram t;
    t.ui().expectError(ErrorAnswer::Quit);
    bool ended = false;
    try {
        ErrorReport("x", "y", "z", false);
    } catch (const ProgramEnded&) {
        ended = true;
    }
    QVERIFY(ended);
    QVERIFY(!QFile::exists(t.settingsFile()));
}

void TestErrorReport::fatalOnlyQuits()
{
    TestProgram t;
    t.ui().expectError(ErrorAnswer::Continue); // the dialog cannot give Continue
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, ErrorReport("x", "y", "z", true));
    QVERIFY(t.ui().shown().first().fatal);
}

void TestErrorReport::missingFolderStillShowsDialog()
{
    TestProgram t;
    t.ui().expectError(ErrorAnswer::Continue, "lost record");
    ErrorReport("lost record", "P", "", false);
    QVERIFY(!QFile::exists(t.p().ErrorFilesDir() + "/errors.txt"));
}

void TestErrorReport::dialogCaptions()
{
    {
        TestProgram t;
        frmError dlg("entry", true);
        QCOMPARE(dlg.CmdAction[0]->text(), QString("&Proceed"));
        QVERIFY(!dlg.CmdAction[0]->isEnabled());
        QCOMPARE(dlg.windowTitle(), QString("Error Message"));
        dlg.CmdAction[1]->click();
        QCOMPARE(dlg.answer(), ErrorAnswer::Quit);
    }
    {
        // No pack loaded: the German built-in captions, which match the German pack.
        TestProgram t(false);
        frmError dlg("entry", false);
        QCOMPARE(dlg.CmdAction[0]->text(), QString("&Weiter"));
        QCOMPARE(dlg.CmdAction[1]->text(), QString("&Ende"));
        LangTable german;
        LoadBuiltInPack("LP_GERMAN", german);
        for (int n = 470; n <= 475; ++n)
            QCOMPARE(frmError::builtInCaption(n), german.text(n));
        dlg.CmdAction[0]->click();
        QCOMPARE(dlg.answer(), ErrorAnswer::Continue);
    }
}

void TestErrorReport::dialogClosesToolWindowsAndRestoresCursor()
{
    TestProgram t;
    QWidget keys(nullptr, Qt::Tool);
    keys.setObjectName("FRMKeys");
    keys.show();
    QWidget search(nullptr, Qt::Tool);
    search.setObjectName("frmSearch");
    search.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmError dlg("entry", false);
    QVERIFY(!keys.isVisible());
    QVERIFY(!search.isVisible());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(dlg.lblLabel[0]->text(), LangText(470));
    QCOMPARE(dlg.lblLabel[1]->text(), LangText(471));
    QCOMPARE(dlg.lblLabel[2]->text(), LangText(474));
    QCOMPARE(dlg.lblLabel[3]->text(), LangText(475));
    QCOMPARE(dlg.CmdAction[1]->text(), QString("&Quit"));
    QCOMPARE(dlg.CmdAction[1]->accessibleName(), QString("Quit"));
    QCOMPARE(dlg.TXTDescription->toPlainText(), QString("entry"));
    QVERIFY(dlg.TXTDescription->isReadOnly());
}

QTEST_MAIN(TestErrorReport)
#include "tst_error_report.moc"
