#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "exchange/unit_import.h"
#include "frame/clock.h"
#include "frame/date_format.h"
#include "frame/file_utils.h"
#include "lang/lang_text.h"
#include "study/study_state.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestUnitImport : public QObject {
    Q_OBJECT
private slots:
    void tree();
    void sampleIntoEditor_data();
    void sampleIntoEditor();
    void staleWorkingFileReplaced();
    void unknownKeyRefused();
    void intoUserDirTwice_data();
    void intoUserDirTwice();
    void unitFileIntoEditor();
    void newerUnitFileRefused();
};

void TestUnitImport::tree()
{
    const QList<DatabaseNode> nodes = TreeView_DatabaseNodes();
    QCOMPARE(nodes.size(), 10);
    QStringList units;
    for (const DatabaseNode& node : nodes) {
        QCOMPARE(node.picture == 2, Database_IsUnitKey(node.key));
        if (node.picture == 2)
            units << node.key;
    }
    QCOMPARE(units, QStringList({"E001", "E002", "E003", "E004", "E005", "E007", "E006"}));
    QCOMPARE(FileName_Get("E006"), QString("e_usage of 'since' and 'for'"));
    QCOMPARE(FileName_Get("englisch"), QString("file from lexmera-database"));
}

void TestUnitImport::sampleIntoEditor_data()
{
    QTest::addColumn<QString>("key");
    for (const char* key : {"E001", "E002", "E003", "E004", "E005", "E006", "E007"})
        QTest::newRow(key) << QString(key);
}

void TestUnitImport::sampleIntoEditor()
{
    QFETCH(QString, key);
    TestProgram t;
    t.logIn();
    editorUnit().EditorUnitPath = "Anna/old.lxu";
    QVERIFY(File_ImportToEditor(key));
    const EditorUnit& e = editorUnit();
    QCOMPARE(e.EditorUnitPath, QString());
    QVERIFY(!e.EditorUnitChanged);
    QCOMPARE(e.props.Created, Date_Stored(t.p().clock().today()));
    QCOMPARE(e.props.LastTest, QString("00.00.0000"));
    QVERIFY(studyState().entries.countMain() > 0);
    QVERIFY(!editorList().text(0, 0).isEmpty());
    // The working file is gone again.
    QCOMPARE(QDir(t.p().UsersDir() + "/Anna").entryList(QDir::Files), QStringList());
}

void TestUnitImport::staleWorkingFileReplaced()
{
    TestProgram t;
    t.logIn();
    const QString stale = t.p().UsersDir() + "/Anna/lxu_tmp_E002.lxu";
    writeAll(stale, "broken");
    QFile::setPermissions(stale, QFile::ReadOwner);
    QVERIFY(File_ImportToEditor("E002"));
    QVERIFY(!QFile::exists(stale));
    QVERIFY(studyState().entries.countMain() > 0);
}

void TestUnitImport::unknownKeyRefused()
{
    TestProgram t;
    t.logIn();
    t.ui().expectError(ErrorAnswer::Continue, "ResFile: ../x, DestFile: ");
    QVERIFY(!File_ImportToEditor("../x"));
    QCOMPARE(QDir(t.p().UsersDir()).entryList(QDir::Files), QStringList());
}

void TestUnitImport::intoUserDirTwice_data()
{
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("No keeps the first copy") << false;
    QTest::newRow("Yes writes it anew") << true;
}

void TestUnitImport::intoUserDirTwice()
{
    QFETCH(bool, overwrite);
    TestProgram t;
    t.logIn();
    const QString target = t.p().UsersDir() + "/Anna/e_general words.lxu";
    t.ui().expectMessage(MsgAnswer::Ok, "saved to your user directory:\r\n\"Anna");
    QVERIFY(File_ImportToUserDir("E002"));
    QCOMPARE(File_Bytes(target), Resource_Bytes("E002"));
    writeAll(target, "mine");
    t.ui().expectMessage(overwrite ? MsgAnswer::Yes : MsgAnswer::No,
                         "e_general words.lxu\"\r\nalready exists");
    if (overwrite)
        t.ui().expectMessage(MsgAnswer::Ok, LangText(648));
    QCOMPARE(File_ImportToUserDir("E002"), overwrite);
    QCOMPARE(File_Bytes(target), overwrite ? Resource_Bytes("E002") : QByteArray("mine"));
}

void TestUnitImport::unitFileIntoEditor()
{
    TestProgram t;
    t.logIn();
    const QString path = t.writeFile(
        "elsewhere/words.lxu",
        UnitFile_Make("01.01.2001", "02.02.2002", "Words", "one#two",
                      {"\"1<;>M<;>go<;>gehen<;><;>\"", "\"2<;>S<;>went<;>ging<;><;>\""}));
    QCOMPARE(Import_BeginProcess(QFileInfo(path).path(), "words"), UnitLoadResult::Loaded);
    const EditorUnit& e = editorUnit();
    QCOMPARE(e.EditorUnitPath, QString());
    QVERIFY(!e.EditorUnitChanged);
    QCOMPARE(e.props.Description, QString("Words"));
    QCOMPARE(e.props.Hints, QString("one\ntwo"));
    QCOMPARE(e.props.LastTest, QString("00.00.0000"));
    QCOMPARE(editorList().text(0, 1), QString("gehen"));
}

void TestUnitImport::newerUnitFileRefused()
{
    TestProgram t;
    t.logIn();
    const QByteArray bytes =
        UnitFile_Bytes({"\"v1.50\"", "\"i0;01.01.2030;1;00.00.0000\"", "\"i1;Future\"", "\"i2;\"",
                        "\"1<;>M<;>a<;>b<;><;>\""});
    const QString path = t.writeFile("elsewhere/new.lxu", bytes);
    t.ui().expectMessage(MsgAnswer::Ok, LangText(565));
    QCOMPARE(Import_BeginProcess(QFileInfo(path).path(), "new"), UnitLoadResult::TooNew);
    QCOMPARE(studyState().entries.countMain(), 0);
    QCOMPARE(File_Bytes(path), bytes);
}

QTEST_MAIN(TestUnitImport)
#include "tst_unit_import.moc"
