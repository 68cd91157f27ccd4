#include "frame/clock.h"
#include "study/run_preparation.h"
#include "study/study_state.h"
#include "support/test_support.h"

#include <QSet>
#include <QTest>
#include <algorithm>

namespace {
MainVoc mainVoc(const QString& foreign, const QStringList& subs = {})
{
    MainVoc m;
    m.Foreign = foreign;
    m.Native = foreign + "-n";
    m.SubItems.clear();
    for (const QString& s : subs)
        m.SubItems.append(SubItem{s, s + "-n", {}, {}});
    m.SubItems.append(SubItem()); // the editor keeps free slots at the end
    return m;
}

QStringList foreignOf(const QuestionList& list)
{
    QStringList out;
    for (const QuestionEntry& e : list)
        out.append(e.Foreign);
    return out;
}

// Formats a form as "Text|ToLess|variant;variant".
QString describe(const AnswerForm& f)
{
    return f.Text + '|' + f.ToLess + '|' + f.BracketLess.join(';');
}

// Every main entry (no "." in its name) is followed by its own subs ("m.1", "m.2").
void verifyGroupsKept(const QStringList& order)
{
    for (qsizetype i = 0; i < order.size(); ++i) {
        const QString group = order.at(i).section('.', 0, 0);
        const int sub = order.at(i).section('.', 1, 1).toInt();
        if (sub == 0)
            continue;
        const QString before = sub == 1 ? group : group + '.' + QString::number(sub - 1);
        if (i == 0 || order.at(i - 1) != before)
            QFAIL(qPrintable(order.at(i) + " does not follow " + before));
    }
}
} // namespace

class TestRunPreparation : public QObject {
    Q_OBJECT
private slots:
    void meaningSplitting_data();
    void meaningSplitting();
    void answerForms_data();
    void answerForms();
    void unitOrderSkipsFreeSlots();
    void randomOrderIsPermutation();
    void subItemsFollowTheirMainEntry();
    void orphanSubEntriesAtStart();
    void freeSlotsOnlyEndAtFirstEntry();
    void meaningDisplay();
    void direction();
    void largeUnit();
    void repeatPhase();
};

void TestRunPreparation::meaningSplitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");
    QTest::addRow("two_meanings") << "house, home" << QStringList{"house", "home"};
    QTest::addRow("comma_in_brackets") << "to care (for, about), to look after"
                                       << QStringList{"to care (for, about)", "to look after"};
    QTest::addRow("leading_comma") << ",a" << QStringList{"a"};
    QTest::addRow("double_comma") << "a,,b" << QStringList{"a", "b"};
    QTest::addRow("blank_piece_dropped") << "a, ,b" << QStringList{"a", "b"};
    QTest::addRow("only_commas") << " , ,," << QStringList{};
    QTest::addRow("empty") << "" << QStringList{};
    QTest::addRow("semicolon_does_not_split")
        << "to eat; ate; eaten" << QStringList{"to eat; ate; eaten"};
    QTest::addRow("brackets_do_not_nest")
        << "a (b (c), d), e" << QStringList{"a (b (c)", "d)", "e"};
    QTest::addRow("unclosed_bracket_splits") << "a (b, c" << QStringList{"a (b", "c"};
    QTest::addRow("many_commas_in_brackets") << "(a,a,a,a), b" << QStringList{"(a,a,a,a)", "b"};
    QTest::addRow("bracket_closed_only_later")
        << "(a, b), (c, d" << QStringList{"(a, b)", "(c", "d"};
    QTest::addRow("closing_before_opening") << "a) b, (c" << QStringList{"a) b", "(c"};
    QTest::addRow("only_spaces_trimmed") << "  a  ,\tb " << QStringList{"a", "\tb"};
}

void TestRunPreparation::meaningSplitting()
{
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    QCOMPARE(Study_FormsGetAll(text), pieces);
}

void TestRunPreparation::answerForms_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("toOptional");
    QTest::addColumn<bool>("bracketsOptional");
    QTest::addColumn<QStringList>("forms");
    QTest::addRow("both_options") << "to care (for)" << true << true
                                  << QStringList{"to care (for)|care (for)|to care;care"};
    QTest::addRow("options_off") << "to care (for), to go" << false << false
                                 << QStringList{"to care (for)||", "to go||"};
    QTest::addRow("bracket_first") << "(to) go" << true << true << QStringList{"(to) go||go"};
    QTest::addRow("parts_joined_unchanged")
        << "a (b) c" << false << true << QStringList{"a (b) c||a  c"};
    QTest::addRow("to_is_lower_case_with_one_space")
        << "To go, to  go" << true << false << QStringList{"To go||", "to  go| go|"};
    QTest::addRow("only_brackets_give_no_variant")
        << "(x)" << false << true << QStringList{"(x)||"};
    QTest::addRow("unclosed_bracket") << "a (b" << false << true << QStringList{"a (b||a"};
    QTest::addRow("closing_before_opening")
        << "a) b (c) d" << false << true << QStringList{"a) b (c) d||a) b  d"};
}

void TestRunPreparation::answerForms()
{
    QFETCH(QString, answer);
    QFETCH(bool, toOptional);
    QFETCH(bool, bracketsOptional);
    QFETCH(QStringList, forms);
    QStringList got;
    for (const AnswerForm& f : Study_AnwserFormsGetAll(answer, toOptional, bracketsOptional))
        got.append(describe(f));
    QCOMPARE(got, forms);
}

void TestRunPreparation::unitOrderSkipsFreeSlots()
{
    TestProgram t;
    MainVoc freeMain;
    freeMain.Pronunciation = "only a pronunciation";
    freeMain.SubItems = {SubItem{"s", {}, {}, {}}};
    MainVoc onlyNative;
    onlyNative.Native = "n";
    studyState().entries.items = {mainVoc("a", {"a.1", "a.2"}),
                                  freeMain,
                                  mainVoc("b"),
                                  onlyNative,
                                  mainVoc(" , ,"),
                                  mainVoc("(,)")};
    studyState().studySettings.WordOrder = 1;
    const QuestionList list = Study_ConvertVocs(studyState().entries, 1, false, t.p().random());
    QCOMPARE(foreignOf(list), (QStringList{"a", "a.1", "a.2", "s", "b", "", " , ,", "(,)"}));
    QCOMPARE(list.at(5).Native, QString("n"));
    // The run leaves out what cannot be asked: the entries whose foreign side holds no
    // meaning. The window is told each step.
    QList<int> steps;
    const StudyRun run = Study_Start([&steps](int langText) { steps.append(langText); });
    QCOMPARE(steps, (QList<int>{353, 354}));
    QCOMPARE(foreignOf(run.Questions), (QStringList{"a", "a.1", "a.2", "s", "b", "(,)"}));
    QCOMPARE(run.State.Total, 6);
    QCOMPARE(run.State.CurrentIndex, -1);
    QCOMPARE(run.State.RepeatPos, -1);
    QVERIFY(run.State.RepeatList.isEmpty());
    QVERIFY(run.Unknown.isEmpty());
}

void TestRunPreparation::randomOrderIsPermutation()
{
    TestProgram t;
    QStringList unitOrder;
    studyState().entries.items.clear();
    for (int i = 0; i < 30; ++i) {
        studyState().entries.items.append(mainVoc(QString::number(i), {QString::number(i) + ".1"}));
        unitOrder << QString::number(i) << QString::number(i) + ".1";
    }
    t.p().random().seed(7);
    const QStringList first = foreignOf(Study_Start().Questions);
    t.p().random().seed(7);
    QCOMPARE(foreignOf(Study_Start().Questions), first);
    QVERIFY(first != unitOrder);
    QStringList sorted = first;
    std::sort(sorted.begin(), sorted.end());
    QStringList expected = unitOrder;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(sorted, expected);
}

void TestRunPreparation::subItemsFollowTheirMainEntry()
{
    TestProgram t;
    studyState().entries.items = {mainVoc("a", {"a.1", "a.2", "a.3"})};
    studyState().studySettings.SubItemsFollow = true;
    QCOMPARE(foreignOf(Study_Start().Questions), (QStringList{"a", "a.1", "a.2", "a.3"}));

    studyState().entries.items = {mainVoc("a", {"a.1"}), mainVoc("b"), mainVoc("c", {"c.1", "c.2"}),
                                  mainVoc("d", {"d.1"}), mainVoc("e")};
    t.p().random().seed(3);
    const QStringList order = foreignOf(Study_Start().Questions);
    QCOMPARE(order.size(), 9);
    verifyGroupsKept(order);
    QVERIFY(order != (QStringList{"a", "a.1", "b", "c", "c.1", "c.2", "d", "d.1", "e"}));
}

void TestRunPreparation::orphanSubEntriesAtStart()
{
    TestProgram t;
    MainVoc freeMain;
    freeMain.SubItems = {SubItem{"x.1", {}, {}, {}}, SubItem{"x.2", {}, {}, {}}};
    studyState().entries.items = {freeMain, mainVoc("a", {"a.1"}), mainVoc("b")};
    studyState().studySettings.SubItemsFollow = true;
    for (quint32 seed = 0; seed < 20; ++seed) {
        t.p().random().seed(seed);
        const QStringList order = foreignOf(Study_Start().Questions);
        QCOMPARE(order.size(), 5);
        const qsizetype x = order.indexOf("x.1");
        QCOMPARE(order.value(x + 1), QString("x.2"));
        QCOMPARE(order.value(order.indexOf("a") + 1), QString("a.1"));
    }
}

void TestRunPreparation::freeSlotsOnlyEndAtFirstEntry()
{
    TestProgram t;
    for (int order = 0; order < 2; ++order) {
        studyState().studySettings.WordOrder = order;
        StudyRun run = Study_Start();
        QCOMPARE(run.Questions, QuestionList{QuestionEntry()});
        QCOMPARE(run.State.Total, 1);
        QVERIFY(!StudyRun_GoToVoc(run, -1, studyState().studySettings));
        QVERIFY(run.AnswerForms.isEmpty());
    }
    StudyRun run = Study_Start();
    QVERIFY(!StudyRun_GoToVoc(run, 5, studyState().studySettings)); // no such entry
}

void TestRunPreparation::meaningDisplay()
{
    TestProgram t;
    const QStringList forms{"a", "b", "c"};
    QCOMPARE(Study_QuestionText(forms, 0, t.p().random()), QString("a, b, c"));
    QCOMPARE(Study_QuestionText(forms, 1, t.p().random()), QString("a"));
    t.p().random().seed(1);
    QSet<QString> drawn;
    for (int i = 0; i < 30; ++i)
        drawn.insert(Study_QuestionText(forms, 2, t.p().random()));
    QCOMPARE(drawn, (QSet<QString>{"a", "b", "c"}));
    for (int display = 0; display < 3; ++display)
        QCOMPARE(Study_QuestionText({}, display, t.p().random()), QString());
}

void TestRunPreparation::direction()
{
    TestProgram t;
    MainVoc m;
    m.Foreign = "to go, to leave";
    m.Native = "gehen";
    studyState().entries.items = {m};
    StudySettings& s = studyState().studySettings;
    s.ToOptional = true;
    StudyRun run = Study_Start();
    QVERIFY(StudyRun_GoToVoc(run, -1, s));
    QCOMPARE(run.State.CurrentIndex, 0);
    QCOMPARE(run.QuestionForms, QStringList{"gehen"});
    QCOMPARE(run.AnswerForms.size(), 2);
    QCOMPARE(run.AnswerForms.at(1).ToLess, QString("leave"));

    s.Direction = 1;
    QVERIFY(StudyRun_GoToVoc(run, 0, s));
    QCOMPARE(run.QuestionForms, (QStringList{"to go", "to leave"}));
    QCOMPARE(run.AnswerForms.size(), 1);
    QCOMPARE(run.AnswerForms.at(0).Text, QString("gehen"));

    m.Foreign.clear(); // only the question side filled
    studyState().entries.items = {m};
    s.Direction = 0;
    run = Study_Start();
    QVERIFY(!StudyRun_GoToVoc(run, -1, s));
}

void TestRunPreparation::largeUnit()
{
    TestProgram t;
    constexpr int mains = 20000;
    QList<MainVoc> items;
    items.reserve(mains);
    for (int i = 0; i < mains; ++i)
        items.append(mainVoc(QString::number(i), {QString::number(i) + ".1"}));
    studyState().entries.items = items;
    for (const bool groups : {false, true}) {
        studyState().studySettings.SubItemsFollow = groups;
        StudyRun run = Study_Start();
        QCOMPARE(run.State.Total, 2 * mains);
        const QStringList order = foreignOf(run.Questions);
        QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), 2 * mains);
        if (groups)
            verifyGroupsKept(order);
        QVERIFY(StudyRun_GoToVoc(run, 2 * mains - 1, studyState().studySettings));
        studyState().studySettings.UnitPath = "anna/big.lxu";
        Study_VocAddToRepeat(run, run.State.CurrentIndex, studyState().studySettings.UnitPath);
        QCOMPARE(run.State.RepeatList, QList<int>{2 * mains - 1});
        QCOMPARE(Study_NextStep(run.State, true), RunStep::RepeatVoc);
        QCOMPARE(Study_RepeatUnknownVocs(run), 2 * mains - 1);
    }
}

void TestRunPreparation::repeatPhase()
{
    TestProgram t;
    studyState().entries.items = {mainVoc("a"), mainVoc("b")};
    studyState().studySettings.WordOrder = 1;
    const QString unit = "anna/u.lxu";
    StudyRun run = Study_Start();
    QVERIFY(StudyRun_GoToVoc(run, -1, studyState().studySettings));
    QCOMPARE(Study_NextStep(run.State, true), RunStep::NextVoc);
    Study_VocAddToRepeat(run, 0, unit);
    QVERIFY(StudyRun_GoToVoc(run, -1, studyState().studySettings));
    QCOMPARE(Study_NextStep(run.State, false), RunStep::End); // repeating is off
    QCOMPARE(Study_NextStep(run.State, true), RunStep::RepeatVoc);

    // Failing twice more while repeating asks the entry a third time; it is unknown once.
    QCOMPARE(Study_RepeatUnknownVocs(run), 0);
    QVERIFY(run.State.RepeatPhase);
    Study_VocAddToRepeat(run, 0, unit);
    QCOMPARE(Study_NextStep(run.State, true), RunStep::RepeatVoc);
    QCOMPARE(Study_RepeatUnknownVocs(run), 0);
    Study_VocAddToRepeat(run, 0, unit);
    QCOMPARE(Study_RepeatUnknownVocs(run), 0);
    QCOMPARE(Study_NextStep(run.State, true), RunStep::End);
    QCOMPARE(run.State.RepeatList, (QList<int>{0, 0, 0}));
    QCOMPARE(foreignOf(run.Unknown), QStringList{"a"});
    QVERIFY(Check_VocIsInUnknownList(run, 0));
    QVERIFY(!Check_VocIsInUnknownList(run, 1));

    StudyRun unknownWords = Study_Start();
    Study_VocAddToRepeat(unknownWords, 1, "anna/u.lx1");
    QCOMPARE(unknownWords.State.RepeatList, QList<int>{1});
    QVERIFY(unknownWords.Unknown.isEmpty());
    Study_VocAddToRepeat(unknownWords, 7, unit); // no such entry
    QCOMPARE(unknownWords.State.RepeatList, QList<int>{1});
}

QTEST_MAIN(TestRunPreparation)
#include "tst_run_preparation.moc"
