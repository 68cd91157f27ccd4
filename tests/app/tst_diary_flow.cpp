// A reminder's whole way: an appointment falls due in the assistant, its notification
// starts the units, the hand-over file is written for its owner alone, and the main
// program takes it up, logs the user in and offers the unit as a task. Both programs'
// code runs here, split at the hand-over file; the real main program is started on it
// last and takes it up too.
#include "assistant/assistant_fixture.h"
#include "assistant/frm_diary.h"
#include "assistant/frm_notification.h"
#include "frame/clock.h"
#include "frame/settings_store.h"
#include "mainwin/frm_main.h"
#include "study/frm_study_pages.h"
#include "study/frm_tasks.h"
#include "study/study_state.h"
#include "study/tasks.h"
#include "users/frm_login.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TestDiaryFlow : public QObject {
    Q_OBJECT
private slots:
    void dueAppointmentStartsTheUnit();
};

void TestDiaryFlow::dueAppointmentStartsTheUnit()
{
    QTemporaryDir shared;
    const QString dir = shared.path();
    const QString digest = Password_Digest("secret");
    const QString unit = dir + "/Users/Anna/English/unit 3.lxu";
    QByteArray handOver;

    {
        AssistantProgram t;
        t.p().setProgramDir(dir);
        QDir().mkpath(dir + "/Users/Anna/options");
        QDir().mkpath(dir + "/Users/Anna/English");
        writeBytes(unit, UnitFile_Make("01.12.2026", "00.00.0000", {}, {},
                                       {"\"1<;>M<;>tree<;>Baum<;><;>\""}));
        writeBytes(dir + "/lexmera", {});
        t.p().clock().setFixed(QDateTime(QDate(2026, 12, 21), QTime(18, 0, 20)));
        assistant::frmMain m;
        AssistantSession_Open(t, m);
        t.p().UserTable[0].Password = digest;
        assistState().MainProgramFile = dir + "/lexmera";
        Appoint a;
        a.Active = 1;
        a.Desc = "Irregular verbs";
        a.Date = "21.12.2026";
        a.Time = "18:00";
        a.Units = {{unit, "<default>", "1"}};
        assistState().diary = {a};
        bool started = false;
        t.ui().onModal("frmNotification", [&](QDialog* d) {
            auto* n = static_cast<assistant::frmNotification*>(d);
            n->cmdButton[1]->click();
            started = QFile::exists(t.p().HandOverFile());
            n->cmdButton[0]->click();
            return n->result();
        });
        m.diary->Appointments_Check();
        QVERIFY(started);
        QVERIFY(assistState().diary.isEmpty());
        const QString params = t.p().HandOverFile();
        QCOMPARE(params, dir + "/params.txt");
        QCOMPARE(QFile::permissions(params) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        handOver = File_Bytes(params);
        QCOMPARE(handOver,
                 (" -user:Anna?" + digest + "| -start_test:" + unit + "?<default>| \r\n").toUtf8());
        const auto starts = t.ui().shownOfKind("start");
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts[0].text, dir + "/lexmera ");
    }

    // The main program's start-up on the same folder.
    {
        TestProgram t;
        t.p().setProgramDir(dir);
        UserRecord anna = UserRecord::newUser("Anna");
        anna.Password = digest;
        anna.ShowStartDialogue = 0;
        anna.ShowVocHints = 0;
        t.p().UserTable = {anna};
        Prog_GetParams();
        QVERIFY(!QFile::exists(dir + "/params.txt"));
        FRMMain m;
        MainWindow_BuildPages(m);
        m.Form_Load();
        m.show();
        // The hand-over logs Anna in without the login window.
        m.LoginProcess_Begin();
        QCOMPARE(t.p().CurrentUser, 1);
        QVERIFY(t.ui().shownOfKind("modal").isEmpty());
        StudyPages* pages = StudyPages::of(&m);
        QVERIFY(!pages->cmdTasks[StudyPages::TestIndex]->isHidden());
        QVERIFY(pages->cmdTasks[StudyPages::LearnIndex]->isHidden());
        m.Mode_Switch(FRMMain::ModeTest);
        pages->cmdTasks[StudyPages::TestIndex]->click();
        auto* list = m.findChild<frmTasks*>();
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->lstTasks->topLevelItemCount(), 1);
        QCOMPARE(list->lstTasks->topLevelItem(0)->text(0),
                 QDir::toNativeSeparators("Anna/English/unit 3.lxu"));
        QCOMPARE(list->lstTasks->topLevelItem(0)->text(1), QString("Test"));
        QCOMPARE(list->lstTasks->topLevelItem(0)->text(2), QString("<default>"));
        list->close();
    }

    // The real main program, started as the assistant starts it, takes the file up.
    writeBytes(dir + "/params.txt", handOver);
    QVERIFY(QFile::copy(":/res/LP_ENGLISH", dir + "/english.lng"));
    QFile ini(dir + "/settings.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\nLangPack=" + dir.toUtf8() + "/english.lng\n");
    ini.close();
    QProcess lexmera;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LEXMERA_PROGRAM_DIR", dir);
    env.insert("LEXMERA_SETTINGS", dir + "/settings.ini");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    lexmera.setProcessEnvironment(env);
    lexmera.start(LEXMERA_MAIN_BIN, QStringList());
    QVERIFY(lexmera.waitForStarted(10000));
    QTRY_VERIFY2_WITH_TIMEOUT(!QFile::exists(dir + "/params.txt"),
                              lexmera.readAllStandardError().constData(), 20000);
    lexmera.kill();
    lexmera.waitForFinished(10000);
}

QTEST_MAIN(TestDiaryFlow)
#include "tst_diary_flow.moc"
