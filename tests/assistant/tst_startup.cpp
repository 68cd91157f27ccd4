// The assistant's start-up: what ends it before the login, the command-line login, and
// its error log.
#include "assistant/assist_startup.h"
#include "assistant/frm_login.h"
#include "assistant/frm_main.h"
#include "assistant_fixture.h"
#include "frame/error_report.h"
#include "frame/instance_lock.h"
#include "frame/settings_store.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestAssistantStartup : public QObject {
    Q_OBJECT
private slots:
    void startEnds_data();
    void startEnds();
    void startReadsAccounts();
    void mainProgramFound_data();
    void mainProgramFound();
    void commandLineParse_data();
    void commandLineParse();
    void commandLineLogin_data();
    void commandLineLogin();
    void savedPasswordLogsIn();
    void optionsFolderFailureKeepsLogin();
    void errorEntryOfTenLines();
    void lastWordListAtLogin_data();
    void lastWordListAtLogin();
};

namespace {
// A program folder that has been set up by the main program: its packs and settings.
void setUp(AssistantProgram& t)
{
    const QString pack = t.writeFile("english.lng", Resource_Bytes("LP_ENGLISH"));
    t.p().settings().SaveSetting("Settings", "LangPack", pack);
    t.p().settings().SaveSetting("Users", "Count", 1);
    t.p().settings().SaveSetting("Users", UserKey(1, "Name"), "Anna");
    t.p().settings().SaveSetting("Users", UserKey(1, "Password"), "pw");
    t.p().settings().sync();
}
} // namespace

void TestAssistantStartup::startEnds_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message"); // empty: the start goes on
    QTest::addRow("no_setup") << "no_setup"
                              << "You need to start the Lexmera main application first!";
    QTest::addRow("second_instance")
        << "second_instance"
        << "Another instance of 'Corvane's Lexmera Assistant' is already running!";
    QTest::addRow("no_main_program")
        << "no_main_program"
        << "must be run from the directory of the Lexmera main application";
    QTest::addRow("users_dir_not_creatable") << "users_dir_not_creatable"
                                             << "";
    QTest::addRow("main_program_running") << "main_program_running"
                                          << "";
}

void TestAssistantStartup::startEnds()
{
    QFETCH(QString, situation);
    QFETCH(QString, message);
    AssistantProgram t(false);
    std::unique_ptr<InstanceLock> other;
    if (situation != "no_setup")
        setUp(t);
    if (situation != "no_main_program")
        t.placeMainProgram();
    if (situation == "second_instance" || situation == "main_program_running") {
        other = std::make_unique<InstanceLock>(
            situation == "second_instance" ? "lexmera-assistant" : "lexmera", t.p().ProgramDir());
        QVERIFY(other->tryLock());
    }
    QDir().rmdir(t.p().UsersDir());
    if (situation == "users_dir_not_creatable")
        t.writeFile("Users", "a file where the folder should be");
    const QByteArray storeBefore = [&] {
        QFile f(t.settingsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    if (!message.isEmpty()) {
        t.ui().expectMessage(MsgAnswer::Ok, message);
        QVERIFY(!Assistant_Start(t.p(), QString()));
    } else if (situation == "users_dir_not_creatable") {
        t.ui().expectError(ErrorAnswer::Continue, "Error raised by the function");
        t.ui().expectError(ErrorAnswer::Quit, "Cannot create user directory.");
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, Assistant_Start(t.p(), QString()));
        QVERIFY(t.ui().shownOfKind("error").last().fatal);
    } else {
        QVERIFY(Assistant_Start(t.p(), QString()));
        QVERIFY(QFileInfo(t.p().UsersDir()).isDir());
        QVERIFY(QFileInfo(t.p().ErrorFilesDir()).isDir());
        return;
    }
    // An ending start-up writes nothing.
    QFile f(t.settingsFile());
    QCOMPARE(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), storeBefore);
}

void TestAssistantStartup::startReadsAccounts()
{
    AssistantProgram t(false);
    setUp(t);
    t.placeMainProgram();
    t.p().settings().SaveSetting("Settings", "LastUser", 1);
    t.p().settings().SaveSetting("Users", UserKey(1, "Assist_Fonts2.Name"), "No Such Font");
    QVERIFY(Assistant_Start(t.p(), "-user:Anna?pw|"));
    QCOMPARE(t.p().LastUser, 1);
    QCOMPARE(t.p().TimeFormatID, 1);
    QCOMPARE(t.p().userCount(), 1);
    QCOMPARE(assistState().users.size(), 1);
    QCOMPARE(assistState().users[0].Fonts[2].Name, QString("Arial"));
    QCOMPARE(assistState().Title, QString("Corvane's Lexmera Assistant 1.03"));
    QCOMPARE(assistState().CmdUser, QString("Anna"));
    QCOMPARE(assistState().CmdPassword, QString("pw"));
    QCOMPARE(LangText(934), QString("[No Name]"));
}

void TestAssistantStartup::commandLineParse_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addRow("name_and_password") << "-user:Anna?secret|"
                                       << "Anna"
                                       << "secret";
    QTest::addRow("question_mark_in_password") << "-user:Anna?a?b|"
                                               << "Anna"
                                               << "a?b";
    QTest::addRow("blank_in_name") << "-user:Anna Lena?pw|"
                                   << "Anna Lena"
                                   << "pw";
    QTest::addRow("no_closing_bar") << "-user:Anna?pw"
                                    << ""
                                    << "";
    QTest::addRow("bar_before_marker") << "|-user:Anna?pw"
                                       << ""
                                       << "";
    QTest::addRow("no_question_mark") << "-user:Anna|"
                                      << ""
                                      << "";
    QTest::addRow("nothing") << ""
                             << ""
                             << "";
}

void TestAssistantStartup::commandLineParse()
{
    QFETCH(QString, commandLine);
    QFETCH(QString, user);
    QFETCH(QString, password);
    const CommandLineLogin login = CommandLine_Parse(commandLine);
    QCOMPARE(login.user, user);
    QCOMPARE(login.password, password);
}

void TestAssistantStartup::commandLineLogin_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("wrongPassword");
    QTest::addRow("right_password") << "Anna"
                                    << "pw" << true << false;
    QTest::addRow("wrong_password") << "Anna"
                                    << "nope" << false << true;
    QTest::addRow("unknown_user") << "Zoe"
                                  << "pw" << false << false;
}

void TestAssistantStartup::commandLineLogin()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, loggedIn);
    QFETCH(bool, wrongPassword);
    AssistantProgram t;
    t.addUsers({"Bernd", "Anna"});
    assistState().CmdUser = user;
    assistState().CmdPassword = password;
    assistant::frmMain main;
    main.Form_Load();
    if (wrongPassword)
        t.ui().expectMessage(MsgAnswer::Ok, "The password is incorrect!");
    QString shownName = "not shown";
    QString shownPassword;
    if (!loggedIn)
        t.ui().onModal("FRMLogin", [&](QDialog* d) {
            auto* login = static_cast<assistant::FRMLogin*>(d);
            shownName = login->cmbUser->currentText();
            shownPassword = login->txtPassword->text();
            return int(QDialog::Rejected);
        });

    const bool result = main.Login_Show();
    QCOMPARE(result, loggedIn);
    QVERIFY(assistState().CmdUser.isEmpty());
    QVERIFY(assistState().CmdPassword.isEmpty());
    if (loggedIn) {
        QCOMPARE(t.p().CurrentUser, 2);
        QCOMPARE(t.p().LastUser, 2);
        QCOMPARE(main.windowTitle(), QString("Corvane's Lexmera Assistant 1.03 (Anna)"));
        QCOMPARE(main.currentMode(), int(assistant::frmMain::ModeWords));
        QVERIFY(QFileInfo(t.p().UsersDir() + "/Anna/options").isDir());
        QVERIFY(main.Timer->isActive());
    } else {
        QCOMPARE(t.p().CurrentUser, 0);
        QVERIFY(shownPassword.isEmpty());
        // A wrong password leaves the named user chosen; a stranger leaves the box empty.
        QCOMPARE(shownName, QString(wrongPassword ? "Anna" : ""));
        QVERIFY(!main.Timer->isActive());
    }
}

void TestAssistantStartup::savedPasswordLogsIn()
{
    AssistantProgram t;
    t.addUsers({"Anna"});
    t.p().user(1).SavePassword = 1;
    t.p().LastUser = 1;
    assistant::frmMain main;
    main.Form_Load();
    assistant::FRMLogin login(&main);
    login.Form_Load();
    QCOMPARE(login.cmbUser->currentText(), QString("Anna"));
    QCOMPARE(login.placeholderFor(), 1);
    QVERIFY(login.cmdOK->isEnabled());
    login.cmdOK_Click();
    QVERIFY(login.completed());
    QCOMPARE(t.p().CurrentUser, 1);
}

void TestAssistantStartup::optionsFolderFailureKeepsLogin()
{
    AssistantProgram t;
    t.addUsers({"Anna"});
    QDir().mkpath(t.p().UsersDir() + "/Anna");
    t.writeFile("Users/Anna/options", "a file where the folder should be");
    assistant::frmMain main;
    main.Form_Load();
    assistant::FRMLogin login(&main);
    login.Form_Load();
    login.Users_LoadUserSettings(1);
    login.txtPassword->setText("pw");
    t.ui().expectError(ErrorAnswer::Continue, "Error raised by the function");
    t.ui().expectError(ErrorAnswer::Continue, "Cannot create user directory.");
    login.cmdOK_Click();
    QVERIFY(!login.completed());
    QVERIFY(!t.ui().shownOfKind("error").last().fatal);
}

void TestAssistantStartup::errorEntryOfTenLines()
{
    AssistantProgram t;
    QDir().mkpath(t.p().ErrorFilesDir());
    t.ui().expectError(ErrorAnswer::Continue, "It failed.");
    ErrorReport("It failed.", "frmMain_Form_Load()", "Error #53: File not found", false);
    QVERIFY(!QFile::exists(t.p().ErrorFilesDir() + "/errors.txt"));
    QFile f(t.p().ErrorFilesDir() + "/errors_assist.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n");
    // Ten entry lines, an empty line and the closing quote.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[2], QString("Error in module: LXA:frmMain_Form_Load()"));
    QCOMPARE(lines[5], QString("LXU file format version: 1.00"));
    QCOMPARE(lines[6], QString("Word list file format version: 1.00"));
    QCOMPARE(lines[7], QString("Option sheet file format version: 1.00"));
    QCOMPARE(lines[8], QString("Appointments file format version: 1.00"));
    QVERIFY(lines[9].startsWith("System language (engl.): "));
    QCOMPARE(lines[10], QString());
    QCOMPARE(lines[11], QString("\""));
}

void TestAssistantStartup::mainProgramFound_data()
{
    // Which of the assistant's own folder and the data folder hold a main program.
    QTest::addColumn<bool>("inOwn");
    QTest::addColumn<bool>("inData");
    QTest::addColumn<QString>("expected");
    QTest::addRow("own_folder_first") << true << true << "own";
    QTest::addRow("data_folder") << false << true << "data";
    QTest::addRow("none") << false << false << "";
}

void TestAssistantStartup::mainProgramFound()
{
    QFETCH(bool, inOwn);
    QFETCH(bool, inData);
    QFETCH(QString, expected);
    QTemporaryDir tmp;
    QVERIFY(QDir(tmp.path()).mkdir("own") && QDir(tmp.path()).mkdir("data"));
    // A folder named lexmera is no program.
    QVERIFY(QDir(tmp.path()).mkpath(inOwn ? "spare/lexmera" : "own/lexmera"));
    for (const auto& [placed, folder] : {std::pair{inOwn, "own"}, std::pair{inData, "data"}}) {
        QFile f(tmp.path() + "/" + folder + "/lexmera");
        QVERIFY(!placed || f.open(QIODevice::WriteOnly));
    }
    // PATH must not hand an installed copy to the test.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", tmp.path().toUtf8() + "/spare");
    const QString found = MainProgram_Find({tmp.path() + "/own", tmp.path() + "/data"});
    qputenv("PATH", path);
    QCOMPARE(found, expected.isEmpty() ? QString() : tmp.path() + "/" + expected + "/lexmera");
}

QTEST_MAIN(TestAssistantStartup)
void TestAssistantStartup::lastWordListAtLogin_data()
{
    QTest::addColumn<int>("autoLoad");
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<bool>("loaded");
    QTest::addRow("loaded") << 1 << true << true;
    QTest::addRow("not_wanted") << 0 << true << false;
    QTest::addRow("file_gone") << 1 << false << false;
}

void TestAssistantStartup::lastWordListAtLogin()
{
    QFETCH(int, autoLoad);
    QFETCH(bool, fileThere);
    QFETCH(bool, loaded);
    AssistantProgram t;
    t.addUsers({"Anna"});
    const QString path = t.p().UsersDir() + "/Anna/words.lxa";
    if (fileThere)
        t.writeFile("Users/Anna/words.lxa", "\"v1.00\"\r\n\"house<;>Haus<;><;>\"\r\n");
    assistState().users[0].AutoLoadLastFile = autoLoad;
    assistState().users[0].LastLXAFile = path;
    assistant::frmMain main;
    main.Form_Load();
    assistState().CmdUser = "Anna";
    assistState().CmdPassword = "pw";
    QVERIFY(main.Login_Show());
    QCOMPARE(assistState().ListName, loaded ? path : QString("[No Name]"));
    QCOMPARE(main.StatusPanels[2]->text(), QString(loaded ? "1" : "0"));
    // Nothing was said about a list that is not loaded.
    QVERIFY(t.ui().shownOfKind("error").isEmpty());
    // The setting keeps naming the list for the next login.
    QCOMPARE(assistState().users[0].LastLXAFile, path);
}

#include "tst_startup.moc"
