#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/text_file.h"
#include "study/study_state.h"
#include "study/tendency_log.h"
#include "support/test_support.h"
#include "units/unit_last_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// A program with the user Anna logged in and her options folder in place.
struct Fixture {
    TestProgram t;
    Fixture() { t.logIn(); }
    QString users() const { return t.program->UsersDir(); }
    QString abs(const QString& key) const { return users() + QLatin1Char('/') + key; }
    void touchUnit(const QString& key)
    {
        QDir().mkpath(QFileInfo(abs(key)).absolutePath());
        QFile f(abs(key));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    void writeLog(const QByteArray& bytes)
    {
        QFile f(Tends_FilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray logBytes() const
    {
        QFile f(Tends_FilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void setLog(const QList<TendencyEntry>& entries) { studyState().tends.entries = entries; }
};

TendencyEntry entry(const QString& key, const QList<int>& percents)
{
    TendencyEntry e{key, {}};
    // The record at position i was taken on day i + 1.
    for (int i = 0; i < percents.size(); ++i) {
        const QString day = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        e.Records.append({qint16(percents[i]), day + QStringLiteral(".03.03 12:00")});
    }
    return e;
}

// The log as "key:p,p,p" per entry; a free slot as "-".
QStringList describe(const TendencyLog& log)
{
    QStringList out;
    for (const TendencyEntry& e : log.entries) {
        if (e.isFree()) {
            out.append(e.Records.isEmpty() ? QStringLiteral("-") : QStringLiteral("-with-records"));
            continue;
        }
        QStringList p;
        for (const TendencyRecord& r : e.Records)
            p.append(QString::number(r.Percent));
        out.append(e.UnitKey + QLatin1Char(':') + p.join(QLatin1Char(',')));
    }
    return out;
}

} // namespace

class TestTendencyLog : public QObject {
    Q_OBJECT
private slots:
    void saveAndLoadRoundTrip();
    void loadRules_data();
    void loadRules();
    void findUnitExactCase();
    void deleteUnitFreesSlotAndTwin();
    void renameUnitWithTwin();
    void renameFolderByPrefix();
    void copyUnitWithTwin();
    void keepsTenNewestRecords();
    void deleteDir();
    void lastTestRewritesOnlyTheDate_data();
    void lastTestRewritesOnlyTheDate();
    void lastTestRefusesFileWithoutHeader_data();
    void lastTestRefusesFileWithoutHeader();
    void failedWriteKeepsOldFiles();
};

void TestTendencyLog::saveAndLoadRoundTrip()
{
    Fixture f;
    f.touchUnit("Anna/English/Unit 1.lxu");
    f.touchUnit("Anna/English/Unit 1.lx1");
    f.setLog({entry("Anna/English/Unit 1.lxu", {85, 40}), TendencyEntry(),
              entry("Anna/English/Unit 1.lx1", {100})});
    QVERIFY(Tends_Save());
    QCOMPARE(f.logBytes(), QByteArray("v1.00\r\n"
                                      "[Unit:Anna\\English\\Unit 1.lxu]\r\n"
                                      "#85,01.03.03 12:00\r\n"
                                      "#40,02.03.03 12:00\r\n"
                                      "[Unit:Anna\\English\\Unit 1.lx1]\r\n"
                                      "#100,01.03.03 12:00\r\n"));
    studyState().tends.clear();
    Tends_Load();
    QCOMPARE(describe(studyState().tends),
             (QStringList{"Anna/English/Unit 1.lxu:85,40", "Anna/English/Unit 1.lx1:100"}));
    QCOMPARE(studyState().tends.entries[0].Records[1].When, QString("02.03.03 12:00"));
}

void TestTendencyLog::loadRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QStringList>("log");
    QTest::addRow("missing_unit_dropped")
        << QByteArray("v1.00\r\n[Unit:Anna\\Gone.lxu]\r\n#50,01.03.03 12:00\r\n"
                      "[Unit:Anna\\A.lxu]\r\n#60,01.03.03 12:00\r\n")
        << false << QStringList{"Anna/A.lxu:60"};
    QTest::addRow("forward_slash_key")
        << QByteArray("v1.00\n[Unit:Anna/A.lxu]\n#60,01.03.03 12:00\n") << false
        << QStringList{"Anna/A.lxu:60"};
    QTest::addRow("header_without_records_no_entry")
        << QByteArray("v1.00\r\n[Unit:Anna\\A.lxu]\r\n[Unit:Anna\\B.lxu]\r\n#7,x\r\n") << false
        << QStringList{"Anna/B.lxu:7"};
    QTest::addRow("records_before_header_ignored")
        << QByteArray("v1.00\r\n#9,x\r\n[Unit:Anna\\A.lxu]\r\n#60,x\r\n") << false
        << QStringList{"Anna/A.lxu:60"};
    QTest::addRow("malformed_lines_skipped")
        << QByteArray("v1.00\r\n[\r\n#\r\n[Unit:\r\n[Unit:Anna\\A.lxu]\r\n#abc,x\r\n#101,x\r\n"
                      "#-1,x\r\n#\r\n#5\r\nnoise\r\n\r\n#60,01.03.03 12:00\r\n")
        << false << QStringList{"Anna/A.lxu:5,60"};
    QTest::addRow("upper_case_version") << QByteArray("V1.00\r\n[Unit:Anna\\A.lxu]\r\n#60,x\r\n")
                                        << false << QStringList{"Anna/A.lxu:60"};
    QTest::addRow("other_version_reads_nothing")
        << QByteArray("v2.00\r\n[Unit:Anna\\A.lxu]\r\n#60,x\r\n") << true << QStringList{"-"};
    QTest::addRow("other_version_keeps_what_came_before")
        << QByteArray("[Unit:Anna\\A.lxu]\r\n#60,x\r\nv2.00\r\n[Unit:Anna\\B.lxu]\r\n#7,x\r\n")
        << true << QStringList{"Anna/A.lxu:60"};
    QTest::addRow("empty_file") << QByteArray() << false << QStringList{"-"};
    // A key cut in two by a line end in a folder name: only its own records are lost.
    QTest::addRow("key_cut_by_line_end")
        << QByteArray("v1.00\r\n[Unit:Anna\\A.lxu]\r\n#60,x\r\n[Unit:Anna\\x\r\n"
                      "v9.99\\C.lxu]\r\n#5,x\r\n[Unit:Anna\\B.lxu]\r\n#7,x\r\n")
        << false << QStringList{"Anna/A.lxu:60", "Anna/B.lxu:7"};
    QTest::addRow("header_without_closing_bracket")
        << QByteArray("v1.00\r\n[Unit:Anna\\A.lxux\r\n#60,x\r\n[Unit:Anna\\B.lxu]\r\n#7,x\r\n")
        << false << QStringList{"Anna/B.lxu:7"};
}

void TestTendencyLog::loadRules()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, warning);
    QFETCH(QStringList, log);
    Fixture f;
    f.touchUnit("Anna/A.lxu");
    f.touchUnit("Anna/B.lxu");
    f.setLog({entry("Anna/Old.lxu", {1})});
    f.writeLog(file);
    if (warning)
        f.t.ui().expectMessage(MsgAnswer::Ok, "Das Format der Tendenz-Datei ist ungültig!");
    Tends_Load();
    QCOMPARE(describe(studyState().tends), log);
    QVERIFY(f.t.ui().allAnswersUsed());
    if (warning)
        QCOMPARE(f.t.ui().shownOfKind("message").first().icon, MsgIcon::Warning);
}

void TestTendencyLog::findUnitExactCase()
{
    Fixture f;
    f.setLog({TendencyEntry(), entry("Anna/Eng/A.lxu", {1})});
    QCOMPARE(Tends_FindUnit("Anna/Eng/A.lxu"), 1);
    QCOMPARE(Tends_FindUnit("Anna\\Eng\\A.lxu"), 1);
    QCOMPARE(Tends_FindUnit("anna/eng/a.lxu"), -1);
    QCOMPARE(Tends_FindUnit("Anna/Eng/A.lx1"), -1);
    QCOMPARE(Tends_FindUnit(""), -1);
}

void TestTendencyLog::deleteUnitFreesSlotAndTwin()
{
    Fixture f;
    f.setLog({entry("Anna/A.lxu", {1}), entry("Anna/A.lx1", {2}), entry("Anna/B.lxu", {3})});
    Tends_DeleteUnit("Anna\\A.lxu");
    QCOMPARE(describe(studyState().tends), (QStringList{"-", "-", "Anna/B.lxu:3"}));
    QCOMPARE(Tends_FindUnit("Anna/A.lxu"), -1);
    QCOMPARE(f.logBytes(), QByteArray("v1.00\r\n[Unit:Anna\\B.lxu]\r\n#3,01.03.03 12:00\r\n"));
    // A list of unknown words alone leaves its unit's records alone.
    Tends_DeleteUnit("Anna/B.lx1");
    QCOMPARE(describe(studyState().tends), (QStringList{"-", "-", "Anna/B.lxu:3"}));
}

void TestTendencyLog::renameUnitWithTwin()
{
    Fixture f;
    f.setLog({entry("Anna/A.lxu", {1}), entry("Anna/A.lx1", {2}), entry("Anna/AB.lxu", {3})});
    Tends_RenameUnit(f.abs("Anna/A.lxu"), f.abs("Anna/Sub/C.lxu"));
    QCOMPARE(describe(studyState().tends),
             (QStringList{"Anna/Sub/C.lxu:1", "Anna/Sub/C.lx1:2", "Anna/AB.lxu:3"}));
    QVERIFY(f.logBytes().contains("[Unit:Anna\\Sub\\C.lx1]\r\n#2,"));
}

void TestTendencyLog::renameFolderByPrefix()
{
    Fixture f;
    f.setLog({entry("Anna/Eng/A.lxu", {1}), entry("Anna/English/B.lxu", {2}),
              entry("Anna/eng/Deep/C.lx1", {3}), entry("Anna/Eng.lxu", {4}),
              entry("Bert/Eng/D.lxu", {5})});
    Tends_RenameFolder(f.abs("Anna/Eng"), f.abs("Anna/Englisch"));
    QCOMPARE(describe(studyState().tends),
             (QStringList{"Anna/Englisch/A.lxu:1", "Anna/English/B.lxu:2",
                          "Anna/Englisch/Deep/C.lx1:3", "Anna/Eng.lxu:4", "Bert/Eng/D.lxu:5"}));
    QVERIFY(f.logBytes().contains("[Unit:Anna\\Englisch\\Deep\\C.lx1]"));
}

void TestTendencyLog::copyUnitWithTwin()
{
    Fixture f;
    f.setLog({entry("Anna/A.lxu", {1, 2}), entry("Anna/A.lx1", {3})});
    Tends_CopyUnit(f.abs("Anna/A.lxu"), f.abs("Anna/Sub/A.lxu"));
    QCOMPARE(describe(studyState().tends), (QStringList{"Anna/A.lxu:1,2", "Anna/A.lx1:3",
                                                        "Anna/Sub/A.lxu:1,2", "Anna/Sub/A.lx1:3"}));
    // A unit without records copies nothing.
    Tends_CopyUnit(f.abs("Anna/None.lxu"), f.abs("Anna/Other.lxu"));
    QCOMPARE(studyState().tends.entries.size(), 4);
    QVERIFY(f.logBytes().contains("[Unit:Anna\\Sub\\A.lx1]\r\n#3,"));
}

void TestTendencyLog::keepsTenNewestRecords()
{
    Fixture f;
    f.touchUnit("Anna/A.lxu");
    for (int i = 1; i <= 12; ++i)
        Tends_AddRecord("Anna/A.lxu", i,
                        QStringLiteral("%1.01.25 08:00").arg(i, 2, 10, QLatin1Char('0')));
    QCOMPARE(studyState().tends.entries.size(), 1); // the empty log's free slot was taken
    QCOMPARE(describe(studyState().tends), QStringList{"Anna/A.lxu:12,11,10,9,8,7,6,5,4,3"});
    QVERIFY(Tends_Save());
    QCOMPARE(f.logBytes().count('#'), 10);
    QVERIFY(f.logBytes().contains("]\r\n#12,12.01.25 08:00\r\n#11,"));

    // A file that holds more keeps its ten newest at the next save.
    QByteArray many("v1.00\r\n[Unit:Anna\\A.lxu]\r\n");
    for (int i = 12; i >= 1; --i)
        many += "#" + QByteArray::number(i) + ",x\r\n";
    f.writeLog(many);
    Tends_Load();
    QVERIFY(Tends_Save());
    QCOMPARE(f.logBytes().count('#'), 10);
    QVERIFY(f.logBytes().endsWith("#3,x\r\n"));
}

void TestTendencyLog::deleteDir()
{
    Fixture f;
    f.setLog({entry("Anna/Eng/A.lxu", {1}), entry("Anna/eng/Deep/B.lx1", {2}),
              entry("Anna/English/C.lxu", {3}), entry("Anna/Eng.lxu", {4})});
    Tends_DeleteDir(f.abs("Anna/Eng"));
    QCOMPARE(describe(studyState().tends),
             (QStringList{"-", "-", "Anna/English/C.lxu:3", "Anna/Eng.lxu:4"}));
    QVERIFY(!f.logBytes().contains("Deep"));
}

void TestTendencyLog::lastTestRewritesOnlyTheDate_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addRow("own_unit")
        << QByteArray("\"v1.00\"\r\n\"i0;14.07.2002;2;00.00.0000\"\r\n\"i1;\"\r\n\"i2;a#b\"\r\n"
                      "\"1<;>M<;>Gr\xFC\xDF"
                      "e<;>greetings<;><;>\"\r\n"
                      "\"1.0<;>S<;>x<;>y<;>p<;>c#d\"\r\n")
        << QByteArray("\"v1.00\"\r\n\"i0;14.07.2002;2;24.12.2025\"\r\n\"i1;\"\r\n\"i2;a#b\"\r\n"
                      "\"1<;>M<;>Gr\xFC\xDF"
                      "e<;>greetings<;><;>\"\r\n"
                      "\"1.0<;>S<;>x<;>y<;>p<;>c#d\"\r\n");
    // Only the date changes, whatever else the file holds.
    QTest::addRow("empty_lines_kept")
        << QByteArray("\"v1.00\"\r\n\r\n\"i0;14.07.2002;1;01.01.2020\"\r\n\"\"\r\n\"i1;d\"\r\n"
                      "\"i2;\"\r\n\"1<;>M<;>a<;>b<;><;>\"\r\n")
        << QByteArray("\"v1.00\"\r\n\r\n\"i0;14.07.2002;1;24.12.2025\"\r\n\"\"\r\n\"i1;d\"\r\n"
                      "\"i2;\"\r\n\"1<;>M<;>a<;>b<;><;>\"\r\n");
    QTest::addRow("entry_without_closing_quote")
        << QByteArray("\"v1.00\"\r\n\"i0;14.07.2002;2;01.01.2020\"\r\n\"i1;\"\r\n\"i2;\"\r\n"
                      "\"1<;>M<;>house<;>Haus\r\n\"2<;>M<;>tree<;>Baum\"")
        << QByteArray("\"v1.00\"\r\n\"i0;14.07.2002;2;24.12.2025\"\r\n\"i1;\"\r\n\"i2;\"\r\n"
                      "\"1<;>M<;>house<;>Haus\r\n\"2<;>M<;>tree<;>Baum\"");
    QTest::addRow("nul_after_closing_quote")
        << QByteArray("\"v1.00\"\r\n\"i0;14.07.2002;1;01.01.2020\"\r\n\"i1;\"\r\n\"i2;\"\r\n"
                      "\"1<;>M<;>a<;>b<;><;>\"\0\r\n",
                      77)
        << QByteArray("\"v1.00\"\r\n\"i0;14.07.2002;1;24.12.2025\"\r\n\"i1;\"\r\n\"i2;\"\r\n"
                      "\"1<;>M<;>a<;>b<;><;>\"\0\r\n",
                      77);
    QTest::addRow("lf_lines_and_byte_order_mark")
        << QByteArray("\xEF\xBB\xBF\"v1.00\"\n\"i0;14.07.2002;1;01.01.2020\"\n\"i1;\"\n\"i2;\"\n"
                      "\"1<;>M<;>\xC5\x81\xC3\xB3"
                      "d\xC5\xBA<;>b<;><;>\"\n")
        << QByteArray("\xEF\xBB\xBF\"v1.00\"\n\"i0;14.07.2002;1;24.12.2025\"\n\"i1;\"\n\"i2;\"\n"
                      "\"1<;>M<;>\xC5\x81\xC3\xB3"
                      "d\xC5\xBA<;>b<;><;>\"\n");
    for (const char* sample : {"E001", "E005"}) {
        // E005 ends in NUL filler bytes; they stay as they were.
        QByteArray bytes = Resource_Bytes(sample);
        QByteArray expected = bytes;
        const qsizetype date = expected.indexOf("\"\r\n\"i1;") - 10;
        expected.replace(date, 10, "24.12.2025");
        QTest::addRow("sample_%s", sample) << bytes << expected;
    }
}

void TestTendencyLog::lastTestRewritesOnlyTheDate()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    Fixture f;
    const QString path = f.t.writeFile("Users/Anna/U.lxu", before);
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QVERIFY(FileLXU_ChangePropLastTest(path, "24.12.2025"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), after);
    QVERIFY(!File_IsReadOnly(path));
}

void TestTendencyLog::lastTestRefusesFileWithoutHeader_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addRow("old_format_data_only")
        << QByteArray("\"1<;>M<;>a<;>b<;><;>\"\r\n\"2<;>M<;>abcdefghijkl<;>b<;><;>\"\r\n");
    QTest::addRow("short_header") << QByteArray("\"v1.00\"\r\n\"i0;\"\r\n");
    QTest::addRow("version_only") << QByteArray("\"v1.00\"\r\n");
}

void TestTendencyLog::lastTestRefusesFileWithoutHeader()
{
    QFETCH(QByteArray, before);
    Fixture f;
    const QString path = f.t.writeFile("Users/Anna/U.lxu", before);
    f.t.ui().expectError(ErrorAnswer::Continue, "An error occurred while trying to update a file.");
    QVERIFY(!FileLXU_ChangePropLastTest(path, "24.12.2025"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);

    f.t.ui().expectError(ErrorAnswer::Continue, "Error #53");
    QVERIFY(!FileLXU_ChangePropLastTest(path + "x", "24.12.2025"));
    QVERIFY(!QFile::exists(path + "x"));
    QVERIFY(f.t.ui().allAnswersUsed());
}

void TestTendencyLog::failedWriteKeepsOldFiles()
{
#ifdef Q_OS_UNIX
    Fixture f;
    const QByteArray oldLog("v1.00\r\n[Unit:Anna\\A.lxu]\r\n#60,01.03.03 12:00\r\n");
    f.writeLog(oldLog);
    // More than the file buffer holds, so that the failure shows while writing.
    QList<TendencyEntry> many{entry("Anna/A.lxu", {70, 60})};
    for (int i = 0; i < 200; ++i)
        many.append(entry(QStringLiteral("Anna/Unit %1.lxu").arg(i), {1, 2, 3, 4, 5, 6, 7, 8}));
    f.setLog(many);
    QByteArray unit("\"v1.00\"\r\n\"i0;14.07.2002;1;00.00.0000\"\r\n\"i1;\"\r\n\"i2;\"\r\n");
    for (int i = 1; i <= 600; ++i)
        unit += "\"" + QByteArray::number(i) + "<;>M<;>foreign word<;>native meaning<;><;>\"\r\n";
    const QString unitPath = f.t.writeFile("Users/Anna/A.lxu", unit);

    f.t.ui().expectError(ErrorAnswer::Continue,
                         "An error occurred while saving the success records.");
    f.t.ui().expectError(ErrorAnswer::Continue, "An error occurred while trying to update a file.");
    {
        WritesFail failing;
        QVERIFY(!Tends_Save());
        QVERIFY(!FileLXU_ChangePropLastTest(unitPath, "24.12.2025"));
    }
    QVERIFY(f.t.ui().allAnswersUsed());
    QCOMPARE(f.t.ui().shownOfKind("error").size(), 2);
    QCOMPARE(f.logBytes(), oldLog);
    QFile file(unitPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), unit);
    QCOMPARE(QDir(f.users() + "/Anna/options").entryList(QDir::Files),
             QStringList{"DataTends.dat"});
    // Nothing recorded is lost: the next save writes it.
    QCOMPARE(studyState().tends.entries.size(), many.size());
    QVERIFY(Tends_Save());
    QVERIFY(f.logBytes().startsWith("v1.00\r\n[Unit:Anna\\A.lxu]\r\n#70,01.03.03 12:00\r\n#60,"));
#else
    QSKIP("needs a file size limit to make writes fail");
#endif
}

QTEST_GUILESS_MAIN(TestTendencyLog)
#include "tst_tendency_log.moc"
