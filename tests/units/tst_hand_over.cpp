// The hand-over line: its groups as the assistant writes them, and lines it never writes.
#include "units/hand_over.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Tasks = QList<HandOverTask>;

QString leftTrimmed(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    return s.mid(i);
}

// The reading step by step: the line shrinks by every group found, and each search
// starts again at its beginning.
HandOver stepByStep(QString line)
{
    HandOver h;
    line = leftTrimmed(line);
    while (line.endsWith(' '))
        line.chop(1);
    const auto take = [&line](const QString& keyword, QString& value) {
        const qsizetype at = line.indexOf(keyword);
        if (at < 0)
            return false;
        const qsizetype bar = line.indexOf('|', at + keyword.size());
        if (bar < 0)
            return false;
        value = line.mid(at + keyword.size(), bar - at - keyword.size());
        line.remove(at, bar - at + 1);
        line = leftTrimmed(line);
        return true;
    };
    QString value;
    if (take("-user:", value) && value.contains('?')) {
        h.userName = value.section('?', 0, 0);
        h.passwordDigest = value.mid(value.indexOf('?') + 1);
    }
    while (take("-start_learning:", value))
        if (value.contains('?'))
            h.learnTasks.append({value.section('?', 0, 0), value.mid(value.indexOf('?') + 1)});
    while (take("-start_test:", value))
        if (value.contains('?'))
            h.testTasks.append({value.section('?', 0, 0), value.mid(value.indexOf('?') + 1)});
    return h;
}
} // namespace

class TestHandOver : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void sameAsStepByStep();
    void longLine();
    void manyGroups();
    void writeReadsBack_data();
    void writeReadsBack();
    void writeRefuses_data();
    void writeRefuses();
    void fileReplacedForOwnerAlone();
};

void TestHandOver::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<Tasks>("tests");
    QTest::addColumn<Tasks>("learns");

    QTest::addRow("written_by_the_assistant")
        << " -user:Anna?$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA| "
           "-start_test:C:\\P\\Users\\Anna\\English\\unit 3.lxu?Vocabulary| "
           "-start_learning:C:\\P\\Users\\Anna\\English\\unit 4.lxu*?<default>| "
        << "Anna"
        << "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"
        << Tasks{{"C:\\P\\Users\\Anna\\English\\unit 3.lxu", "Vocabulary"}}
        << Tasks{{"C:\\P\\Users\\Anna\\English\\unit 4.lxu*", "<default>"}};
    QTest::addRow("only_a_user") << "-user:Anna?d|"
                                 << "Anna"
                                 << "d" << Tasks{} << Tasks{};
    // Each kind is found wherever it stands and keeps its order.
    QTest::addRow("two_tests_one_learn")
        << "-start_learning:/u/c.lxu?L| -start_test:/u/a.lxu?A| -start_test:/u/b.lxu?B|"
        << ""
        << "" << Tasks{{"/u/a.lxu", "A"}, {"/u/b.lxu", "B"}} << Tasks{{"/u/c.lxu", "L"}};
    QTest::addRow("no_question_mark_dropped")
        << "-start_test:C:\\x\\unit.lxu| -start_test:/u/b.lxu?B|"
        << ""
        << "" << Tasks{{"/u/b.lxu", "B"}} << Tasks{};
    QTest::addRow("user_without_question_mark") << "-user:Anna|"
                                                << ""
                                                << "" << Tasks{} << Tasks{};
    // A keyword without a closing "|" ends the search for that keyword.
    QTest::addRow("no_bar_ends_the_kind") << "-start_test:/u/a.lxu?A -start_learning:/u/c.lxu?L|"
                                          << ""
                                          << "" << Tasks{} << Tasks{{"/u/c.lxu", "L"}};
    QTest::addRow("user_without_bar") << "-user:Anna?d"
                                      << ""
                                      << "" << Tasks{} << Tasks{};
    QTest::addRow("empty_values") << "-user:?| -start_test:?| -start_learning:|"
                                  << ""
                                  << "" << Tasks{{"", ""}} << Tasks{};
    QTest::addRow("empty_line") << ""
                                << ""
                                << "" << Tasks{} << Tasks{};
    // Only the first user group counts; the second one is left in the line.
    QTest::addRow("repeated_user") << "-user:Anna?a| -user:Bert?b| -start_test:/u/a.lxu?A|"
                                   << "Anna"
                                   << "a" << Tasks{{"/u/a.lxu", "A"}} << Tasks{};
    QTest::addRow("keywords_case_sensitive")
        << "-User:Anna?a| -START_TEST:/u/a.lxu?A| -Start_learning:/u/c.lxu?L|"
        << ""
        << "" << Tasks{} << Tasks{};
    // Learn groups are taken before test groups, so a learn keyword inside a test
    // value takes the rest of that group; the test group then runs to the next "|".
    QTest::addRow("keyword_inside_a_value")
        << "-start_test:/u/-start_learning:x.lxu?L| -start_test:/u/b.lxu?B|"
        << ""
        << "" << Tasks{{"/u/ -start_test:/u/b.lxu", "B"}} << Tasks{{"x.lxu", "L"}};
    // A group taken out joins the text on both sides of it, as the line shrinks.
    QTest::addRow("joined_by_removal")
        << "-start_te-user:Anna?a|st:/u/a.lxu?A| -start_lea-start_learning:/u/c.lxu?C|rning:/u/"
           "d.lxu?D|"
        << "Anna"
        << "a" << Tasks{{"/u/a.lxu", "A"}} << Tasks{{"/u/c.lxu", "C"}, {"/u/d.lxu", "D"}};
    QTest::addRow("first_question_mark_splits") << "-user:Anna?a?b| -start_test:/u/a.lxu?A?B|"
                                                << "Anna"
                                                << "a?b" << Tasks{{"/u/a.lxu", "A?B"}} << Tasks{};
    QTest::addRow("spaces_around_groups")
        << "   -user:Anna?d|    -start_test:/u/a b.lxu?A sheet|   "
        << "Anna"
        << "d" << Tasks{{"/u/a b.lxu", "A sheet"}} << Tasks{};
    QTest::addRow("nul_bytes") << QString::fromUtf8("-user:Anna?d|\0-start_test:/u/a\0.lxu?A|\0\0",
                                                    40)
                               << "Anna"
                               << "d" << Tasks{{QString::fromUtf8("/u/a\0.lxu", 9), "A"}}
                               << Tasks{};
    QTest::addRow("text_outside_groups") << "garbage -start_test:/u/a.lxu?A|garbage|| ?| -user:"
                                         << ""
                                         << "" << Tasks{{"/u/a.lxu", "A"}} << Tasks{};
}

void TestHandOver::parse()
{
    QFETCH(QString, line);
    QFETCH(QString, user);
    QFETCH(QString, digest);
    QFETCH(Tasks, tests);
    QFETCH(Tasks, learns);
    const HandOver h = HandOver_Parse(line);
    QCOMPARE(h.userName, user);
    QCOMPARE(h.passwordDigest, digest);
    QCOMPARE(h.testTasks, tests);
    QCOMPARE(h.learnTasks, learns);
    QVERIFY(h.deleteAfterRun);
}

void TestHandOver::sameAsStepByStep()
{
    // Lines made of keywords, their fragments and separators, so that groups overlap,
    // nest and join in every way.
    const QStringList pieces{"-user:",
                             "-start_test:",
                             "-start_learning:",
                             "-start_te",
                             "st:",
                             "-start_lea",
                             "rning:",
                             "-us",
                             "er:",
                             "|",
                             "?",
                             " ",
                             "a",
                             "/u/x.lxu*"};
    QRandomGenerator random(7);
    for (int n = 0; n < 20'000; ++n) {
        QString line;
        const int count = random.bounded(1, 24);
        for (int i = 0; i < count; ++i)
            line += pieces[random.bounded(int(pieces.size()))];
        const HandOver fast = HandOver_Parse(line);
        const HandOver slow = stepByStep(line);
        QVERIFY2(fast.userName == slow.userName && fast.passwordDigest == slow.passwordDigest &&
                     fast.testTasks == slow.testTasks && fast.learnTasks == slow.learnTasks,
                 qPrintable(line));
    }
}

void TestHandOver::longLine()
{
    // Ten megabytes in one value, and a keyword without its "|" at the end.
    const QString unit = "/u/" + QString(10'000'000, 'a') + ".lxu";
    const QString line = "-start_test:" + unit + "?S| -start_learning:" + QString(1000, 'b');
    const HandOver h = HandOver_Parse(line);
    QCOMPARE(h.testTasks.size(), 1);
    QCOMPARE(h.testTasks.first().unit.size(), unit.size());
    QCOMPARE(h.testTasks.first().sheet, QString("S"));
    QVERIFY(h.learnTasks.isEmpty());
}

void TestHandOver::manyGroups()
{
    QString line = "-user:Anna?d| ";
    for (int i = 0; i < 100'000; ++i)
        line += QStringLiteral("-start_test:/u/%1.lxu?S| -start_learning:/u/%1.lxu*?L| ").arg(i);
    const HandOver h = HandOver_Parse(line);
    QCOMPARE(h.userName, QString("Anna"));
    QCOMPARE(h.testTasks.size(), 100'000);
    QCOMPARE(h.learnTasks.size(), 100'000);
    QCOMPARE(h.testTasks.last().unit, QString("/u/99999.lxu"));
    QCOMPARE(h.learnTasks.first().unit, QString("/u/0.lxu*"));
}

// The writer's line for an appointment, and the tasks the reader finds in it.
void TestHandOver::writeReadsBack_data()
{
    QTest::addColumn<QList<HandOverUnit>>("units");
    QTest::addColumn<QString>("line");
    QTest::addColumn<Tasks>("test");
    QTest::addColumn<Tasks>("learn");
    QTest::newRow("test then unknown words to learn")
        << QList<HandOverUnit>{{"/p/Users/Anna/English/unit 3.lxu", "Vocabulary", "1"},
                               {"/p/Users/Anna/English/unit 4.lxu*", "<default>", "0"}}
        << " -user:Anna?d1g| -start_test:/p/Users/Anna/English/unit 3.lxu?Vocabulary| "
           "-start_learning:/p/Users/Anna/English/unit 4.lxu*?<default>| "
        << Tasks{{"/p/Users/Anna/English/unit 3.lxu", "Vocabulary"}}
        << Tasks{{"/p/Users/Anna/English/unit 4.lxu*", "<default>"}};
    QTest::newRow("kinds mixed keep their order, other kinds left out")
        << QList<HandOverUnit>{{"/a.lxu", "s", "0"},
                               {"/b.lxu", "s", "2"},
                               {"/c.lxu*", "", "1"},
                               {"/d.lxu", "x?y", "0"}}
        << " -user:Anna?d1g| -start_learning:/a.lxu?s| -start_test:/c.lxu*?| "
           "-start_learning:/d.lxu?x?y| "
        << Tasks{{"/c.lxu*", ""}} << Tasks{{"/a.lxu", "s"}, {"/d.lxu", "x?y"}};
    QTest::newRow("no units") << QList<HandOverUnit>{} << " -user:Anna?d1g| " << Tasks{} << Tasks{};
}

void TestHandOver::writeReadsBack()
{
    QFETCH(QList<HandOverUnit>, units);
    QFETCH(QString, line);
    QString refused = "untouched";
    const QString written = HandOver_Write("Anna", "d1g", units, &refused);
    QCOMPARE(written, line);
    QCOMPARE(refused, QString("untouched"));
    const HandOver h = HandOver_Parse(written);
    QCOMPARE(h.userName, QString("Anna"));
    QCOMPARE(h.passwordDigest, QString("d1g"));
    QTEST(h.testTasks, "test");
    QTEST(h.learnTasks, "learn");
}

// Values the reader would split differently are refused, never written.
void TestHandOver::writeRefuses_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<HandOverUnit>("unit");
    QTest::addColumn<QString>("refused");
    const HandOverUnit fine{"/a.lxu", "s", "1"};
    QTest::newRow("? in name") << "An?na"
                               << "d" << fine << "An?na";
    QTest::newRow("| in name") << "An|na"
                               << "d" << fine << "An|na";
    QTest::newRow("no name") << ""
                             << "d" << fine << "";
    QTest::newRow("| in digest") << "Anna"
                                 << "d|" << fine << "d|";
    QTest::newRow("? in unit") << "Anna"
                               << "d" << HandOverUnit{"/a?.lxu", "s", "0"} << "/a?.lxu";
    QTest::newRow("| in unit") << "Anna"
                               << "d" << HandOverUnit{"/a|.lxu", "s", "1"} << "/a|.lxu";
    QTest::newRow("| in sheet") << "Anna"
                                << "d" << HandOverUnit{"/a.lxu", "s|t", "1"} << "s|t";
    QTest::newRow("keyword in unit")
        << "Anna"
        << "d" << HandOverUnit{"/x-start_test:y.lxu", "s", "0"} << "/x-start_test:y.lxu";
}

void TestHandOver::writeRefuses()
{
    QFETCH(QString, user);
    QFETCH(QString, digest);
    QFETCH(HandOverUnit, unit);
    QString refused = "untouched";
    QCOMPARE(HandOver_Write(user, digest, {unit}, &refused), QString());
    QTEST(refused, "refused");
}

// A hand-over left from an earlier start gives way to the new one, and nobody else can
// read the digest in it.
void TestHandOver::fileReplacedForOwnerAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("params.txt");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(" -user:Old?x| \r\n");
    old.close();
    QVERIFY(old.setPermissions(old.permissions() | QFile::ReadOther | QFile::ReadGroup));
    const QString line = HandOver_Write("Anna", "d1g", {{"/a.lxu*", "<default>", "1"}});
    QVERIFY(HandOverFile_Write(path, line));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(" -user:Anna?d1g| -start_test:/a.lxu*?<default>| \r\n"));
    QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    QString error;
    QVERIFY(!HandOverFile_Write(dir.filePath("no folder/params.txt"), line, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(TestHandOver)
#include "tst_hand_over.moc"
