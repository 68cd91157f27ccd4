#include "frame/date_format.h"
#include "frame/file_utils.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestUtils : public QObject {
    Q_OBJECT
private slots:
    void dateFormat_data();
    void dateFormat();
    void nameIsValid_data();
    void nameIsValid();
    void userRelative();
    void breaks();
    void readOnly();
    void createDir();
    void existence();
    void copyFromResource();
    void splitAtComma();
    void moveOnScreen_data();
    void moveOnScreen();
};

void TestUtils::dateFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    QTest::addRow("never_german") << "00.00.0000" << 0 << 0 << "00.00.0000";
    QTest::addRow("never_british") << "00.00.0000" << 0 << 1 << "00/00/0000";
    QTest::addRow("never_american") << "00.00.0000" << 0 << 2 << "0/0/0000";
    QTest::addRow("date_american") << "16.05.2001" << 0 << 2 << "5/16/2001";
    QTest::addRow("datetime_german_unchanged") << "05.03.03 14:07" << 1 << 0 << "05.03.03 14:07";
    QTest::addRow("datetime_british") << "05.03.03 14:07" << 1 << 1 << "05/03/03 14:07";
    QTest::addRow("midnight_american") << "05.03.03 00:07" << 1 << 2 << "3/5/03 0:07 AM";
    QTest::addRow("noon_american") << "05.03.03 12:30" << 1 << 2 << "3/5/03 12:30 PM";
    QTest::addRow("evening_american") << "05.03.03 23:05" << 1 << 2 << "3/5/03 11:05 PM";
    QTest::addRow("daymonth_german") << "16.05" << 2 << 0 << "16.05";
    QTest::addRow("daymonth_british") << "16.05" << 2 << 1 << "16/05";
    QTest::addRow("daymonth_american") << "06.05" << 2 << 2 << "5/6";
    QTest::addRow("not_chosen") << "16.05.2001" << 0 << -1 << "";
    QTest::addRow("too_short_unchanged") << "1.5." << 0 << 2 << "1.5.";
}

void TestUtils::dateFormat()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, format);
    QFETCH(QString, expected);
    QCOMPARE(Date_Format(text, DateKind(kind), format), expected);
}

void TestUtils::nameIsValid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addRow("blanks_parentheses") << "My unit (2)" << true;
    QTest::addRow("umlauts") << "Übungen" << true;
    QTest::addRow("bar") << "a|b" << false;
    for (const char* c : {"/", "\\", "*", "\"", "?", "<", ">", ":"})
        QTest::addRow("char_%s", c) << QStringLiteral("a%1b").arg(QLatin1String(c)) << false;
    // Every control character and DEL: a line end would split a line-based record.
    for (const char16_t c : {u'\0', u'\t', u'\n', u'\r', u'\x1f', u'\x7f'})
        QTest::addRow("control_%d", int(c))
            << QString(QChar(u'a')) + QChar(c) + QChar(u'b') << false;
}

void TestUtils::nameIsValid()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(Name_IsValid(name), valid);
}

void TestUtils::userRelative()
{
    TestProgram t;
    const QString users = t.p().UsersDir();
    QCOMPARE(Path_GetUserRelative(users.toUpper() + "/Anna/Unit.lxu"), QString("Anna/Unit.lxu"));
    QCOMPARE(Path_GetUserRelative("/elsewhere/Anna/Unit.lxu"), QString());
    QCOMPARE(Path_GetUserRelative(users + "X/Anna"), QString());
    QCOMPARE(Path_ToStoredKey("Anna/English/Unit.lxu"), QString("Anna\\English\\Unit.lxu"));
    QCOMPARE(Path_FromStoredKey("Anna\\English\\Unit.lxu"), QString("Anna/English/Unit.lxu"));
    QCOMPARE(Path_GetFileName("a/b\\c.lxu"), QString("c.lxu"));
    QCOMPARE(Path_AddBackslash("a"), QString("a/"));
}

void TestUtils::breaks()
{
    QCOMPARE(Text_EncodeBreaks("one\r\ntwo\nthree"), QString("one#two#three"));
    QCOMPARE(Text_DecodeBreaks(Text_EncodeBreaks("one\ntwo")), QString("one\ntwo"));
    QCOMPARE(Text_DecodeBreaks("C#"), QString("C\n"));
}

void TestUtils::readOnly()
{
    TestProgram t;
    QVERIFY(File_DeactivateReadOnly(t.dir() + "/missing.txt"));
    const QString path = t.writeFile("ro.txt", "x");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QVERIFY(File_IsReadOnly(path));
    QVERIFY(File_DeactivateReadOnly(path));
    QVERIFY(!File_IsReadOnly(path));
}

void TestUtils::createDir()
{
    TestProgram t;
    QVERIFY(System_CreateDir(t.p().ProgramDir(), "Users"));
    QVERIFY(QDir(t.p().UsersDir()).exists());
    t.ui().expectError(ErrorAnswer::Continue, "Cannot find application main directory.");
    QVERIFY(!System_CreateDir(t.dir() + "/nope", "Users"));
    // A file in the way of the new folder: the creation fails and is reported.
    t.writeFile("taken", "x");
    t.ui().expectError(ErrorAnswer::Continue, "Error raised by the function");
    QVERIFY(!System_CreateDir(t.p().ProgramDir(), "taken"));
    QVERIFY(t.ui().allAnswersUsed());
    QVERIFY(!t.ui().shownOfKind("error").last().fatal);
    QVERIFY(t.ui().shownOfKind("error").last().text.contains("Module1_System_CreateDir(" +
                                                             t.p().ProgramDir() + ", taken)"));
}

void TestUtils::existence()
{
    TestProgram t;
    const QString file = t.writeFile("a.txt", "x");
    const QString hidden = t.writeFile(".hidden.txt", "x");
    QVERIFY(File_Exists(file));
    QVERIFY(!File_Exists(""));
    QVERIFY(!File_Exists(t.p().ProgramDir()));
    QVERIFY(!File_Exists(hidden));
    QVERIFY(!File_Exists(t.dir() + "/missing.txt"));
    QVERIFY(Dir_Exists(t.p().ProgramDir()));
    QVERIFY(Dir_Exists(file));
    QVERIFY(!Dir_Exists(t.dir() + "/missing"));
}

void TestUtils::copyFromResource()
{
    TestProgram t;
    const QString path = t.writeFile("english.lng", "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    System_CopyFileFromRes("LP_ENGLISH", path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), Resource_Bytes("LP_ENGLISH"));
    t.ui().expectError(ErrorAnswer::Continue, "copy a resource file \"NOPE\".");
    System_CopyFileFromRes("NOPE", t.dir() + "/x");
    QVERIFY(t.ui().allAnswersUsed());
}

void TestUtils::splitAtComma()
{
    QCOMPARE(Text_SplitAtComma("x12.03.2026,85"),
             (std::pair<QString, QString>("12.03.2026", "85")));
    QCOMPARE(Text_SplitAtComma("xabc"), (std::pair<QString, QString>("abc", "")));
}

QTEST_MAIN(TestUtils)
void TestUtils::moveOnScreen_data()
{
    // Offsets from the screen's top left corner; the window is 300 x 200.
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QPoint>("placed");
    QTest::addRow("inside") << QPoint(10, 20) << QPoint(10, 20);
    QTest::addRow("past the right and lower edges") << QPoint(100000, 100000) << QPoint(-300, -200);
    QTest::addRow("before the left and upper edges") << QPoint(-50, -50) << QPoint(0, 0);
}

void TestUtils::moveOnScreen()
{
    QFETCH(QPoint, stored);
    QFETCH(QPoint, placed);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget w;
    w.resize(300, 200);
    Form_MoveOnScreen(&w, area.topLeft() + stored);
    // A negative expectation counts back from the lower right corner.
    const QPoint expected(placed.x() < 0 ? area.right() + 1 + placed.x() : area.left() + placed.x(),
                          placed.y() < 0 ? area.bottom() + 1 + placed.y()
                                         : area.top() + placed.y());
    QCOMPARE(w.pos(), expected);
}

#include "tst_utils.moc"
