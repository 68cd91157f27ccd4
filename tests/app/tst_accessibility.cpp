// Every control of every window has a name a screen reader can speak; the names follow
// what the screen shows, values are spoken, and the German pack speaks German.
#include "app/app_windows.h"
#include "app/assistant_windows.h"
#include "frame/addresses.h"
#include "frame/gauge_strip.h"
#include "mainwin/main_window_parts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>

namespace {
bool isControl(QWidget* w)
{
    // The parts a combo box, a list or a tool bar is made of speak through their owner.
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractItemView*>(p))
            return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
           (qobject_cast<QAbstractSlider*>(w) && !w->inherits("QScrollBar"));
}

QStringList unnamed(QWidget* window)
{
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!isControl(w))
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            missing << QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className());
    }
    return missing;
}

QAccessibleInterface* reader(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
QString nameOf(QWidget* w) { return reader(w)->text(QAccessible::Name); }

// What a screen reader hears of a gauge: a progress bar with the gauge's value.
void verifyGauge(GaugeStrip* gauge, const QString& name)
{
    QAccessibleInterface* a = reader(gauge);
    QCOMPARE(a->role(), QAccessible::ProgressBar);
    QCOMPARE(a->text(QAccessible::Name), name);
    QAccessibleValueInterface* value = a->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), gauge->Value());
    QCOMPARE(value->maximumValue().toInt(), 100);
}

// The words of a text, without digits and signs.
QStringList wordsOf(const QString& text)
{
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    QStringList words = text.split(nonLetters, Qt::SkipEmptyParts);
    for (QString& w : words)
        w = w.toLower();
    return words;
}

// The names in a window with a word that is not in the loaded pack, the program's title,
// the test's data, a key's label or `alsoKnown`.
QStringList foreignNames(QWidget* window, const QString& alsoKnown = {})
{
    QSet<QString> known;
    const LangTable& pack = prog().lang();
    for (int n = 0; n < pack.size(); ++n)
        for (const QString& w : wordsOf(pack.text(n)))
            known.insert(w);
    // Besides: the error dialog's fixed title and the language choice, which speaks both
    // languages on purpose.
    for (const QString& w :
         wordsOf(prog().ProgramTitle() +
                 QStringLiteral(" Anna unit tree Baum PDF Enter Esc F Error Message "
                                "Sprache Sprachwahl Language Selection ") +
                 alsoKnown))
        known.insert(w);
    // The export's fixed colour names, its page ending and the installed fonts' names are
    // data, not texts of the pack.
    for (const QString& w : wordsOf(QStringLiteral("schwarz dunkelblau dunkelgrau htm ") +
                                    QFontDatabase::families().join(QLatin1Char(' '))))
        known.insert(w);
    // The clock names the day in the system's language.
    for (int day = 1; day <= 7; ++day)
        known.insert(QLocale().dayName(day).toLower());
    QStringList out;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QString name = nameOf(w);
        for (const QString& word : wordsOf(name)) {
            if (word.size() > 1 && !known.contains(word)) {
                out << QStringLiteral("%1 (%2): \"%3\"")
                           .arg(w->objectName(), w->metaObject()->className(), name);
                break;
            }
        }
    }
    return out;
}

// A test unit on disk whose two entries have one and two meanings.
void prepareTestUnit(TestProgram& t)
{
    AppWindow_PrepareProgram(t);
    t.writeFile("Users/Anna/unit.lxu",
                "\"v1.00\"\r\n\"i0;01.01.2026;1;00.00.0000\"\r\n\"i1;\"\r\n\"i2;\"\r\n");
    MainVoc house;
    house.Foreign = "house, home";
    house.Native = "Haus";
    studyState().entries.items.insert(1, house);
    StudySettings& s = studyState().studySettings;
    s.WordOrder = 1;
    s.Direction = 0;
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void mainWindowFollowsItsTitle();
    void testRunFollowsTheScreen_data();
    void testRunFollowsTheScreen();
    void resultViewSpeaksItsValues();
    void germanPackGermanNames_data();
    void germanPackGermanNames();
    void everyAssistantControlIsNamed_data();
    void everyAssistantControlIsNamed();
    void assistantGermanPackGermanNames_data() { everyAssistantControlIsNamed_data(); }
    void assistantGermanPackGermanNames();
};

void TestAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<int>("window");
    const QStringList names = AppWindow_Names();
    for (int i = 0; i < names.size(); ++i)
        QTest::addRow("%s", qPrintable(names[i])) << i;
}

void TestAccessibility::everyControlIsNamed()
{
    QFETCH(int, window);
    TestProgram t;
    AppWindow_PrepareProgram(t);
    NoHost host;
    const std::unique_ptr<QWidget> w = AppWindow_Build(window, host);
    const QStringList missing = unnamed(w.get());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

void TestAccessibility::mainWindowFollowsItsTitle()
{
    TestProgram t;
    t.logIn();
    FRMMain m;
    MainWindow_BuildPages(m);
    m.Form_Load();
    QAccessibleInterface* window = reader(&m);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Corvane's Lexmera 1.03"));
    MainWindow_LogIn(m);
    QCOMPARE(window->text(QAccessible::Name), QString("Corvane's Lexmera 1.03 - Anna"));

    // The status line speaks its text, and says what it is while empty.
    Status_OutPut("Unit >> words");
    QCOMPARE(nameOf(m.lblStatus), QString("> Unit >> words"));
    Status_OutPut(QString());
    QCOMPARE(nameOf(m.lblStatus), QString("Status line"));

    // A mode button does not say its tooltip twice.
    for (int j = 1; j <= FRMMain::ModeCount; ++j) {
        QAccessibleInterface* b = reader(m.imgButton[j]);
        QCOMPARE(b->text(QAccessible::Description), m.imgButton[j]->toolTip());
        QVERIFY2(b->text(QAccessible::Name) != m.imgButton[j]->toolTip(),
                 qPrintable(b->text(QAccessible::Name)));
    }
}

void TestAccessibility::testRunFollowsTheScreen_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("timeOut");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("outcome");
    QTest::addRow("right") << 0 << "tree" << false << "Please translate!"
                           << "Correct!";
    QTest::addRow("wrong") << 0 << "xyz" << false << "Please translate!"
                           << "Wrong translation!";
    QTest::addRow("incomplete") << 1 << "house" << false << "Please translate all 2 meanings!"
                                << "You missed something!";
    QTest::addRow("time_out") << 1 << "house" << true << "Please translate all 2 meanings!"
                              << "Time over!";
}

void TestAccessibility::testRunFollowsTheScreen()
{
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(bool, timeOut);
    QFETCH(QString, instruction);
    QFETCH(QString, outcome);
    TestProgram t;
    prepareTestUnit(t);
    StudySettings& s = studyState().studySettings;
    s.TimeLimit = timeOut ? 2 : 0;
    s.ShowTimeBar = timeOut;
    frmStudyMain w(StudyMode::Test);
    w.show();
    w.Form_Activate();

    // The window has a name of its own, after the page and the unit.
    QCOMPARE(nameOf(&w), QString("Vocabulary Test - Anna/unit"));
    if (entry == 1) {
        QTest::keyClicks(w.TXTTrans, "tree");
        QTest::keyClick(w.TXTTrans, Qt::Key_Return);
        QTest::keyClick(&w, Qt::Key_Return);
    }
    QCOMPARE(w.lblStatus->text(), instruction);
    QCOMPARE(nameOf(w.TXTTrans), instruction);
    verifyGauge(w.Gauge[1], w.lblGauge[1]->text());
    QCOMPARE(nameOf(w.Gauge[1]), QString("Progress (%1 of 2)").arg(entry));

    QTest::keyClicks(w.TXTTrans, typed);
    if (timeOut) {
        w.session().TimerStudy_Timer();
        verifyGauge(w.Gauge[0], "Time");
        QVERIFY(w.Gauge[0]->Value() > 0);
        w.session().TimerStudy_Timer();
    } else {
        QTest::keyClick(w.TXTTrans, Qt::Key_Return);
    }
    QVERIFY(!w.imgResult->isHidden());
    QCOMPARE(nameOf(w.imgResult), outcome);
    QCOMPARE(nameOf(w.TXTTrans), w.lblStatus->text());
    verifyGauge(w.Gauge[2], w.lblGauge[2]->text());
    w.hide();
}

void TestAccessibility::resultViewSpeaksItsValues()
{
    TestProgram t;
    prepareTestUnit(t);
    QStringList heard;
    t.ui().onModal("frmResult", [&heard](QDialog* d) {
        auto* view = static_cast<frmResult*>(d);
        for (QLabel* value : view->lblValue)
            heard << nameOf(value);
        verifyGauge(view->ggResult, view->fraResult->title());
        heard << QString::number(view->ggResult->Value());
        return 0;
    });
    frmStudyMain w(StudyMode::Test);
    w.show();
    w.Form_Activate();
    for (const char* typed : {"tree", "house, home"}) {
        QTest::keyClicks(w.TXTTrans, typed);
        QTest::keyClick(w.TXTTrans, Qt::Key_Return);
        QTest::keyClick(&w, Qt::Key_Return);
    }
    // The unit's last entry is a free slot: two entries, both right.
    QCOMPARE(heard, (QStringList{"2", "2", LangText(Result_MarkTextNumber(100)), "100"}));
}

void TestAccessibility::germanPackGermanNames_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("running");
    const QStringList names = AppWindow_Names();
    // The first two come before any pack is loaded and speak both languages.
    for (int i = 2; i < names.size(); ++i)
        QTest::addRow("%s", qPrintable(names[i])) << i << false;
    QTest::addRow("test_run_running") << int(names.indexOf("test_run")) << true;
    QTest::addRow("learn_run_running") << int(names.indexOf("learn_run")) << true;
}

void TestAccessibility::germanPackGermanNames()
{
    QFETCH(int, window);
    QFETCH(bool, running);
    TestProgram t(false);
    LoadBuiltInPack("LP_GERMAN", t.p().lang());
    // The clock speaks the system's language.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    prepareTestUnit(t);
    NoHost host;
    const std::unique_ptr<QWidget> w = AppWindow_Build(window, host);
    if (auto* m = qobject_cast<FRMMain*>(w.get())) {
        MainWindow_LogIn(*m);
        Status_OutPut(QString());
    }
    if (running) {
        auto* study = static_cast<frmStudyMain*>(w.get());
        study->show();
        study->Form_Activate();
    }
    const QStringList foreign = foreignNames(w.get());
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(", ")));
}

void TestAccessibility::everyAssistantControlIsNamed_data()
{
    QTest::addColumn<int>("window");
    const QStringList names = AssistantWindow_Names();
    for (int i = 0; i < names.size(); ++i)
        QTest::addRow("%s", qPrintable(names[i])) << i;
}

void TestAccessibility::everyAssistantControlIsNamed()
{
    QFETCH(int, window);
    TestProgram t;
    AssistantWindow_PrepareProgram(t);
    std::unique_ptr<assistant::frmMain> main;
    const std::unique_ptr<QWidget> w = AssistantWindow_Build(window, main);
    const QStringList missing = unnamed(w.get());
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

void TestAccessibility::assistantGermanPackGermanNames()
{
    QFETCH(int, window);
    TestProgram t(false);
    LoadBuiltInPack("LP_GERMAN", t.p().lang());
    AssistantWindow_PrepareProgram(t);
    std::unique_ptr<assistant::frmMain> main;
    const std::unique_ptr<QWidget> w = AssistantWindow_Build(window, main);
    // The assistant's title and its web address are the same in every pack.
    const QStringList foreign =
        foreignNames(w.get(), assistState().Title + QLatin1Char(' ') + Address_HomePage());
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(", ")));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
