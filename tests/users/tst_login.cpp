#include "frame/interaction.h"
#include "frame/settings_store.h"
#include "frame/twips.h"
#include "main/main_state.h"
#include "mainwin/frm_main.h"
#include "study/study_state.h"
#include "support/test_support.h"
#include "users/accounts.h"
#include "users/frm_login.h"
#include "users/frm_new_password.h"
#include "users/login_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
class FakeHost : public LoginHost {
public:
    void Login_Prepare() override { calls << "Prepare"; }
    void Login_ApplyUser() override { calls << "ApplyUser"; }
    void Login_UserFoldersReady() override { calls << "FoldersReady"; }
    void Login_StartSession() override { calls << "StartSession"; }
    void NewUser_Check() override { calls << "NewUser_Check"; }
    bool Login_HostMinimized() const override { return false; }
    HandOver* Login_HandOver() override { return &handOver; }
    void Login_HostClose() override { calls << "Close"; }
    QStringList calls;
    HandOver handOver;
};

const QStringList FullLogin{"Prepare", "ApplyUser", "FoldersReady", "StartSession",
                            "NewUser_Check"};

void addAccount(TestProgram& t, const QString& name, const QString& password, int savePassword)
{
    UserRecord r;
    r.Name = name;
    r.Password = password;
    r.SavePassword = savePassword;
    t.p().UserTable.append(r);
}

FRMLogin* login(QDialog* d) { return static_cast<FRMLogin*>(d); }
} // namespace

class TestLogin : public QObject {
    Q_OBJECT
private slots:
    void firstStartCreatesAccount();
    void savedPasswordLogsInWithoutTyping();
    void editingPlaceholderReplacesIt();
    void refusedKeys_data();
    void refusedKeys();
    void handOver_data();
    void handOver();
    void exitAsksAndClosesMain();
    void logo();
    void changePassword_data();
    void changePassword();
    void changePasswordByKeyboard();
    void confirmationMode();
};

void TestLogin::firstStartCreatesAccount()
{
    TestProgram t;
    QDir().mkpath(t.p().UsersDir());
    FakeHost host;
    t.ui().onModal("frmNewPassword", [](QDialog* d) {
        auto* dlg = static_cast<frmNewPassword*>(d);
        if (dlg->windowTitle() != LangText(38) || !dlg->txtPassword[1]->isHidden())
            return int(QDialog::Rejected);
        dlg->txtPassword[0]->setText("pw");
        dlg->cmdButton[0]->click();
        return dlg->result();
    });
    t.ui().onModal("FRMLogin", [](QDialog* d) {
        FRMLogin* dlg = login(d);
        QTest::keyClicks(dlg->cmbUser->lineEdit(), "Anna");
        QTest::keyClicks(dlg->txtPassword, "pw");
        if (!dlg->cmdOK->isEnabled())
            return int(QDialog::Rejected);
        dlg->cmdOK->click();
        return dlg->result();
    });
    Login_Show(&host, nullptr);
    QCOMPARE(host.calls, FullLogin);
    QCOMPARE(t.p().CurrentUser, 1);
    QCOMPARE(t.p().LastUser, 1);
    QCOMPARE(t.p().user(1).Name, QString("Anna"));
    QVERIFY(QDir(t.p().UsersDir() + "/Anna/options").exists());
    const QString stored = t.p().settings().GetSetting("Users", UserKey(1, "Password"), "");
    QVERIFY(Password_Matches(stored, "pw"));
}

void TestLogin::savedPasswordLogsInWithoutTyping()
{
    TestProgram t;
    QDir().mkpath(t.p().UsersDir());
    addAccount(t, "Ben", "other", 0);
    addAccount(t, "Anna", Password_Digest("secret"), 1);
    t.p().LastUser = 2;
    FakeHost host;
    t.ui().onModal("FRMLogin", [](QDialog* d) {
        FRMLogin* dlg = login(d);
        const bool ready =
            dlg->cmbUser->currentText() == "Anna" && dlg->chkPassword->isChecked() &&
            dlg->placeholderFor() == 2 && dlg->cmdOK->isEnabled() &&
            dlg->txtPassword->echoMode() == QLineEdit::Password &&
            dlg->focusWidget() == dlg->txtPassword; // the last user types only the password
        if (!ready)
            return int(QDialog::Rejected);
        dlg->cmdOK->click();
        return dlg->result();
    });
    Login_Show(&host, nullptr);
    QCOMPARE(host.calls, FullLogin);
    QCOMPARE(t.p().CurrentUser, 2);
}

void TestLogin::editingPlaceholderReplacesIt()
{
    TestProgram t;
    addAccount(t, "Anna", Password_Digest("secret"), 1);
    FakeHost host;
    FRMLogin dlg(&host);
    dlg.Form_Load();
    QCOMPARE(dlg.cmbUser->currentText(), QString());
    QVERIFY(!dlg.cmdOK->isEnabled());
    dlg.cmbUser->setCurrentIndex(0);
    QCOMPARE(dlg.placeholderFor(), 1);
    QTest::keyClick(dlg.txtPassword, Qt::Key_Backspace);
    QCOMPARE(dlg.txtPassword->text(), QString());
    QCOMPARE(dlg.placeholderFor(), 0);
    QVERIFY(!dlg.cmdOK->isEnabled());

    dlg.Users_LoadUserSettings(1);
    QTest::keyClicks(dlg.txtPassword, "x");
    QCOMPARE(dlg.txtPassword->text(), QString("x"));
    QCOMPARE(dlg.placeholderFor(), 0);
    t.ui().expectMessage(MsgAnswer::Ok, LangText(37));
    dlg.cmdOK->click();
    QVERIFY(!dlg.completed());
    QCOMPARE(dlg.txtPassword->text(), QString("x"));
    QCOMPARE(host.calls, QStringList{"Prepare"});
}

void TestLogin::refusedKeys_data()
{
    QTest::addColumn<bool>("toFocusWidget");
    // Typing reaches the combo box, which has the focus and passes the keys on.
    QTest::addRow("typed") << true;
    QTest::addRow("sent_to_line_edit") << false;
}

void TestLogin::refusedKeys()
{
    QFETCH(bool, toFocusWidget);
    TestProgram t;
    FakeHost host;
    FRMLogin dlg(&host);
    dlg.Form_Load();
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    dlg.cmbUser->setFocus();
    QWidget* target = toFocusWidget ? QApplication::focusWidget() : dlg.cmbUser->lineEdit();
    QVERIFY(target);
    QGuiApplication::clipboard()->setText("pasted");
    QTest::keyClicks(target, "A/n?a|\"*:<>\\");
    QCOMPARE(dlg.cmbUser->currentText(), QString("Ana"));
    QCOMPARE(t.ui().shownOfKind("beep").size(), 9);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    // Pasting finds the clipboard already empty.
    QGuiApplication::clipboard()->setText("/x");
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(dlg.cmbUser->currentText(), QString("Ana"));
}

void TestLogin::handOver_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("digest"); // "stored" stands for the stored value itself
    QTest::addColumn<bool>("accepted");
    const QString d = Password_Digest("secret");
    QTest::addRow("match") << d << "Anna"
                           << "stored" << true;
    QTest::addRow("other_digest") << d << "Anna" << Password_Digest("secret") << false;
    QTest::addRow("plain_stored") << "secret"
                                  << "Anna"
                                  << "stored" << false;
    QTest::addRow("unknown_name") << d << "Zoe"
                                  << "stored" << false;
}

void TestLogin::handOver()
{
    QFETCH(QString, stored);
    QFETCH(QString, userName);
    QFETCH(QString, digest);
    QFETCH(bool, accepted);
    TestProgram t;
    QDir().mkpath(t.p().UsersDir());
    addAccount(t, "Anna", stored, 1);
    FakeHost host;
    host.handOver.userName = userName;
    host.handOver.passwordDigest = digest == "stored" ? stored : digest;
    host.handOver.testTasks = {{"unit.lxu", "sheet"}};
    bool leftOpen = false;
    if (!accepted) {
        t.ui().expectMessage(MsgAnswer::Ok, LangText(37));
        t.ui().onModal("FRMLogin", [&](QDialog* d) {
            FRMLogin* dlg = login(d);
            leftOpen = dlg->cmbUser->currentText() == userName &&
                       dlg->txtPassword->text().isEmpty() && dlg->placeholderFor() == 0 &&
                       !dlg->cmdOK->isEnabled();
            return int(QDialog::Rejected);
        });
    }
    Login_Show(&host, nullptr);
    QVERIFY(t.ui().allAnswersUsed());
    QCOMPARE(t.ui().shownOfKind("modal").isEmpty(), accepted);
    QCOMPARE(leftOpen, !accepted);
    QCOMPARE(host.calls, accepted ? FullLogin : QStringList{"Prepare"});
    QCOMPARE(t.p().CurrentUser, accepted ? 1 : 0);
    QCOMPARE(t.p().userCount(), 1);
    QCOMPARE(t.p().user(1).Password, stored);
    QVERIFY(host.handOver.userName.isEmpty());
    QVERIFY(host.handOver.passwordDigest.isEmpty());
    QCOMPARE(host.handOver.testTasks, (QList<HandOverTask>{{"unit.lxu", "sheet"}}));
}

void TestLogin::exitAsksAndClosesMain()
{
    TestProgram t;
    FRMMain main;
    MainWindow_BuildPages(main);
    main.show();
    FakeHost host;
    t.ui().expectMessage(MsgAnswer::No, LangText(35));
    t.ui().expectMessage(MsgAnswer::Yes, LangText(35));
    t.ui().onModal("FRMLogin", [](QDialog* d) {
        FRMLogin* dlg = login(d);
        dlg->cmdClose->click();
        if (dlg->exitChosen())
            return int(QDialog::Rejected);
        QTest::keyClick(dlg, Qt::Key_Escape);
        return dlg->result();
    });
    Login_Show(&main, &main);
    QVERIFY(t.ui().allAnswersUsed());
    QCOMPARE(t.ui().shownOfKind("message").first().icon, MsgIcon::Question);
    QVERIFY(!main.isVisible());
    QCOMPARE(t.p().settings().GetSetting("VersionInfo", "FileData", ""), QString("1.00"));
}

void TestLogin::logo()
{
    TestProgram t;
    FakeHost host;
    t.p().LangPackPath = t.p().ProgramDir().toUpper() + "/GERMAN.LNG";
    FRMLogin german(&host);
    german.Form_Load();
    QVERIFY(german.ImgLogo->pixmap().cacheKey() != german.IMGListLogin.first().cacheKey());
    t.p().LangPackPath = t.p().ProgramDir() + "/english.lng";
    FRMLogin other(&host);
    other.Form_Load();
    QCOMPARE(other.ImgLogo->pixmap().cacheKey(), other.IMGListLogin.first().cacheKey());
    QVERIFY(!other.ImgLogo->pixmap().isNull());
}

void TestLogin::changePassword_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("message");
    QTest::addRow("two_chars") << "ab"
                               << "ab" << 60;
    QTest::addRow("mismatch") << "abc"
                              << "abd" << 61;
    QTest::addRow("changed") << "abc"
                             << "abc" << 705;
}

void TestLogin::changePassword()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, message);
    TestProgram t;
    addAccount(t, "Anna", "old", 0);
    t.p().CurrentUser = 1;
    frmNewPassword dlg;
    QCOMPARE(dlg.windowTitle(), LangText(700));
    QVERIFY(!dlg.txtPassword[1]->isHidden());
    dlg.txtPassword[0]->setText(first);
    dlg.txtPassword[1]->setText(second);
    t.ui().expectMessage(MsgAnswer::Ok, LangText(message));
    dlg.cmdButton[0]->click();
    QVERIFY(t.ui().allAnswersUsed());
    const bool changed = message == 705;
    QCOMPARE(t.ui().shownOfKind("message").first().icon,
             changed ? MsgIcon::Information : MsgIcon::Critical);
    QCOMPARE(dlg.result(), changed ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (message == 61) {
        QVERIFY(dlg.txtPassword[0]->text().isEmpty());
        QVERIFY(dlg.txtPassword[1]->text().isEmpty());
    }
    const QString stored = t.p().settings().GetSetting("Users", UserKey(1, "Password"), "");
    if (changed) {
        QVERIFY(Password_Matches(t.p().user(1).Password, "abc"));
        QCOMPARE(stored, t.p().user(1).Password);
    } else {
        QCOMPARE(t.p().user(1).Password, QString("old"));
        QVERIFY(stored.isEmpty());
    }
}

void TestLogin::changePasswordByKeyboard()
{
    TestProgram t;
    addAccount(t, "Anna", "old", 0);
    t.p().CurrentUser = 1;
    frmNewPassword dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QList<QWidget*> chain{QApplication::focusWidget()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(chain.last(), Qt::Key_Tab);
        chain << QApplication::focusWidget();
    }
    const QList<QWidget*> expected{dlg.txtPassword[0], dlg.txtPassword[1], dlg.cmdButton[0],
                                   dlg.cmdButton[1]};
    QCOMPARE(chain, expected);

    dlg.txtPassword[0]->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    t.ui().expectMessage(MsgAnswer::Ok, LangText(705));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(Password_Matches(t.p().user(1).Password, "abc"));
}

void TestLogin::confirmationMode()
{
    TestProgram t;
    frmNewPassword dlg(frmNewPassword::Tag::Confirm);
    QVERIFY(dlg.Label[1]->isHidden());
    QVERIFY(dlg.txtPassword[1]->isHidden());
    // The buttons move up under the one box, and the dialog is shorter than for a change.
    const frmNewPassword change;
    QCOMPARE(dlg.cmdButton[1]->y(), dlg.cmdButton[0]->y());
    QVERIFY(dlg.cmdButton[0]->y() > dlg.txtPassword[0]->geometry().bottom());
    QVERIFY(dlg.cmdButton[0]->y() < change.cmdButton[0]->y());
    QVERIFY(dlg.height() < change.height());
    dlg.txtPassword[0]->setText("pw");
    dlg.cmdButton[1]->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(dlg.txtPassword[0]->text().isEmpty());
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
