// The appointment editor's window with its calendar, and the window that adds a unit.
#include "assistant/appointment_edit.h"
#include "assistant/frm_appointment.h"
#include "assistant/frm_file_handler.h"
#include "assistant/frm_set_appoint_files.h"
#include "assistant_fixture.h"
#include "frame/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using assistant::frmAppointment;
using assistant::frmMain;
using assistant::frmSetAppointFiles;

namespace {
// Anna's session on Monday 21.12.2026 at 18:00.
void openSession(AssistantProgram& t, frmMain& m, int timeFormat = 0)
{
    t.p().TimeFormatID = timeFormat;
    t.p().clock().setFixed(QDateTime(QDate(2026, 12, 21), QTime(18, 0)));
    AssistantSession_Open(t, m);
    assistState().UserFolder = t.p().UsersDir() + "/Anna/";
}
QStringList shownDays(const frmAppointment& e)
{
    QStringList days;
    for (QPushButton* b : e.cmdDay)
        days << (b->isHidden() ? "." : b->text());
    return days;
}
int pickedButton(const frmAppointment& e)
{
    for (int b = 0; b < PlanDayButtons; ++b)
        if (!e.cmdDay[b]->isHidden() && e.cmdDay[b]->styleSheet().contains("#00c000"))
            return b;
    return -1;
}
} // namespace

class TestAppointmentWindow : public QObject {
    Q_OBJECT
private slots:
    void newAppointmentOpensAsPrepared();
    void regularOpensWithItsDay();
    void calendarPicksADay();
    void calendarMonths_data();
    void calendarMonths();
    void storeNewAndRefusals();
    void ampmTimeStored();
    void cancelAfterUnitsLeavesDiary();
    void enterInDescriptionBeeps();
    void unitEntryWindow();
    void unitChosenInTheFileDialog_data();
    void unitChosenInTheFileDialog();
};

void TestAppointmentWindow::newAppointmentOpensAsPrepared()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m, 2);
    frmAppointment e(&m, Appoint_NewWork(QDate(2026, 12, 21)), 0);
    QCOMPARE(e.windowTitle(), QString("Fixing a date"));
    QVERIFY(e.optDate[0]->isChecked());
    QVERIFY(e.txtDay->isEnabled() && e.cmdGetDate->isEnabled() && e.cmbTime[0]->isEnabled());
    QVERIFY(!e.cmbDay[1]->isEnabled() && !e.cmbTime[1]->isEnabled());
    QCOMPARE(e.txtDay->text(), QString("12/21/2026"));
    QCOMPARE(e.cmbTime[0]->currentText(), QString("12:00 PM"));
    QCOMPARE(e.cmbTime[1]->currentText(), QString("12:00 PM"));
    QCOMPARE(e.cmbTime[0]->count(), 24);
    QCOMPARE(e.cmbDay[1]->count(), 38);
    QCOMPARE(e.cmbDay[1]->itemText(0), QString("Mondays"));
    QCOMPARE(e.cmbDay[1]->itemText(11), QString("Each 5. of a month"));
    QCOMPARE(e.cmbYear->itemText(0), QString("2026"));
    QCOMPARE(e.cmbYear->count(), 20);
    QCOMPARE(e.cmbMonth->currentText(), QString("December"));
    QVERIFY(!m.Timer->isActive());
    e.optDate[1]->setChecked(true);
    QVERIFY(!e.txtDay->isEnabled() && e.cmbDay[1]->isEnabled() && e.cmbTime[1]->isEnabled());
}

void TestAppointmentWindow::regularOpensWithItsDay()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m);
    Appoint a = Appoint_NewWork(QDate(2026, 12, 21));
    a.Option = 1;
    a.DayCode = 37;
    a.RegularTime = "07:45";
    a.Desc = "Verbs";
    a.Units = {{t.p().UsersDir() + "/Anna/English/unit 3.lxu*", "Slow", "0"},
               {"/elsewhere/unit.lxu", "<default>", "1"}};
    frmAppointment e(&m, a, 1);
    QVERIFY(e.optDate[1]->isChecked());
    QCOMPARE(e.cmbDay[1]->currentIndex(), 37);
    QCOMPARE(e.cmbTime[1]->currentText(), QString("07:45"));
    QCOMPARE(e.txtDescription->text(), QString("Verbs"));
    QCOMPARE(e.lastDatePicked(), QString("21.12.2026"));
    QCOMPARE(e.LVFiles->topLevelItemCount(), 2);
    const QTreeWidgetItem* first = e.LVFiles->topLevelItem(0);
    QCOMPARE(first->text(0), QDir::toNativeSeparators("/Anna/English/unit 3.lxu*"));
    QCOMPARE(first->text(1), QString("Slow"));
    QCOMPARE(first->text(2), QString("L"));
    QCOMPARE(e.LVFiles->topLevelItem(1)->text(2), QString("T"));
    // A selected entry can be deleted; the working copy loses it, the diary does not.
    QVERIFY(!e.cmdbutton[3]->isEnabled());
    e.LVFiles->setCurrentItem(e.LVFiles->topLevelItem(0));
    emit e.LVFiles->itemClicked(e.LVFiles->topLevelItem(0), 0);
    QVERIFY(e.cmdbutton[3]->isEnabled());
    e.cmdbutton[3]->click();
    QVERIFY(!e.cmdbutton[3]->isEnabled());
    QCOMPARE(e.workingCopy().Units.size(), 1);
    QCOMPARE(e.workingCopy().Units[0].File, QString("/elsewhere/unit.lxu"));
}

void TestAppointmentWindow::calendarPicksADay()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m);
    Appoint a = Appoint_NewWork(QDate(2026, 12, 21));
    a.Date = "24.12.2026";
    frmAppointment e(&m, a, 0);
    e.show();
    // December 2026 starts on a Tuesday.
    QCOMPARE(pickedButton(e), 1 + 23);
    e.cmdGetDate->click();
    QVERIFY(e.picPlan->isVisible());
    for (int i = 0; i <= 2; ++i)
        QVERIFY(!e.cmdbutton[i]->isEnabled());
    QVERIFY(!e.frmFrame[1]->isEnabled());
    // Closing is refused while the calendar is open.
    e.reject();
    QVERIFY(e.isVisible());
    e.cmbMonth->setCurrentIndex(1); // February 2026 starts on a Sunday
    QCOMPARE(pickedButton(e), -1);
    e.cmdDay[6 + 13]->click(); // the 14th
    QCOMPARE(e.lastDatePicked(), QString("14.02.2026"));
    QCOMPARE(pickedButton(e), 19);
    e.cmbYear->setCurrentIndex(1);
    QCOMPARE(pickedButton(e), -1);
    e.cmdDay[0]->click(); // 1 February 2027 is a Monday
    QCOMPARE(e.lastDatePicked(), QString("01.02.2027"));
    e.cmdPlanOK->click();
    QVERIFY(!e.picPlan->isVisible());
    QVERIFY(e.cmdbutton[0]->isEnabled() && e.cmdbutton[1]->isEnabled() &&
            e.frmFrame[1]->isEnabled());
    QCOMPARE(e.txtDay->text(), QString("01.02.2027"));
    // Pressed again, the day button closes it as its OK does.
    e.cmdGetDate->click();
    e.cmdGetDate->click();
    QVERIFY(!e.picPlan->isVisible() && e.cmdbutton[0]->isEnabled());
}

void TestAppointmentWindow::calendarMonths_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("firstButton");
    QTest::addColumn<QString>("lastDay");
    QTest::newRow("February 2027") << 2 << 2027 << 0 << "28";
    QTest::newRow("February 2028") << 2 << 2028 << 1 << "29";
    // A Sunday start with 31 days ends in the sixth row.
    QTest::newRow("August 2027") << 8 << 2027 << 6 << "31";
}

void TestAppointmentWindow::calendarMonths()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, firstButton);
    QFETCH(QString, lastDay);
    AssistantProgram t;
    frmMain m;
    openSession(t, m);
    frmAppointment e(&m, Appoint_NewWork(QDate(2026, 12, 21)), 0);
    e.cmbYear->setCurrentText(QString::number(year));
    e.cmbMonth->setCurrentIndex(month - 1);
    const QStringList days = shownDays(e);
    QCOMPARE(days.indexOf("01"), firstButton);
    const int last = int(days.lastIndexOf(QRegularExpression("\\d\\d")));
    QCOMPARE(days[last], lastDay);
    QCOMPARE(days.count("."), PlanDayButtons - lastDay.toInt());
    if (month == 8)
        QCOMPARE(last / 7, 5);
}

void TestAppointmentWindow::storeNewAndRefusals()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m);
    assistState().diary = {[] {
        Appoint a = Appoint_NewWork(QDate(2026, 12, 22));
        a.Time = "09:00";
        a.Desc = "Taken";
        return a;
    }()};
    frmAppointment e(&m, Appoint_NewWork(QDate(2026, 12, 21)), 0);
    e.show();
    t.ui().expectMessage(MsgAnswer::Ok, "Please insert a description!");
    QVERIFY(!e.Appoint_RefreshOK());
    e.txtDescription->setText("Colours");
    // Today at noon has passed at six.
    t.ui().expectMessage(MsgAnswer::Ok, "The specified time has already passed!");
    QVERIFY(!e.Appoint_RefreshOK());
    e.cmbTime[0]->setCurrentText("18:00");
    t.ui().expectMessage(MsgAnswer::Ok, "The specified time has already passed!");
    QVERIFY(!e.Appoint_RefreshOK());
    e.cmbTime[0]->setCurrentText("8 pm");
    t.ui().expectMessage(MsgAnswer::Ok, "24h format");
    QVERIFY(!e.Appoint_RefreshOK());
    e.cmdGetDate->click();
    e.cmdDay[1 + 21]->click(); // the 22nd
    e.cmdPlanOK->click();
    e.cmbTime[0]->setCurrentText("09:00");
    t.ui().expectMessage(MsgAnswer::Ok, "You already have a date at this time!");
    QVERIFY(!e.Appoint_RefreshOK());
    QVERIFY(e.isVisible());
    QCOMPARE(assistState().diary.size(), 1);
    for (const auto& s : t.ui().shownOfKind("message"))
        QCOMPARE(s.icon, MsgIcon::Warning);
    e.cmbTime[0]->setCurrentText("18:01");
    QVERIFY(e.Appoint_RefreshOK());
    QCOMPARE(assistState().diary.size(), 2);
    const Appoint& stored = assistState().diary[1];
    QCOMPARE(stored.Active, 1);
    QCOMPARE(stored.Option, 0);
    QCOMPARE(stored.Date, QString("22.12.2026"));
    QCOMPARE(stored.Time, QString("18:01"));
    QCOMPARE(stored.Desc, QString("Colours"));
    QCOMPARE(e.result(), int(QDialog::Accepted));
}

void TestAppointmentWindow::ampmTimeStored()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m, 2);
    frmAppointment e(&m, Appoint_NewWork(QDate(2026, 12, 21)), 0);
    e.optDate[1]->setChecked(true);
    e.cmbDay[1]->setCurrentIndex(8); // each 2nd of a month
    e.cmbTime[1]->setCurrentText("7:05 pm");
    e.txtDescription->setText("Monthly");
    QVERIFY(e.Appoint_RefreshOK());
    const Appoint& stored = assistState().diary.first();
    QCOMPARE(stored.Option, 1);
    QCOMPARE(stored.DayCode, 8);
    QCOMPARE(stored.RegularTime, QString("19:05"));
}

void TestAppointmentWindow::cancelAfterUnitsLeavesDiary()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m);
    Appoint a = Appoint_NewWork(QDate(2026, 12, 21));
    a.Desc = "Verbs";
    a.Time = "20:00";
    a.Units = {{"/u/a.lxu", "<default>", "1"}};
    assistState().diary = {a};
    t.ui().onModal("frmSetAppointFiles", [](QDialog* d) {
        auto* w = static_cast<frmSetAppointFiles*>(d);
        w->txtFile->setText("/u/b.lxu*");
        w->cmdButton[0]->click();
        return w->result();
    });
    {
        frmAppointment e(&m, Appoint_EditWork(a), 1);
        e.cmdbutton[2]->click();
        QCOMPARE(e.workingCopy().Units.size(), 2);
        QCOMPARE(e.LVFiles->topLevelItemCount(), 2);
        e.cmdbutton[1]->click();
        QCOMPARE(e.result(), int(QDialog::Rejected));
    }
    QCOMPARE(assistState().diary, Diary{a});
    QVERIFY(m.Timer->isActive());
}

void TestAppointmentWindow::enterInDescriptionBeeps()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m);
    frmAppointment e(&m, Appoint_NewWork(QDate(2026, 12, 21)), 0);
    e.show();
    e.txtDescription->setText("Verbs");
    QTest::keyClick(e.txtDescription, Qt::Key_Return);
    QCOMPARE(t.ui().shownOfKind("beep").size(), 1);
    QVERIFY(e.isVisible());
    QCOMPARE(e.txtDescription->maxLength(), 200);
}

void TestAppointmentWindow::unitEntryWindow()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m);
    for (const char* name : {"Verbs.lxo1", "Slow.lxo2", "Fast.lxo1"})
        t.writeFile(QString("Users/Anna/options/") + name, "x");
    frmSetAppointFiles w(&m);
    QCOMPARE(w.windowTitle(), QString("Choose Vocabulary File and Options"));
    QVERIFY(w.optMode[1]->isChecked());
    const auto sheets = [&] {
        QStringList s;
        for (int i = 0; i < w.cmbOptionFiles->count(); ++i)
            s << w.cmbOptionFiles->itemText(i);
        return s;
    };
    QCOMPARE(sheets(), (QStringList{"<default>", "Fast", "Verbs"}));
    QCOMPARE(w.cmbOptionFiles->currentIndex(), 0);
    w.optMode[0]->setChecked(true);
    QCOMPARE(sheets(), (QStringList{"<default>", "Slow"}));
    // Without a unit there is nothing to start.
    QVERIFY(!w.cmdButton[0]->isEnabled());
    w.txtFile->setText("/u/unit.lxu*");
    QVERIFY(w.cmdButton[0]->isEnabled());
    w.cmbOptionFiles->setCurrentIndex(1);
    QCOMPARE(w.unitEntry(), (AppointUnit{"/u/unit.lxu*", "Slow", "0"}));
    w.optMode[1]->setChecked(true);
    QCOMPARE(w.unitEntry(), (AppointUnit{"/u/unit.lxu*", "<default>", "1"}));
}

void TestAppointmentWindow::unitChosenInTheFileDialog_data()
{
    QTest::addColumn<bool>("onlyUnknown");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("whole unit") << false << false;
    QTest::newRow("unknown words") << true << false;
    QTest::newRow("cancelled") << false << true;
}

void TestAppointmentWindow::unitChosenInTheFileDialog()
{
    QFETCH(bool, onlyUnknown);
    QFETCH(bool, cancel);
    AssistantProgram t;
    frmMain m;
    openSession(t, m);
    const QString unit = t.writeFile("Users/Anna/English/Verbs.lxu", "x");
    t.writeFile("Users/Anna/English/Verbs.lx1", "x");
    assistState().CurrentFolder = t.p().UsersDir() + "/Anna/English/";
    t.ui().onModal("frmFileHandler", [&](QDialog* d) {
        auto* dlg = static_cast<assistant::frmFileHandler*>(d);
        if (cancel)
            return int(QDialog::Rejected);
        const auto found = dlg->lvFiles->findItems("Verbs.lxu", Qt::MatchExactly);
        if (!found.isEmpty())
            dlg->lvFiles->setCurrentItem(found.first());
        dlg->CheckOnlyUnknown->setChecked(onlyUnknown);
        dlg->cmdButton[0]->click();
        return dlg->result();
    });
    frmSetAppointFiles w(&m);
    w.txtFile->setText("/before.lxu");
    w.cmdChoose->click();
    QCOMPARE(w.txtFile->text(), cancel ? QString("/before.lxu") : unit + (onlyUnknown ? "*" : ""));
}

QTEST_MAIN(TestAppointmentWindow)
#include "tst_appointment_window.moc"
