// The assistant's tasks: the hand-over file at start-up, the task list and its runs.
#include "frame/clock.h"
#include "frame/interaction.h"
#include "frame/text_file.h"
#include "main/main_state.h"
#include "mainwin/frm_main.h"
#include "study/frm_study_main.h"
#include "study/frm_study_pages.h"
#include "study/frm_tasks.h"
#include "study/option_sheets.h"
#include "study/study_state.h"
#include "study/tasks.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

Q_DECLARE_METATYPE(TaskUnitChoice)

namespace {
enum class Place { Own, OtherOwner, Link, Folder };

QByteArray unitWith(const QString& foreign, const QString& native)
{
    return UnitFile_Make("01.12.2026", "00.00.0000", {}, {},
                         {"\"1<;>M<;>" + foreign + "<;>" + native + "<;><;>\""});
}

QString errorLog(TestProgram& t)
{
    return TextFile::readLines(t.p().ErrorFilesDir() + "/errors.txt").lines.join('\n');
}

// Anna logged in on a shown main window.
struct Session {
    TestProgram t;
    FRMMain m;
    StudyPages* pages = nullptr;
    Session()
    {
        t.logIn();
        MainWindow_BuildPages(m);
        pages = StudyPages::of(&m);
        MainWindow_LogIn(m);
    }
    QString unit(const QString& relative)
    {
        return t.writeFile("Users/Anna/" + relative, unitWith("tree", "Baum"));
    }
    QStringList rows(const frmTasks& list) const
    {
        QStringList r;
        for (int i = 0; i < list.lstTasks->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list.lstTasks->topLevelItem(i);
            r << item->data(0, Qt::UserRole).toString() + " " + item->text(0) + " | " +
                     item->text(1) + " | " + item->text(2);
        }
        return r;
    }
    bool tasksButton(int index) const { return !pages->cmdTasks[index]->isHidden(); }
};
} // namespace

class TestTasks : public QObject {
    Q_OBJECT
private slots:
    void takeFile_data();
    void takeFile();
    void unitChoice_data();
    void unitChoice();
    void shownUnit_data();
    void shownUnit();
    void removeByKey();
    void unitsOutsideTheUserDropped();
    void taskList();
    void startTest_data();
    void startTest();
    void startLearnUnknownWords();
    void unitGone();
    void closesWhenItLosesTheFocus();
    void logoutEmptiesTheTasks();
};

void TestTasks::takeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("age"); // seconds between writing and reading
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("sheet"); // of the first test task, "-" for none
    QTest::addColumn<QString>("logged");

    const QByteArray line = " -user:Anna?$argon2id$xyz| -start_test:/u/a.lxu?Vocabulary| ";
    QTest::addRow("crlf") << line + "\r\n"
                          << 5 << int(Place::Own) << "Anna"
                          << "Vocabulary"
                          << "";
    QTest::addRow("lf_and_a_second_line") << line + "\n-user:Bert?$argon2id$b|\n"
                                          << 5 << int(Place::Own) << "Anna"
                                          << "Vocabulary"
                                          << "";
    QTest::addRow("no_line_end") << line << 5 << int(Place::Own) << "Anna"
                                 << "Vocabulary"
                                 << "";
    QTest::addRow("windows_1252") << QByteArray("-start_test:/u/a.lxu?\xDC"
                                                "bung|\r\n")
                                  << 5 << int(Place::Own) << ""
                                  << "Übung"
                                  << "";
    QTest::addRow("utf8_bom") << QByteArray("\xEF\xBB\xBF-start_test:/u/a.lxu?\xC3\x9C"
                                            "bung|\r\n")
                              << 5 << int(Place::Own) << ""
                              << "Übung"
                              << "";
    QTest::addRow("nine_minutes_old") << line << 9 * 60 << int(Place::Own) << "Anna"
                                      << "Vocabulary"
                                      << "";
    QTest::addRow("eleven_minutes_old") << line << 11 * 60 << int(Place::Own) << ""
                                        << "-"
                                        << "older than ten minutes";
    QTest::addRow("from_the_future") << line << -11 * 60 << int(Place::Own) << ""
                                     << "-"
                                     << "older than ten minutes";
    QTest::addRow("other_owner") << line << 5 << int(Place::OtherOwner) << ""
                                 << "-"
                                 << "did not belong to this user";
    QTest::addRow("link") << line << 5 << int(Place::Link) << ""
                          << "-"
                          << "did not belong to this user";
    // A file that cannot be read (here a folder of that name) gives the warning.
    QTest::addRow("unreadable") << line << 5 << int(Place::Folder) << ""
                                << "-"
                                << "";
}

void TestTasks::takeFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, age);
    QFETCH(int, place);
    QFETCH(QString, user);
    QFETCH(QString, sheet);
    QFETCH(QString, logged);
    TestProgram t;
    QDir().mkpath(t.p().ErrorFilesDir());
    const QString path = t.p().HandOverFile();
    const QString elsewhere = t.dir() + "/elsewhere.txt";
    switch (Place(place)) {
    case Place::Own:
    case Place::OtherOwner:
        t.writeFile("params.txt", bytes);
        break;
    case Place::Link: {
        QFile f(elsewhere);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QVERIFY(QFile::link(elsewhere, path));
        break;
    }
    case Place::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    }
    if (Place(place) == Place::OtherOwner) {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
            QSKIP("Only root can give a file to another account");
#else
        QSKIP("Owners are checked on Unix");
#endif
    }
    t.p().clock().setFixed(QDateTime::currentDateTime().addSecs(age));
    // What an earlier start left in the record does not survive.
    HandOver& h = studyState().handOver;
    h.learnTasks = {{"/old.lxu", "x"}};
    h.deleteAfterRun = false;
    if (Place(place) == Place::Folder)
        t.ui().expectMessage(MsgAnswer::Ok, "An error occurred while trying to read assistant file "
                                            "[Module1.Prog_GetParams()]");

    Prog_GetParams();

    QCOMPARE(h.userName, user);
    QCOMPARE(h.testTasks.isEmpty() ? QString("-") : h.testTasks.first().sheet, sheet);
    QVERIFY(h.learnTasks.isEmpty());
    QVERIFY(h.deleteAfterRun);
    if (Place(place) == Place::Folder) {
        QCOMPARE(t.ui().shownOfKind("message").size(), 1);
        QCOMPARE(t.ui().shownOfKind("message").first().icon, MsgIcon::Warning);
    } else {
        QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        QVERIFY(t.ui().shown().isEmpty());
    }
    if (Place(place) == Place::Link)
        QVERIFY(QFile::exists(elsewhere));
    const QString log = errorLog(t);
    if (logged.isEmpty())
        QVERIFY2(log.isEmpty(), qPrintable(log));
    else
        QVERIFY2(log.contains(logged) && log.contains("params.txt"), qPrintable(log));
    QVERIFY(!log.contains("argon2id"));
}

void TestTasks::unitChoice_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("onlyUnknown");
    QTest::addRow("unit") << "/p/Users/Anna/unit 3.lxu" << true << "/p/Users/Anna/unit 3.lxu"
                          << false;
    QTest::addRow("unknown_words")
        << "/p/Users/Anna/unit 3.lxu*" << true << "/p/Users/Anna/unit 3.lx1" << true;
    QTest::addRow("backslashes") << "\\p\\Users\\Anna\\unit.lxu*" << true
                                 << "/p/Users/Anna/unit.lx1" << true;
    QTest::addRow("star_after_other_extension")
        << "/p/Users/Anna/notes.txt*" << false << "" << false;
    QTest::addRow("star_without_extension") << "/p/Users/Anna/unit*" << false << "" << false;
    QTest::addRow("star_after_upper_case") << "/p/Users/Anna/unit.LXU*" << false << "" << false;
    QTest::addRow("relative") << "Anna/unit.lxu" << false << "" << false;
    QTest::addRow("empty") << "" << false << "" << false;
}

void TestTasks::unitChoice()
{
    QFETCH(QString, unit);
    QFETCH(bool, ok);
    QFETCH(QString, path);
    QFETCH(bool, onlyUnknown);
    const TaskUnitChoice c = Task_UnitChoice(unit);
    QCOMPARE(c.ok, ok);
    if (ok) {
        QCOMPARE(c.path, path);
        QCOMPARE(c.onlyUnknown, onlyUnknown);
    }
}

void TestTasks::shownUnit_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("shown");
    QTest::addRow("short") << "Anna/a.lxu"
                           << "Anna/a.lxu";
    QTest::addRow("25_characters") << "Anna/English/unit 345.lxu"
                                   << "Anna/English/unit 345.lxu";
    QTest::addRow("26_characters") << "Anna/English/unit 3456.lxu"
                                   << "...nna/English/unit 3456.lxu";
    QTest::addRow("unknown_words") << "Anna/English/Verbs/unit 12.lxu*"
                                   << "...nglish/Verbs/unit 12.lxu*";
}

void TestTasks::shownUnit()
{
    QFETCH(QString, relative);
    QFETCH(QString, shown);
    TestProgram t;
    QCOMPARE(Task_ShownUnit(t.p().UsersDir() + "/" + relative), QDir::toNativeSeparators(shown));
    // The assistant may write the path with backslashes.
    QCOMPARE(Task_ShownUnit(
                 QDir::toNativeSeparators(t.p().UsersDir() + "/" + relative).replace('/', '\\')),
             QDir::toNativeSeparators(shown));
}

void TestTasks::removeByKey()
{
    TestProgram t;
    HandOver h;
    h.testTasks = {{"/a.lxu", "A"}, {"/b.lxu", "B"}};
    h.learnTasks = {{"/c.lxu", "C"}};
    QCOMPARE(Tasks_Rows(h), (QList<TaskRow>{{"T1", "/a.lxu", "Test", "A"},
                                            {"T2", "/b.lxu", "Test", "B"},
                                            {"L1", "/c.lxu", "Learn", "C"}}));
    for (const char* wrong : {"", "T", "T0", "T3", "T01", "L2", "X1", "T-1", "t1"})
        QVERIFY2(!Task_Remove(h, wrong), wrong);
    QVERIFY(Task_Remove(h, "T1"));
    QCOMPARE(h.testTasks, (QList<HandOverTask>{{"/b.lxu", "B"}}));
    QCOMPARE(Task_Find(h, "T1")->sheet, QString("B"));
    QVERIFY(!Task_Find(h, "T2"));
    QVERIFY(Task_Remove(h, "L1"));
    QVERIFY(Task_Remove(h, "T1"));
    QVERIFY(!h.hasTasks());
}

void TestTasks::unitsOutsideTheUserDropped()
{
    TestProgram t;
    t.logIn();
    const QString users = t.p().UsersDir();
    t.writeFile("Users/Anna/English/a.lxu", unitWith("tree", "Baum"));
    const QString bert = t.writeFile("Users/Bert/secret.lxu", unitWith("sun", "Sonne"));
    QVERIFY(QFile::link(bert, users + "/Anna/English/link.lxu"));
    HandOver h;
    h.testTasks = {{users + "/Anna/English/a.lxu", "kept"},
                   {users + "/Bert/secret.lxu", "other user"},
                   {users + "/Anna/../Bert/secret.lxu", "way out"},
                   {users + "/Anna/English/link.lxu", "link"},
                   {QString(users + "/Anna/English/a.lxu").replace('/', '\\'), "kept too"},
                   {users + "/Anna", "user folder"}};
    h.learnTasks = {{users + "/Anna/English/a.lxu*", "kept"},
                    {users + "/Bert/secret.lxu*", "other user"},
                    {"Anna/English/a.lxu", "relative"}};
    t.ui().expectError(ErrorAnswer::Continue, "Bert");
    QVERIFY(Tasks_CheckUnits(h));
    QCOMPARE(h.testTasks.size(), 2);
    QCOMPARE(h.testTasks[0].sheet, QString("kept"));
    QCOMPARE(h.testTasks[1].sheet, QString("kept too"));
    QCOMPARE(h.learnTasks.size(), 1);
    QCOMPARE(h.learnTasks[0].sheet, QString("kept"));
    const QString report = t.ui().shownOfKind("error").first().text;
    QVERIFY(report.contains("link.lxu") && report.contains("Bert"));
    QVERIFY(!t.ui().shownOfKind("error").first().fatal);
    // Nothing to drop, nothing to say.
    QVERIFY(!Tasks_CheckUnits(h));
}

void TestTasks::taskList()
{
    Session s;
    const QString users = s.t.p().UsersDir();
    HandOver& h = studyState().handOver;
    h.testTasks = {{users + "/Anna/English/Irregular verbs/unit 1.lxu", "Vocabulary"},
                   {users + "/Anna/b.lxu", "<default>"}};
    h.learnTasks = {{users + "/Anna/c.lxu*", "Slow"}};
    s.m.GUI_Initialize();
    QVERIFY(s.tasksButton(StudyPages::TestIndex) && s.tasksButton(StudyPages::LearnIndex));
    s.m.Mode_Switch(FRMMain::ModeTest);
    s.pages->cmdTasks[StudyPages::TestIndex]->click();
    auto* list = s.m.findChild<frmTasks*>();
    QVERIFY(list && list->isVisible());
    QVERIFY(!list->isModal());
    QVERIFY(list->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(list->windowTitle(), QString("Tasks"));
    QCOMPARE(list->lstTasks->headerItem()->text(2), QString("Configuration"));
    QCOMPARE(s.rows(*list),
             (QStringList{"T1 " + QDir::toNativeSeparators("...rregular verbs/unit 1.lxu") +
                              " | Test | Vocabulary",
                          "T2 " + QDir::toNativeSeparators("Anna/b.lxu") + " | Test | <default>",
                          "L1 " + QDir::toNativeSeparators("Anna/c.lxu*") + " | Learn | Slow"}));
    QCOMPARE(list->selectedKey(), QString("T1"));
    QVERIFY(list->cmdStart->isEnabled() && list->cmdDelete->isEnabled());
    QVERIFY(list->chkDeleteAfterRun->isChecked());
    list->chkDeleteAfterRun->click();
    QVERIFY(!h.deleteAfterRun); // at once

    // Delete takes the selected task; the one after it moves up.
    list->cmdDelete->click();
    QCOMPARE(h.testTasks.size(), 1);
    QCOMPARE(list->selectedKey(), QString("T1"));
    QVERIFY(s.rows(*list).first().endsWith("<default>"));
    list->Task_Delete("L1");
    QVERIFY(!s.tasksButton(StudyPages::LearnIndex));
    QVERIFY(s.tasksButton(StudyPages::TestIndex));
    list->lstTasks->clearSelection();
    QVERIFY(!list->cmdStart->isEnabled());
    list->lstTasks->setCurrentItem(list->lstTasks->topLevelItem(0));
    QVERIFY(list->cmdStart->isEnabled());
    list->cmdDelete->click();
    QCOMPARE(list->lstTasks->topLevelItemCount(), 0);
    QVERIFY(!list->cmdStart->isEnabled() && !list->cmdDelete->isEnabled());
    QVERIFY(!s.tasksButton(StudyPages::TestIndex) && !s.tasksButton(StudyPages::LearnIndex));
    list->cmdClose->click();
    QVERIFY(!list->isVisible());
    QVERIFY(!h.deleteAfterRun);
}

void TestTasks::startTest_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("deleteAfterRun");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("direction");
    QTest::addRow("sheet") << "Vocabulary" << true << "Vocabulary" << 1;
    QTest::addRow("sheet_gone") << "Grammar" << true << "<default>" << 0;
    QTest::addRow("names_compare_exactly") << "vocabulary" << false << "<default>" << 0;
}

// The run is broken off with Esc; a task started with DeleteAfterRun is gone all the same.
void TestTasks::startTest()
{
    QFETCH(QString, sheet);
    QFETCH(bool, deleteAfterRun);
    QFETCH(QString, selected);
    QFETCH(int, direction);
    Session s;
    const QString unit = s.unit("English/unit 3.lxu");
    OptionSheet reversed = OptionSheet::defaults(SheetKind::Test);
    reversed.Direction = 1;
    s.t.writeFile("Users/Anna/options/Vocabulary.lxo1",
                  TextFile::encode(OptionSheet_Line(reversed) + "\r\n"));
    HandOver& h = studyState().handOver;
    h.testTasks = {{unit, sheet}};
    h.deleteAfterRun = deleteAfterRun;
    // The editor was open: the task switches to the test page itself.
    s.m.Mode_Switch(FRMMain::ModeEditor);

    QString shownSheet;
    int runDirection = -1;
    bool taskDuringRun = true;
    QStringList testList;
    s.t.ui().onModal("frmStudyMain", [&](QDialog* d) {
        auto& w = *static_cast<frmStudyMain*>(d);
        shownSheet = s.pages->cmbOptionSheets[StudyPages::TestIndex]->currentText();
        runDirection = studyState().studySettings.Direction;
        taskDuringRun = !h.testTasks.isEmpty();
        for (const StudyUnitEntry& e : studyState().TestUnitList.entries)
            testList << e.Path;
        w.show();
        w.Form_Activate();
        QTest::keyClick(&w, Qt::Key_Escape);
        return w.result();
    });
    s.t.ui().expectMessage(MsgAnswer::Yes, LangText(356));
    frmTasks* list = Tasks_Show(s.m);
    list->cmdStart->click();

    QVERIFY(!list->isVisible());
    QCOMPARE(s.m.CurrentMode, int(FRMMain::ModeTest));
    QCOMPARE(testList, QStringList{unit});
    QCOMPARE(shownSheet, selected);
    QCOMPARE(runDirection, direction);
    QCOMPARE(taskDuringRun, !deleteAfterRun);
    QCOMPARE(h.testTasks.isEmpty(), deleteAfterRun);
    QCOMPARE(s.tasksButton(StudyPages::TestIndex), !deleteAfterRun);
    QVERIFY(s.m.isEnabled());
}

void TestTasks::startLearnUnknownWords()
{
    Session s;
    const QString unit = s.unit("English/unit 4.lxu");
    const QString unknown = s.unit("English/unit 4.lx1");
    HandOver& h = studyState().handOver;
    h.learnTasks = {{unit + "*", "<default>"}};
    bool learnRun = false;
    s.t.ui().onModal("frmStudyMain", [&](QDialog* d) {
        learnRun = static_cast<frmStudyMain*>(d)->mode() == StudyMode::Learn;
        return 0;
    });
    frmTasks* list = Tasks_Show(s.m);
    list->Task_Do();
    QVERIFY(learnRun);
    QCOMPARE(s.m.CurrentMode, int(FRMMain::ModeLearn));
    QCOMPARE(studyState().LearnUnit.Path, unknown);
    QVERIFY(studyState().LearnUnit.OnlyUnknown);
    QVERIFY(s.pages->lblLearnUnit->text().endsWith("unit 4*"));
    QCOMPARE(studyState().studySettings.UnitPath, QString("Anna/English/unit 4.lx1"));
    QVERIFY(!h.hasTasks());
}

void TestTasks::unitGone()
{
    Session s;
    HandOver& h = studyState().handOver;
    h.learnTasks = {{s.t.p().UsersDir() + "/Anna/gone.lxu", "<default>"}};
    s.t.ui().onModal("frmStudyMain", [](QDialog*) {
        QTest::qFail("a run without its unit", __FILE__, __LINE__);
        return 0;
    });
    s.t.ui().expectMessage(MsgAnswer::Ok);
    Tasks_Show(s.m)->Task_Do();
    QVERIFY(studyState().LearnUnit.Path.isEmpty());
    QVERIFY(!s.pages->cmdStart[StudyPages::LearnIndex]->isEnabled());
}

void TestTasks::closesWhenItLosesTheFocus()
{
    Session s;
    studyState().handOver.testTasks = {{s.unit("a.lxu"), "<default>"}};
    frmTasks* list = Tasks_Show(s.m);
    QVERIFY(QTest::qWaitForWindowActive(list));
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!list->isVisible());
    // Opened again, it shows the same tasks.
    QCOMPARE(Tasks_Show(s.m), list);
    QCOMPARE(list->lstTasks->topLevelItemCount(), 1);
}

void TestTasks::logoutEmptiesTheTasks()
{
    Session s;
    HandOver& h = studyState().handOver;
    h.testTasks = {{s.unit("a.lxu"), "<default>"}};
    h.deleteAfterRun = false;
    s.m.GUI_Initialize();
    frmTasks* list = Tasks_Show(s.m);
    s.t.ui().onModal("FRMLogin", [](QDialog*) { return 0; });
    s.m.Mode_Switch(FRMMain::ModeEnd);
    QVERIFY(!list->isVisible());
    QVERIFY(!h.hasTasks());
    QVERIFY(!h.deleteAfterRun);
    QVERIFY(!s.tasksButton(StudyPages::TestIndex));
}

QTEST_MAIN(TestTasks)
#include "tst_tasks.moc"
