#include "frame/interaction.h"
#include "frame/settings_store.h"
#include "support/test_support.h"
#include "users/accounts.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
UserRecord account(const QString& name, const QString& password, int savePassword = 0)
{
    UserRecord r;
    r.Name = name;
    r.Password = password;
    r.SavePassword = savePassword;
    return r;
}
} // namespace

class TestAccounts : public QObject {
    Q_OBJECT
private slots:
    void digest_data();
    void digest();
    void plainPasswordBecomesDigest_data();
    void plainPasswordBecomesDigest();
    void userValid_data();
    void userValid();
    void createDir();
    void createDirFails_data();
    void createDirFails();
    void deleteMovesLaterAccounts();
    void deleteRefused_data();
    void deleteRefused();
};

void TestAccounts::digest_data()
{
    QTest::addColumn<QString>("password");
    QTest::addRow("ascii") << "secret";
    QTest::addRow("umlauts") << QString::fromUtf8("pässwört");
    QTest::addRow("separators_in_password") << "a?b|c";
}

void TestAccounts::digest()
{
    QFETCH(QString, password);
    TestProgram t;
    const QString d = Password_Digest(password);
    QVERIFY(Password_IsDigest(d));
    QVERIFY(d.startsWith("$argon2id$"));
    QVERIFY(!d.contains('?'));
    QVERIFY(!d.contains('|'));
    QVERIFY(!d.contains(password));
    QVERIFY(Password_Matches(d, password));
    QVERIFY(!Password_Matches(d, password + "x"));
    QVERIFY(!Password_Matches(d, d));
    QVERIFY(Password_Digest(password) != d); // a fresh salt each time
    QVERIFY(!Password_IsDigest(password));
}

void TestAccounts::plainPasswordBecomesDigest_data()
{
    QTest::addColumn<bool>("saved"); // logged in through the saved-password placeholder
    QTest::addRow("typed") << false;
    QTest::addRow("saved_password") << true;
}

void TestAccounts::plainPasswordBecomesDigest()
{
    QFETCH(bool, saved);
    TestProgram t;
    SettingsStore& s = t.p().settings();
    s.SaveSetting("Users", "Count", 1);
    s.SaveSetting("Users", UserKey(1, "Name"), "Anna");
    s.SaveSetting("Users", UserKey(1, "Password"), "secret");
    s.SaveSetting("Users", UserKey(1, "SavePassword"), saved ? 1 : 0);
    Settings_LoadUserTable(t.p());

    t.ui().expectMessage(MsgAnswer::Ok, LangText(37));
    QVERIFY(!User_Valid(t.p(), "Anna", {LoginCredential::Kind::Typed, "Secret"}, saved, {}));
    QCOMPARE(t.p().user(1).Password, QString("secret"));

    const LoginCredential credential =
        saved ? LoginCredential{LoginCredential::Kind::SavedPassword, QString(), 1}
              : LoginCredential{LoginCredential::Kind::Typed, "secret"};
    QVERIFY(User_Valid(t.p(), "Anna", credential, saved, {}));
    QCOMPARE(t.p().CurrentUser, 1);
    QVERIFY(Password_IsDigest(t.p().user(1).Password));
    QVERIFY(Password_Matches(t.p().user(1).Password, "secret"));
    // The clear password leaves the store with the login, not only at the exit.
    QCOMPARE(s.GetSetting("Users", UserKey(1, "Password"), ""), t.p().user(1).Password);
    QVERIFY(t.ui().allAnswersUsed());
}

void TestAccounts::userValid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation"); // null: the confirmation is not asked
    QTest::addColumn<int>("message");          // LangText number, 0 for none
    QTest::addColumn<int>("current");          // CurrentUser afterwards, 0 when refused
    QTest::addColumn<QString>("created");      // name of the new account

    QTest::addRow("existing_with_blanks") << " Anna "
                                          << "secret" << QString() << 0 << 1 << QString();
    QTest::addRow("lower_case_is_new") << "anna"
                                       << "pw"
                                       << "pw" << 0 << 2 << "anna";
    QTest::addRow("new_with_blanks_two_chars") << " Bob "
                                               << "ab"
                                               << "ab" << 0 << 2 << "Bob";
    QTest::addRow("slash") << "An/na"
                           << "pw" << QString() << 12 << 0 << QString();
    QTest::addRow("dot_dot") << ".."
                             << "pw" << QString() << 12 << 0 << QString();
    QTest::addRow("line_feed") << "An\nna"
                               << "pw" << QString() << 12 << 0 << QString();
    QTest::addRow("control_character") << "An\x01na"
                                       << "pw" << QString() << 12 << 0 << QString();
    QTest::addRow("only_blanks") << "   "
                                 << "pw" << QString() << 12 << 0 << QString();
    QTest::addRow("wrong_password") << "Anna"
                                    << "Secret" << QString() << 37 << 0 << QString();
    QTest::addRow("confirmation_mismatch") << "Bob"
                                           << "pw1"
                                           << "pw2" << 29 << 0 << QString();
    QTest::addRow("confirmation_cancelled") << "Bob"
                                            << "pw1"
                                            << "" << 29 << 0 << QString();
}

void TestAccounts::userValid()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(int, message);
    QFETCH(int, current);
    QFETCH(QString, created);

    TestProgram t;
    t.p().UserTable.append(account("Anna", Password_Digest("secret")));
    if (message)
        t.ui().expectMessage(MsgAnswer::Ok, LangText(message));
    int asked = 0;
    const auto confirm = [&] {
        ++asked;
        return confirmation;
    };
    const bool ok =
        User_Valid(t.p(), name, {LoginCredential::Kind::Typed, password}, true, confirm);
    QCOMPARE(ok, current != 0);
    QCOMPARE(t.p().CurrentUser, current);
    QCOMPARE(asked, confirmation.isNull() ? 0 : 1);
    QVERIFY(t.ui().allAnswersUsed());
    if (message)
        QCOMPARE(t.ui().shownOfKind("message").first().icon, MsgIcon::Critical);
    if (created.isEmpty()) {
        QCOMPARE(t.p().userCount(), 1);
        return;
    }
    QCOMPARE(t.p().userCount(), 2);
    const UserRecord& r = t.p().user(2);
    QCOMPARE(r.Name, created);
    QVERIFY(Password_Matches(r.Password, password));
    QCOMPARE(r.SavePassword, 1);
    for (int flag : {r.HelpTextsActive, r.ButtonHelpActive, r.WindowSizeControl, r.ShowTime,
                     r.ShowStartDialogue, r.ShowVocHints})
        QCOMPARE(flag, 1);
    QCOMPARE(r.BiggerFont, 4);
    for (const FontDescription& f : r.Fonts) {
        QCOMPARE(f.Name, QString("Arial"));
        QCOMPARE(f.Size, 10);
        QVERIFY(!f.Bold && !f.Italic);
    }
    // A new account is written at once.
    QCOMPARE(t.p().settings().GetSettingInt("Users", "Count", 0), 2);
    QCOMPARE(t.p().settings().GetSetting("Users", UserKey(2, "Name"), ""), created);
}

void TestAccounts::createDir()
{
    TestProgram t;
    QDir().mkpath(t.p().UsersDir());
    t.p().UserTable.append(account("Anna", "x"));
    t.p().CurrentUser = 1;
    QVERIFY(Users_CreateDir(t.p()));
    QVERIFY(QDir(t.p().UsersDir() + "/Anna/options").exists());
    QVERIFY(Users_CreateDir(t.p())); // existing folders are fine
}

void TestAccounts::createDirFails_data()
{
    QTest::addColumn<bool>("usersDirMissing");
    QTest::addColumn<QString>("report");
    QTest::addRow("no_users_folder") << true << "Cannot create user directory!";
    QTest::addRow("options_is_a_file") << false << "Cannot create user-option-directory";
}

void TestAccounts::createDirFails()
{
    QFETCH(bool, usersDirMissing);
    QFETCH(QString, report);
    TestProgram t;
    if (!usersDirMissing)
        t.writeFile("Users/Anna/options", "not a folder");
    t.p().UserTable.append(account("Anna", "x"));
    t.p().CurrentUser = 1;
    t.ui().expectError(ErrorAnswer::Continue); // the folder helper's own report
    t.ui().expectError(ErrorAnswer::Quit, report);
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, Users_CreateDir(t.p()));
    const auto errors = t.ui().shownOfKind("error");
    QVERIFY(errors.last().fatal);
    QVERIFY(errors.last().text.contains("FRMLogin_Users_CreateDir()"));
}

void TestAccounts::deleteMovesLaterAccounts()
{
    TestProgram t;
    t.p().UserTable.append(account("Anna", "pw1"));
    t.p().UserTable.append(account("Ben", Password_Digest("pw2")));
    UserRecord carl = account("Carl", "pw3", 1);
    carl.HelpTextsActive = 0;
    carl.ShowTime = 0;
    carl.BiggerFont = 8;
    carl.Fonts[2] = {"Courier", true, true, 14};
    t.p().UserTable.append(carl);
    Settings_SaveAll(t.p());
    QDir().mkpath(t.p().UsersDir() + "/Ben/options");
    t.p().CurrentUser = 2;
    t.p().LastUser = 3;

    t.ui().expectInput(QString("pw2"), "delete your user account");
    t.ui().expectMessage(MsgAnswer::Ok, LangText(275));
    QVERIFY(User_Delete(t.p()));
    QVERIFY(t.ui().allAnswersUsed());
    // The password is asked in a masked box.
    QCOMPARE(t.ui().shownOfKind("password").size(), 1);
    QVERIFY(t.ui().shownOfKind("input").isEmpty());
    QCOMPARE(t.ui().shownOfKind("message").first().icon, MsgIcon::Information);

    QCOMPARE(t.p().userCount(), 2);
    const UserRecord& moved = t.p().user(2);
    QCOMPARE(moved.Name, QString("Carl"));
    QCOMPARE(moved.Password, QString("pw3"));
    QCOMPARE(moved.SavePassword, 1);
    QCOMPARE(moved.HelpTextsActive, 0);
    QCOMPARE(moved.ShowTime, 0);
    QCOMPARE(moved.BiggerFont, 8);
    QCOMPARE(moved.Fonts[2].Name, QString("Courier"));
    QVERIFY(moved.Fonts[2].Bold && moved.Fonts[2].Italic);
    QCOMPARE(moved.Fonts[2].Size, 14);

    SettingsStore& s = t.p().settings();
    QCOMPARE(s.GetSettingInt("Users", "Count", 0), 2);
    QCOMPARE(s.GetSetting("Users", UserKey(2, "Name"), ""), QString("Carl"));
    QCOMPARE(s.GetSettingInt("Users", UserFontKey(2, 2, "Size"), 0), 14);
    for (const char* field :
         {"Name", "Password", "SavePassword", "ButtonHelpActive", "HelpTextsActive"})
        QVERIFY2(!s.exists("Users", UserKey(3, field)), field);
    QVERIFY(QDir(t.p().UsersDir() + "/Ben").exists());
    QCOMPARE(t.p().LastUser, 3);
}

void TestAccounts::deleteRefused_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<std::optional<QString>>("input");
    QTest::addRow("wrong_password") << "pw2" << std::optional<QString>("nope");
    QTest::addRow("cancelled") << "pw2" << std::optional<QString>();
    // An account without a password must not go on Cancel or an empty input either.
    QTest::addRow("cancel_empty_stored") << "" << std::optional<QString>();
    QTest::addRow("empty_input_empty_stored") << "" << std::optional<QString>("");
}

void TestAccounts::deleteRefused()
{
    QFETCH(QString, stored);
    QFETCH(std::optional<QString>, input);
    TestProgram t;
    t.p().UserTable.append(account("Anna", "pw1"));
    t.p().UserTable.append(account("Ben", stored));
    t.p().CurrentUser = 2;
    t.ui().expectInput(input);
    QVERIFY(!User_Delete(t.p()));
    QCOMPARE(t.p().userCount(), 2);
    QVERIFY(t.ui().shownOfKind("message").isEmpty());
    QVERIFY(!t.p().settings().exists("Users", "Count"));
}

QTEST_MAIN(TestAccounts)
#include "tst_accounts.moc"
