// The conversion window: its states through a batch, its status box, and its opening
// from the intro.
#include "frame/clock.h"
#include "main/frm_convert.h"
#include "main/frm_intro.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));
const QByteArray kOld("\"1<;>M<;>house<;>Haus<;><;>\"\r\n");
} // namespace

class TestConvertWindow : public QObject {
    Q_OBJECT
private slots:
    void dialogStates();
    void statusBoxIsEmptiedWhenFull();
    void statusShowsLineStarts();
    void introOpensDialogModally();
};

void TestConvertWindow::dialogStates()
{
    TestProgram t;
    t.p().clock().setFixed(kNow);
    t.writeFile("Users/Anna/a.lxu", kOld);
    FRMConvert dlg;
    dlg.show();
    QCOMPARE(dlg.windowTitle(), LangText(450));
    QCOMPARE(dlg.state(), FRMConvert::State::Ready);
    QCOMPARE(dlg.cmdAction[0]->text(), QString("&Start"));
    QVERIFY(dlg.cmdAction[0]->isDefault());
    QCOMPARE(dlg.cmdAction[1]->text(), QString("&Cancel"));
    QVERIFY(dlg.cmdAction[0]->isEnabled() && dlg.cmdAction[1]->isEnabled());
    QVERIFY(dlg.txtStatus->isReadOnly());
    QCOMPARE(dlg.txtStatus->toPlainText(), "\n" + LangText(463) + "\n");

    // Runs inside the batch, from the events that every printed line lets through.
    bool seenRunning = false;
    QTimer::singleShot(0, &dlg, [&] {
        seenRunning = dlg.state() == FRMConvert::State::Running && !dlg.cmdAction[0]->isEnabled() &&
                      !dlg.cmdAction[1]->isEnabled() && QApplication::overrideCursor() &&
                      QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        dlg.reject(); // Escape while running is ignored
    });
    dlg.cmdAction[0]->click();
    QVERIFY(seenRunning);
    QVERIFY(dlg.isVisible());

    QCOMPARE(dlg.state(), FRMConvert::State::Done);
    QCOMPARE(dlg.cmdAction[0]->text(), QString("&Proceed"));
    QVERIFY(dlg.cmdAction[0]->isEnabled());
    QVERIFY(!dlg.cmdAction[1]->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(dlg.Label[1]->text(), QString("100%"));
    QCOMPARE(dlg.prgStatus->value(), dlg.prgStatus->maximum());
    const QString status = dlg.txtStatus->toPlainText();
    QVERIFY(status.startsWith(LangText(457) + "\n\n" + LangText(461)));
    QVERIFY(status.endsWith("\nAnna/a.lxu\n1 files converted."));

    dlg.cmdAction[0]->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TestConvertWindow::statusBoxIsEmptiedWhenFull()
{
    TestProgram t;
    FRMConvert dlg;
    const QString line(1000, 'x');
    for (int i = 0; i < 24; ++i)
        dlg.Status_Print(line);
    QVERIFY(dlg.txtStatus->toPlainText().size() > 24000);
    dlg.Status_Print("last");
    QCOMPARE(dlg.txtStatus->toPlainText(), QString("\nlast"));
    QCOMPARE(dlg.txtStatus->textCursor().position(), 5);
}

// A line a little wider than the box does not leave the starts of the later lines out
// of view.
void TestConvertWindow::statusShowsLineStarts()
{
    TestProgram t;
    FRMConvert dlg;
    dlg.show();
    const QFontMetrics metrics(dlg.txtStatus->font());
    QString path = "/home/anna/Backup";
    while (metrics.horizontalAdvance("Backup made in \"" + path + "\"!") <
           dlg.txtStatus->viewport()->width() + 20)
        path += "x";
    dlg.Status_Print("Backup made in \"" + path + "\"!");
    dlg.Status_Print("Searching for files to convert...");
    dlg.Status_Print("0 files converted.");
    QCOMPARE(dlg.txtStatus->horizontalScrollBar()->value(), 0);
    QVERIFY(dlg.txtStatus->viewport()->rect().intersects(dlg.txtStatus->cursorRect()));
}

void TestConvertWindow::introOpensDialogModally()
{
    TestProgram t;
    QString caption;
    t.ui().onModal("FRMConvert", [&](QDialog* d) {
        caption = static_cast<FRMConvert*>(d)->cmdAction[0]->text();
        return int(QDialog::Rejected);
    });
    FRMIntro intro;
    intro.openConversion();
    QCOMPARE(caption, QString("&Start"));
}

QTEST_MAIN(TestConvertWindow)
#include "tst_convert_window.moc"
