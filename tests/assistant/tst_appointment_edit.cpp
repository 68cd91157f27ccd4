// The appointment editor's logic: time lists and typed times, the calendar's months, the
// checks before an appointment is stored, and the working copies of New and Edit.
#include "assistant/appointment_edit.h"
#include "assistant_fixture.h"

#include <QDir>
#include <QTest>

namespace {
const QDateTime kNow(QDate(2026, 12, 21), QTime(18, 0, 30));
} // namespace

class TestAppointmentEdit : public QObject {
    Q_OBJECT
private slots:
    void timeLists();
    void timeParse_data();
    void timeParse();
    void planMonth_data();
    void planMonth();
    void takeInput_data();
    void takeInput();
    void storeAppendsOrReplaces();
    void workingCopies();
    void shownFile_data();
    void shownFile();
    void optionSheetNames();
};

void TestAppointmentEdit::timeLists()
{
    const QStringList h24 = TimeList_Entries(0);
    QCOMPARE(h24.size(), 24);
    QCOMPARE(h24.first(), QString("00:00"));
    QCOMPARE(h24.last(), QString("23:00"));
    QCOMPARE(TimeList_Entries(1), h24);
    const QStringList ampm = TimeList_Entries(2);
    QCOMPARE(ampm.mid(0, 2), (QStringList{"0:00 AM", "1:00 AM"}));
    QCOMPARE(ampm.mid(11, 3), (QStringList{"11:00 AM", "12:00 PM", "1:00 PM"}));
    QCOMPARE(ampm.last(), QString("11:00 PM"));
    QVERIFY(h24.contains(TimeList_Noon(0)) && ampm.contains(TimeList_Noon(2)));
}

void TestAppointmentEdit::timeParse_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("time"); // empty: refused
    QTest::addColumn<int>("warning");
    QTest::newRow("24h") << 0 << "14:07"
                         << "14:07" << 0;
    QTest::newRow("24h blanks around") << 1 << " 09:30 "
                                       << "09:30" << 0;
    QTest::newRow("24h midnight") << 1 << "00:00"
                                  << "00:00" << 0;
    QTest::newRow("24h hour 24") << 0 << "24:00"
                                 << "" << 860;
    QTest::newRow("24h minute 60") << 0 << "12:60"
                                   << "" << 860;
    QTest::newRow("24h one digit") << 0 << "7:05"
                                   << "" << 860;
    QTest::newRow("24h AM text") << 1 << "7:05 AM"
                                 << "" << 860;
    QTest::newRow("pm lower case") << 2 << "7:05 pm"
                                   << "19:05" << 0;
    QTest::newRow("noon") << 2 << "12:00 PM"
                          << "12:00" << 0;
    QTest::newRow("10 PM") << 2 << "10:15 PM"
                           << "22:15" << 0;
    QTest::newRow("11 PM") << 2 << "11:59 PM"
                           << "23:59" << 0;
    QTest::newRow("half past midnight") << 2 << "0:30 AM"
                                        << "00:30" << 0;
    QTest::newRow("two-digit AM") << 2 << "09:30 AM"
                                  << "09:30" << 0;
    QTest::newRow("11 AM") << 2 << "11:00 AM"
                           << "11:00" << 0;
    QTest::newRow("12 AM refused") << 2 << "12:30 AM"
                                   << "" << 875;
    QTest::newRow("two-digit 9 PM refused") << 2 << "09:30 PM"
                                            << "" << 875;
    QTest::newRow("0 PM refused") << 2 << "0:30 PM"
                                  << "" << 875;
    QTest::newRow("13 PM refused") << 2 << "13:00 PM"
                                   << "" << 875;
    QTest::newRow("minute 60") << 2 << "7:60 AM"
                               << "" << 875;
    QTest::newRow("no blank") << 2 << "7:05PM"
                              << "" << 875;
    QTest::newRow("24h form") << 2 << "19:05"
                              << "" << 875;
}

void TestAppointmentEdit::timeParse()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    const TimeParse r = Time_Parse(text, format);
    QTEST(r.time, "time");
    QTEST(r.errorText, "warning");
}

void TestAppointmentEdit::planMonth_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("days");
    QTest::newRow("February 2100") << 2 << 2100 << 0 << 28;
    QTest::newRow("February 2000") << 2 << 2000 << 1 << 29;
    QTest::newRow("February 2028") << 2 << 2028 << 1 << 29;
    QTest::newRow("February 2027") << 2 << 2027 << 0 << 28;
    // Starts on a Sunday, so with 31 days its last day is in the sixth row.
    QTest::newRow("August 2027") << 8 << 2027 << 6 << 31;
    QTest::newRow("April 2026") << 4 << 2026 << 2 << 30;
}

void TestAppointmentEdit::planMonth()
{
    QFETCH(int, month);
    QFETCH(int, year);
    const PlanMonth m = Plan_Month(month, year);
    QTEST(m.offset, "offset");
    QTEST(m.days, "days");
    QVERIFY(m.offset + m.days <= PlanDayButtons);
}

void TestAppointmentEdit::takeInput_data()
{
    QTest::addColumn<AppointInput>("input");
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("warning");
    const Diary diary{Appoint_Once("22.12.2026", "09:00"), Appoint_Regular(0, "18:00")};
    const auto in = [](bool regular, const QString& day, int code, const QString& time,
                       const QString& desc) {
        return AppointInput{regular, day, code, time, desc};
    };
    QTest::newRow("once") << in(false, "22.12.2026", 0, "10:00", "Verbs") << 0 << 0;
    QTest::newRow("blank description") << in(false, "22.12.2026", 0, "10:00", "  ") << 0 << 859;
    QTest::newRow("bad time") << in(false, "22.12.2026", 0, "25:00", "Verbs") << 0 << 860;
    QTest::newRow("this minute") << in(false, "21.12.2026", 0, "18:00", "Verbs") << 0 << 861;
    QTest::newRow("next minute") << in(false, "21.12.2026", 0, "18:01", "Verbs") << 0 << 0;
    QTest::newRow("yesterday") << in(false, "20.12.2026", 0, "20:00", "Verbs") << 0 << 861;
    QTest::newRow("new at a taken time")
        << in(false, "22.12.2026", 0, "09:00", "Verbs") << 0 << 862;
    QTest::newRow("edited to a taken time")
        << in(false, "22.12.2026", 0, "09:00", "Verbs") << 2 << 0;
    QTest::newRow("new regular at a taken time") << in(true, "", 0, "18:00", "Verbs") << 0 << 862;
    QTest::newRow("regular on another day") << in(true, "", 1, "18:00", "Verbs") << 0 << 0;
    // A regular one may be for a minute of today that has passed.
    QTest::newRow("regular, minute passed") << in(true, "", 0, "08:00", "Verbs") << 0 << 0;
    QTest::newRow("once at a regular's time")
        << in(false, "28.12.2026", 0, "18:00", "Verbs") << 0 << 0;
}

void TestAppointmentEdit::takeInput()
{
    QFETCH(AppointInput, input);
    QFETCH(int, edited);
    QFETCH(int, warning);
    const Diary diary{Appoint_Once("22.12.2026", "09:00"), Appoint_Regular(0, "18:00")};
    Appoint work = Appoint_NewWork(kNow.date());
    work.Units = {{"/u/a.lxu", "<default>", "1"}};
    const Appoint before = work;
    QCOMPARE(Appoint_TakeInput(work, input, edited, diary, kNow, 0), warning);
    if (warning != 0) {
        QCOMPARE(work, before);
        return;
    }
    QCOMPARE(work.Option, input.regular ? 1 : 0);
    QCOMPARE(work.Desc, input.desc);
    QCOMPARE(work.Units, before.Units);
    if (input.regular) {
        QCOMPARE(work.DayCode, input.dayCode);
        QCOMPARE(work.RegularTime, input.timeText);
    } else {
        QCOMPARE(work.Date, input.pickedDay);
        QCOMPARE(work.Time, input.timeText);
    }
}

void TestAppointmentEdit::storeAppendsOrReplaces()
{
    Diary diary{Appoint_Once("22.12.2026", "09:00"), Appoint_Regular(0, "18:00")};
    const Appoint work = Appoint_Once("23.12.2026", "10:00");
    Appoint_Store(diary, work, 0);
    QCOMPARE(diary.size(), 3);
    QCOMPARE(diary.last(), work);
    Appoint_Store(diary, Appoint_Regular(3, "07:00"), 1);
    QCOMPARE(diary.size(), 3);
    QCOMPARE(diary.first(), Appoint_Regular(3, "07:00"));
    QCOMPARE(diary[1], Appoint_Regular(0, "18:00"));
}

void TestAppointmentEdit::workingCopies()
{
    const Appoint fresh = Appoint_NewWork(QDate(2026, 12, 21));
    QCOMPARE(fresh.Active, 1);
    QCOMPARE(fresh.Option, 0);
    QCOMPARE(fresh.Date, QString("21.12.2026"));
    QCOMPARE(fresh.Time, QString("12:00"));
    QVERIFY(fresh.Desc.isEmpty() && fresh.Units.isEmpty());

    // A reported appointment is inactive; editing it sets it going again.
    Appoint reported = Appoint_Regular(2, "07:15");
    reported.Active = 0;
    reported.Desc = "Verbs";
    reported.Units = {{"/u/a.lxu*", "Slow", "0"}};
    Appoint expected = reported;
    expected.Active = 1;
    QCOMPARE(Appoint_EditWork(reported), expected);
}

void TestAppointmentEdit::shownFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in the users folder") << "/p/Users/Anna/English/unit 3.lxu*"
                                         << QDir::toNativeSeparators("/Anna/English/unit 3.lxu*");
    QTest::newRow("elsewhere") << "/q/unit.lxu" << QDir::toNativeSeparators("/q/unit.lxu");
    // 45 characters stay whole; 46 become "..." and the last 42.
    const QString name45 = "/Anna/" + QString(35, 'b') + ".lxu";
    QTest::newRow("45 whole") << "/p/Users" + name45 << QDir::toNativeSeparators(name45);
    QTest::newRow("46 shortened") << "/p/Users" + name45 + "*"
                                  << "..." + QDir::toNativeSeparators(name45 + "*").right(42);
    QTest::newRow("users folder's namesake")
        << "/p/Users2/a.lxu" << QDir::toNativeSeparators("/p/Users2/a.lxu");
}

void TestAppointmentEdit::shownFile()
{
    QFETCH(QString, file);
    QTEST(AppointUnit_ShownFile(file, "/p/Users"), "shown");
}

void TestAppointmentEdit::optionSheetNames()
{
    AssistantProgram t;
    for (const char* name : {"Verbs.lxo1", "Slow.lxo2", "Fast.LXO1", "notes.txt", "lxo1",
                             "Verbs.lxo1.lexmera-999999-abcdef.tmp"})
        t.writeFile(QString("Users/Anna/options/") + name, "x");
    const QString options = t.p().UsersDir() + "/Anna/options";
    QCOMPARE(OptionSheet_Names(options, true), (QStringList{"Fast", "Verbs"}));
    QCOMPARE(OptionSheet_Names(options, false), (QStringList{"Slow"}));
    QVERIFY(OptionSheet_Names(t.dir() + "/none", true).isEmpty());
}

QTEST_MAIN(TestAppointmentEdit)
#include "tst_appointment_edit.moc"
