#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "exchange/file_export.h"
#include "study/study_state.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The editor holding a unit of two entries, the first with a sub entry.
void openUnit(const QString& path, bool changed)
{
    EntryList entries;
    entries.items = {MainVoc_Make("go", "gehen", {SubItem{"went", "ging", "", ""}, SubItem()}),
                     MainVoc_Make("Tom & Jerry", "Tom und Jerry")};
    studyState().entries = entries;
    editorList().fillFromEntries(entries);
    EditorUnit& e = editorUnit();
    e.EditorUnitOpen = true;
    e.EditorUnitPath = path;
    e.EditorUnitChanged = changed;
    e.props.Description = "Verbs";
    e.props.Hints = "first\nsecond";
    e.props.Created = "01.02.2020";
    e.props.LastTest = "03.04.2021";
}

QString outsideFolder(TestProgram& t)
{
    const QString folder = t.dir() + "/outside";
    QDir().mkpath(folder);
    return folder;
}

} // namespace

class TestFileExport : public QObject {
    Q_OBJECT
private slots:
    void unitFileRoundTrip_data();
    void unitFileRoundTrip();
    void refusedInsideUsersDir_data();
    void refusedInsideUsersDir();
    void invalidName_data();
    void invalidName();
    void unitFileOverwriteDeclined();
    void htmlWritten();
    void htmlOverwrite_data();
    void htmlOverwrite();
    void htmlWriteFails();
};

void TestFileExport::unitFileRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("typed");
    QTest::newRow("saved unit") << "Anna/verbs.lxu" << false << "export";
    QTest::newRow("changed new unit") << "" << true << "export.lxu";
}

void TestFileExport::unitFileRoundTrip()
{
    QFETCH(QString, path);
    QFETCH(bool, changed);
    QFETCH(QString, typed);
    TestProgram t;
    t.logIn();
    openUnit(path, changed);
    const QString folder = outsideFolder(t);
    QVERIFY(Export_BeginProcess({folder, typed, "Shown", "one\ntwo"}));

    // The editor's unit is the one it was.
    const EditorUnit& e = editorUnit();
    QCOMPARE(e.EditorUnitPath, path);
    QCOMPARE(e.EditorUnitChanged, changed);
    QCOMPARE(e.props.Description, QString("Verbs"));
    QCOMPARE(e.props.Hints, QString("first\nsecond"));
    QCOMPARE(e.props.Created, QString("01.02.2020"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"export.lxu"});

    // Read back, it is the same unit with the properties of the dialog.
    const Unit before = Editor_UnitData();
    QCOMPARE(Editor_ImportUnit(folder + "/export.lxu"), UnitLoadResult::Loaded);
    const Unit after = Editor_UnitData();
    QCOMPARE(after.props.Description, QString("Shown"));
    QCOMPARE(after.props.Hints, QString("one\ntwo"));
    QCOMPARE(after.entries.items.size(), before.entries.items.size());
    for (int i = 0; i < before.entries.items.size(); ++i) {
        QCOMPARE(after.entries.items[i].Foreign, before.entries.items[i].Foreign);
        QCOMPARE(after.entries.items[i].Native, before.entries.items[i].Native);
        QCOMPARE(after.entries.items[i].SubItems.first().Native,
                 before.entries.items[i].SubItems.first().Native);
    }
}

void TestFileExport::refusedInsideUsersDir_data()
{
    QTest::addColumn<QString>("relative"); // to UsersDir's parent; "@" marks a link
    QTest::newRow("users folder") << "Users";
    QTest::newRow("own folder") << "Users/Anna";
    QTest::newRow("other letter case") << "USERS/anna";
    QTest::newRow("mixed case below") << "uSeRs/Anna/options";
    QTest::newRow("through a link") << "@";
}

void TestFileExport::refusedInsideUsersDir()
{
    QFETCH(QString, relative);
    TestProgram t;
    t.logIn();
    openUnit("Anna/verbs.lxu", true);
    const QString users = t.p().UsersDir();
    QString folder = QFileInfo(users).path() + "/" + relative;
    if (relative == "@") {
        folder = t.dir() + "/link";
        QVERIFY(QFile::link(users + "/Anna", folder));
    }
    t.ui().expectMessage(MsgAnswer::Ok, "not allowed to export");
    QVERIFY(!Export_BeginProcess({folder, "x", "d", "h"}));
    QVERIFY(!QFile::exists(users + "/Anna/x.lxu"));
    QVERIFY(!QFile::exists(users + "/x.lxu"));
    QCOMPARE(editorUnit().EditorUnitPath, QString("Anna/verbs.lxu"));
    QVERIFY(editorUnit().EditorUnitChanged);
}

void TestFileExport::invalidName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("html");
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("colon") << "a:b" << false;
    QTest::newRow("dots") << ".." << false;
    QTest::newRow("only the ending") << ".lxu" << false;
    QTest::newRow("html question mark") << "a?" << true;
    QTest::newRow("html backslash") << "..\\x" << true;
}

void TestFileExport::invalidName()
{
    QFETCH(QString, name);
    QFETCH(bool, html);
    TestProgram t;
    t.logIn();
    openUnit("", false);
    const QString folder = outsideFolder(t);
    t.ui().expectMessage(MsgAnswer::Ok, "must not contain");
    if (html)
        QVERIFY(!Export_BeginProcessHTML({folder, name, "t", "c", true, {}, {}, {}}).written);
    else
        QVERIFY(!Export_BeginProcess({folder, name, "d", "h"}));
    QVERIFY(QDir(folder).isEmpty());
}

void TestFileExport::unitFileOverwriteDeclined()
{
    TestProgram t;
    t.logIn();
    openUnit("", false);
    const QString folder = outsideFolder(t);
    QFile f(folder + "/old.lxu");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    t.ui().expectMessage(MsgAnswer::No, "already exists");
    QVERIFY(!Export_BeginProcess({folder, "old", "d", "h"}));
    QCOMPARE(File_Bytes(folder + "/old.lxu"), QByteArray("keep"));
}

void TestFileExport::htmlWritten()
{
    TestProgram t;
    UserRecord anna = UserRecord::newUser("Anna");
    anna.Fonts[1].Name = "Times New Roman";
    anna.Fonts[1].Size = 14;
    t.logIn(anna);
    openUnit("", false);
    const QString folder = outsideFolder(t);
    t.ui().expectMessage(MsgAnswer::No, "exported successfully");
    const HtmlExportResult result =
        Export_BeginProcessHTML({folder, "page.htm", "Tom & Jerry", "c", true, {}, {}, {}});
    QVERIFY(result.written);
    QVERIFY(!result.openInBrowser);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"page.htm"});
    const QByteArray page = File_Bytes(folder + "/page.htm");
    QVERIFY(page.contains("<title>Tom &amp; Jerry (written"));
    QVERIFY(page.contains("font-family: 'Times New Roman'; font-size: 14pt; color: #000000;"));
    QVERIFY(page.contains(">went</td><td class=\"textcol2\">ging</td>"));
    QVERIFY(page.contains(">Anna</td>"));
    // No working copy of the template is left in the program folder.
    QVERIFY(QDir(t.p().ProgramDir()).entryList({"*.tmp"}, QDir::Files).isEmpty());
}

void TestFileExport::htmlOverwrite_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("No keeps the old page") << false << false;
    QTest::newRow("Yes replaces it") << true << false;
    QTest::newRow("Yes replaces a read-only one") << true << true;
}

void TestFileExport::htmlOverwrite()
{
    QFETCH(bool, yes);
    QFETCH(bool, readOnly);
    TestProgram t;
    t.logIn();
    openUnit("", false);
    const QString folder = outsideFolder(t);
    const QString target = folder + "/page.htm";
    QFile f(target);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    if (readOnly)
        f.setPermissions(QFile::ReadOwner);
    t.ui().expectMessage(yes ? MsgAnswer::Yes : MsgAnswer::No, "\"page.htm\" already exists.");
    if (yes)
        t.ui().expectMessage(MsgAnswer::Yes, "exported successfully");
    const HtmlExportResult result = Export_BeginProcessHTML(
        {folder, "page", "t", "c", false, "Courier New", "12", "#00008B (dunkelblau)"});
    QCOMPARE(result.written, yes);
    QCOMPARE(result.openInBrowser, yes);
    const QByteArray page = File_Bytes(target);
    if (yes)
        QVERIFY(page.contains("font-family: 'Courier New'; font-size: 12pt; color: #00008B;"));
    else
        QCOMPARE(page, QByteArray("old"));
}

void TestFileExport::htmlWriteFails()
{
    TestProgram t;
    t.logIn();
    openUnit("", false);
    t.ui().expectError(ErrorAnswer::Continue, "An error occurred while exporting a file.");
    const QString folder = t.dir() + "/missing";
    QVERIFY(!Export_BeginProcessHTML({folder, "page", "t", "c", true, {}, {}, {}}).written);
    QVERIFY(!QFile::exists(folder + "/page.htm"));
}

QTEST_MAIN(TestFileExport)
#include "tst_file_export.moc"
