#include "frame/clock.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "support/test_support.h"
#include "units/unit_convert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>

namespace {
const QDateTime kNow(QDate(2024, 3, 5), QTime(14, 7, 9));
const QByteArray kOld("\"1<;>M<;>house<;>Haus<;><;>\"\r\n");
const QByteArray kCurrent("\"v1.00\"\r\n\"i0;01.02.2003;1;00.00.0000\"\r\n\"i1;\"\r\n\"i2;\"\r\n"
                          "\"1<;>M<;>house<;>Haus<;><;>\"\r\n");

void makeReadOnly(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser |
                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

struct Recorder {
    QStringList lines;
    QList<QList<int>> progress;
    QStringList labels;
    UnitConversionBatch batch{[this](const QString& l) { lines.append(l); },
                              [this](int v, int m, const QString& label) {
                                  progress.append({v, m});
                                  labels.append(label);
                              }};
};
} // namespace

class TestConvert : public QObject {
    Q_OBJECT
private slots:
    void convertsOldUnit_data();
    void convertsOldUnit();
    void currentUnitUntouched();
    void readOnlyOldUnitConverted();
    void protectedUnitLeftAlone();
    void batchOverTwoUsers();
    void batchWithoutUnits();
    void failedReadIsReportedAndBatchGoesOn();
    void linkedFileNotConverted();
    void failedBackupDoesNotStopConversion();
};

void TestConvert::convertsOldUnit_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("converted");
    const QByteArray a("\"1<;>M<;>figurative language<;>bildliche; \xFC"
                       "bertragene Sprache<;><;>\"");
    const QByteArray b("\"1.0<;>S<;>simile<;>Vergleich<;><;>'as', 'like'\"");
    const QByteArray c("\"2<;>M<;>house<;>Haus<;><;>\"");
    const QByteArray head("\"v1.00\"\r\n\"i0;05.03.2024;");
    const QByteArray tail(";00.00.0000\"\r\n\"i1;\"\r\n\"i2;\"\r\n");
    QTest::addRow("three_lines") << a + "\r\n" + b + "\r\n" + c + "\r\n"
                                 << head + "3" + tail + a + "\r\n" + b + "\r\n" + c + "\r\n";
    QTest::addRow("leading_empty_lines") << "\r\n\r\n" + a + "\r\n\r\n" + c + "\r\n"
                                         << head + "3" + tail + a + "\r\n" + c + "\r\n";
    QTest::addRow("lf_only") << a + "\n" + c << head + "2" + tail + a + "\r\n" + c + "\r\n";
}

void TestConvert::convertsOldUnit()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, converted);
    TestProgram t;
    t.p().clock().setFixed(kNow);
    const QString path = t.writeFile("Users/Anna/Unit.lxu", old);
    QCOMPARE(FileLXU_ConvertToRecentVersion(path), ConvertOutcome::Converted);
    QCOMPARE(File_Bytes(path), converted);
    QCOMPARE(t.p().convertedFiles, 1);
}

void TestConvert::currentUnitUntouched()
{
    TestProgram t;
    const QString path = t.writeFile("Users/Anna/Unit.lxu", kCurrent);
    const QDateTime before = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(before, QFileDevice::FileModificationTime));
    }
    QCOMPARE(FileLXU_ConvertToRecentVersion(path), ConvertOutcome::Current);
    QCOMPARE(File_Bytes(path), kCurrent);
    QCOMPARE(QFileInfo(path).lastModified(), before);
    QCOMPARE(t.p().convertedFiles, 0);
}

void TestConvert::readOnlyOldUnitConverted()
{
    TestProgram t;
    const QString path = t.writeFile("Users/Anna/Unit.lxu", kOld);
    makeReadOnly(path);
    QVERIFY(File_IsReadOnly(path));
    QCOMPARE(FileLXU_ConvertToRecentVersion(path), ConvertOutcome::Converted);
    QVERIFY(!File_IsReadOnly(path));
    QVERIFY(File_Bytes(path).startsWith("\"v1.00\"\r\n"));
}

void TestConvert::protectedUnitLeftAlone()
{
    // A hidden file is passed over by the helper that removes the protection.
    TestProgram t;
    const QString path = t.writeFile("Users/Anna/.Unit.lxu", kOld);
    if (!QFileInfo(path).isHidden())
        QSKIP("dot files are not hidden here");
    makeReadOnly(path);
    QStringList status;
    QCOMPARE(FileLXU_ConvertToRecentVersion(path, [&](const QString& l) { status.append(l); }),
             ConvertOutcome::Protected);
    QCOMPARE(status, QStringList{"Cannot deactivate file protection in file \"" + path + "\""});
    QCOMPARE(File_Bytes(path), kOld);
    QVERIFY(File_IsReadOnly(path));
    QCOMPARE(t.p().convertedFiles, 0);
}

void TestConvert::batchOverTwoUsers()
{
    TestProgram t;
    t.p().clock().setFixed(kNow);
    const QStringList old{"Anna/Unit 1.lxu",
                          "Anna/English/Unit 2.lxu",
                          "Anna/English/A/B/Unit 3.lxu",
                          "Anna/.hidden/Unit 4.lxu",
                          "Anna/.secret.lxu",
                          "Ben/a.lxu",
                          "Ben/b.lxu"};
    const QStringList current{"Anna/current.lxu", "Anna/English/current.lxu", "Ben/c.lxu",
                              "Ben/d.lxu", "Ben/e.lxu"};
    for (const QString& u : old)
        t.writeFile("Users/" + u, kOld);
    for (const QString& u : current)
        t.writeFile("Users/" + u, kCurrent);
    const QString stray = t.writeFile("Users/stray.lxu", kOld);
    const QString list = t.writeFile("Users/Anna/Unit 1.lx1", kOld);

    Recorder r;
    r.batch.run();

    const QString backup = t.p().ProgramDir() + "/Backup [05.03.2024 - 14.07.09]";
    QCOMPARE(r.lines.size(), 11);
    QCOMPARE(r.lines[0], "Created backup in \"" + backup + "\"!");
    QCOMPARE(r.lines[1], LangText(458));
    QCOMPARE(r.lines[2], QString("12 files found."));
    QStringList printed = r.lines.mid(3, 7);
    QStringList expected = old;
    printed.sort();
    expected.sort();
    QCOMPARE(printed, expected);
    QCOMPARE(r.lines[10], QString("7 files converted."));
    QCOMPARE(t.p().convertedFiles, 0);
    QCOMPARE(r.progress.last(), (QList<int>{12, 12}));
    QCOMPARE(r.labels.last(), QString("100%"));
    QCOMPARE(r.labels[r.labels.size() - 2], QString("100% done"));
    QCOMPARE(r.labels[6], QString("50% done")); // 6 of 12, after the reset

    for (const QString& u : old) {
        QVERIFY2(File_Bytes(t.p().UsersDir() + "/" + u).startsWith("\"v1.00\""), qPrintable(u));
        QCOMPARE(File_Bytes(backup + "/" + u), kOld); // the copy was taken before converting
    }
    for (const QString& u : current)
        QCOMPARE(File_Bytes(backup + "/" + u), kCurrent);
    QCOMPARE(File_Bytes(backup + "/Anna/Unit 1.lx1"), kOld);
    QVERIFY(!QFile::exists(backup + "/stray.lxu"));
    QCOMPARE(File_Bytes(stray), kOld);
    QCOMPARE(File_Bytes(list), kOld);
}

void TestConvert::batchWithoutUnits()
{
    TestProgram t;
    QDir().mkpath(t.p().UsersDir() + "/Anna/options");
    Recorder r;
    r.batch.run();
    QCOMPARE(r.lines.mid(1), (QStringList{LangText(458), LangText(464), "0 files converted."}));
    QCOMPARE(r.labels.last(), QString("100%"));
}

void TestConvert::failedReadIsReportedAndBatchGoesOn()
{
    TestProgram t;
    const QString gone = t.writeFile("Users/Anna/a.lxu", kOld);
    t.writeFile("Users/Anna/b.lxu", kOld);
    Recorder r;
    r.batch.FileSearch_Start();
    QCOMPARE(r.batch.files().size(), 2);
    QVERIFY(QFile::remove(gone)); // removed by someone else while the batch ran
    t.ui().expectError(ErrorAnswer::Continue, "Converting failed.");
    r.batch.LXUFiles_Convert();
    QCOMPARE(r.lines, QStringList{"Anna/b.lxu"});
    QCOMPARE(t.p().convertedFiles, 1);
    const QString entry = t.ui().shownOfKind("error").first().text;
    QVERIFY(entry.contains("Module1_FileLXU_ConvertToRecentVersion(" + gone + ")"));
    QVERIFY(entry.contains("Converting the file \"" + gone + "\" failed.\nError #53: "));
}

void TestConvert::linkedFileNotConverted()
{
    TestProgram t;
    const QString outside = t.writeFile("elsewhere.txt", kOld);
    t.writeFile("Users/Anna/own.lxu", kOld);
    QVERIFY(QFile::link(outside, t.p().UsersDir() + "/Anna/linked.lxu"));
    Recorder r;
    r.batch.FileSearch_Start();
    QCOMPARE(r.batch.files(), QStringList{t.p().UsersDir() + "/Anna/own.lxu"});
    r.batch.LXUFiles_Convert();
    QCOMPARE(File_Bytes(outside), kOld);
}

void TestConvert::failedBackupDoesNotStopConversion()
{
    TestProgram t;
    t.p().clock().setFixed(kNow);
    const QString unit = t.writeFile("Users/Anna/a.lxu", kOld);
    QVERIFY(QDir().mkpath(t.p().ProgramDir() + "/" + Backup_FolderName(kNow)));
    Recorder r;
    r.batch.run();
    QCOMPARE(r.lines.first(), LangText(462));
    QCOMPARE(r.lines.last(), QString("1 files converted."));
    QVERIFY(File_Bytes(unit).startsWith("\"v1.00\""));
}

QTEST_MAIN(TestConvert)
#include "tst_convert.moc"
