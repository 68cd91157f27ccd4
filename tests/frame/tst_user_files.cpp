#include "frame/file_utils.h"
#include "frame/settings_store.h"
#include "frame/text_file.h"
#include "frame/user_files.h"
#include "support/test_support.h"
#include "users/accounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

namespace {

const QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser;

// Anna logged in; Bert's folder beside hers, with a unit and a log of his own, and links
// planted in Anna's folder.
struct Planted {
    TestProgram t;
    Planted()
    {
        t.logIn();
        put("Anna/E/Unit.lxu", "anna");
        put("Bert/Secret.lxu", "bert's unit");
        put("Bert/options/DataTends.dat", "bert's log");
        QDir().mkpath(abs("Anna/Linked"));
        link("Bert/Secret.lxu", "Anna/E/FileLink.lxu");
        link("Anna/E/Unit.lxu", "Anna/E/InnerLink.lxu");
        link("Bert/options", "Anna/Linked/options");
        link("Nowhere/planted.lxu", "Anna/E/Dangling.lxu");
    }
    QString abs(const QString& key) const { return t.program->UsersDir() + QLatin1Char('/') + key; }
    void put(const QString& key, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(abs(key)).absolutePath());
        QFile f(abs(key));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void link(const QString& target, const QString& key)
    {
        QVERIFY(QFile::link(abs(target), abs(key)));
    }
    QByteArray bytes(const QString& key) const
    {
        QFile f(abs(key));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

class TestUserFiles : public QObject {
    Q_OBJECT
private slots:
    void checkInside_data();
    void checkInside();
    void onlyPathsBelowUsersDirAreChecked();
    void helpersRefusePlantedLinks_data();
    void helpersRefusePlantedLinks();
    void writeLeavesNoTemporaryFile();
    void staleTemporariesRemoved();
    void userFilesAreTheOwnersAlone();
    void settingsFileIsTheOwnersAlone();
};

void TestUserFiles::checkInside_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("allowed");
    QTest::addRow("own_unit") << "Anna"
                              << "Anna/E/Unit.lxu" << true;
    QTest::addRow("new_file") << "Anna"
                              << "Anna/E/New.lxu" << true;
    QTest::addRow("new_folder_and_file") << "Anna"
                                         << "Anna/New/New.lxu" << true;
    QTest::addRow("user_folder_itself") << "Anna"
                                        << "Anna" << true;
    QTest::addRow("backslashes_are_a_name_here") << "Anna"
                                                 << "Anna/E/x\\..\\..\\Bert\\Secret.lxu" << true;
    QTest::addRow("file_link_out") << "Anna"
                                   << "Anna/E/FileLink.lxu" << false;
    QTest::addRow("file_link_within") << "Anna"
                                      << "Anna/E/InnerLink.lxu" << false;
    QTest::addRow("file_in_linked_folder") << "Anna"
                                           << "Anna/Linked/options/DataTends.dat" << false;
    QTest::addRow("new_file_in_linked_folder") << "Anna"
                                               << "Anna/Linked/options/New.lxo1" << false;
    QTest::addRow("linked_folder_itself") << "Anna"
                                          << "Anna/Linked/options" << false;
    QTest::addRow("dangling_link") << "Anna"
                                   << "Anna/E/Dangling.lxu" << false;
    QTest::addRow("dot_dot_to_other_user") << "Anna"
                                           << "Anna/E/../../Bert/Secret.lxu" << false;
    QTest::addRow("dot_dot_within") << "Anna"
                                    << "Anna/E/../E/Unit.lxu" << false;
    QTest::addRow("single_dot") << "Anna"
                                << "Anna/./E/Unit.lxu" << false;
    QTest::addRow("other_users_file") << "Anna"
                                      << "Bert/Secret.lxu" << false;
    QTest::addRow("other_user_by_prefix") << "Ann"
                                          << "Anna/E/Unit.lxu" << false;
    QTest::addRow("linked_user_folder") << "Carl"
                                        << "Carl/Secret.lxu" << false;
    QTest::addRow("no_user") << ""
                             << "Anna/E/Unit.lxu" << false;
    QTest::addRow("own_appointments") << "Anna"
                                      << "Anna.lxp" << true;
    QTest::addRow("other_users_appointments") << "Anna"
                                              << "Bert.lxp" << false;
    QTest::addRow("linked_appointments") << "Bert"
                                         << "Bert.lxp" << false;
    QTest::addRow("other_file_beside_folders") << "Anna"
                                               << "Anna.txt" << false;
}

void TestUserFiles::checkInside()
{
    QFETCH(QString, user);
    QFETCH(QString, key);
    QFETCH(bool, allowed);
    Planted f;
    f.put("Anna/E/x\\..\\..\\Bert\\Secret.lxu", "a name");
    f.link("Bert", "Carl");
    f.put("Anna.lxp", "anna's diary");
    f.link("Anna.lxp", "Bert.lxp");
    const auto refused = UserFile_CheckInside(user, f.abs(key));
    QCOMPARE(!refused, allowed);
    if (refused) {
        QCOMPARE(refused->number, 75);
        QVERIFY(refused->description.contains("outside the user's folder"));
    }
}

void TestUserFiles::onlyPathsBelowUsersDirAreChecked()
{
    Planted f;
    // A pack or the hand-over file is nobody's file.
    QVERIFY(!UserFile_Check(f.t.p().ProgramDir() + "/english.lng"));
    QVERIFY(!UserFile_Check(f.t.p().UsersDir()));
    QVERIFY(UserFile_Check(f.abs("Bert/Secret.lxu")));
    QVERIFY(UserFile_Check(f.t.p().UsersDir() + "/../Users/Bert/Secret.lxu"));
    // Before a login each file is bound to the folder of its own user.
    f.t.p().CurrentUser = 0;
    QVERIFY(!UserFile_Check(f.abs("Bert/Secret.lxu")));
    QVERIFY(!UserFile_Check(f.abs("Anna/E/Unit.lxu")));
    QVERIFY(UserFile_Check(f.abs("Anna/E/FileLink.lxu")));
    QVERIFY(!UserFile_Check(f.abs("Anna.lxp")));
}

void TestUserFiles::helpersRefusePlantedLinks_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("key");
    const QList<std::pair<const char*, const char*>> links{
        {"file_link", "Anna/E/FileLink.lxu"},
        {"folder_link", "Anna/Linked/options/DataTends.dat"},
        {"dangling_link", "Anna/E/Dangling.lxu"}};
    for (const char* helper : {"writeLines", "readLines", "appendText", "deactivateReadOnly"})
        for (const auto& [kind, key] : links)
            QTest::addRow("%s_%s", helper, kind) << QString(helper) << QString(key);
    QTest::addRow("createDir_folder_link") << "createDir"
                                           << "Anna/Linked/options/New";
}

void TestUserFiles::helpersRefusePlantedLinks()
{
    QFETCH(QString, helper);
    QFETCH(QString, key);
    Planted f;
    QFile::setPermissions(f.abs("Bert/Secret.lxu"), QFileDevice::ReadOwner);
    const QString path = f.abs(key);
    bool done = true;
    if (helper == "writeLines") {
        done = TextFile::writeLines(path, {"overwritten"}).ok;
    } else if (helper == "readLines") {
        const TextFile::ReadResult r = TextFile::readLines(path);
        done = r.ok;
        QVERIFY(r.lines.isEmpty());
        QVERIFY(r.error.contains("outside the user's folder"));
    } else if (helper == "appendText") {
        done = TextFile::appendText(path, "appended\r\n").ok;
    } else if (helper == "deactivateReadOnly") {
        f.t.ui().expectError(ErrorAnswer::Continue, "remove file protection");
        done = File_DeactivateReadOnly(path);
    } else {
        f.t.ui().expectError(ErrorAnswer::Continue, "Error raised by the function");
        done = System_CreateDir(QFileInfo(path).absolutePath(), QFileInfo(path).fileName());
    }
    QVERIFY(!done);
    QVERIFY(f.t.ui().allAnswersUsed());
    // Nothing the links lead to has changed, and the links are still links.
    QCOMPARE(f.bytes("Bert/Secret.lxu"), QByteArray("bert's unit"));
    QVERIFY(File_IsReadOnly(f.abs("Bert/Secret.lxu")));
    QCOMPARE(f.bytes("Bert/options/DataTends.dat"), QByteArray("bert's log"));
    QCOMPARE(QDir(f.abs("Bert/options")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"DataTends.dat"});
    QVERIFY(!QFileInfo::exists(f.abs("Nowhere")));
    QVERIFY(QFileInfo(path).isSymLink() || QFileInfo(QFileInfo(path).absolutePath()).isSymLink());
}

void TestUserFiles::writeLeavesNoTemporaryFile()
{
    Planted f;
    const QString path = f.abs("Anna/E/Unit.lxu");
    QVERIFY(TextFile::writeLines(path, {"new"}).ok);
    QCOMPARE(f.bytes("Anna/E/Unit.lxu"), QByteArray("new\r\n"));
    QCOMPARE(QDir(f.abs("Anna/E")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{"Dangling.lxu", "FileLink.lxu", "InnerLink.lxu", "Unit.lxu"}));
    const QString pattern = TextFile::temporaryPattern(path);
    QVERIFY(pattern.startsWith(path + ".lexmera-"));
    QVERIFY(TextFile::isTemporaryName(QFileInfo(pattern).fileName().replace("XXXXXX", "a1B2c3")));
    QVERIFY(!TextFile::isTemporaryName("Unit.lxu"));
    QVERIFY(!TextFile::isTemporaryName("Unit.lxu.tmp"));
}

void TestUserFiles::staleTemporariesRemoved()
{
    Planted f;
    // No process has a number this high, so the writer of the first file has gone.
    const QString gone = "Anna/E/Unit.lxu.lexmera-1073741823-a1B2c3.tmp";
    const QString running = QStringLiteral("Anna/E/Unit.lxu.lexmera-%1-a1B2c3.tmp")
                                .arg(QCoreApplication::applicationPid());
    for (const QString& key : {gone, running, QString("Anna/E/notes.tmp"),
                               QString("Anna/E/Unit.lxu.lexmera-x-a1B2c3.tmp")})
        f.put(key, "partial");
    f.put("Bert/options/DataTends.dat.lexmera-1073741823-a1B2c3.tmp", "bert's");
    QCOMPARE(TextFile::removeStaleTemporaries(f.abs("Anna/E")), 1);
    QVERIFY(!QFileInfo::exists(f.abs(gone)));
    QVERIFY(QFileInfo::exists(f.abs(running)));
    QVERIFY(QFileInfo::exists(f.abs("Anna/E/notes.tmp")));
    QVERIFY(QFileInfo::exists(f.abs("Anna/E/Unit.lxu.lexmera-x-a1B2c3.tmp")));
    // Not through a linked folder, nor in another user's folder.
    QCOMPARE(TextFile::removeStaleTemporaries(f.abs("Anna/Linked/options")), 0);
    QCOMPARE(TextFile::removeStaleTemporaries(f.abs("Bert/options")), 0);
    QVERIFY(QFileInfo::exists(f.abs("Bert/options/DataTends.dat.lexmera-1073741823-a1B2c3.tmp")));
}

void TestUserFiles::userFilesAreTheOwnersAlone()
{
#ifdef Q_OS_UNIX
    Planted f;
    const QFileDevice::Permissions wide =
        OwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QString unit = f.abs("Anna/E/Unit.lxu");
    QVERIFY(QFile::setPermissions(unit, wide));
    QVERIFY(TextFile::writeLines(unit, {"new"}).ok);
    QCOMPARE(QFile::permissions(unit), OwnerOnly);
    QVERIFY(TextFile::writeLines(f.abs("Anna/E/Fresh.lxu"), {"new"}).ok);
    QCOMPARE(QFile::permissions(f.abs("Anna/E/Fresh.lxu")), OwnerOnly);
    // Files of the program folder keep the access they had.
    const QString pack = f.t.p().ProgramDir() + "/english.lng";
    QVERIFY(TextFile::writeLines(pack, {"old"}).ok);
    QVERIFY(QFile::setPermissions(pack, wide));
    QVERIFY(TextFile::writeLines(pack, {"new"}).ok);
    QCOMPARE(QFile::permissions(pack), wide);

    // A new user's folder and its options folder are made for the owner alone.
    f.t.p().UserTable.append(UserRecord::newUser("Dora"));
    f.t.p().CurrentUser = 2;
    QVERIFY(Users_CreateDir(f.t.p()));
    const QFileDevice::Permissions folder = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser | QFileDevice::ExeUser;
    QCOMPARE(QFile::permissions(f.abs("Dora")), folder);
    QCOMPARE(QFile::permissions(f.abs("Dora/options")), folder);
#else
    QSKIP("Access bits are a Unix matter.");
#endif
}

void TestUserFiles::settingsFileIsTheOwnersAlone()
{
#ifdef Q_OS_UNIX
    {
        TestProgram t;
        QVERIFY(t.p().settings().SaveSetting("Users", "User#1.Password", "$argon2id$x"));
        QVERIFY(t.p().settings().sync());
        QCOMPARE(QFile::permissions(t.settingsFile()), OwnerOnly);
    }
    // A store that an older run left readable to others is closed at its next write.
    TestProgram t;
    QFile old(t.settingsFile());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("[Settings]\nLastUser=1\n");
    old.close();
    QVERIFY(old.setPermissions(OwnerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    SettingsStore store(t.settingsFile());
    QVERIFY(store.SaveSetting("Settings", "LastUser", 2));
    QVERIFY(store.sync());
    QCOMPARE(QFile::permissions(t.settingsFile()), OwnerOnly);
    QCOMPARE(store.GetSettingInt("Settings", "LastUser", 0), 2);
#else
    QSKIP("Access bits are a Unix matter.");
#endif
}

QTEST_MAIN(TestUserFiles)
#include "tst_user_files.moc"
