#include "frame/text_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void readsTolerantly_data();
    void readsTolerantly();
    void roundTrips1252();
    void encodesLongTexts_data();
    void encodesLongTexts();
    void writesUtf8WhenNeeded();
    void failedWriteKeepsOldFile();
    void appendSwitchesWholeLogToUtf8();
    void unquote_data();
    void unquote();
};

void TestTextFile::readsTolerantly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::addRow("lf_only") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::addRow("empty_lines_kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::addRow("nul_filler_is_last_line")
        << QByteArray("a\r\n\0\0\0", 6) << QStringList{"a", QString(3, QChar(0))};
    QTest::addRow("utf8_bom") << QByteArray("\xEF\xBB\xBF\xC3\xA4\xE2\x82\xAC\r\n")
                              << QStringList{QStringLiteral("ä€")};
    QTest::addRow("cp1252") << QByteArray("\xE4\x80\x93\r\n") << QStringList{QStringLiteral("ä€“")};
    QTest::addRow("empty_file") << QByteArray() << QStringList{};
}

void TestTextFile::readsTolerantly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const auto r = TextFile::readLines(path);
    QVERIFY(r.ok);
    QCOMPARE(r.lines, lines);
}

void TestTextFile::roundTrips1252()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QCOMPARE(TextFile::encode(TextFile::decode(all)), all);
}

void TestTextFile::encodesLongTexts_data()
{
    // Long texts, one character placed after whole blocks of plain ones.
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("byte"); // -1: the code page has none
    QTest::addRow("ascii") << 150 << "a" << int('a');
    QTest::addRow("latin-1") << 150 << QStringLiteral("\u00FF") << 0xFF;
    QTest::addRow("euro sign") << 150 << QStringLiteral("\u20AC") << 0x80;
    QTest::addRow("last of the table") << 64 << QStringLiteral("\u2122") << 0x99;
    QTest::addRow("undefined byte") << 129 << QStringLiteral("\u0081") << 0x81;
    QTest::addRow("control it renames") << 150 << QStringLiteral("\u0080") << -1;
    QTest::addRow("beyond it") << 70 << QStringLiteral("\u03A9") << -1;
    QTest::addRow("in the tail") << 199 << QStringLiteral("\u0153") << 0x9C;
}

void TestTextFile::encodesLongTexts()
{
    QFETCH(int, at);
    QFETCH(QString, character);
    QFETCH(int, byte);
    QString text(200, QLatin1Char('x'));
    text[at] = character.at(0);
    QCOMPARE(TextFile::canEncode1252(text), byte >= 0);
    if (byte < 0)
        return;
    QByteArray expected(200, 'x');
    expected[at] = char(byte);
    QCOMPARE(TextFile::encode1252(text), expected);
    QCOMPARE(TextFile::decode1252(expected), text);
}

void TestTextFile::writesUtf8WhenNeeded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    QVERIFY(TextFile::writeLines(path, {QStringLiteral("Grüße"), QStringLiteral("ok")}).ok);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Gr\xFC\xDF"
                                     "e\r\nok\r\n"));
    f.close();
    QVERIFY(TextFile::writeLines(path, {QStringLiteral("Łódź")}).ok);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("\xEF\xBB\xBF"));
    f.close();
    QCOMPARE(TextFile::readLines(path).lines, QStringList{QStringLiteral("Łódź")});
}

void TestTextFile::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    QVERIFY(TextFile::writeLines(path, {QStringLiteral("old")}).ok);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto r = TextFile::writeLines(path, {QStringLiteral("new")});
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (r.ok)
        QSKIP("running with rights that ignore folder permissions");
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(TextFile::readLines(path).lines, QStringList{"old"});
}

void TestTextFile::appendSwitchesWholeLogToUtf8()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    QVERIFY(TextFile::appendText(path, QStringLiteral("ä\r\n")).ok);
    QVERIFY(TextFile::appendText(path, QStringLiteral("Ł\r\n")).ok);
    QVERIFY(TextFile::appendText(path, QStringLiteral("ö\r\n")).ok);
    QCOMPARE(TextFile::readLines(path).lines, (QStringList{"ä", "Ł", "ö"}));
}

void TestTextFile::unquote_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("content");
    QTest::addRow("quoted") << "\"abc\""
                            << "abc";
    QTest::addRow("empty_record") << "\"\""
                                  << "";
    QTest::addRow("unquoted") << "abc"
                              << "abc";
    QTest::addRow("lone_quote") << "\""
                                << "\"";
}

void TestTextFile::unquote()
{
    QFETCH(QString, line);
    QFETCH(QString, content);
    QCOMPARE(TextFile::unquoteRecord(line), content);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
