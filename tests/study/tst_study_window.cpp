#include "frame/gauge_strip.h"
#include "frame/interaction.h"
#include "main/startup.h"
#include "study/frm_result.h"
#include "study/frm_study_main.h"
#include "study/study_state.h"
#include "study/study_window.h"
#include "support/test_support.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

MainVoc entry(const QString& foreign, const QString& native, const QString& pronunciation = {},
              const QString& comments = {})
{
    MainVoc m;
    m.Foreign = foreign;
    m.Native = native;
    m.Pronunciation = pronunciation;
    m.Comments = comments;
    return m;
}

void useUnit(TestProgram& t, const QList<MainVoc>& items, const QString& path = "anna/unit.lxu")
{
    studyState().entries.items = items;
    StudySettings& s = studyState().studySettings;
    s.WordOrder = 1;
    s.UnitPath = path;
    // The unit is on disk, so that the result view can note the test in it.
    t.writeFile("Users/" + path,
                "\"v1.00\"\r\n\"i0;01.01.2026;1;00.00.0000\"\r\n\"i1;\"\r\n\"i2;\"\r\n");
}

// The key goes where the user's key would: the open answer box, else the window.
void press(frmStudyMain& w, Qt::Key key)
{
    QWidget* target =
        w.TXTTrans->isEnabled() && w.TXTTrans->isVisible() ? static_cast<QWidget*>(w.TXTTrans) : &w;
    QTest::keyClick(target, key);
}

void answer(frmStudyMain& w, const QString& typed)
{
    QTest::keyClicks(w.TXTTrans, typed);
    press(w, Qt::Key_Return);
}

void open(frmStudyMain& w)
{
    w.show();
    w.Form_Activate();
}

struct ResultCall {
    int total = 0;
    int correct = 0;
    QStringList unknown;
    QString unitPath;
};

// Records each result view and answers with the given replies, then false.
void recordResults(TestProgram& t, QList<ResultCall>& calls, QList<bool> replies = {})
{
    t.ui().onModal(
        "frmResult",
        [&calls, replies](QDialog* d) mutable {
            auto* view = static_cast<frmResult*>(d);
            const StudyRun& run = *view->run();
            ResultCall c{
                run.State.Total, run.State.CorrectCount, {}, studyState().studySettings.UnitPath};
            for (const QuestionEntry& e : run.Unknown)
                c.unknown.append(e.Foreign);
            calls.append(c);
            view->setNextUnitLoaded(replies.isEmpty() ? false : replies.takeFirst());
            return 0;
        },
        true);
}

} // namespace

class TestStudyWindow : public QObject {
    Q_OBJECT
private slots:
    void wholeTestRun();
    void answerBox();
    void escape_data();
    void escape();
    void timeLimit_data();
    void timeLimit();
    void hintsBeforeTheFirstEntry();
    void remarkBeforeTheAnswer();
    void learnRunWithAutomaticPace();
    void freeSlotsOnly_data();
    void freeSlotsOnly();
    void unitLargerThan16Bits();
    void nextUnitStartsOnce();
};

void TestStudyWindow::wholeTestRun()
{
    TestProgram t;
    useUnit(t, {entry("tree", "Baum"), entry("house, home", "Haus"),
                entry("to care (for)", "sorgen (für)"), entry("cat", "Katze", "kæt", "animal")});
    StudySettings& s = studyState().studySettings;
    s.RepeatUnknown = true;
    s.AcousticSignal = true;
    QList<ResultCall> results;
    recordResults(t, results);

    t.ui().onModal("frmStudyMain", [&](QDialog* d) {
        auto& w = *static_cast<frmStudyMain*>(d);
        open(w);
        [&] {
            QCOMPARE(w.lblTitle->text(), QString("anna/unit"));
            QCOMPARE(w.lblGauge[1]->text(), QString("Progress (0 of 4)"));
            QVERIFY(!w.Gauge[0]->isVisible()); // no time limit
            QCOMPARE(w.LBLCard[0]->text(), QString("Baum"));
            QCOMPARE(w.lblStatus->text(), QString("Please translate!"));

            answer(w, "tree");
            QVERIFY(!w.TXTTrans->isEnabled());
            QCOMPARE(w.imgResult->picture(), QString("study_right.svg"));
            QCOMPARE(w.lblStatus->text(), QString("Correct!\nGo on by pressing <return>"));
            QCOMPARE(w.lblGauge[2]->text(), QString("Success (1 correct words)"));
            QCOMPARE(w.Gauge[2]->Value(), 25);

            press(w, Qt::Key_Return);
            QCOMPARE(w.lblStatus->text(), QString("Please translate all 2 meanings!"));
            answer(w, "house");
            QCOMPARE(w.TXTTrans->text(), QString("house   + [home]"));
            QCOMPARE(w.LBLCard[1]->text(), QString("house, home"));
            QCOMPARE(w.lblStatus->text(),
                     QString("You missed something!\nGo on by pressing <return>"));
            QCOMPARE(w.imgResult->picture(), QString("study_wrong.svg"));
            QCOMPARE(t.ui().shownOfKind("beep").size(), 1);

            press(w, Qt::Key_Return);
            press(w, Qt::Key_F1);
            QCOMPARE(w.lblStatus->text(), QString("Hint: \"to car* (fo*)\""));
            answer(w, "to care (for)");
            QCOMPARE(w.lblStatus->text().section('\n', 0, 0),
                     QString("Correct translation, yet with help. Word will be repeated!"));
            QCOMPARE(w.lblGauge[2]->text(), QString("Success (1 correct words)"));

            press(w, Qt::Key_Return);
            answer(w, "dog, cat");
            QCOMPARE(w.TXTTrans->text(), QString("dog"));
            QCOMPARE(w.lblStatus->text().section('\n', 0, 0), QString("Wrong translation!"));
            QCOMPARE(w.lblPronun->text(), QString("[kæt]"));
            QVERIFY(w.txtComments->isVisible());
            QCOMPARE(w.txtComments->toPlainText(), QString("animal"));
            QCOMPARE(w.lblGauge[1]->text(), QString("Progress (4 of 4)"));

            // The repeat phase asks the three failed entries again; the gauges stay.
            QVERIFY(!w.imgRepeat->isVisible());
            press(w, Qt::Key_Return);
            QVERIFY(w.imgRepeat->isVisible());
            QCOMPARE(w.LBLCard[0]->text(), QString("Haus"));
            QVERIFY(!w.txtComments->isVisible());
            answer(w, "home, house");
            QCOMPARE(w.lblStatus->text().section('\n', 0, 0), QString("Correct!"));
            press(w, Qt::Key_Return);
            QCOMPARE(w.LBLCard[0]->text(), QString("sorgen (für)"));
            answer(w, "to care (for)");
            press(w, Qt::Key_Return);
            QCOMPARE(w.LBLCard[0]->text(), QString("Katze"));
            answer(w, "cat");
            QCOMPARE(w.lblGauge[2]->text(), QString("Success (1 correct words)"));
            QCOMPARE(w.lblGauge[1]->text(), QString("Progress (4 of 4)"));
            QVERIFY(results.isEmpty());
            press(w, Qt::Key_Return);
        }();
        return w.result();
    });
    StudyWindow_Show(true, nullptr);

    int studyWindows = 0;
    for (const auto& shown : t.ui().shownOfKind("modal"))
        studyWindows += shown.text == "frmStudyMain";
    QCOMPARE(studyWindows, 1);
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].total, 4);
    QCOMPARE(results[0].correct, 1);
    QCOMPARE(results[0].unknown, (QStringList{"house, home", "to care (for)", "cat"}));
    QCOMPARE(t.ui().shownOfKind("beep").size(), 2);
}

void TestStudyWindow::answerBox()
{
    TestProgram t;
    useUnit(t, {entry("für", "for"), entry("summer", "l'été")});
    t.p().ComposeState = 5;
    frmStudyMain w(StudyMode::Test);
    QCOMPARE(t.p().ComposeState, 0);
    open(w);
    QCOMPARE(w.cmdKeys[0]->toolTip(), LangText(370));
    QCOMPARE(w.cmdKeys[68]->text(), QString("ß"));

    // Ctrl+Alt+Shift+. arms the diaeresis; the next "u" becomes "ü".
    QTest::keyClicks(w.TXTTrans, "f");
    QTest::keyClick(w.TXTTrans, Qt::Key_Period,
                    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClicks(w.TXTTrans, "ur");
    QCOMPARE(w.TXTTrans->text(), QString("für"));
    QTest::keyClick(w.TXTTrans, '"');
    QCOMPARE(w.TXTTrans->text(), QString("für'"));
    QTest::keyClick(w.TXTTrans, Qt::Key_Backspace);

    press(w, Qt::Key_F2);
    QVERIFY(w.picKeys->isVisible());
    QVERIFY(w.KeysTableIsLoaded);
    w.cmdKeys[62]->click(); // ä
    QCOMPARE(w.TXTTrans->text(), QString("fürä"));
    w.TXTTrans->setText("für");
    press(w, Qt::Key_Return);
    QCOMPARE(w.lblStatus->text().section('\n', 0, 0), QString("Correct!"));
    QVERIFY(!w.picKeys->isVisible()); // every outcome hides it
    w.cmdKeys[0]->click();
    QCOMPARE(w.TXTTrans->text(), QString("für")); // the closed box takes nothing
    press(w, Qt::Key_F2);                         // no keyboard switch after the check
    QVERIFY(w.KeysTableIsLoaded);

    press(w, Qt::Key_Return);
    QVERIFY(w.picKeys->isVisible()); // back on for the next entry
    QTest::keyClicks(w.TXTTrans, "summer");
    QCOMPARE(w.TXTTrans->text(), QString("summer"));
}

void TestStudyWindow::escape_data()
{
    QTest::addColumn<bool>("quit");
    QTest::addRow("no_continues") << false;
    QTest::addRow("yes_closes_without_result") << true;
}

void TestStudyWindow::escape()
{
    QFETCH(bool, quit);
    TestProgram t;
    useUnit(t, {entry("a", "b"), entry("c", "d")});
    studyState().studySettings.TimeLimit = 10;
    QList<ResultCall> results;
    recordResults(t, results);
    frmStudyMain w(StudyMode::Test);
    open(w);
    answer(w, "x");
    press(w, Qt::Key_Return);
    QVERIFY(w.TimerStudy->isActive());
    t.ui().expectMessage(quit ? MsgAnswer::Yes : MsgAnswer::No,
                         "Do you really want to quit your learning session?");
    press(w, Qt::Key_Escape);
    QVERIFY(t.ui().allAnswersUsed());
    QCOMPARE(w.isVisible(), !quit);
    QCOMPARE(w.TimerStudy->isActive(), !quit);
    QVERIFY(results.isEmpty());
    if (!quit) {
        QVERIFY(w.TXTTrans->isEnabled());
        QCOMPARE(w.LBLCard[0]->text(), QString("d"));
    }
}

void TestStudyWindow::timeLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addRow("empty_is_wrong") << ""
                                    << "Wrong translation!";
    QTest::addRow("partly_right_is_time_over") << "house"
                                               << "Time over!";
}

void TestStudyWindow::timeLimit()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    TestProgram t;
    useUnit(t, {entry("house, home", "Haus")});
    studyState().studySettings.TimeLimit = 2;
    studyState().studySettings.ShowTimeBar = true;
    frmStudyMain w(StudyMode::Test);
    open(w);
    QVERIFY(w.Gauge[0]->isVisible());
    QCOMPARE(w.lblGauge[0]->text(), QString("Time"));
    QCOMPARE(w.TimerStudy->interval(), 1000);
    QVERIFY(w.TimerStudy->isActive());
    QTest::keyClicks(w.TXTTrans, typed);
    w.session().TimerStudy_Timer();
    QCOMPARE(w.Gauge[0]->Value(), 50);
    QVERIFY(w.TXTTrans->isEnabled());
    w.session().TimerStudy_Timer();
    QCOMPARE(w.Gauge[0]->Value(), 100);
    QVERIFY(!w.TimerStudy->isActive());
    QVERIFY(!w.TXTTrans->isEnabled());
    QCOMPARE(w.lblStatus->text().section('\n', 0, 0), message);
}

void TestStudyWindow::hintsBeforeTheFirstEntry()
{
    TestProgram t;
    useUnit(t, {entry("a", "b")});
    studyState().studySettings.ShowHintsAtStart = true;
    studyState().studySettings.UnitProps.Hints = "Mind the articles.\nSecond line";
    frmStudyMain w(StudyMode::Test);
    open(w);
    QVERIFY(w.fraHints->isVisible());
    QCOMPARE(w.txtHints->toPlainText(), QString("Mind the articles.\nSecond line"));
    QCOMPARE(w.cmdHintsStart->text(), QString("&Starten"));
    QVERIFY(!w.TXTTrans->isEnabled());
    QCOMPARE(w.session().run().State.CurrentIndex, -1); // nothing asked yet
    press(w, Qt::Key_Return);
    QVERIFY(!w.fraHints->isVisible());
    QVERIFY(w.TXTTrans->isEnabled());
    QCOMPARE(w.LBLCard[0]->text(), QString("b"));
}

void TestStudyWindow::remarkBeforeTheAnswer()
{
    TestProgram t;
    useUnit(t, {entry("go", "gehen", {}, "comes after#comes before")});
    frmStudyMain w(StudyMode::Test);
    open(w);
    QCOMPARE(w.lblStatus->text(), QString("comes before"));
    QCOMPARE(w.TimerRemark->interval(), 600);
    const QString lightBlue = "rgb(140, 173, 227)";
    QVERIFY(w.lblStatus->styleSheet().contains(lightBlue));
    w.session().TimerRemark_Timer();
    QVERIFY(w.lblStatus->styleSheet().contains("rgb(255, 255, 255)"));
    QVERIFY(w.lblStatus->font().bold()); // the comments font is not bold
    press(w, Qt::Key_F1);
    w.session().TimerRemark_Timer();
    w.session().TimerRemark_Timer(); // the hint keeps its own look
    QCOMPARE(w.lblStatus->text(), QString("Hint: \"go\""));
    QVERIFY(w.lblStatus->styleSheet().contains(lightBlue));
    QVERIFY(!w.lblStatus->font().bold());
    answer(w, "go");
    QVERIFY(!w.TimerRemark->isActive());
    QCOMPARE(w.txtComments->toPlainText(), QString("comes after"));
}

void TestStudyWindow::learnRunWithAutomaticPace()
{
    TestProgram t;
    useUnit(t,
            {entry("one", "eins", "wʌn"), entry("two", "zwei", {}, "after#before"),
             entry("three", "drei")},
            "anna/numbers.lx1");
    StudySettings& s = studyState().studySettings;
    s.Requirement = 1;
    s.TimeLimit = 2;
    s.ShowTimeBar = true;
    frmStudyMain w(StudyMode::Learn);
    open(w);
    QCOMPARE(w.lblTitle->text(), QString("anna/numbers [unknown]"));
    QVERIFY(!w.TXTTrans->isVisible());
    QVERIFY(!w.lblStatus->isVisible());
    QVERIFY(!w.Gauge[2]->isVisible());
    QVERIFY(w.Gauge[0]->isVisible());
    QCOMPARE(w.lblKeyHelp[0]->text(), QString("Go to next words"));
    QCOMPARE(w.lblKeyHelp[1]->text(), QString("Quit Learning Session"));
    QVERIFY(!w.lblKeyHelp[2]->isVisible());
    QVERIFY(!w.imgKeyHelp[3]->isVisible());

    QCOMPARE(w.LBLCard[0]->text(), QString("eins"));
    QCOMPARE(w.LBLCard[1]->text(), QString("one"));
    QVERIFY(w.lblPronun->isVisible());
    QCOMPARE(w.lblPronun->text(), QString("[wʌn]"));
    // The pronunciation is centred under the answer.
    const auto centre = [&w](const QWidget* label) {
        return label->mapTo(w.picCard, label->rect().center()).x();
    };
    QVERIFY(qAbs(centre(w.lblPronun) - centre(w.LBLCard[1])) <= 1);
    press(w, Qt::Key_F1);
    press(w, Qt::Key_F2);
    QVERIFY(!w.picKeys->isVisible());

    w.session().TimerStudy_Timer();
    QCOMPARE(w.Gauge[0]->Value(), 50);
    w.session().TimerStudy_Timer(); // the time is up: the next card
    QCOMPARE(w.LBLCard[0]->text(), QString("zwei"));
    QCOMPARE(w.lblGauge[1]->text(), QString("Progress (1 of 3)"));
    QVERIFY(!w.lblPronun->isVisible());
    QCOMPARE(w.txtComments->toPlainText(), QString("before\n\nafter"));

    press(w, Qt::Key_Return); // Enter goes on as well
    QCOMPARE(w.LBLCard[0]->text(), QString("drei"));
    QVERIFY(!w.txtComments->isVisible());
    QCOMPARE(w.lblGauge[1]->text(), QString("Progress (2 of 3)"));
    w.session().TimerStudy_Timer();
    QVERIFY(w.isVisible());
    w.session().TimerStudy_Timer(); // the last card closes the window
    QVERIFY(!w.isVisible());
    QCOMPARE(w.lblGauge[1]->text(), QString("Progress (2 of 3)"));
    QVERIFY(!w.TimerStudy->isActive());
}

void TestStudyWindow::freeSlotsOnly_data()
{
    QTest::addColumn<bool>("test");
    QTest::addRow("test") << true;
    QTest::addRow("learn") << false;
}

void TestStudyWindow::freeSlotsOnly()
{
    QFETCH(bool, test);
    TestProgram t;
    MainVoc onlyComments;
    onlyComments.Comments = "no word here";
    useUnit(t, {MainVoc(), onlyComments});
    QList<ResultCall> results;
    recordResults(t, results);
    frmStudyMain w(test ? StudyMode::Test : StudyMode::Learn);
    t.ui().expectMessage(MsgAnswer::Ok, "This vocabulary file is empty!");
    open(w);
    QVERIFY(t.ui().allAnswersUsed());
    QVERIFY(!w.isVisible());
    QVERIFY(results.isEmpty());
    QVERIFY(!w.TimerStudy->isActive());
    press(w, Qt::Key_Return); // a key after the end changes nothing
    QVERIFY(results.isEmpty());
}

void TestStudyWindow::unitLargerThan16Bits()
{
    TestProgram t;
    constexpr int count = 40000;
    QList<MainVoc> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items.append(entry(QString::number(i), "n" + QString::number(i)));
    useUnit(t, items);
    frmStudyMain w(StudyMode::Test);
    open(w);
    QCOMPARE(w.session().run().State.Total, count);
    QCOMPARE(w.lblGauge[1]->text(), QString("Progress (0 of 40000)"));
    answer(w, "0");
    QCOMPARE(w.lblGauge[1]->text(), QString("Progress (1 of 40000)"));
    QCOMPARE(w.lblGauge[2]->text(), QString("Success (1 correct words)"));
    QCOMPARE(w.Gauge[2]->Value(), 0);
}

void TestStudyWindow::nextUnitStartsOnce()
{
    TestProgram t;
    useUnit(t, {entry("a", "b")}, "anna/first.lxu");
    QList<ResultCall> results;
    int calls = 0;
    t.ui().onModal(
        "frmResult",
        [&](QDialog* d) {
            auto* view = static_cast<frmResult*>(d);
            const StudyRun& run = *view->run();
            results.append(
                {run.State.Total, run.State.CorrectCount, {}, studyState().studySettings.UnitPath});
            if (++calls > 1)
                return 0;
            useUnit(t, {entry("x", "y"), entry("z", "w")}, "anna/second.lxu");
            studyState().studySettings.UnitIndex = 1;
            view->setNextUnitLoaded(true);
            return 0;
        },
        true);
    frmStudyMain w(StudyMode::Test);
    open(w);
    answer(w, "a");
    press(w, Qt::Key_Return); // the first unit ends, the second starts
    QCOMPARE(results.size(), 1);
    QCOMPARE(results[0].unitPath, QString("anna/first.lxu"));
    QVERIFY(w.isVisible());
    QCOMPARE(w.lblTitle->text(), QString("anna/second"));
    QCOMPARE(w.LBLCard[0]->text(), QString("y"));
    QCOMPARE(w.lblGauge[1]->text(), QString("Progress (0 of 2)"));

    answer(w, "x");
    // Becoming active again lays the window out but starts nothing.
    w.Form_Activate();
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&w, &activation);
    QCOMPARE(w.session().run().State.CurrentIndex, 0);
    QVERIFY(!w.TXTTrans->isEnabled());
    QCOMPARE(w.lblGauge[1]->text(), QString("Progress (1 of 2)"));

    press(w, Qt::Key_Return);
    answer(w, "q");
    press(w, Qt::Key_Return);
    QCOMPARE(results.size(), 2);
    QCOMPARE(results[1].total, 2);
    QCOMPARE(results[1].correct, 1);
    QVERIFY(!w.isVisible());
}

QTEST_MAIN(TestStudyWindow)
#include "tst_study_window.moc"
