// A start of the program by the assistant: from params.txt through the login to a
// finished test run of the handed-over unit, with the records on disk.
#include "frame/clock.h"
#include "frame/file_utils.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/settings_store.h"
#include "frame/text_file.h"
#include "main/frm_intro.h"
#include "main/main_state.h"
#include "mainwin/frm_main.h"
#include "study/frm_result.h"
#include "study/frm_study_main.h"
#include "study/frm_study_pages.h"
#include "study/frm_tasks.h"
#include "study/option_sheets.h"
#include "study/study_state.h"
#include "study/tendency_log.h"
#include "support/test_support.h"
#include "users/accounts.h"
#include "users/frm_login.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {
const QString Password = "secret";

// An installed program with the account Anna (her digest in the store), her unit and
// her sheet "Vocabulary", which asks the foreign words.
struct Installed {
    TestProgram t{false};
    QString unit;
    QString digest;
    Installed()
    {
        Program& p = t.p();
        p.LangPackPath = p.ProgramDir() + "/english.lng";
        System_CopyFileFromRes("LP_ENGLISH", p.LangPackPath);
        p.TimeFormatID = 1;
        UserRecord anna = UserRecord::newUser("Anna");
        digest = Password_Digest(Password);
        anna.Password = digest;
        anna.ShowVocHints = 0;
        anna.ShowStartDialogue = 0;
        p.UserTable = {anna};
        Settings_SaveAll(p);
        p.UserTable.clear();
        unit = t.writeFile(
            "Users/Anna/English/unit 3.lxu",
            UnitFile_Make("01.12.2026", "00.00.0000", {}, {},
                          {"\"1<;>M<;>tree<;>Baum<;><;>\"", "\"2<;>M<;>cat<;>Katze<;><;>\""}));
        OptionSheet foreignFirst = OptionSheet::defaults(SheetKind::Test);
        foreignFirst.Direction = 1;
        foreignFirst.RepeatUnknown = false;
        t.writeFile("Users/Anna/options/Vocabulary.lxo1",
                    TextFile::encode(OptionSheet_Line(foreignFirst) + "\r\n"));
        // The hand-over is as fresh as the assistant writes it.
        p.clock().setFixed(QDateTime::currentDateTime());
    }
    // The assistant writes the unit with backslashes.
    void handOver(const QString& groups)
    {
        t.writeFile("params.txt", TextFile::encode(groups + "\r\n"));
    }
    QString taskUnit() const { return QString(unit).replace('/', '\\'); }
    // Main(), and the intro's two ticks up to the login.
    FRMMain* start()
    {
        if (!Main(t.p()))
            return nullptr;
        auto* intro = Window_Find<FRMIntro>();
        if (!intro)
            return nullptr;
        intro->TimerIntro->stop();
        intro->TimerIntro_Timer();
        FRMMain* main = intro->mainWindow();
        intro->TimerIntro_Timer();
        return main;
    }
    bool tasksButton(FRMMain* m, int index) const
    {
        return !StudyPages::of(m)->cmdTasks[index]->isHidden();
    }
};
} // namespace

class TestHandOverStart : public QObject {
    Q_OBJECT
private slots:
    void fromParamsToRecords();
    void onlyAUser();
    void wrongDigestLeavesTheLoginAndKeepsTheTasks();
};

void TestHandOverStart::fromParamsToRecords()
{
    Installed s;
    s.handOver(" -user:Anna?" + s.digest + "| -start_test:" + s.taskUnit() + "?Vocabulary| ");
    FRMMain* m = s.start();
    QVERIFY(m);
    // Read, deleted, and the login done without showing the dialog.
    QVERIFY(!QFile::exists(s.t.p().HandOverFile()));
    QCOMPARE(s.t.p().CurrentUser, 1);
    QCOMPARE(m->windowTitle(), QString("Corvane's Lexmera 1.03 - Anna"));
    QVERIFY(s.t.ui().shownOfKind("modal").isEmpty());
    const HandOver& h = studyState().handOver;
    QVERIFY(h.userName.isEmpty() && h.passwordDigest.isEmpty());
    QVERIFY(s.tasksButton(m, StudyPages::TestIndex));
    QVERIFY(!s.tasksButton(m, StudyPages::LearnIndex));

    m->Mode_Switch(FRMMain::ModeTest);
    StudyPages::of(m)->cmdTasks[StudyPages::TestIndex]->click();
    auto* list = m->findChild<frmTasks*>();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->lstTasks->topLevelItemCount(), 1);
    QCOMPARE(list->lstTasks->topLevelItem(0)->text(2), QString("Vocabulary"));

    // The learner knows the tree but not the cat.
    QStringList questions;
    s.t.ui().onModal("frmResult", [](QDialog* d) {
        static_cast<frmResult*>(d)->cmdClose->click();
        return 0;
    });
    s.t.ui().onModal("frmStudyMain", [&](QDialog* d) {
        auto& w = *static_cast<frmStudyMain*>(d);
        w.show();
        w.Form_Activate();
        while (w.isVisible() && questions.size() < 10) {
            if (!w.TXTTrans->isEnabled()) {
                QTest::keyClick(&w, Qt::Key_Return);
                continue;
            }
            questions << w.LBLCard[0]->text();
            QTest::keyClicks(w.TXTTrans, questions.last() == "tree" ? "Baum" : "Hund");
            QTest::keyClick(w.TXTTrans, Qt::Key_Return);
        }
        return w.result();
    });
    list->cmdStart->click();

    // The sheet asked the foreign words; the run is recorded for the unit.
    questions.sort();
    QCOMPARE(questions, (QStringList{"cat", "tree"}));
    QVERIFY(m->isEnabled());
    const QString users = s.t.p().UsersDir();
    const QStringList log = TextFile::readLines(users + "/Anna/options/DataTends.dat").lines;
    QVERIFY2(log.join('|').contains("Anna\\English\\unit 3.lxu"), qPrintable(log.join('|')));
    Tends_Load();
    const int record = Tends_FindUnit("Anna/English/unit 3.lxu");
    QVERIFY(record >= 0);
    QCOMPARE(studyState().tends.entries[record].Records.first().Percent, qint16(50));
    const QString today = s.t.p().clock().today().toString("dd.MM.yyyy");
    QVERIFY(TextFile::readLines(s.unit).lines.value(1).endsWith(";" + today + "\""));
    const QStringList unknown = TextFile::readLines(users + "/Anna/English/unit 3.lx1").lines;
    QCOMPARE(unknown.mid(4), QStringList{"\"1<;>M<;>cat<;>Katze<;><;>\""});
    // The task was removed when it started.
    QVERIFY(!h.hasTasks());
    QVERIFY(!s.tasksButton(m, StudyPages::TestIndex));

    m->close();
    delete m;
}

void TestHandOverStart::onlyAUser()
{
    Installed s;
    s.handOver(" -user:Anna?" + s.digest + "| ");
    FRMMain* m = s.start();
    QVERIFY(m);
    QCOMPARE(s.t.p().CurrentUser, 1);
    QVERIFY(!s.tasksButton(m, StudyPages::TestIndex));
    QVERIFY(!s.tasksButton(m, StudyPages::LearnIndex));
    m->close();
    delete m;
}

void TestHandOverStart::wrongDigestLeavesTheLoginAndKeepsTheTasks()
{
    Installed s;
    s.handOver(" -user:Anna?" + Password_Digest("other") + "| -start_learning:" + s.taskUnit() +
               "?<default>| ");
    s.t.ui().expectMessage(MsgAnswer::Ok, "The password is incorrect!");
    bool nameFilled = false;
    s.t.ui().onModal("FRMLogin", [&](QDialog* d) {
        auto* login = static_cast<FRMLogin*>(d);
        nameFilled =
            login->cmbUser->currentText() == "Anna" && login->txtPassword->text().isEmpty();
        QTest::keyClicks(login->txtPassword, Password);
        login->cmdOK->click();
        return login->result();
    });
    FRMMain* m = s.start();
    QVERIFY(m);
    QVERIFY(nameFilled);
    QCOMPARE(s.t.p().CurrentUser, 1);
    QVERIFY(s.tasksButton(m, StudyPages::LearnIndex));
    QCOMPARE(studyState().handOver.learnTasks.size(), 1);
    // Nothing of the digest reached the screen or the log.
    for (const ScriptedInteraction::Shown& shown : s.t.ui().shown())
        QVERIFY(!shown.text.contains("argon2id"));
    QVERIFY(!TextFile::readLines(s.t.p().ErrorFilesDir() + "/errors.txt")
                 .lines.join('\n')
                 .contains("argon2id"));
    m->close();
    delete m;
}

QTEST_MAIN(TestHandOverStart)
#include "tst_hand_over_start.moc"
