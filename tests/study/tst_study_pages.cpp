#include "frame/interaction.h"
#include "frame/text_file.h"
#include "main/main_state.h"
#include "mainwin/frm_main.h"
#include "mainwin/main_window_parts.h"
#include "study/frm_option_handler.h"
#include "study/frm_study_main.h"
#include "study/frm_study_pages.h"
#include "study/study_pages.h"
#include "study/study_state.h"
#include "support/test_support.h"
#include "users/accounts.h"
#include <QSignalSpy>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

Q_DECLARE_METATYPE(OptionSheet)
Q_DECLARE_METATYPE(StudyPageEnabling)
Q_DECLARE_METATYPE(StudySettings)

namespace {
// A unit with one main entry whose foreign word is `word`.
QByteArray unitWith(const QString& word)
{
    return UnitFile_Make("14.07.2002", "15.08.2003", "About " + word, "Mind the " + word,
                         {"\"1<;>M<;>" + word + "<;>Katze<;><;>\""});
}

// Anna logs in (with her options folder) and the window is shown offscreen at 1280 x 800.
struct Session {
    TestProgram t;
    FRMMain m;
    StudyPages* pages = nullptr;

    explicit Session(int helpTexts = 1)
    {
        UserRecord anna = UserRecord::newUser("Anna");
        anna.HelpTextsActive = helpTexts;
        t.logIn(anna);
        MainWindow_BuildPages(m);
        pages = StudyPages::of(&m);
        MainWindow_LogIn(m);
    }
    QString unit(const QString& relative, const QString& word)
    {
        return t.writeFile("Users/Anna/" + relative, unitWith(word));
    }
    QStringList testLines() const
    {
        QStringList lines;
        for (int i = 0; i < pages->lstTestUnits->count(); ++i)
            lines << pages->lstTestUnits->item(i)->text();
        return lines;
    }
    QStringList selectorEntries(SheetKind kind) const
    {
        QComboBox* c = pages->cmbOptionSheets[StudyPages::indexOf(kind)];
        QStringList entries;
        for (int i = 0; i < c->count(); ++i)
            entries << c->itemText(i);
        return entries;
    }
    QString sheetFile(const QString& name, SheetKind kind)
    {
        return t.p().UsersDir() + "/Anna/options/" + name + "." + OptionSheet_Extension(kind);
    }
    void pickLine(int row)
    {
        QListWidget* list = pages->lstTestUnits;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
};

StudyPageEnabling enabling(bool tolerance, bool sub, bool slider, bool bar, bool start, bool remove)
{
    return {tolerance, sub, slider, bar, start, remove};
}

StudySettings settings(int direction, int meanings, int order, bool sub, int requirement, int time,
                       bool bar, bool repeat, bool to, bool brackets, bool hints, bool signal)
{
    StudySettings s;
    s.Direction = direction;
    s.MeaningDisplay = meanings;
    s.WordOrder = order;
    s.SubItemsFollow = sub;
    s.Requirement = requirement;
    s.TimeLimit = time;
    s.ShowTimeBar = bar;
    s.RepeatUnknown = repeat;
    s.ToOptional = to;
    s.BracketsOptional = brackets;
    s.ShowHintsAtStart = hints;
    s.AcousticSignal = signal;
    return s;
}

bool sameOptions(const StudySettings& a, const StudySettings& b)
{
    return a.Direction == b.Direction && a.MeaningDisplay == b.MeaningDisplay &&
           a.WordOrder == b.WordOrder && a.SubItemsFollow == b.SubItemsFollow &&
           a.Requirement == b.Requirement && a.TimeLimit == b.TimeLimit &&
           a.ShowTimeBar == b.ShowTimeBar && a.RepeatUnknown == b.RepeatUnknown &&
           a.ToOptional == b.ToOptional && a.BracketsOptional == b.BracketsOptional &&
           a.ShowHintsAtStart == b.ShowHintsAtStart && a.AcousticSignal == b.AcousticSignal;
}
} // namespace

class TestStudyPages : public QObject {
    Q_OBJECT
private slots:
    void enablingRules_data();
    void enablingRules();
    void strictOrderOnThePage_data();
    void strictOrderOnThePage();
    void slidersAndLabels();
    void getSettings_data();
    void getSettings();
    void enteringPageRefillsSelector_data();
    void enteringPageRefillsSelector();
    void selectorSaveAndManagement();
    void brokenSheetLeavesUserDefined();
    void unitText_data();
    void unitText();
    void addAndLoadThroughTheLibrary();
    void removeUnits();
    void processBeginTest();
    void processBeginLearn();
    void processBeginUnreadableUnit();
    void processBeginWithoutStudyWindow();
    void captionsAndNames();
    void screenshots();
};

void TestStudyPages::enablingRules_data()
{
    QTest::addColumn<OptionSheet>("values");
    QTest::addColumn<bool>("unitsChosen");
    QTest::addColumn<bool>("lineSelected");
    QTest::addColumn<StudyPageEnabling>("expected");

    const OptionSheet test = OptionSheet::defaults(SheetKind::Test);
    const OptionSheet learn = OptionSheet::defaults(SheetKind::Learn);
    auto with = [](OptionSheet s, auto change) {
        change(s);
        return s;
    };

    QTest::addRow("test_defaults_no_units")
        << test << false << false << enabling(false, true, false, false, false, false);
    QTest::addRow("test_units_no_line")
        << test << true << false << enabling(false, true, false, false, true, false);
    QTest::addRow("test_units_line_picked")
        << test << true << true << enabling(false, true, false, false, true, true);
    QTest::addRow("test_placeholder_picked")
        << test << false << true << enabling(false, true, false, false, false, false);
    QTest::addRow("test_one_meaning")
        << with(test, [](OptionSheet& s) { s.Requirement = 1; }) << true << false
        << enabling(false, true, false, false, true, false);
    QTest::addRow("test_set_tolerance")
        << with(test, [](OptionSheet& s) { s.Requirement = 2; }) << true << false
        << enabling(true, true, false, false, true, false);
    QTest::addRow("test_time_limit_on")
        << with(test, [](OptionSheet& s) { s.TimeLimitActive = true; }) << true << false
        << enabling(false, true, true, true, true, false);
    QTest::addRow("test_strict_order")
        << with(test, [](OptionSheet& s) { s.WordOrder = 1; }) << true << false
        << enabling(false, false, false, false, true, false);
    QTest::addRow("learn_defaults_no_unit")
        << learn << false << false << enabling(false, true, false, false, false, false);
    QTest::addRow("learn_unit_chosen")
        << learn << true << true << enabling(false, true, false, false, true, false);
    QTest::addRow("learn_advance_automatically")
        << with(learn, [](OptionSheet& s) { s.Advance = 1; }) << true << false
        << enabling(false, true, true, true, true, false);
    QTest::addRow("learn_strict_order")
        << with(learn, [](OptionSheet& s) { s.WordOrder = 1; }) << false << false
        << enabling(false, false, false, false, false, false);
    // The learn page has no tolerance: its requirement value is not looked at.
    QTest::addRow("learn_ignores_requirement") << with(learn, [](OptionSheet& s) {
        s.Requirement = 2;
        s.TimeLimitActive = true;
    }) << true << false << enabling(false, true, false, false, true, false);
}

void TestStudyPages::enablingRules()
{
    QFETCH(OptionSheet, values);
    QFETCH(bool, unitsChosen);
    QFETCH(bool, lineSelected);
    QFETCH(StudyPageEnabling, expected);
    const StudyPageEnabling e = StudyPage_Enabling(values, unitsChosen, lineSelected);
    QCOMPARE(e.tolerance, expected.tolerance);
    QCOMPARE(e.subItemsFollow, expected.subItemsFollow);
    QCOMPARE(e.timeSlider, expected.timeSlider);
    QCOMPARE(e.timeBar, expected.timeBar);
    QCOMPARE(e.start, expected.start);
    QCOMPARE(e.remove, expected.remove);
}

void TestStudyPages::strictOrderOnThePage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addRow("test") << 3;
    QTest::addRow("learn") << 2;
}

// Strict order turns the box on and disables it; random order enables it and leaves it on.
void TestStudyPages::strictOrderOnThePage()
{
    QFETCH(int, mode);
    Session s;
    s.m.Mode_Switch(mode);
    StudyPages& p = *s.pages;
    const bool test = mode == 3;
    const SheetKind kind = test ? SheetKind::Test : SheetKind::Learn;
    QRadioButton* strict = test ? p.OPTOption[6] : p.OPTOption2[6];
    QRadioButton* random = test ? p.OPTOption[7] : p.OPTOption2[5];
    QCheckBox* follow = test ? p.chkCheck[0] : p.chkCheck2[1];
    QComboBox* selector = p.cmbOptionSheets[StudyPages::indexOf(kind)];
    QVERIFY(!follow->isChecked());
    QVERIFY(follow->isEnabled());
    QCOMPARE(selector->currentText(), LangText(140));

    strict->click();
    QVERIFY(follow->isChecked());
    QVERIFY(!follow->isEnabled());
    QVERIFY(p.values(kind).SubItemsFollow);
    QCOMPARE(p.values(kind).WordOrder, 1);
    QCOMPARE(selector->currentText(), LangText(141));
    QVERIFY(p.cmdSheetSave[StudyPages::indexOf(kind)]->isEnabled());

    random->click();
    QVERIFY(follow->isChecked());
    QVERIFY(follow->isEnabled());
    QCOMPARE(p.values(kind).WordOrder, 0);

    follow->click();
    QVERIFY(!p.values(kind).SubItemsFollow);
}

void TestStudyPages::slidersAndLabels()
{
    Session s;
    s.m.Mode_Switch(3);
    StudyPages& p = *s.pages;
    QCOMPARE(p.lblSlider[0]->text(), QString("80 %"));
    QCOMPARE(p.lblSlider[1]->text(), QString("20"));
    QCOMPARE(p.Slider[0]->minimum(), 10);
    QCOMPARE(p.Slider[0]->maximum(), 100);
    QCOMPARE(p.Slider[1]->minimum(), 2);
    QCOMPARE(p.Slider[1]->maximum(), 120);
    QVERIFY(!p.Slider[0]->isEnabled());
    QVERIFY(!p.Slider[1]->isEnabled());
    QVERIFY(!p.chkCheck[7]->isEnabled());

    p.OPTOption[9]->click();
    QVERIFY(p.Slider[0]->isEnabled());
    QTest::keyClick(p.Slider[0], Qt::Key_PageUp);
    QTest::keyClick(p.Slider[0], Qt::Key_Right);
    QCOMPARE(p.lblSlider[0]->text(), QString("86 %"));
    QCOMPARE(p.values(SheetKind::Test).Tolerance, 86);
    p.OPTOption[8]->click();
    QVERIFY(!p.Slider[0]->isEnabled());

    p.chkCheck[2]->click();
    QVERIFY(p.Slider[1]->isEnabled());
    QVERIFY(p.chkCheck[7]->isEnabled());
    QTest::keyClick(p.Slider[1], Qt::Key_PageDown);
    QCOMPARE(p.lblSlider[1]->text(), QString("15"));

    s.m.Mode_Switch(2);
    QCOMPARE(p.Slider[2]->minimum(), 2);
    QCOMPARE(p.Slider[2]->maximum(), 120);
    QVERIFY(!p.Slider[2]->isEnabled());
    QVERIFY(!p.chkCheck2[5]->isEnabled());
    p.OPTOption2[7]->click();
    QVERIFY(p.Slider[2]->isEnabled());
    QVERIFY(p.chkCheck2[5]->isEnabled());
    QTest::keyClick(p.Slider[2], Qt::Key_Left);
    QCOMPARE(p.lblSlider[2]->text(), QString("19"));
    QCOMPARE(p.values(SheetKind::Learn).Pace, 19);
}

void TestStudyPages::getSettings_data()
{
    QTest::addColumn<OptionSheet>("page");
    QTest::addColumn<bool>("previousSignal");
    QTest::addColumn<StudySettings>("expected");

    const OptionSheet test = OptionSheet::defaults(SheetKind::Test);
    const OptionSheet learn = OptionSheet::defaults(SheetKind::Learn);
    auto with = [](OptionSheet s, auto change) {
        change(s);
        return s;
    };

    QTest::addRow("test_defaults")
        << test << false << settings(0, 0, 0, false, 0, 0, false, true, true, true, true, true);
    QTest::addRow("test_tolerance_and_time") << with(test, [](OptionSheet& s) {
        s.Direction = 1;
        s.MeaningDisplay = 2;
        s.Requirement = 2;
        s.Tolerance = 65;
        s.TimeLimitActive = true;
        s.TimeLimit = 7;
        s.ShowTimeBar = true;
        s.AcousticSignal = false;
    }) << true << settings(1, 2, 0, false, 65, 7, true, true, true, true, true, false);
    QTest::addRow("test_one_meaning_slider_unused") << with(test, [](OptionSheet& s) {
        s.MeaningDisplay = 1;
        s.WordOrder = 1;
        s.SubItemsFollow = true;
        s.Requirement = 1;
        s.Tolerance = 30;
        s.TimeLimit = 99;
        s.RepeatUnknown = false;
        s.ToOptional = false;
        s.BracketsOptional = false;
        s.HintsAtStart = false;
    }) << true << settings(0, 1, 1, true, 1, 0, false, false, false, false, false, true);
    QTest::addRow("learn_defaults_keep_signal_on")
        << learn << true << settings(1, 0, 0, false, 1, 0, false, false, false, false, true, true);
    QTest::addRow("learn_defaults_keep_signal_off")
        << learn << false
        << settings(1, 0, 0, false, 1, 0, false, false, false, false, true, false);
    QTest::addRow("learn_automatic_pace") << with(learn, [](OptionSheet& s) {
        s.Direction = 0;
        s.MeaningDisplay = 2;
        s.WordOrder = 1;
        s.SubItemsFollow = true;
        s.Advance = 1;
        s.Pace = 45;
        s.ShowTimeBar = true;
        s.HintsAtStart = false;
    }) << false << settings(0, 2, 1, true, 1, 45, true, false, false, false, false, false);
}

void TestStudyPages::getSettings()
{
    QFETCH(OptionSheet, page);
    QFETCH(bool, previousSignal);
    QFETCH(StudySettings, expected);
    StudySettings s = settings(1, 1, 1, true, 50, 9, true, true, true, true, false, previousSignal);
    s.UnitIndex = 2;
    s.UnitPath = "Anna/unit.lxu";
    s.UnitProps.Description = "kept";
    Study_GetSettings(page, s);
    QVERIFY(sameOptions(s, expected));
    QCOMPARE(s.UnitIndex, 2);
    QCOMPARE(s.UnitPath, QString("Anna/unit.lxu"));
    QCOMPARE(s.UnitProps.Description, QString("kept"));
}

void TestStudyPages::enteringPageRefillsSelector_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("helpTexts");
    QTest::addRow("test_help_on") << 3 << 1;
    QTest::addRow("test_help_off") << 3 << 0;
    QTest::addRow("learn_help_on") << 2 << 1;
    QTest::addRow("learn_help_off") << 2 << 0;
}

// Every visit starts from "<default>" with the default values, whatever the last visit left.
void TestStudyPages::enteringPageRefillsSelector()
{
    QFETCH(int, mode);
    QFETCH(int, helpTexts);
    Session s(helpTexts);
    const SheetKind kind = mode == 3 ? SheetKind::Test : SheetKind::Learn;
    const int i = StudyPages::indexOf(kind);
    StudyPages& p = *s.pages;
    OptionSheet mine = OptionSheet::defaults(kind);
    mine.Direction = 1 - mine.Direction;
    mine.WordOrder = 1;
    mine.SubItemsFollow = true;
    QVERIFY(!OptionSheet_Write(s.sheetFile("Mine", kind), mine));

    s.m.Mode_Switch(mode);
    QCOMPARE(s.selectorEntries(kind), (QStringList{LangText(140), LangText(141), "Mine"}));
    QCOMPARE(p.fraHelp[i]->isVisible(), helpTexts == 1);
    QVERIFY(!p.fraHelp[1 - i]->isVisible());
    p.cmbOptionSheets[i]->setCurrentIndex(2);
    emit p.cmbOptionSheets[i]->activated(2);
    QCOMPARE(p.values(kind), mine);
    QVERIFY(p.cmdSheetSave[i]->isEnabled());
    (kind == SheetKind::Test ? p.OPTOption[4] : p.OPTOption2[4])->click();
    QCOMPARE(p.cmbOptionSheets[i]->currentText(), LangText(141));

    s.m.Mode_Switch(5);
    s.m.Mode_Switch(mode);
    QCOMPARE(p.cmbOptionSheets[i]->currentIndex(), 0);
    QCOMPARE(p.values(kind), OptionSheet::defaults(kind));
    QVERIFY(!p.cmdSheetSave[i]->isEnabled());
    const bool directionOn =
        (kind == SheetKind::Test ? p.OPTOption[0] : p.OPTOption2[1])->isChecked();
    QVERIFY(directionOn);
    QCOMPARE(studyState().studySettings.UnitIndex, 0);
    QVERIFY(!studyState().OptionsSheetsDoNotChange);
}

void TestStudyPages::selectorSaveAndManagement()
{
    Session s;
    s.m.Mode_Switch(3);
    StudyPages& p = *s.pages;
    p.OPTOption[1]->click();
    QVERIFY(p.cmdSheetSave[0]->isEnabled());

    s.t.ui().onModal("frmOptionHandler", [](QDialog* d) {
        auto* h = static_cast<frmOptionHandler*>(d);
        h->txtFileName->setText("Backwards");
        h->cmdButton[0]->click();
        return 1;
    });
    p.cmdSheetSave[0]->click();
    QCOMPARE(p.cmbOptionSheets[0]->currentText(), QString("Backwards"));
    QVERIFY(QFile::exists(s.sheetFile("Backwards", SheetKind::Test)));
    QCOMPARE(p.values(SheetKind::Test).Direction, 1);

    // Deleting the sheet the selector shows falls back to "<default>" and its values.
    s.t.ui().expectMessage(MsgAnswer::Yes, LangText(717));
    s.t.ui().onModal("frmOptionHandler", [](QDialog* d) {
        auto* h = static_cast<frmOptionHandler*>(d);
        h->lstFiles->setCurrentRow(0);
        h->cmdButton[1]->click();
        return 0;
    });
    p.cmdSheetManage[0]->click();
    QVERIFY(!QFile::exists(s.sheetFile("Backwards", SheetKind::Test)));
    QCOMPARE(s.selectorEntries(SheetKind::Test), (QStringList{LangText(140), LangText(141)}));
    QCOMPARE(p.cmbOptionSheets[0]->currentIndex(), 0);
    QCOMPARE(p.values(SheetKind::Test), OptionSheet::defaults(SheetKind::Test));
    QVERIFY(p.OPTOption[0]->isChecked());
}

// A sheet that cannot be read is reported; the page keeps what was applied up to the bad
// value and the selector says "<user defined>".
void TestStudyPages::brokenSheetLeavesUserDefined()
{
    Session s;
    s.t.writeFile("Users/Anna/options/Broken.lxo1",
                  "#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,"
                  "0,0,1,1,1,fast\r\n");
    s.m.Mode_Switch(3);
    StudyPages& p = *s.pages;
    s.t.ui().expectError(ErrorAnswer::Continue, "Configuration files could not be loaded!");
    p.cmbOptionSheets[0]->setCurrentIndex(2);
    emit p.cmbOptionSheets[0]->activated(2);
    QVERIFY(s.t.ui().allAnswersUsed());
    QCOMPARE(p.cmbOptionSheets[0]->currentText(), LangText(141));
    QVERIFY(p.OPTOption[1]->isChecked());
    QCOMPARE(p.values(SheetKind::Test).Direction, 1);
    QVERIFY(p.cmdSheetSave[0]->isEnabled());
    QVERIFY(!studyState().OptionsSheetsDoNotChange);
}

void TestStudyPages::unitText_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("onlyUnknown");
    QTest::addColumn<QString>("shown");
    const QString forty = "Anna/" + QString(31, 'a') + ".lxu"; // 5 + 31 + 4 characters
    QTest::addRow("short") << "Anna/English/verbs.lxu" << false << "Anna/English/verbs";
    QTest::addRow("only_unknown") << "Anna/English/verbs.lx1" << true << "Anna/English/verbs*";
    QTest::addRow("forty_characters_whole") << forty << false << forty.chopped(4);
    QTest::addRow("forty_one_characters_cut")
        << "Anna/b" + QString(31, 'a') + ".lxu" << false << ".../b" + QString(31, 'a');
    QTest::addRow("long_only_unknown") << "Anna/English/Irregular verbs/Lesson twelve.lx1" << true
                                       << "...ish/Irregular verbs/Lesson twelve*";
}

void TestStudyPages::unitText()
{
    QFETCH(QString, relative);
    QFETCH(bool, onlyUnknown);
    QFETCH(QString, shown);
    TestProgram t;
    const QString text = Settings_UnitText({t.p().UsersDir() + "/" + relative, onlyUnknown});
    QCOMPARE(text, QDir::toNativeSeparators(shown));
    QVERIFY(text.size() <= 37);
}

void TestStudyPages::addAndLoadThroughTheLibrary()
{
    Session s;
    QList<QPair<LibraryPurpose, QWidget*>> opened;
    struct Library : UnitLibraryAccess {
        QList<QPair<LibraryPurpose, QWidget*>>& opened;
        explicit Library(QList<QPair<LibraryPurpose, QWidget*>>& o) : opened(o) {}
        void openLibrary(LibraryPurpose purpose, QWidget* parent) override
        {
            opened << qMakePair(purpose, parent);
            if (purpose == LibraryPurpose::Test)
                studyState().TestUnitList.append(
                    {prog().UsersDir() + "/Anna/English/verbs.lxu", false});
            else
                studyState().LearnUnit = {prog().UsersDir() + "/Anna/nouns.lx1", true};
        }
        void resetForLogin() override {}
        void hideOpenLibrary() override {}
        bool isInsideUserFolder(const QString&) const override { return true; }
    } library(opened);
    studyState().library = &library;
    s.m.Mode_Switch(3);
    StudyPages& p = *s.pages;
    QCOMPARE(s.testLines(), QStringList{LangText(103)});
    QVERIFY(!p.cmdStart[0]->isEnabled());
    QVERIFY(p.cmdTestAdd->isEnabled());
    p.cmdTestAdd->click();
    p.cmdTestAdd->click(); // the same unit twice: no check for duplicates
    QCOMPARE(s.testLines(), (QStringList{"Anna/English/verbs", "Anna/English/verbs"}));
    QVERIFY(p.cmdStart[0]->isEnabled());
    QVERIFY(!p.cmdTestRemove->isEnabled());

    s.m.Mode_Switch(2);
    QCOMPARE(p.lblLearnUnit->text(), LangText(153));
    QVERIFY(!p.cmdStart[1]->isEnabled());
    p.cmdLearnLoad->click();
    QCOMPARE(p.lblLearnUnit->text(), QString("Anna/nouns*"));
    QVERIFY(p.cmdStart[1]->isEnabled());
    QCOMPARE(opened, (QList<QPair<LibraryPurpose, QWidget*>>{{LibraryPurpose::Test, &s.m},
                                                             {LibraryPurpose::Test, &s.m},
                                                             {LibraryPurpose::Learn, &s.m}}));
    // Leaving the test page emptied the list, and the page shows it.
    QCOMPARE(s.testLines(), QStringList{LangText(103)});

    s.m.Mode_Switch(5);
    QCOMPARE(p.lblLearnUnit->text(), LangText(153));
    QVERIFY(!p.cmdStart[1]->isEnabled());
}

void TestStudyPages::removeUnits()
{
    Session s;
    s.m.Mode_Switch(3);
    StudyPages& p = *s.pages;
    TestUnitListType& list = studyState().TestUnitList;
    for (const char* name : {"a", "b", "c"})
        list.append({s.t.p().UsersDir() + "/Anna/" + name + ".lxu", false});
    p.Settings_ShowSelectedUnit();
    QVERIFY(!p.cmdTestRemove->isEnabled());

    s.pickLine(1);
    QVERIFY(p.cmdTestRemove->isEnabled());
    p.cmdTestRemove->click();
    QCOMPARE(s.testLines(), (QStringList{"Anna/a", "Anna/c"}));
    QCOMPARE(list.entries.size(), 2);
    QVERIFY(!p.cmdTestRemove->isEnabled());
    QVERIFY(p.cmdStart[0]->isEnabled());

    s.pickLine(0);
    p.cmdTestRemove->click();
    s.pickLine(0);
    p.cmdTestRemove->click();
    QVERIFY(list.isEmpty());
    QCOMPARE(s.testLines(), QStringList{LangText(103)});
    QVERIFY(!p.cmdStart[0]->isEnabled());
    QVERIFY(!p.cmdTestRemove->isEnabled());
    QVERIFY(p.cmdTestAdd->isEnabled());

    // The placeholder line is no unit to remove.
    s.pickLine(0);
    QVERIFY(!p.cmdTestRemove->isEnabled());
}

void TestStudyPages::processBeginTest()
{
    Session s;
    s.m.Mode_Switch(3);
    StudyPages& p = *s.pages;
    const QString first = s.unit("English/first.lxu", "cat");
    s.unit("English/second.lxu", "dog");
    studyState().TestUnitList.append({first, false});
    studyState().TestUnitList.append({s.t.p().UsersDir() + "/Anna/English/second.lxu", false});
    p.Settings_ShowSelectedUnit();
    p.OPTOption[5]->click(); // one meaning required
    p.chkCheck[2]->click();  // time limit 20
    studyState().studySettings.UnitIndex = 1;

    struct Seen {
        bool test = false;
        QWidget* parent = nullptr;
        bool mainEnabled = true;
        QString word;
        StudySettings settings;
    };
    QList<Seen> seen;
    s.t.ui().onModal("frmStudyMain", [&seen](QDialog* window) {
        QWidget* parent = window->parentWidget();
        seen.append({static_cast<frmStudyMain*>(window)->mode() == StudyMode::Test, parent,
                     parent->isEnabled(), studyState().entries.items.first().Foreign,
                     studyState().studySettings});
        return 0;
    });
    p.cmdStart[0]->click();

    QCOMPARE(seen.size(), 1);
    const Seen& run = seen.first();
    QVERIFY(run.test);
    QCOMPARE(run.parent, &s.m);
    QVERIFY(!run.mainEnabled);
    QCOMPARE(run.word, QString("cat"));
    QCOMPARE(run.settings.UnitIndex, 0);
    QCOMPARE(run.settings.UnitPath, QString("Anna/English/first.lxu"));
    QCOMPARE(run.settings.UnitProps.Hints, QString("Mind the cat"));
    QCOMPARE(run.settings.Requirement, 1);
    QCOMPARE(run.settings.TimeLimit, 20);
    QVERIFY(run.settings.RepeatUnknown);
    // After the window closed
    QVERIFY(s.m.isEnabled());
}

void TestStudyPages::processBeginLearn()
{
    Session s;
    s.m.Mode_Switch(2);
    StudyPages& p = *s.pages;
    // The library's learn choice has set the unit and read it.
    studyState().LearnUnit = {s.unit("nouns.lxu", "tree"), false};
    studyState().entries.items.first().Foreign = "tree";
    p.Settings_ShowSelectedUnit();
    p.OPTOption2[7]->click(); // advance automatically, pace 20
    studyState().studySettings.AcousticSignal = false;

    QList<bool> runs;
    bool mainEnabled = true;
    s.t.ui().onModal("frmStudyMain", [&](QDialog* window) {
        runs << (static_cast<frmStudyMain*>(window)->mode() == StudyMode::Test);
        mainEnabled = window->parentWidget()->isEnabled();
        return 0;
    });
    p.cmdStart[1]->click();
    QCOMPARE(runs, QList<bool>{false});
    QVERIFY(!mainEnabled);
    const StudySettings& st = studyState().studySettings;
    QCOMPARE(st.TimeLimit, 20);
    QCOMPARE(st.Requirement, 1);
    QCOMPARE(st.Direction, 1);
    QVERIFY(!st.AcousticSignal);
    QCOMPARE(studyState().entries.items.first().Foreign, QString("tree"));
    QVERIFY(s.m.isEnabled());
}

// A first unit that has gone away is not run; the window is usable again.
void TestStudyPages::processBeginUnreadableUnit()
{
    Session s;
    s.m.Mode_Switch(3);
    studyState().TestUnitList.append({s.t.p().UsersDir() + "/Anna/gone.lxu", false});
    s.pages->Settings_ShowSelectedUnit();
    int runs = 0;
    s.t.ui().onModal("frmStudyMain", [&runs](QDialog*) {
        ++runs;
        return 0;
    });
    s.t.ui().expectMessage(MsgAnswer::Ok, "could not be found");
    s.pages->cmdStart[0]->click();
    QVERIFY(s.t.ui().allAnswersUsed());
    QCOMPARE(runs, 0);
    QVERIFY(s.m.isEnabled());
}

void TestStudyPages::processBeginWithoutStudyWindow()
{
    Session s;
    s.t.ui().onModal("frmStudyMain", [](QDialog*) { return 0; });
    s.m.Mode_Switch(3);
    studyState().TestUnitList.append({s.unit("one.lxu", "sun"), false});
    s.pages->Settings_ShowSelectedUnit();
    s.pages->cmdStart[0]->click();
    QCOMPARE(studyState().entries.items.first().Foreign, QString("sun"));
    QCOMPARE(studyState().studySettings.RepeatUnknown, true);
    QVERIFY(s.m.isEnabled());
}

void TestStudyPages::captionsAndNames()
{
    Session s;
    StudyPages& p = *s.pages;
    QCOMPARE(p.fraTestOutput->title(), LangText(101));
    QCOMPARE(p.fraTestInput->title(), LangText(122));
    QCOMPARE(p.OPTOption[9]->text(), LangText(126));
    QCOMPARE(p.chkCheck[1]->text(), LangText(134));
    QCOMPARE(p.OPTOption2[1]->text(), LangText(156));
    QCOMPARE(p.chkCheck2[5]->text(), LangText(169));
    QCOMPARE(p.cmdLearnLoad->text(), LangText(154));
    QCOMPARE(p.cmdStart[0]->accessibleName(), QString("Start"));
    QCOMPARE(p.Slider[2]->accessibleName(), LangText(168));
    QCOMPARE(p.lstTestUnits->accessibleName(), LangText(102));
    QCOMPARE(p.cmbOptionSheets[1]->accessibleName(), LangText(176));
    QCOMPARE(p.lblHelp[1][2]->text(), LangText(175));
    QVERIFY(!p.cmdTasks[0]->isVisibleTo(s.m.frmFrame[FRMMain::PageTest]));

    // The tasks buttons follow the hand-over; a click opens the task list.
    studyState().handOver.learnTasks = {{"x", "L"}};
    s.m.GUI_Initialize();
    QVERIFY(!p.cmdTasks[0]->isVisibleTo(s.m.frmFrame[FRMMain::PageTest]));
    QVERIFY(p.cmdTasks[1]->isVisibleTo(s.m.frmFrame[FRMMain::PageLearn]));
    QSignalSpy shown(&p, &StudyPages::tasksRequested);
    s.m.Mode_Switch(2);
    p.cmdTasks[1]->click();
    QCOMPARE(shown.size(), 1);

    // A pack loaded later reaches every caption at the next layout.
    s.t.p().lang().set(101, "Ausgabe (Computer)");
    s.t.p().lang().set(103, "<keine Auswahl>");
    s.m.GUI_Initialize();
    QCOMPARE(p.fraTestOutput->title(), QString("Ausgabe (Computer)"));
    QCOMPARE(s.testLines(), QStringList{"<keine Auswahl>"});
}

// With LEXMERA_SHOTS set to a folder, grabs both pages in their states for a person to look at.
void TestStudyPages::screenshots()
{
    const QString dir = qEnvironmentVariable("LEXMERA_SHOTS");
    if (dir.isEmpty())
        QSKIP("LEXMERA_SHOTS not set");
    QDir().mkpath(dir);
    for (const int help : {1, 0}) {
        Session s(help);
        studyState().handOver.testTasks = {{"x", "T"}};
        s.m.GUI_Initialize();
        s.m.Mode_Switch(3);
        studyState().TestUnitList.append(
            {s.t.p().UsersDir() + "/Anna/English/Irregular verbs/Lesson twelve.lx1", true});
        studyState().TestUnitList.append({s.t.p().UsersDir() + "/Anna/English/verbs.lxu", false});
        s.pages->Settings_ShowSelectedUnit();
        s.pages->OPTOption[9]->click();
        const QString suffix = help ? "help" : "nohelp";
        QVERIFY(s.m.grab().save(dir + "/test_" + suffix + ".png"));
        s.m.Mode_Switch(2);
        studyState().LearnUnit = {s.t.p().UsersDir() + "/Anna/English/verbs.lxu", false};
        s.pages->Settings_ShowSelectedUnit();
        s.pages->OPTOption2[7]->click();
        QVERIFY(s.m.grab().save(dir + "/learn_" + suffix + ".png"));
    }
    // The longest captions: the German pack.
    Session s;
    LoadBuiltInPack("LP_GERMAN", s.t.p().lang());
    s.m.GUI_Initialize();
    s.m.Mode_Switch(3);
    QVERIFY(s.m.grab().save(dir + "/test_german.png"));
    s.m.Mode_Switch(2);
    QVERIFY(s.m.grab().save(dir + "/learn_german.png"));
}

QTEST_MAIN(TestStudyPages)
#include "tst_study_pages.moc"
