#include "study/answer_check.h"
#include "support/test_support.h"

#include <QTest>

Q_DECLARE_METATYPE(CheckOutcome)

namespace {
// A run on one entry whose foreign side is `answer`, asked native to foreign.
StudyRun runOn(const QString& answer, const StudySettings& s)
{
    StudyRun run;
    run.Questions = {QuestionEntry{answer, "question", {}, {}}};
    run.State.Total = 1;
    StudyRun_GoToVoc(run, -1, s);
    return run;
}
} // namespace

class TestAnswerCheck : public QObject {
    Q_OBJECT
private slots:
    void checkInput_data();
    void checkInput();
    void neededMeanings_data();
    void neededMeanings();
    void outcomeBooking();
    void giveHelp_data();
    void giveHelp();
    void textsAroundTheAnswer();
};

void TestAnswerCheck::checkInput_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("requirement");
    QTest::addColumn<bool>("toOptional");
    QTest::addColumn<bool>("bracketsOptional");
    QTest::addColumn<QString>("input");
    QTest::addColumn<CheckOutcome>("outcome");
    QTest::addColumn<QString>("answerBox");

    using O = CheckOutcome;
    QTest::addRow("all_meanings_any_order")
        << "house, home" << 0 << false << false << "home, house" << O::AllRight << "home, house";
    QTest::addRow("all_meanings_one_missing")
        << "house, home" << 0 << false << false << "house" << O::Incomplete << "house   + [home]";
    QTest::addRow("missing_in_form_order")
        << "a, b, c" << 0 << false << false << "c" << O::Incomplete << "c   + [a, b]";
    QTest::addRow("same_form_twice_counts_once")
        << "house, home" << 0 << false << false << "house, house" << O::Incomplete
        << "house, house   + [home]";
    QTest::addRow("one_meaning_enough")
        << "house, home" << 1 << false << false << "house" << O::AllRight << "house";
    QTest::addRow("percent_50_of_3_needs_2")
        << "a, b, c" << 50 << false << false << "a" << O::Incomplete << "a   + [b, c]";
    QTest::addRow("percent_50_of_3_given_2")
        << "a, b, c" << 50 << false << false << "a, c" << O::AllRight << "a, c";
    QTest::addRow("percent_50_of_5_halves_down_to_2")
        << "a, b, c, d, e" << 50 << false << false << "e, b" << O::AllRight << "e, b";
    QTest::addRow("percent_50_of_7_halves_up_to_4")
        << "a, b, c, d, e, f, g" << 50 << false << false << "a, b, c" << O::Incomplete
        << "a, b, c   + [d, e, f, g]";
    QTest::addRow("percent_10_of_1_needs_1")
        << "a" << 10 << false << false << "a" << O::AllRight << "a";
    QTest::addRow("wrong_piece") << "house, home" << 0 << false << false << "house, flat"
                                 << O::Wrong << "flat";
    QTest::addRow("wrong_pieces_in_input_order")
        << "a, b" << 1 << false << false << "x, a, y" << O::Wrong << "x, y";
    QTest::addRow("case_matters") << "house" << 0 << false << false << "House" << O::Wrong
                                  << "House";
    QTest::addRow("blanks_around_pieces_ignored")
        << "house, home" << 0 << false << false << "  home ,house " << O::AllRight
        << "  home ,house ";
    QTest::addRow("inner_blanks_matter")
        << "ice cream" << 0 << false << false << "ice  cream" << O::Wrong << "ice  cream";
    QTest::addRow("empty_input_wrong") << "house" << 1 << false << false << "" << O::Wrong << "";
    QTest::addRow("spaces_and_commas_wrong")
        << "house" << 1 << false << false << " , " << O::Wrong << "";
    QTest::addRow("to_optional_left_out")
        << "to go" << 0 << true << false << "go" << O::AllRight << "go";
    QTest::addRow("to_optional_given")
        << "to go" << 0 << true << false << "to go" << O::AllRight << "to go";
    QTest::addRow("to_not_added") << "go" << 0 << true << false << "to go" << O::Wrong << "to go";
    QTest::addRow("to_required_when_off")
        << "to go" << 0 << false << false << "go" << O::Wrong << "go";
    QTest::addRow("brackets_left_out")
        << "to care (for)" << 0 << false << true << "to care" << O::AllRight << "to care";
    QTest::addRow("brackets_given") << "to care (for)" << 0 << false << true << "to care (for)"
                                    << O::AllRight << "to care (for)";
    QTest::addRow("brackets_and_to_left_out")
        << "to care (for)" << 0 << true << true << "care" << O::AllRight << "care";
    QTest::addRow("bracket_text_unbracketed_wrong")
        << "to care (for)" << 0 << true << true << "to care for" << O::Wrong << "to care for";
    QTest::addRow("brackets_required_when_off")
        << "to care (for)" << 0 << false << false << "to care" << O::Wrong << "to care";
    QTest::addRow("comma_in_brackets_one_piece")
        << "to care (for, about)" << 0 << false << false << "to care (for, about)" << O::AllRight
        << "to care (for, about)";
    QTest::addRow("first_matching_form_wins")
        << "to go (away), go" << 0 << true << true << "to go (away), go" << O::Incomplete
        << "to go (away), go   + [go]";
}

void TestAnswerCheck::checkInput()
{
    QFETCH(QString, answer);
    QFETCH(int, requirement);
    QFETCH(bool, toOptional);
    QFETCH(bool, bracketsOptional);
    QFETCH(QString, input);
    QFETCH(CheckOutcome, outcome);
    QFETCH(QString, answerBox);
    TestProgram t;
    StudySettings s;
    s.Requirement = requirement;
    s.ToOptional = toOptional;
    s.BracketsOptional = bracketsOptional;
    StudyRun run = runOn(answer, s);
    const CheckResult r = Study_CheckInput(run, input, false, s);
    QCOMPARE(r.Outcome, outcome);
    QCOMPARE(r.AnswerBoxText, answerBox);
    QCOMPARE(r.AnswerText, Study_FormsGetAll(answer).join(", "));
    QCOMPARE(r.MessageNumber, outcome == CheckOutcome::AllRight     ? 359
                              : outcome == CheckOutcome::Incomplete ? 361
                                                                    : 362);
}

void TestAnswerCheck::neededMeanings_data()
{
    QTest::addColumn<int>("forms");
    QTest::addColumn<int>("requirement");
    QTest::addColumn<int>("needed");
    QTest::addRow("all") << 4 << 0 << 4;
    QTest::addRow("one") << 4 << 1 << 1;
    QTest::addRow("1.5_to_2") << 3 << 50 << 2;
    QTest::addRow("2.5_to_2") << 5 << 50 << 2;
    QTest::addRow("3.5_to_4") << 7 << 50 << 4;
    QTest::addRow("0.2_at_least_1") << 2 << 10 << 1;
    QTest::addRow("80_of_4") << 4 << 80 << 3;
    QTest::addRow("100_of_10") << 10 << 100 << 10;
}

void TestAnswerCheck::neededMeanings()
{
    QFETCH(int, forms);
    QFETCH(int, requirement);
    QFETCH(int, needed);
    QCOMPARE(Study_NeededMeanings(forms, requirement), needed);
}

void TestAnswerCheck::outcomeBooking()
{
    TestProgram t;
    StudySettings s;
    s.UnitPath = "anna/unit.lxu";
    s.AcousticSignal = true;
    StudyRun run = runOn("house, home", s);

    CheckResult r = Study_CheckInput(run, "house, home", false, s);
    QCOMPARE(r.MessageNumber, 359);
    QVERIFY(!r.Beep);
    QCOMPARE(run.State.CorrectCount, 1);
    QVERIFY(run.State.RepeatList.isEmpty());

    r = Study_CheckInput(run, "house, home", true, s); // after a hint
    QCOMPARE(r.Outcome, CheckOutcome::AllRight);
    QCOMPARE(r.MessageNumber, 357);
    QCOMPARE(run.State.CorrectCount, 1);
    QCOMPARE(run.State.RepeatList, QList<int>{0});
    QCOMPARE(run.Unknown.size(), 1);

    run.State.TimeOver = true;
    r = Study_CheckInput(run, "home", false, s);
    QCOMPARE(r.MessageNumber, 360);
    QVERIFY(r.Beep);
    r = Study_CheckInput(run, "", false, s);
    QCOMPARE(r.MessageNumber, 362); // out of time and wrong: the mistake message
    QCOMPARE(run.State.RepeatList, (QList<int>{0, 0, 0}));
    QCOMPARE(run.Unknown.size(), 1);

    run.State.RepeatPhase = true;
    Study_CheckInput(run, "house, home", false, s);
    QCOMPARE(run.State.CorrectCount, 1); // no point while repeating

    s.AcousticSignal = false;
    QVERIFY(!Study_CheckInput(run, "flat", false, s).Beep);
}

void TestAnswerCheck::giveHelp_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("hint");
    QTest::addRow("words_keep_three_rest_masked") << "to care (for), to take care (of)"
                                                  << "to car* (fo*), ** **** **** (**)";
    QTest::addRow("one_word") << "house"
                              << "hou**";
    QTest::addRow("short_words_stay") << "a to be"
                                      << "a to be";
    QTest::addRow("brackets_late_in_word") << "abcd(e)"
                                           << "abc*(*)";
    QTest::addRow("nothing_after_comma") << "house,"
                                         << "hou**,";
    QTest::addRow("later_commas_kept") << "a, bb, cc"
                                       << "a, **, **";
    QTest::addRow("double_spaces_kept") << "to  go  away"
                                        << "to  go  awa*";
    QTest::addRow("empty") << ""
                           << "";
}

void TestAnswerCheck::giveHelp()
{
    QFETCH(QString, answer);
    QFETCH(QString, hint);
    TestProgram t;
    const HelpText own = Study_GiveHelp(answer, "Lucida Sans Unicode", "Arial");
    QCOMPARE(own.Hint, hint);
    QCOMPARE(own.Shown, hint);
    QVERIFY(own.InAnswerFont);
    const HelpText plain = Study_GiveHelp(answer, "Arial", "Arial");
    QCOMPARE(plain.Shown, "Hint: \"" + hint + '"');
    QVERIFY(!plain.InAnswerFont);
}

void TestAnswerCheck::textsAroundTheAnswer()
{
    QCOMPARE(Study_NotesText("comes after#comes before"), QString("comes after"));
    QCOMPARE(Study_RemarkText("comes after#comes before"), std::optional<QString>("comes before"));
    QCOMPARE(Study_NotesText("after  #  before"), QString("after"));
    QCOMPARE(Study_RemarkText("after  #  before"), std::optional<QString>("before"));
    QCOMPARE(Study_NotesText("  plain  "), QString("  plain  "));
    QCOMPARE(Study_RemarkText("plain"), std::nullopt);
    QCOMPARE(Study_RemarkText("#"), std::optional<QString>(""));
    QCOMPARE(Study_PronunText("haus", "Arial", "Arial"), QString("[haus]"));
    QCOMPARE(Study_PronunText("haus", "IPA Sans", "Arial"), QString("haus"));
    QCOMPARE(Study_PronunText("", "Arial", "Arial"), QString());
}

QTEST_MAIN(TestAnswerCheck)
#include "tst_answer_check.moc"
