// The learning diary without its windows: the appointments file, the display forms, the
// list's sort keys and the due check.
#include "assistant/diary.h"
#include "assistant_fixture.h"

#include <QFile>
#include <QTest>

namespace {
Appoint once(const QString& date, const QString& time, int active = 1)
{
    Appoint a;
    a.Active = active;
    a.Date = date;
    a.Time = time;
    return a;
}
Appoint regular(int dayCode, const QString& time)
{
    Appoint a;
    a.Active = 1;
    a.Option = 1;
    a.DayCode = dayCode;
    a.RegularTime = time;
    return a;
}
QDateTime at(const QString& stored)
{
    return QDateTime::fromString(stored, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}
const QStringList kWeekdays{"Mo.", "Tu.", "We.", "Th.", "Fr.", "Sa.", "Su."};
} // namespace

class TestDiary : public QObject {
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void saveWritesLinesAndLoadsAgain();
    void unreadableFileGivesEmptyDiary();
    void dateTimeFormat_data();
    void dateTimeFormat();
    void regularDateAndTime_data();
    void regularDateAndTime();
    void indexFromKey_data();
    void indexFromKey();
    void sortKey_data();
    void sortKey();
    void due_data();
    void due();
    void shortPath_data();
    void shortPath();
    void handOverOfAppointment();
    void notice_data();
    void notice();
};

void TestDiary::load_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Diary>("diary");
    Appoint thursday = regular(3, "18:00");
    thursday.Desc = "Weekly";
    thursday.Units = {{"/u/a.lxu*", "<default>", "1"}};
    QTest::newRow("regular by weekday")
        << QStringList{"v1.00",       "[Date #0]",      "Active=1",
                       "Desc=Weekly", "Option=1",       "Date=3",
                       "Time=18:00",  "File=/u/a.lxu*", "OptionFile=<default>",
                       "TestType=1"}
        << Diary{thursday};
    Appoint plain = once("24.12.2026", "18:30");
    plain.Desc = "A \"quoted\" desc";
    QTest::newRow("quoted lines, no units")
        << QStringList{"\"v1.00\"",     "\"[Date #7]\"",
                       "\"Active=1\"",  "\"Desc=A \"quoted\" desc\"",
                       "\"Option=0\"",  "\"Date=24.12.2026\"",
                       "\"Time=18:30\""}
        << Diary{plain};
    QTest::newRow("fields before their appointment or unit are ignored")
        << QStringList{"File=/stray.lxu", "Active=1",   "[Date #0]", "OptionFile=x",
                       "TestType=0",      "Active=1",   "Option=0",  "Date=24.12.2026",
                       "Time=18:30",      "Colour=red", "garbage"}
        << Diary{once("24.12.2026", "18:30")};
    Appoint odd = regular(11, "07:05");
    odd.Active = 0;
    QTest::newRow("option from the last character, time by option")
        << QStringList{"[Date #0]", "Active=0", "Option=  1", "Date=11", "Time=07:05"}
        << Diary{odd};
    Appoint unknownOption;
    unknownOption.Option = 5;
    QTest::newRow("time of an unknown option ignored")
        << QStringList{"[Date #0]", "Option=5", "Time=12:00"} << Diary{unknownOption};
    QTest::newRow("nothing") << QStringList{} << Diary{};
}

void TestDiary::load()
{
    QFETCH(QStringList, lines);
    QTEST(Diary_FromLines(lines), "diary");
}

void TestDiary::saveWritesLinesAndLoadsAgain()
{
    AssistantProgram t;
    t.logInAnna();
    const QString path = t.p().UsersDir() + "/Anna.lxp";
    // Numbers in the headers are not kept: they are written again from 0.
    t.writeFile("Users/Anna.lxp", "v1.00\r\n[Date #4]\r\nActive=1\r\nDesc=Christmas\r\n"
                                  "Option=0\r\nDate=24.12.2026\r\nTime=18:30\r\n"
                                  "File=/p/Users/Anna/unit 3.lxu\r\nOptionFile=<default>\r\n"
                                  "TestType=1\r\n[Date #9]\r\nActive=0\r\nDesc=\r\nOption=1\r\n"
                                  "Date=37\r\nTime=06:00\r\n");
    const Diary diary = AppointmentsFile_Load(path);
    QCOMPARE(diary.size(), 2);
    QVERIFY(AppointmentsFile_Save(path, diary));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("v1.00\r\n[Date #0]\r\nActive=1\r\nDesc=Christmas\r\n"
                                     "Option=0\r\nDate=24.12.2026\r\nTime=18:30\r\n"
                                     "File=/p/Users/Anna/unit 3.lxu\r\nOptionFile=<default>\r\n"
                                     "TestType=1\r\n[Date #1]\r\nActive=0\r\nDesc=\r\nOption=1\r\n"
                                     "Date=37\r\nTime=06:00\r\n"));
    QCOMPARE(AppointmentsFile_Load(path), diary);
    // The file is the user's alone.
    QCOMPARE(f.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    // An empty diary leaves the version line alone.
    QVERIFY(AppointmentsFile_Save(path, {}));
    QCOMPARE(AppointmentsFile_Load(path), Diary{});
    QVERIFY(t.ui().unusedAnswers().isEmpty());
}

void TestDiary::unreadableFileGivesEmptyDiary()
{
    AssistantProgram t;
    t.logInAnna();
    QCOMPARE(AppointmentsFile_Load(t.p().UsersDir() + "/Anna.lxp"), Diary{}); // no file
    // A folder in the file's place cannot be read.
    QVERIFY(QDir().mkpath(t.p().UsersDir() + "/Anna.lxp"));
    t.ui().expectError(ErrorAnswer::Continue, "An error occurred while loading diary data.");
    QCOMPARE(AppointmentsFile_Load(t.p().UsersDir() + "/Anna.lxp"), Diary{});
    QVERIFY(t.ui().unusedAnswers().isEmpty());
}

void TestDiary::dateTimeFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("shown");
    QTest::newRow("date 0") << "24.12.2026" << 0 << 0 << "24.12.2026";
    QTest::newRow("date 1") << "24.12.2026" << 0 << 1 << "24/12/2026";
    QTest::newRow("date 2") << "04.02.2026" << 0 << 2 << "2/4/2026";
    QTest::newRow("time 0") << "18:30" << 1 << 0 << "18:30";
    QTest::newRow("time 1") << "18:30" << 1 << 1 << "18:30";
    QTest::newRow("time 2 pm") << "18:30" << 1 << 2 << "6:30 PM";
    QTest::newRow("time 2 noon") << "12:00" << 1 << 2 << "12:00 PM";
    QTest::newRow("time 2 midnight") << "00:05" << 1 << 2 << "0:05 AM";
    QTest::newRow("time 2 morning") << "09:15" << 1 << 2 << "9:15 AM";
    QTest::newRow("both 0") << "24.12.2026 18:30:05" << 2 << 0 << "24.12.2026 18:30:05";
    QTest::newRow("both 1") << "24.12.2026 18:30:05" << 2 << 1 << "24/12/2026 18:30:05";
    QTest::newRow("both 2") << "24.12.2026 18:30:05" << 2 << 2 << "12/24/2026 18:30:05";
    QTest::newRow("short date") << "4.12.2026" << 0 << 2 << "4.12.2026";
    QTest::newRow("letters") << "ab.cd.efgh" << 0 << 1 << "ab.cd.efgh";
    QTest::newRow("short time") << "6:30" << 1 << 2 << "6:30";
    QTest::newRow("empty") << "" << 2 << 2 << "";
}

void TestDiary::dateTimeFormat()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, format);
    QTEST(DateTime_Format(text, DateTimeKind(kind), format), "shown");
}

void TestDiary::regularDateAndTime_data()
{
    QTest::addColumn<int>("dayCode");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Monday") << 0 << 0 << "Mo. 18:00";
    QTest::newRow("Thursday") << 3 << 0 << "Th. 18:00";
    QTest::newRow("Sunday, American") << 6 << 2 << "Su. 6:00 PM";
    QTest::newRow("day 1") << 7 << 0 << "1. 18:00";
    QTest::newRow("day 5") << 11 << 0 << "5. 18:00";
    QTest::newRow("day 31") << 37 << 1 << "31. 18:00";
}

void TestDiary::regularDateAndTime()
{
    QFETCH(int, dayCode);
    QFETCH(int, format);
    QTEST(Appoint_GetDateAndTime(dayCode, "18:00", kWeekdays, format), "shown");
}

void TestDiary::indexFromKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    QTest::newRow("item") << "item #12" << 12;
    QTest::newRow("last hash") << "a#3 #7" << 7;
    QTest::newRow("no hash") << "item 12" << 0;
    QTest::newRow("no number") << "item #" << 0;
}

void TestDiary::indexFromKey()
{
    QFETCH(QString, key);
    QTEST(Appoints_GetIndexFromKey(key), "index");
}

void TestDiary::sortKey_data()
{
    QTest::addColumn<Appoint>("appoint");
    QTest::addColumn<QString>("key");
    QTest::newRow("30 minutes ago") << once("24.12.2026", "18:00") << "0-0000000030";
    QTest::newRow("this minute") << once("24.12.2026", "18:30") << "00000000000";
    QTest::newRow("tomorrow") << once("25.12.2026", "18:30") << "10000001440";
    QTest::newRow("regular") << regular(0, "18:00") << "2";
}

void TestDiary::sortKey()
{
    QFETCH(Appoint, appoint);
    QTEST(Appoint_SortKey(appoint, at("24.12.2026 18:30:45")), "key");
}

void TestDiary::due_data()
{
    QTest::addColumn<Diary>("diary");
    QTest::addColumn<QString>("now");
    QTest::addColumn<int>("index"); // 0: nothing due
    QTest::addColumn<int>("minutes");
    // 21.12.2026 is a Monday; September has 30 days.
    QTest::newRow("once, this minute")
        << Diary{once("21.12.2026", "18:00")} << "21.12.2026 18:00:59" << 1 << 0;
    QTest::newRow("once, missed") << Diary{once("20.12.2026", "18:00")} << "21.12.2026 08:00:00"
                                  << 1 << -840;
    QTest::newRow("once, coming") << Diary{once("21.12.2026", "18:01")} << "21.12.2026 18:00:59"
                                  << 0 << 0;
    QTest::newRow("inactive") << Diary{once("21.12.2026", "18:00", 0)} << "21.12.2026 18:00:00" << 0
                              << 0;
    QTest::newRow("Monday on a Monday")
        << Diary{regular(0, "18:00")} << "21.12.2026 18:00:10" << 1 << 0;
    QTest::newRow("Monday, minute passed")
        << Diary{regular(0, "18:00")} << "21.12.2026 18:05:00" << 0 << 0;
    QTest::newRow("Monday on a Tuesday")
        << Diary{regular(0, "18:00")} << "22.12.2026 18:00:00" << 0 << 0;
    QTest::newRow("Sunday") << Diary{regular(6, "07:30")} << "27.12.2026 07:30:00" << 1 << 0;
    QTest::newRow("day 21") << Diary{regular(27, "18:00")} << "21.12.2026 18:00:00" << 1 << 0;
    QTest::newRow("day 31 in December")
        << Diary{regular(37, "06:00")} << "31.12.2026 06:00:00" << 1 << 0;
    QTest::newRow("day 31 never in September")
        << Diary{regular(37, "06:00")} << "30.09.2026 06:00:00" << 0 << 0;
    QTest::newRow("first of two in the same minute")
        << Diary{once("21.12.2026", "18:00", 0), regular(0, "18:00"), once("21.12.2026", "18:00")}
        << "21.12.2026 18:00:00" << 2 << 0;
    QTest::newRow("unreadable date skipped")
        << Diary{once("2026-12-21", "18:00"), once("21.12.2026", "17:00")} << "21.12.2026 18:00:00"
        << 2 << -60;
}

void TestDiary::due()
{
    QFETCH(Diary, diary);
    QFETCH(QString, now);
    QFETCH(int, index);
    const auto due = Appointments_FindDue(diary, at(now));
    QCOMPARE(due ? due->index : 0, index);
    if (due)
        QTEST(int(due->minutes), "minutes");
}

void TestDiary::shortPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    const QString fifty = QString(45, 'a') + ".lxu*";
    QTest::newRow("50 whole") << fifty << fifty;
    QTest::newRow("51 shortened") << "b" + fifty << "..." + fifty.right(47);
}

void TestDiary::shortPath()
{
    QFETCH(QString, path);
    QTEST(Appoint_ShortPath(path), "shown");
}

// What the notification's start writes is what the main program reads.
void TestDiary::handOverOfAppointment()
{
    Appoint a = once("24.12.2026", "18:30");
    a.Units = {{"/p/Users/Anna/English/unit 3.lxu", "Vocabulary", "1"},
               {"/p/Users/Anna/English/unit 4.lxu*", "<default>", "0"},
               {"/p/Users/Anna/English/unit 5.lxu*", "Verbs", "1"}};
    const HandOver h = HandOver_Parse(HandOver_Write("Anna", "sha:abc", Appoint_HandOverUnits(a)));
    QCOMPARE(h.userName, QString("Anna"));
    QCOMPARE(h.passwordDigest, QString("sha:abc"));
    QCOMPARE(h.testTasks, (QList<HandOverTask>{{"/p/Users/Anna/English/unit 3.lxu", "Vocabulary"},
                                               {"/p/Users/Anna/English/unit 5.lxu*", "Verbs"}}));
    QCOMPARE(h.learnTasks,
             (QList<HandOverTask>{{"/p/Users/Anna/English/unit 4.lxu*", "<default>"}}));
}

void TestDiary::notice_data()
{
    QTest::addColumn<Appoint>("appoint");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("canStart");
    QTest::addColumn<bool>("removeShown");
    Appoint missed = once("20.12.2026", "18:30");
    missed.Units = {{"/u/a.lxu", "<default>", "1"}};
    QTest::newRow("once, missed") << missed << -5 << "You missed the following task!"
                                  << "12/20/2026 - 6:30 PM" << true << true;
    QTest::newRow("regular, now, no units")
        << regular(0, "00:05") << 0 << "There is a task to be done!"
        << "12/21/2026 - 0:05 AM" << false << false;
}

void TestDiary::notice()
{
    AssistantProgram t;
    t.p().TimeFormatID = 2;
    QFETCH(Appoint, appoint);
    QFETCH(int, minutes);
    const AppointNotice n = Appoint_TakeNotice(appoint, minutes, QDate(2026, 12, 21));
    QTEST(n.heading, "heading");
    QTEST(n.when, "when");
    QTEST(n.canStart, "canStart");
    QTEST(n.removeShown, "removeShown");
    QCOMPARE(n.units.size(), appoint.Units.size());
    QCOMPARE(appoint.Active, 0); // not reported again
}

QTEST_MAIN(TestDiary)
#include "tst_diary.moc"
