#include "exchange/delimited_text.h"

#include <QTest>

class TestDelimitedText : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QList<QStringList>>("records");
        using R = QList<QStringList>;
        QTest::newRow("plain, LF") << "a;b\nc;d\n"
                                   << ";" << R{{"a", "b"}, {"c", "d"}};
        QTest::newRow("CR LF, no end") << "a,b\r\nc,d"
                                       << "," << R{{"a", "b"}, {"c", "d"}};
        QTest::newRow("lone CR") << "a\tb\rc\td"
                                 << "\t" << R{{"a", "b"}, {"c", "d"}};
        QTest::newRow("empty fields") << ";a;\n;;"
                                      << ";" << R{{"", "a", ""}, {"", "", ""}};
        QTest::newRow("empty line") << "a\n\nb\n"
                                    << "," << R{{"a"}, {""}, {"b"}};
        QTest::newRow("quoted delimiter") << "\"a,b\",c"
                                          << "," << R{{"a,b", "c"}};
        QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\";x"
                                        << ";" << R{{"say \"hi\"", "x"}};
        QTest::newRow("line breaks in quotes") << "\"one\r\ntwo\rthree\nfour\";x\ny"
                                               << ";" << R{{"one\ntwo\nthree\nfour", "x"}, {"y"}};
        QTest::newRow("quote inside unquoted field") << "a\"b;c"
                                                     << ";" << R{{"a\"b", "c"}};
        QTest::newRow("text after closing quote") << "\"a\"b;c"
                                                  << ";" << R{{"ab", "c"}};
        QTest::newRow("unclosed quote runs to the end") << "\"a;b\nc"
                                                        << ";" << R{{"a;b\nc"}};
        QTest::newRow("empty quoted field") << "\"\";\"\""
                                            << ";" << R{{"", ""}};
        QTest::newRow("nothing") << ""
                                 << ";" << R{};
        QTest::newRow("only a line end") << "\n"
                                         << ";" << R{{""}};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QFETCH(QList<QStringList>, records);
        QCOMPARE(DelimitedText_Parse(text, delimiter.at(0)), records);
    }

    void recordStart()
    {
        const QString text = "a;\"b\nb\"\nc";
        DelimitedTextReader reader(text, QLatin1Char(';'));
        QStringList fields;
        QVERIFY(reader.next(fields));
        QCOMPARE(reader.recordStart(), 0);
        QVERIFY(reader.next(fields));
        QCOMPARE(reader.recordStart(), text.indexOf('c'));
        QCOMPARE(fields, QStringList{"c"});
        QVERIFY(!reader.next(fields));
    }

    void delimiter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("delimiter");
        QTest::newRow("tab") << "a\tb\tc\nd,e,f,g"
                             << "\t";
        QTest::newRow("semicolon beats comma") << "a;b;c,d\n"
                                               << ";";
        QTest::newRow("comma") << "a,b,c"
                               << ",";
        QTest::newRow("inside quotes ignored") << "\"a;b;c\",d"
                                               << ",";
        QTest::newRow("quoted line break stays in the record") << "\"a\nb;c;d\",e\nf;g;h;i"
                                                               << ",";
        QTest::newRow("tie goes to tab") << "a\tb;c"
                                         << "\t";
        QTest::newRow("none") << "word"
                              << "\t";
        QTest::newRow("empty") << ""
                               << "\t";
    }
    void delimiter()
    {
        QFETCH(QString, text);
        QFETCH(QString, delimiter);
        QCOMPARE(DelimitedText_Delimiter(text), delimiter.at(0));
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("charset");
        QTest::newRow("ascii") << QByteArray("a;b") << "a;b" << int(TextCharset::Utf8);
        QTest::newRow("utf-8") << QByteArray("\xC3\xBC\xE2\x82\xAC") << "\u00FC\u20AC"
                               << int(TextCharset::Utf8);
        QTest::newRow("utf-8 with BOM")
            << QByteArray("\xEF\xBB\xBFx\xC3\xA4") << "x\u00E4" << int(TextCharset::Utf8Bom);
        QTest::newRow("windows-1252")
            << QByteArray("\xFC\x80") << "\u00FC\u20AC" << int(TextCharset::Windows1252);
        QTest::newRow("cut-off utf-8 sequence")
            << QByteArray("a\xC3") << "a\u00C3" << int(TextCharset::Windows1252);
    }
    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, charset);
        TextCharset found = TextCharset::Utf8Bom;
        QCOMPARE(DelimitedText_Decode(bytes, &found), text);
        QCOMPARE(int(found), charset);
    }

    void record_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("record");
        QTest::newRow("plain") << QStringList{"a", "b", ""} << "\t"
                               << "a\tb\t";
        QTest::newRow("delimiter") << QStringList{"a\tb", "c"} << "\t"
                                   << "\"a\tb\"\tc";
        QTest::newRow("other delimiter stays bare") << QStringList{"a,b"} << "\t"
                                                    << "a,b";
        QTest::newRow("quote") << QStringList{"say \"hi\""} << ";"
                               << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << QStringList{"a\nb"} << ","
                                    << "\"a\nb\"";
    }
    void record()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, delimiter);
        QFETCH(QString, record);
        QCOMPARE(DelimitedText_Record(fields, delimiter.at(0)), record);
        // What is written reads back as the same fields.
        QCOMPARE(DelimitedText_Parse(record, delimiter.at(0)), QList<QStringList>{fields});
    }
};

QTEST_APPLESS_MAIN(TestDelimitedText)
#include "tst_delimited_text.moc"
