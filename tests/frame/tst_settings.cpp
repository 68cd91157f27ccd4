#include "frame/settings_store.h"
#include "support/test_support.h"

#include <QFile>
#include <QSettings>
#include <QTest>

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void emptyStoreGivesDefaults();
    void garbageIntegerReadsAsDefault_data();
    void garbageIntegerReadsAsDefault();
    void userTableRoundTrip();
    void missingFontReadsAsArial();
    void deleteUserKeys();
    void userCountBounded_data();
    void userCountBounded();
    void fontSizesClamped_data();
    void fontSizesClamped();
};

void TestSettings::emptyStoreGivesDefaults()
{
    TestProgram t;
    SettingsStore& s = t.p().settings();
    QCOMPARE(s.GetSetting("Settings", "LangPack", "none.lng"), QString("none.lng"));
    QCOMPARE(s.GetSettingInt("Settings", "TimeFormatID", -1), -1);
    Settings_LoadUserTable(t.p());
    QCOMPARE(t.p().userCount(), 0);
    QVERIFY(!QFile::exists(t.settingsFile())); // a read writes nothing
}

void TestSettings::garbageIntegerReadsAsDefault_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::addRow("number") << "2" << 2;
    QTest::addRow("negative") << "-1" << -1;
    QTest::addRow("blanks") << " 7 " << 7;
    QTest::addRow("text") << "abc" << 4;
    QTest::addRow("empty") << "" << 4;
    QTest::addRow("fraction") << "1.5" << 4;
}

void TestSettings::garbageIntegerReadsAsDefault()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    TestProgram t;
    t.p().settings().SaveSetting("Users", "User#1.BiggerFont", stored);
    QCOMPARE(t.p().settings().GetSettingInt("Users", "User#1.BiggerFont", 4), expected);
}

void TestSettings::userTableRoundTrip()
{
    TestProgram t;
    t.p().collectInstalledFonts();
    UserRecord anna = UserRecord::newUser("Anna");
    anna.Password = "$argon2id$x";
    anna.BiggerFont = 8;
    anna.Fonts[2].Size = 14;
    anna.Fonts[1].Bold = true;
    t.p().UserTable = {anna, UserRecord::newUser("Ben")};
    t.p().LastUser = 2;
    t.p().TimeFormatID = 1;
    Settings_SaveAll(t.p());

    TestProgram u;
    Program second(u.p().ProgramDir(), t.settingsFile(), std::make_unique<ScriptedInteraction>());
    second.collectInstalledFonts();
    Settings_LoadUserTable(second);
    QCOMPARE(second.userCount(), 2);
    QCOMPARE(second.user(1).Name, QString("Anna"));
    QCOMPARE(second.user(1).Password, QString("$argon2id$x"));
    QCOMPARE(second.user(1).BiggerFont, 8);
    QCOMPARE(second.user(1).WindowSizeControl, 1);
    QCOMPARE(second.user(1).Fonts[2].Size, 14);
    QVERIFY(second.user(1).Fonts[1].Bold);
    QCOMPARE(second.user(2).Name, QString("Ben"));
    QSettings raw(t.settingsFile(), QSettings::IniFormat);
    QCOMPARE(raw.value("VersionInfo/FileData").toString(), QString("1.00"));
    QCOMPARE(raw.value("Settings/LastUser").toString(), QString("2"));
    QCOMPARE(raw.value("Users/User#1.Fonts2.Size").toString(), QString("14"));
}

void TestSettings::missingFontReadsAsArial()
{
    TestProgram t;
    t.p().collectInstalledFonts();
    SettingsStore& s = t.p().settings();
    s.SaveSetting("Users", "Count", 1);
    s.SaveSetting("Users", "User#1.Name", "Anna");
    s.SaveSetting("Users", "User#1.Fonts0.Name", "No Such Font 123");
    Settings_LoadUserTable(t.p());
    QCOMPARE(t.p().user(1).Fonts[0].Name, QString("Arial"));
    // Read defaults differ from a new user's for two keys.
    QCOMPARE(t.p().user(1).WindowSizeControl, 0);
    QCOMPARE(t.p().user(1).ShowVocHints, 0);
    Settings_SaveAll(t.p());
    QCOMPARE(s.GetSetting("Users", "User#1.Fonts0.Name", ""), QString("Arial"));
}

void TestSettings::deleteUserKeys()
{
    TestProgram t;
    t.p().UserTable = {UserRecord::newUser("A"), UserRecord::newUser("B"),
                       UserRecord::newUser("C")};
    Settings_SaveAll(t.p());
    // Account 2 goes: the keys of the highest number are removed, then the rest written.
    Settings_DeleteUserKeys(t.p(), 3);
    t.p().UserTable.removeAt(1);
    Settings_SaveAll(t.p());
    SettingsStore& s = t.p().settings();
    QCOMPARE(s.GetSettingInt("Users", "Count", 0), 2);
    QCOMPARE(s.GetSetting("Users", "User#2.Name", ""), QString("C"));
    for (const char* k :
         {"Name", "Password", "SavePassword", "ButtonHelpActive", "HelpTextsActive"})
        QVERIFY2(!s.exists("Users", UserKey(3, k)), k);
    QVERIFY(s.exists("Users", UserKey(3, "ShowTime")));
}

void TestSettings::userCountBounded_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("users");
    QTest::addColumn<bool>("reported");
    QTest::addRow("as_stored") << "2" << 2 << false;
    QTest::addRow("more_than_stored") << "5" << 2 << false;
    QTest::addRow("at_the_bound") << "10000" << 2 << false;
    QTest::addRow("past_the_bound") << "10001" << 2 << true;
    QTest::addRow("huge") << "189080847" << 2 << true;
    QTest::addRow("negative") << "-3" << 0 << false;
}

void TestSettings::userCountBounded()
{
    QFETCH(QString, count);
    QFETCH(int, users);
    QFETCH(bool, reported);
    TestProgram t;
    SettingsStore& s = t.p().settings();
    s.SaveSetting("Users", "Count", count);
    s.SaveSetting("Users", "User#1.Name", "Anna");
    s.SaveSetting("Users", "User#2.Name", "Ben");
    if (reported)
        t.ui().expectError(ErrorAnswer::Continue, "Users/Count = " + count);
    Settings_LoadUserTable(t.p());
    QCOMPARE(t.p().userCount(), users);
    QVERIFY(t.ui().allAnswersUsed());
    if (users > 0)
        QCOMPARE(t.p().user(users).Name, QString(users == 2 ? "Ben" : "Anna"));
}

void TestSettings::fontSizesClamped_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("bigger");
    QTest::addColumn<int>("points");
    QTest::addRow("inside") << "12" << 12 << "6" << 6;
    QTest::addRow("largest_int") << "2147483647" << 36 << "2147483647" << 14;
    QTest::addRow("below") << "1" << 6 << "-5" << 0;
    QTest::addRow("smallest_int") << "-2147483648" << 6 << "-2147483648" << 0;
}

void TestSettings::fontSizesClamped()
{
    QFETCH(QString, stored);
    QFETCH(int, size);
    QFETCH(QString, bigger);
    QFETCH(int, points);
    TestProgram t;
    SettingsStore& s = t.p().settings();
    s.SaveSetting("Users", "Count", 1);
    s.SaveSetting("Users", "User#1.Name", "Anna");
    s.SaveSetting("Users", "User#1.BiggerFont", bigger);
    for (int m = 0; m < FontSlotCount; ++m)
        s.SaveSetting("Users", UserFontKey(1, m, "Size"), stored);
    Settings_LoadUserTable(t.p());
    for (int m = 0; m < FontSlotCount; ++m)
        QCOMPARE(t.p().user(1).Fonts[m].Size, size);
    QCOMPARE(t.p().user(1).BiggerFont, points);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
