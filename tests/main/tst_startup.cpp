#include "frame/file_utils.h"
#include "frame/instance_lock.h"
#include "frame/interaction.h"
#include "frame/settings_store.h"
#include "lang/frm_lang_selection.h"
#include "lang/pack_loader.h"
#include "main/frm_intro.h"
#include "main/startup.h"
#include "mainwin/frm_main.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {
int clickStart(QDialog* d)
{
    auto* dlg = static_cast<frmLangSelection*>(d);
    dlg->cmdAction->click();
    return dlg->result();
}

void addUser(TestProgram& t, const QString& name)
{
    SettingsStore& s = t.p().settings();
    const int n = s.GetSettingInt("Users", "Count", 0) + 1;
    s.SaveSetting("Users", "Count", n);
    s.SaveSetting("Users", UserKey(n, "Name"), name);
    s.sync();
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStart();
    void deletedPackShowsSelectionAgain();
    void oldFormatWithUsersAsksOnce();
    void oldFormatWithoutUsersAsksNothing();
    void newerFormatIsFatalAndWritesNothing();
    void secondInstance();
    void userDirs();
    void introPicture();
    void introTicks();
};

void TestStartup::firstStart()
{
    TestProgram t(false);
    t.ui().onModal("frmLangSelection", clickStart);
    QVERIFY(Main_PrepareLanguage(t.p()));
    QVERIFY(QFile::exists(t.p().ProgramDir() + "/english.lng"));
    QVERIFY(QFile::exists(t.p().ProgramDir() + "/german.lng"));
    QCOMPARE(t.p().LangPackPath, t.p().ProgramDir() + "/english.lng");
    QCOMPARE(t.p().TimeFormatID, 1);
    QCOMPARE(LangText(0), QString("&OK"));
    QCOMPARE(t.p().lang().size(), 1101);

    FRMIntro intro;
    QVERIFY(intro.Form_Load());
    QCOMPARE(intro.LBLVersion->text(), QString("Version 1.03"));
    QVERIFY(QDir(t.p().UsersDir()).exists());
    QVERIFY(QDir(t.p().ErrorFilesDir()).exists());
    QCOMPARE(t.p().userCount(), 0);
    QVERIFY(t.ui().shownOfKind("message").isEmpty()); // no conversion prompt
}

void TestStartup::deletedPackShowsSelectionAgain()
{
    TestProgram t(false);
    t.p().settings().SaveSetting("Settings", "LangPack", t.p().ProgramDir() + "/gone.lng");
    t.ui().onModal("frmLangSelection", clickStart);
    QVERIFY(Main_PrepareLanguage(t.p()));
    QCOMPARE(t.ui().shownOfKind("modal").size(), 1);
}

void TestStartup::oldFormatWithUsersAsksOnce()
{
    TestProgram t;
    addUser(t, "Anna");
    Settings_LoadUserTable(t.p());
    QList<bool> pauses;
    t.ui().expectMessage(MsgAnswer::Cancel, LangText(21));
    t.ui().expectMessage(MsgAnswer::Ok, LangText(23));
    bool converted = false;
    StoredFormat_Check(
        t.p(), [&](bool p) { pauses.append(p); }, [&] { converted = true; });
    QVERIFY(!converted);
    QCOMPARE(pauses, (QList<bool>{true, false}));
    QVERIFY(t.ui().allAnswersUsed());
    Settings_SaveAll(t.p());
    QCOMPARE(t.p().settings().GetSetting("VersionInfo", "FileData", ""), QString("1.00"));
    QCOMPARE(StoredFormat_Compare(t.p()), StoredFormat::Equal);

    TestProgram u;
    addUser(u, "Ben");
    Settings_LoadUserTable(u.p());
    u.ui().expectMessage(MsgAnswer::Ok, LangText(21));
    StoredFormat_Check(
        u.p(), [](bool) {}, [&] { converted = true; });
    QVERIFY(converted);
}

void TestStartup::oldFormatWithoutUsersAsksNothing()
{
    TestProgram t;
    QCOMPARE(StoredFormat_Compare(t.p()), StoredFormat::LowerNoUsers);
    StoredFormat_Check(
        t.p(), [](bool) { QFAIL("timer paused"); }, [] {});
}

void TestStartup::newerFormatIsFatalAndWritesNothing()
{
    TestProgram t;
    {
        QSettings raw(t.settingsFile(), QSettings::IniFormat);
        raw.setValue("VersionInfo/FileData", "1.01");
    }
    const QByteArray before = [&] {
        QFile f(t.settingsFile());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    Program p(t.p().ProgramDir(), t.settingsFile(), std::make_unique<ScriptedInteraction>());
    LoadBuiltInPack("LP_ENGLISH", p.lang());
    auto& ui = static_cast<ScriptedInteraction&>(p.ui());
    ui.expectError(ErrorAnswer::Quit, "File version: 1.01");
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, StoredFormat_Check(
                                               p, [](bool) {}, [] {}));
    QVERIFY(ui.shownOfKind("error").first().fatal);
    QVERIFY(ui.shownOfKind("error").first().text.contains(
        "Supported file version by this software version: 1.00"));
    QFile f(t.settingsFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

void TestStartup::secondInstance()
{
    TestProgram t;
    InstanceLock first("lexmera", t.p().ProgramDir());
    QVERIFY(first.tryLock());
    t.ui().expectMessage(MsgAnswer::Ok, LangText(14));
    FRMIntro intro;
    QVERIFY(!intro.Form_Load());
    QVERIFY(t.ui().allAnswersUsed());
    InstanceLock other("lexmera", t.dir() + "/elsewhere");
    QVERIFY(other.tryLock());
}

void TestStartup::userDirs()
{
    TestProgram t;
    Settings_CheckUserDirs(t.p());
    QVERIFY(QDir(t.p().UsersDir()).exists());
    QVERIFY(QDir(t.p().ErrorFilesDir()).exists());

    // A program folder that is gone: Users cannot be created, which is fatal.
    TestProgram u;
    u.p().setProgramDir(u.dir() + "/missing");
    u.ui().expectError(ErrorAnswer::Continue, "Cannot find application main directory.");
    u.ui().expectError(ErrorAnswer::Quit, "Cannot create user directory.");
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, Settings_CheckUserDirs(u.p()));
    QVERIFY(u.ui().shownOfKind("error").last().fatal);
}

void TestStartup::introPicture()
{
    TestProgram t;
    t.p().LangPackPath = t.p().ProgramDir() + "/german.lng";
    QVERIFY(LangPack_IsGermanChosen(t.p()));
    t.p().LangPackPath = t.p().ProgramDir().toUpper() + "/GERMAN.LNG";
    QVERIFY(LangPack_IsGermanChosen(t.p()));
    t.p().LangPackPath = t.p().ProgramDir() + "/english.lng";
    QVERIFY(!LangPack_IsGermanChosen(t.p()));

    FRMIntro english;
    QVERIFY(english.Form_Load());
    QCOMPARE(english.IMGIntro->pixmap().cacheKey(), english.IMGListIntro.first().cacheKey());
    QCOMPARE(english.LBLVersion->text(), QString("Version 1.03"));
    english.TimerIntro->stop();

    TestProgram g;
    g.p().LangPackPath = g.p().ProgramDir() + "/german.lng";
    FRMIntro german;
    QVERIFY(german.Form_Load());
    QVERIFY(german.IMGIntro->pixmap().cacheKey() != german.IMGListIntro.first().cacheKey());
    german.TimerIntro->stop();
}

void TestStartup::introTicks()
{
    TestProgram t;
    bool loginOpened = false;
    auto* intro = new FRMIntro;
    QVERIFY(intro->Form_Load());
    intro->show();
    QCOMPARE(intro->TimerIntro->interval(), 2000);
    intro->TimerIntro_Timer();
    QCOMPARE(intro->TimerIntro->interval(), 3100);
    FRMMain* main = intro->mainWindow();
    QVERIFY(main);
    QVERIFY(!main->isEnabled());
    QCOMPARE(main->windowTitle(), QString("Corvane's Lexmera 1.03"));
    QCOMPARE(main->lblStatus->text(), "> " + LangText(6));
    connect(main, &FRMMain::loginRequested, this, [&] { loginOpened = true; });
    t.ui().onModal("FRMLogin", [](QDialog*) { return 0; });
    intro->TimerIntro_Timer();
    QVERIFY(main->isEnabled());
    QVERIFY(loginOpened);
    QVERIFY(!intro->isVisible());
    delete intro;
    main->close(); // saves the settings store
    QCOMPARE(t.p().settings().GetSetting("VersionInfo", "FileData", ""), QString("1.00"));
    delete main;
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
