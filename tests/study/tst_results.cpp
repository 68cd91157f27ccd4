#include "frame/clock.h"
#include "frame/file_utils.h"
#include "frame/gauge_strip.h"
#include "frame/interaction.h"
#include "study/frm_result.h"
#include "study/frm_study_main.h"
#include "study/results.h"
#include "study/study_state.h"
#include "study/tendency_log.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cmath>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// Anna logged in, her options folder in place, the clock at 24.12.2025 14:30, German dates.
struct Fixture {
    TestProgram t;
    Fixture()
    {
        t.logIn();
        t.p().TimeFormatID = 0;
        t.p().clock().setFixed(QDateTime(QDate(2025, 12, 24), QTime(14, 30)));
    }
    QString abs(const QString& key) const { return t.program->UsersDir() + QLatin1Char('/') + key; }
    // A unit of one entry, last tested never.
    QString writeUnit(const QString& key, const QByteArray& description = "Desc")
    {
        return writeRaw(key, "\"v1.00\"\r\n\"i0;01.02.2024;1;00.00.0000\"\r\n\"i1;" + description +
                                 "\"\r\n\"i2;\"\r\n\"1<;>M<;>house<;>Haus<;><;>\"\r\n");
    }
    QString writeRaw(const QString& key, const QByteArray& bytes)
    {
        return t.writeFile(QStringLiteral("Users/") + key, bytes);
    }
    QByteArray read(const QString& key) const
    {
        QFile f(abs(key));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QList<int> percents(const QString& key) const
    {
        QList<int> out;
        const int i = Tends_FindUnit(key);
        if (i >= 0)
            for (const TendencyRecord& r : studyState().tends.entries[i].Records)
                out.append(r.Percent);
        return out;
    }
};

// Records newest first; the newest was taken on the last day.
QList<TendencyRecord> records(const QList<int>& newestFirst)
{
    QList<TendencyRecord> out;
    const int n = int(newestFirst.size());
    for (int i = 0; i < n; ++i)
        out.append({qint16(newestFirst[i]),
                    QStringLiteral("%1.03.25 12:00").arg(n - i, 2, 10, QLatin1Char('0'))});
    return out;
}

StudyRun runOf(int total, int correct, const UnknownList& unknown = {})
{
    StudyRun run;
    run.State.Total = total;
    run.State.CorrectCount = correct;
    run.Unknown = unknown;
    return run;
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text drawn in `area` of the picture: its strongest pixel against
// the area's commonest colour, the background.
double textContrast(const QImage& picture, const QRect& area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(it.key(), background));
    return best;
}

const UnknownList kTwoUnknown{{"house", "Haus", "haus", "c"}, {"tree", "Baum", "", ""}};

} // namespace

class TestResults : public QObject {
    Q_OBJECT
private slots:
    void grades_data();
    void grades();
    void unitText_data();
    void unitText();
    void trend_data();
    void trend();
    void recordsUnderKeyAndSetsLastTest_data();
    void recordsUnderKeyAndSetsLastTest();
    void unknownListWritten();
    void unknownListReplacedWithoutItsRecords();
    void unknownListRemovedWhenAllKnown();
    void failedListWriteKeepsOldList();
    void close_data();
    void close();
    void testRoleShowsRecordsAndCloses();
    void overviewShowsWithoutWriting();
    void overviewWithoutRecordTells();
    void textReadableInBothRoles_data();
    void textReadableInBothRoles();
};

void TestResults::grades_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("text");
    QTest::addColumn<QString>("english");
    QTest::addRow("17_of_20") << 20 << 17 << 85 << 771 << "B";
    QTest::addRow("1_of_8_half_to_even_down") << 8 << 1 << 12 << 759 << "You failed!";
    QTest::addRow("3_of_8_half_to_even_up") << 8 << 3 << 38 << 762 << "E";
    QTest::addRow("7_of_8_half_to_even_up") << 8 << 7 << 88 << 772 << "good B";
    QTest::addRow("1_of_40_half_to_even_down") << 40 << 1 << 2 << 758 << "You failed!";
    QTest::addRow("2_of_3") << 3 << 2 << 67 << 767 << "poor C";
    // Both ends of every mark's range.
    const QList<std::pair<int, int>> ranges{
        {0, 10},  {11, 20}, {21, 28}, {29, 36}, {37, 44}, {45, 49}, {50, 55}, {56, 60}, {61, 65},
        {66, 70}, {71, 75}, {76, 79}, {80, 83}, {84, 87}, {88, 91}, {92, 94}, {95, 98}, {99, 100}};
    const QStringList english{"You failed!", "You failed!", "You failed!", "poor E", "E", "good E",
                              "poor D",      "D",           "good D",      "poor C", "C", "good C",
                              "poor B",      "B",           "good B",      "poor A", "A", "good A"};
    for (int i = 0; i < ranges.size(); ++i)
        for (const int p : {ranges[i].first, ranges[i].second})
            QTest::addRow("p_%d", p) << 100 << p << p << 758 + i << english[i];
}

void TestResults::grades()
{
    QFETCH(int, total);
    QFETCH(int, correct);
    QFETCH(int, percent);
    QFETCH(int, text);
    QFETCH(QString, english);
    TestProgram t;
    QCOMPARE(Result_Percent(correct, total), percent);
    QCOMPARE(Result_MarkTextNumber(percent), text);
    QCOMPARE(LangText(text), english);
    if (QByteArray(QTest::currentDataTag()) == "17_of_20") {
        LoadBuiltInPack(QStringLiteral("LP_GERMAN"), t.p().lang());
        QCOMPARE(LangText(text), QString("gut (2)"));
    }
}

void TestResults::unitText_data()
{
    QTest::addColumn<QString>("unitPath");
    QTest::addColumn<QString>("shown");
    const QString sep = QDir::separator();
    QTest::addRow("unit") << "Anna/English/Unit 1.lxu"
                          << "Anna" + sep + "English" + sep + "Unit 1";
    QTest::addRow("unknown_words") << "Anna/Unit 1.lx1"
                                   << "Anna" + sep + "Unit 1*";
    QTest::addRow("long_path_keeps_last_37")
        << "Anna/English/Irregular verbs/Lesson twelve.lxu"
        << "..." + QString("ish/Irregular verbs/Lesson twelve").replace('/', sep);
}

void TestResults::unitText()
{
    QFETCH(QString, unitPath);
    QFETCH(QString, shown);
    TestProgram t;
    QCOMPARE(Result_UnitText(unitPath), shown);
}

void TestResults::trend_data()
{
    QTest::addColumn<QList<int>>("newestFirst");
    QTest::addColumn<QList<QLine>>("segments");
    QTest::addColumn<QList<int>>("dateXs");
    QTest::addColumn<QStringList>("dateTexts");
    QTest::addColumn<int>("average"); // -1: no average line
    QTest::addRow("one_record_flat") << QList<int>{85} << QList<QLine>{{400, 440, 5550, 440}}
                                     << QList<int>{400} << QStringList{"01.03."} << 85;
    QTest::addRow("one_record_11") << QList<int>{11} << QList<QLine>{{400, 1624, 5550, 1624}}
                                   << QList<int>{400} << QStringList{"01.03."} << 11;
    QTest::addRow("one_record_10_no_average")
        << QList<int>{10} << QList<QLine>{{400, 1640, 5550, 1640}} << QList<int>{400}
        << QStringList{"01.03."} << -1;
    QTest::addRow("one_record_89") << QList<int>{89} << QList<QLine>{{400, 376, 5550, 376}}
                                   << QList<int>{400} << QStringList{"01.03."} << 89;
    QTest::addRow("one_record_90_no_average")
        << QList<int>{90} << QList<QLine>{{400, 360, 5550, 360}} << QList<int>{400}
        << QStringList{"01.03."} << -1;
    // Oldest 80 on the left, then the newest 40.
    QTest::addRow("two_records") << QList<int>{40, 80}
                                 << QList<QLine>{{400, 520, 2975, 520}, {2975, 520, 5550, 1160}}
                                 << QList<int>{400, 2975} << QStringList{"01.03.", "02.03."} << 60;
    // Only the newest ten: 100 (newest) down to 10; the two oldest are left out.
    QTest::addRow("twelve_records")
        << QList<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0, 0}
        << QList<QLine>{{400, 1640, 915, 1640},   {915, 1640, 1430, 1480},
                        {1430, 1480, 1945, 1320}, {1945, 1320, 2460, 1160},
                        {2460, 1160, 2975, 1000}, {2975, 1000, 3490, 840},
                        {3490, 840, 4005, 680},   {4005, 680, 4520, 520},
                        {4520, 520, 5035, 360},   {5035, 360, 5550, 200}}
        << QList<int>{400, 915, 1430, 1945, 2460, 2975, 3490, 4005, 4520, 5035}
        << QStringList{"03.03.", "04.03.", "05.03.", "06.03.", "07.03.",
                       "08.03.", "09.03.", "10.03.", "11.03.", "12.03."}
        << 55;
}

void TestResults::trend()
{
    QFETCH(QList<int>, newestFirst);
    QFETCH(QList<QLine>, segments);
    QFETCH(QList<int>, dateXs);
    QFETCH(QStringList, dateTexts);
    QFETCH(int, average);
    Fixture f;
    const TrendDrawing d = Trend_Build(records(newestFirst));
    QCOMPARE(d.segments, segments);
    QList<int> xs;
    QStringList texts;
    for (const TrendLabel& label : d.dates) {
        QCOMPARE(label.pos.y(), 1800);
        xs.append(label.pos.x());
        texts.append(label.text);
    }
    QCOMPARE(xs, dateXs);
    QCOMPARE(texts, dateTexts);
    QCOMPARE(d.averageLine.has_value(), average >= 0);
    QCOMPARE(d.averageLabel.has_value(), average >= 0);
    if (average >= 0) {
        const int y = 1800 - 16 * average;
        QCOMPARE(*d.averageLine, QLine(400, y, 5550, y));
        QCOMPARE(*d.averageLabel, (TrendLabel{{50, y - 100}, QString::number(average) + "%"}));
    }
    QCOMPARE(d.scale, (QList<TrendLabel>{{{50, 1700}, "0%"}, {{0, 100}, "100%"}}));

    // The dates follow the time format: day and month only.
    f.t.p().TimeFormatID = 2;
    QCOMPARE(Trend_Build(records({40, 80})).dates.first().text, QString("3/1"));
}

void TestResults::recordsUnderKeyAndSetsLastTest_data()
{
    QTest::addColumn<QString>("key");
    QTest::addRow("unit") << "Anna/English/A.lxu";
    QTest::addRow("unknown_words_list") << "Anna/English/A.lx1";
}

void TestResults::recordsUnderKeyAndSetsLastTest()
{
    QFETCH(QString, key);
    Fixture f;
    f.writeUnit("Anna/English/A.lxu");
    f.writeUnit("Anna/English/A.lx1");
    const QString twin = key.endsWith("lxu") ? "Anna/English/A.lx1" : "Anna/English/A.lxu";
    Tends_AddRecord(key, 40, "01.12.25 10:00");

    const TrendDrawing d = GUI_Tendencies_GetAndSaveNew(key, 85, "24.12.25 14:30");
    QCOMPARE(d.segments.size(), 2);
    QCOMPARE(f.percents(key), (QList<int>{85, 40}));
    QCOMPARE(f.percents(twin), QList<int>());
    // Saved: a fresh load reads it back.
    studyState().tends.clear();
    Tends_Load();
    QCOMPARE(f.percents(key), (QList<int>{85, 40}));
    QCOMPARE(studyState().tends.entries[Tends_FindUnit(key)].Records.first().When,
             QString("24.12.25 14:30"));
    QVERIFY(f.read(key).startsWith("\"v1.00\"\r\n\"i0;01.02.2024;1;24.12.2025\"\r\n\"i1;Desc\""));
    QVERIFY(f.read(twin).contains("00.00.0000"));
}

void TestResults::unknownListWritten()
{
    Fixture f;
    f.writeUnit("Anna/A.lxu");
    UnitProperties props;
    props.Description = "Animals";
    props.Hints = "first line\nsecond line";
    QVERIFY(Files_SaveUnknownVocs("Anna/A.lxu", kTwoUnknown, props));
    QCOMPARE(f.read("Anna/A.lx1"), QByteArray("\"v1.00\"\r\n"
                                              "\"i0;24.12.2025;2;24.12.2025\"\r\n"
                                              "\"i1;Animals\"\r\n"
                                              "\"i2;first line#second line\"\r\n"
                                              "\"1<;>M<;>house<;>Haus<;>haus<;>c\"\r\n"
                                              "\"2<;>M<;>tree<;>Baum<;><;>\"\r\n"));
    QVERIFY(f.t.ui().shown().isEmpty());
}

void TestResults::unknownListReplacedWithoutItsRecords()
{
    Fixture f;
    f.writeUnit("Anna/A.lxu");
    f.writeUnit("Anna/A.lx1", "old list");
    QFile(f.abs("Anna/A.lx1")).setPermissions(QFileDevice::ReadOwner);
    Tends_AddRecord("Anna/A.lxu", 70, "01.12.25 10:00");
    Tends_AddRecord("Anna/A.lx1", 50, "02.12.25 10:00");
    QVERIFY(Tends_Save());

    QVERIFY(Files_SaveUnknownVocs("Anna/A.lxu", {kTwoUnknown.first()}, UnitProperties()));
    QVERIFY(f.read("Anna/A.lx1").contains("\"i0;24.12.2025;1;24.12.2025\"\r\n\"i1;\"\r\n"));
    QVERIFY(!File_IsReadOnly(f.abs("Anna/A.lx1")));
    QCOMPARE(f.percents("Anna/A.lxu"), QList<int>{70});
    QCOMPARE(Tends_FindUnit("Anna/A.lx1"), -1);
    studyState().tends.clear();
    Tends_Load();
    QCOMPARE(f.percents("Anna/A.lxu"), QList<int>{70});
    QCOMPARE(Tends_FindUnit("Anna/A.lx1"), -1);
}

void TestResults::unknownListRemovedWhenAllKnown()
{
    Fixture f;
    f.writeUnit("Anna/A.lxu");
    f.writeUnit("Anna/A.lx1");
    Tends_AddRecord("Anna/A.lxu", 70, "01.12.25 10:00");
    Tends_AddRecord("Anna/A.lx1", 50, "02.12.25 10:00");

    QVERIFY(Files_SaveUnknownVocs("Anna/A.lxu", {}, UnitProperties()));
    QVERIFY(!QFileInfo::exists(f.abs("Anna/A.lx1")));
    QCOMPARE(Tends_FindUnit("Anna/A.lx1"), -1);
    studyState().tends.clear();
    Tends_Load();
    QCOMPARE(f.percents("Anna/A.lxu"), QList<int>{70});
    QCOMPARE(Tends_FindUnit("Anna/A.lx1"), -1);

    // Nothing to remove is no failure.
    QVERIFY(Files_SaveUnknownVocs("Anna/A.lxu", {}, UnitProperties()));
}

void TestResults::failedListWriteKeepsOldList()
{
#ifdef Q_OS_UNIX
    Fixture f;
    f.writeUnit("Anna/A.lxu");
    f.writeUnit("Anna/A.lx1", "old list");
    const QByteArray old = f.read("Anna/A.lx1");
    Tends_AddRecord("Anna/A.lx1", 50, "02.12.25 10:00");
    QVERIFY(Tends_Save());
    const QByteArray oldLog = [&] {
        QFile log(Tends_FilePath());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }();

    f.t.ui().expectError(ErrorAnswer::Continue,
                         "An error occurred while creating a file (unknown words)");
    {
        WritesFail failing;
        QVERIFY(!Files_SaveUnknownVocs("Anna/A.lxu", kTwoUnknown, UnitProperties()));
    }
    QVERIFY(f.t.ui().allAnswersUsed());
    QCOMPARE(f.t.ui().shownOfKind("error").size(), 1);
    QVERIFY(
        f.t.ui().shownOfKind("error").first().text.contains("frmResult_Files_SaveUnknownVocs()"));
    QCOMPARE(f.read("Anna/A.lx1"), old);
    QCOMPARE(QDir(f.abs("Anna")).entryList(QDir::Files), (QStringList{"A.lx1", "A.lxu"}));
    // The old list keeps its records, in memory and on disk.
    QCOMPARE(f.percents("Anna/A.lx1"), QList<int>{50});
    QFile log(Tends_FilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), oldLog);
#else
    QSKIP("needs a file size limit to make writes fail");
#endif
}

void TestResults::close_data()
{
    QTest::addColumn<QString>("runUnit");    // the unit just tested
    QTest::addColumn<QStringList>("listed"); // TestUnitList, keys
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("unitPath");
    QTest::addColumn<bool>("listWritten"); // a new list of unknown words for the run's unit
    QTest::addRow("next_unit") << "Anna/A.lxu" << QStringList{"Anna/A.lxu", "Anna/B.lxu"}
                               << int(ResultCloseStep::NextUnit) << 1 << "Anna/B.lxu" << true;
    QTest::addRow("next_unit_gone")
        << "Anna/A.lxu" << QStringList{"Anna/A.lxu", "Anna/Gone.lxu", "Anna/B.lxu"}
        << int(ResultCloseStep::RunOver) << 1 << "Anna/Gone.lxu" << true;
    QTest::addRow("no_next_unit") << "Anna/A.lxu" << QStringList{"Anna/A.lxu"}
                                  << int(ResultCloseStep::RunOver) << 0 << "Anna/A.lxu" << true;
    QTest::addRow("unknown_words_run_writes_no_list")
        << "Anna/A.lx1" << QStringList{"Anna/A.lx1"} << int(ResultCloseStep::RunOver) << 0
        << "Anna/A.lx1" << false;
}

void TestResults::close()
{
    QFETCH(QString, runUnit);
    QFETCH(QStringList, listed);
    QFETCH(int, step);
    QFETCH(int, unitIndex);
    QFETCH(QString, unitPath);
    QFETCH(bool, listWritten);
    Fixture f;
    f.writeUnit("Anna/A.lxu", "unit A");
    f.writeUnit("Anna/B.lxu", "unit B");
    f.writeUnit("Anna/A.lx1", "old list");
    const QByteArray oldBytes = f.read("Anna/A.lx1");
    for (const QString& key : listed)
        studyState().TestUnitList.append({f.abs(key), key.endsWith("lx1")});
    StudySettings& s = studyState().studySettings;
    s.UnitIndex = 0;
    s.UnitPath = runUnit;
    s.UnitProps.Description = "unit A";

    const ResultCloseStep result = Result_CloseTest(runOf(2, 0, kTwoUnknown));
    QCOMPARE(int(result), step);
    QCOMPARE(s.UnitIndex, unitIndex);
    QCOMPARE(s.UnitPath, unitPath);
    QCOMPARE(f.read("Anna/A.lx1") != oldBytes, listWritten);
    if (listWritten)
        QVERIFY(f.read("Anna/A.lx1").contains("\"i1;unit A\""));
    if (result == ResultCloseStep::NextUnit) {
        QCOMPARE(s.UnitProps.Description, QString("unit B"));
        QCOMPARE(studyState().entries.items.first().Foreign, QString("house"));
    }
    QVERIFY(f.t.ui().shown().isEmpty());
}

void TestResults::testRoleShowsRecordsAndCloses()
{
    Fixture f;
    f.writeUnit("Anna/A.lxu");
    f.writeUnit("Anna/B.lxu", "unit B");
    studyState().TestUnitList.append({f.abs("Anna/A.lxu"), false});
    studyState().TestUnitList.append({f.abs("Anna/B.lxu"), false});
    studyState().studySettings.UnitPath = "Anna/A.lxu";
    Tends_AddRecord("Anna/A.lxu", 40, "01.12.25 10:00");
    f.t.ui().onModal("frmResult", [](QDialog* dialog) {
        auto* view = qobject_cast<frmResult*>(dialog);
        if (!view)
            return int(QDialog::Rejected);
        const bool shown =
            view->windowTitle() == "Learning Success Record" &&
            view->fraResult->title() ==
                "Learning Success (Anna" + QString(QDir::separator()) + "A)" &&
            view->lblValue[0]->text() == "20" && view->lblValue[1]->text() == "17" &&
            view->lblValue[2]->text() == "B" && view->lblPercent->text() == "85%" &&
            view->lblDate->text() == "24.12.25 14:30" && view->ggResult->Value() == 85 &&
            view->picTendency->drawing().segments.size() == 2 &&
            view->fraTendency->title() == "Success Trend" && view->cmdClose->text() == "&Close";
        if (shown)
            view->cmdClose->click();
        return view->result();
    });

    QVERIFY(Result_ShowTest(runOf(20, 17, kTwoUnknown), nullptr));
    QVERIFY(f.t.ui().allAnswersUsed());
    QCOMPARE(f.percents("Anna/A.lxu"), (QList<int>{85, 40}));
    QVERIFY(f.read("Anna/A.lxu").contains(";24.12.2025\"\r\n"));
    QVERIFY(f.read("Anna/A.lx1").contains("\"1<;>M<;>house<;>Haus<;>haus<;>c\""));
    QCOMPARE(studyState().studySettings.UnitPath, QString("Anna/B.lxu"));

    // Esc on the last unit's result closes as Close does: the test is over.
    f.t.ui().onModal("frmResult", [](QDialog* dialog) {
        dialog->reject();
        return dialog->result();
    });
    QVERIFY(!Result_ShowTest(runOf(1, 1), nullptr));
    QCOMPARE(f.percents("Anna/B.lxu"), QList<int>{100});
    QVERIFY(!QFileInfo::exists(f.abs("Anna/B.lx1")));
}

void TestResults::overviewShowsWithoutWriting()
{
    Fixture f;
    f.writeUnit("Anna/A.lxu");
    studyState().tends.entries = {TendencyEntry{"Anna/A.lxu", records({30, 60, 90})}};
    const QByteArray unitBefore = f.read("Anna/A.lxu");
    bool shown = false;
    f.t.ui().onModal("frmResult", [&shown](QDialog* dialog) {
        auto* view = qobject_cast<frmResult*>(dialog);
        if (!view)
            return int(QDialog::Rejected);
        shown = view->windowTitle() == "Success Records - Overview" &&
                view->fraResult->title() ==
                    "Learning Success (Anna" + QString(QDir::separator()) + "A)" &&
                view->lblCaption[0]->isHidden() && view->lblValue[2]->isHidden() &&
                view->ggResult->Value() == 30 && view->lblPercent->text() == "30%" &&
                view->lblDate->text() == "03.03.25 12:00" &&
                view->picTendency->drawing().segments.size() == 3;
        view->cmdClose->click();
        return view->result();
    });
    Result_ShowOverview("Anna/A.lxu", nullptr);
    QVERIFY(shown);
    QVERIFY(f.t.ui().allAnswersUsed());
    QVERIFY(!QFileInfo::exists(Tends_FilePath()));
    QCOMPARE(f.read("Anna/A.lxu"), unitBefore);
    QCOMPARE(f.percents("Anna/A.lxu"), (QList<int>{30, 60, 90}));
}

void TestResults::overviewWithoutRecordTells()
{
    Fixture f;
    f.writeUnit("Anna/A.lxu");
    f.t.ui().expectMessage(MsgAnswer::Ok, "There is no record available for this unit!");
    Result_ShowOverview("Anna/A.lxu", nullptr);
    QVERIFY(f.t.ui().allAnswersUsed());
    QVERIFY(f.t.ui().shownOfKind("modal").isEmpty());
    QCOMPARE(f.t.ui().shownOfKind("message").first().icon, MsgIcon::Warning);
}

void TestResults::textReadableInBothRoles_data()
{
    QTest::addColumn<bool>("afterTest");
    QTest::addRow("after_a_test") << true;
    QTest::addRow("from_the_library") << false;
}

void TestResults::textReadableInBothRoles()
{
    QFETCH(bool, afterTest);
    Fixture f;
    f.writeUnit("Anna/A.lxu");
    studyState().studySettings.UnitPath = "Anna/A.lxu";
    Tends_AddRecord("Anna/A.lxu", 40, "01.12.25 10:00");
    // After a test the view stands on the study window, with its style sheet.
    frmStudyMain study(StudyMode::Test);
    const StudyRun run = runOf(20, 17);
    frmResult view(afterTest ? frmResult::Tag::Test : frmResult::Tag::Overview,
                   afterTest ? &study : nullptr);
    view.setRun(&run);
    view.setUnitKey("Anna/A.lxu");
    QVERIFY(view.GUI_Initialize());
    const QImage picture = view.grab().toImage();

    QList<const QLabel*> labels{view.lblPercent, view.lblDate};
    for (int i = 0; i < 3; ++i)
        labels << view.lblCaption[i] << view.lblValue[i];
    for (const QLabel* label : labels) {
        if (label->isHidden())
            continue;
        const QRect area(label->mapTo(&view, QPoint(0, 0)), label->size());
        const double c = textContrast(picture, area);
        QVERIFY2(
            c >= 4.5,
            qPrintable(
                QString("%1 \"%2\": contrast %3").arg(label->objectName(), label->text()).arg(c)));
    }
    for (const QGroupBox* box : {view.fraResult, view.fraTendency}) {
        const QFontMetrics metrics(box->font());
        const QRect title(box->x() + 4, box->y(), metrics.horizontalAdvance(box->title()) + 8,
                          metrics.height());
        const double c = textContrast(picture, title);
        QVERIFY2(c >= 4.5, qPrintable(QString("\"%1\": contrast %2").arg(box->title()).arg(c)));
    }
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
