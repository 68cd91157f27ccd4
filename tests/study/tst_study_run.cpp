#include "frame/interaction.h"
#include "study/study_run.h"
#include "study/study_state.h"
#include "support/test_support.h"

#include <QTest>

namespace {

// Records what the run shows, as a window would.
class RecordingFrontEnd : public StudyFrontEnd {
public:
    void Study_ClearScreen() override
    {
        card = {QString(), QString()};
        pronun.clear();
        notes.clear();
        answerOpen = true;
        outcome.clear();
        status.clear();
    }
    void LBLCard_SetText(int index, const QString& text) override { card[index] = text; }
    void Pronun_Show(const QString& text) override { pronun = text; }
    void Notes_Show(const QString& text) override { notes = text; }
    void Outcome_Show(bool allRight, const QString&, const QString& answerBoxText) override
    {
        outcome = allRight ? "right" : "wrong";
        typed = answerBoxText;
        answerOpen = false;
    }
    QString TXTTrans_Text() const override { return typed; }
    void TXTTrans_Focus() override {}
    void Status_PrintOut(const QString& msg, int fontType, int msgColor) override
    {
        status = msg;
        statusFont = fontType;
        statusColor = msgColor;
    }
    void Status_Blink(bool white) override { blinks.append(white); }
    void Stats_Show(const StudyStats& s) override { stats = s; }
    void TimeGauge_Set(int value) override { timeGauge.append(value); }
    void Timer_Start(StudyTimer t) override { running[int(t)] = true; }
    void Timer_Stop(StudyTimer t) override { running[int(t)] = false; }
    bool Timer_IsActive(StudyTimer t) const override { return running[int(t)]; }
    void RepeatMarker_Show(bool visible) override { repeatMarker = visible; }
    void Settings_SetFont() override {}
    void Hints_Show(const QString& hints) override { shownHints = hints; }
    void Hints_Hide() override { shownHints.clear(); }
    void Keys_Toggle() override { keyboard = !keyboard; }
    void Run_Close() override { closed = true; }
    void Run_Finish() override { finished = true; }

    std::array<QString, 2> card;
    QString pronun, notes, outcome, typed, status, shownHints;
    int statusFont = -1;
    int statusColor = -1;
    QList<bool> blinks;
    StudyStats stats;
    QList<int> timeGauge;
    std::array<bool, 2> running{false, false};
    bool repeatMarker = false;
    bool answerOpen = false;
    bool keyboard = false;
    bool closed = false;
    bool finished = false;
};

MainVoc entry(const QString& foreign, const QString& native, const QString& comments = {})
{
    MainVoc m;
    m.Foreign = foreign;
    m.Native = native;
    m.Comments = comments;
    return m;
}

void useUnit(TestProgram&, const QList<MainVoc>& items)
{
    studyState().entries.items = items;
    studyState().studySettings.WordOrder = 1;
    studyState().studySettings.UnitPath = "anna/unit.lxu";
}

} // namespace

class TestStudyRun : public QObject {
    Q_OBJECT
private slots:
    void instruction_data();
    void instruction();
    void stats();
    void timeGauge_data();
    void timeGauge();
    void title_data();
    void title();
    void scrollRange();
    void learnNotes();
    void remarkBlinksFourTimes();
    void timeRunsOutAfterTheLimit();
    void escapeNoRestartsOnlyARunningTimer();
    void escapeInRepeatPhaseEndsWithResult();
};

void TestStudyRun::instruction_data()
{
    QTest::addColumn<int>("requirement");
    QTest::addColumn<int>("forms");
    QTest::addColumn<QString>("text");
    QTest::addRow("all_one_form") << 0 << 1 << "Please translate!";
    QTest::addRow("all_three_forms") << 0 << 3 << "Please translate all 3 meanings!";
    QTest::addRow("one_meaning") << 1 << 3 << "Please translate at least one meaning!";
    QTest::addRow("tolerance_50_of_3") << 50 << 3 << "Please translate at least 2 meaning(s)!";
    QTest::addRow("tolerance_50_of_5") << 50 << 5 << "Please translate at least 2 meaning(s)!";
}

void TestStudyRun::instruction()
{
    TestProgram t;
    QFETCH(int, requirement);
    QFETCH(int, forms);
    QFETCH(QString, text);
    QCOMPARE(Study_Instruction(requirement, forms), text);
}

void TestStudyRun::stats()
{
    TestProgram t;
    RunState s;
    s.Total = 40000; // beyond 16 bits
    s.CurrentIndex = -1;
    StudyStats st = Study_Stats(s);
    QCOMPARE(st.ProgressCaption, QString("Progress (0 of 40000)"));
    QCOMPARE(st.Progress, 0);
    s.Total = 8;
    s.CurrentIndex = 0;
    s.CorrectCount = 1;
    st = Study_Stats(s);
    QCOMPARE(st.Progress, 12); // 12.5 rounds to the even neighbour
    QCOMPARE(st.Success, 12);
    QCOMPARE(st.SuccessCaption, QString("Success (1 correct words)"));
}

void TestStudyRun::timeGauge_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("gauge");
    QTest::addRow("half_of_2") << 2 << 1 << 50;
    QTest::addRow("third_of_3") << 3 << 2 << 33;
    QTest::addRow("two_thirds_of_3") << 3 << 1 << 67;
    QTest::addRow("half_to_even") << 8 << 7 << 12; // 12.5
    QTest::addRow("no_limit") << 0 << 0 << 0;
}

void TestStudyRun::timeGauge()
{
    QFETCH(int, limit);
    QFETCH(int, left);
    QFETCH(int, gauge);
    QCOMPARE(Study_TimeGauge(limit, left), gauge);
}

void TestStudyRun::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addRow("unit") << "anna/french/u1.lxu"
                          << "anna/french/u1";
    QTest::addRow("unknown_words") << "anna/u1.lx1"
                                   << "anna/u1 [unknown]";
    QTest::addRow("short") << "ab"
                           << "";
}

void TestStudyRun::title()
{
    TestProgram t;
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(Study_Title(path), title);
}

void TestStudyRun::scrollRange()
{
    QCOMPARE(LBLCard_ScrollMax(1200, 1215), 0);
    QCOMPARE(LBLCard_ScrollMax(1215, 1215), 0);
    QCOMPARE(LBLCard_ScrollMax(1515, 1215), 6);
    QCOMPARE(LBLCard_ScrollMax(1240, 1215), 0); // half a step rounds to even
}

void TestStudyRun::learnNotes()
{
    QCOMPARE(Study_LearnNotesText("after #  before"), QString("before\n\nafter"));
    QCOMPARE(Study_LearnNotesText("plain"), QString("plain"));
    QCOMPARE(Study_LearnNotesText(""), QString());
}

void TestStudyRun::remarkBlinksFourTimes()
{
    TestProgram t;
    useUnit(t, {entry("go", "gehen", "comes after#  comes before")});
    RecordingFrontEnd ui;
    StudySession run(StudyMode::Test, ui);
    run.Study_Start();
    QCOMPARE(ui.status, QString("comes before"));
    QCOMPARE(ui.statusFont, StatusFont::Comments);
    QCOMPARE(ui.statusColor, StatusColor::LightBlue);
    QVERIFY(ui.Timer_IsActive(StudyTimer::Remark));
    for (int i = 0; i < 4; ++i)
        run.TimerRemark_Timer();
    QCOMPARE(ui.blinks, (QList<bool>{true, false, true, false})); // ends light blue
    QVERIFY(!ui.Timer_IsActive(StudyTimer::Remark));
    QCOMPARE(run.RemarkLoopNo(), 0);

    ui.typed = "go";
    run.Key_Enter();
    QCOMPARE(ui.notes, QString("comes after"));
    QCOMPARE(ui.outcome, QString("right"));
}

void TestStudyRun::timeRunsOutAfterTheLimit()
{
    TestProgram t;
    useUnit(t, {entry("house, home", "Haus")});
    studyState().studySettings.TimeLimit = 3;
    RecordingFrontEnd ui;
    StudySession run(StudyMode::Test, ui);
    run.Study_Start();
    QVERIFY(ui.Timer_IsActive(StudyTimer::Time));
    ui.typed = "house";
    run.TimerStudy_Timer();
    run.TimerStudy_Timer();
    QVERIFY(ui.answerOpen);
    run.TimerStudy_Timer();
    QCOMPARE(ui.timeGauge, (QList<int>{33, 67, 100}));
    QVERIFY(!ui.Timer_IsActive(StudyTimer::Time));
    QVERIFY(run.run().State.TimeOver);
    QCOMPARE(ui.outcome, QString("wrong"));
    QCOMPARE(ui.typed, QString("house   + [home]"));
    QCOMPARE(ui.status, QString("Time over!\nGo on by pressing <return>"));
    run.TimerStudy_Timer(); // a late tick after the check changes nothing
    QCOMPARE(ui.timeGauge.size(), 3);
}

void TestStudyRun::escapeNoRestartsOnlyARunningTimer()
{
    TestProgram t;
    useUnit(t, {entry("a", "b")});
    RecordingFrontEnd ui;
    StudySession run(StudyMode::Test, ui);
    run.Study_Start();
    t.ui().expectMessage(MsgAnswer::No, "Do you really want to quit");
    run.Key_Escape();
    QVERIFY(!ui.Timer_IsActive(StudyTimer::Time));

    studyState().studySettings.TimeLimit = 5;
    run.Study_Start();
    t.ui().expectMessage(MsgAnswer::No, "Do you really want to quit");
    run.Key_Escape();
    QVERIFY(ui.Timer_IsActive(StudyTimer::Time));
    QVERIFY(!ui.closed);
    QCOMPARE(run.phase(), StudySession::Phase::Asking);
}

void TestStudyRun::escapeInRepeatPhaseEndsWithResult()
{
    TestProgram t;
    useUnit(t, {entry("a", "b")});
    studyState().studySettings.RepeatUnknown = true;
    RecordingFrontEnd ui;
    StudySession run(StudyMode::Test, ui);
    run.Study_Start();
    ui.typed = "x";
    run.Key_Enter(); // wrong
    run.Key_Enter(); // the repeat phase begins
    QVERIFY(ui.repeatMarker);
    QVERIFY(run.run().State.RepeatPhase);
    t.ui().expectMessage(MsgAnswer::Yes, "Do you really want to quit");
    run.Key_Escape();
    QVERIFY(ui.finished);
    QVERIFY(!ui.closed);
    QVERIFY(!ui.Timer_IsActive(StudyTimer::Remark));
    QCOMPARE(run.run().Unknown.size(), 1);
}

QTEST_MAIN(TestStudyRun)
#include "tst_study_run.moc"
