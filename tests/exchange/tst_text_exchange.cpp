#include "editor/editor_unit.h"
#include "exchange/format_import.h"
#include "exchange/text_exchange.h"
#include "lang/lang_text.h"
#include "support/test_support.h"

#include <QTest>

Q_DECLARE_METATYPE(TextCharset)
Q_DECLARE_METATYPE(QList<MainVoc>)

namespace {

// Main entries as "foreign|native|pronunciation|comments".
QStringList mains(const EntryList& entries)
{
    QStringList out;
    for (const MainVoc& m : entries.items)
        if (!m.Foreign.isEmpty() || !m.Native.isEmpty() || !m.Pronunciation.isEmpty() ||
            !m.Comments.isEmpty())
            out << m.Foreign + "|" + m.Native + "|" + m.Pronunciation + "|" + m.Comments;
    return out;
}

} // namespace

class TestTextExchange : public QObject {
    Q_OBJECT
private slots:
    void import_data();
    void import();
    void roundTrip_data();
    void roundTrip();
    void exportedForAnki();
    void intoEditor();
    void nothingToImport();
};

void TestTextExchange::import_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("changed");
    QTest::addColumn<TextCharset>("charset");
    const auto u8 = TextCharset::Utf8;
    QTest::addRow("tab_utf8") << QByteArray("dog\tHund\tdog\ta pet\ncat\tKätzchen\n")
                              << QStringList{"dog|Hund|dog|a pet", "cat|Kätzchen||"} << 0 << u8;
    QTest::addRow("semicolon_1252")
        << QByteArray("Haus;maison\r\nB\xe4r;ours\r\n")
        << QStringList{"Haus|maison||", "Bär|ours||"} << 0 << TextCharset::Windows1252;
    QTest::addRow("comma_bom") << QByteArray("\xef\xbb\xbf"
                                             "a,b\n")
                               << QStringList{"a|b||"} << 0 << TextCharset::Utf8Bom;
    QTest::addRow("rfc4180_quotes")
        << QByteArray("\"to go, went\",gehen\n\"say \"\"hi\"\"\",sagen\n\"one\ntwo\",x\n")
        << QStringList{"to go, went|gehen||", "say 'hi'|sagen||", "one|x||"} << 2 << u8;
    QTest::addRow("unit_characters")
        << QByteArray("a<b>\tc|d\n") << QStringList{"a(b)|c d||"} << 2 << u8;
    QTest::addRow("anki_separator_named") << QByteArray("#separator:Pipe\n#html:false\na|b,c|p\n")
                                          << QStringList{"a|b,c|p|"} << 0 << u8;
    QTest::addRow("anki_separator_character")
        << QByteArray("#separator:;\na;b\tc\n") << QStringList{"a|b c||"} << 1 << u8;
    QTest::addRow("anki_html") << QByteArray("#separator:tab\n#html:true\n<b>dog</b>\tHund &amp; "
                                             "Katze&nbsp;&#228;\t&lt;x&gt;\tone<br>two\n")
                               << QStringList{"dog|Hund & Katze ä|(x)|one"} << 2 << u8;
    QTest::addRow("anki_meta_columns")
        << QByteArray("#separator:tab\n#notetype column:1\n#deck column:2\n#tags column:5\n"
                      "Basic\tDeck\tdog\tHund\ttag1\tpron\n")
        << QStringList{"dog|Hund|pron|"} << 0 << u8;
    QTest::addRow("hash_word_is_data")
        << QByteArray("#1\tnumber one\n") << QStringList{"#1|number one||"} << 0 << u8;
    QTest::addRow("short_long_empty_records") << QByteArray("only\n\na\tb\tc\td\te\n\t\t\t\n")
                                              << QStringList{"only|||", "a|b|c|d"} << 0 << u8;
}

void TestTextExchange::import()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(int, changed);
    QFETCH(TextCharset, charset);
    const TextImport imported = TextImport_Parse(bytes);
    QCOMPARE(mains(imported.unit.entries), entries);
    QCOMPARE(imported.changedFields, changed);
    QCOMPARE(imported.charset, charset);
    QCOMPARE(imported.records, entries.size());
    QVERIFY(imported.unit.entries.items.size() >= 2);
}

void TestTextExchange::roundTrip_data()
{
    QTest::addColumn<QList<MainVoc>>("units");
    QTest::addRow("all_columns") << QList<MainVoc>{{"dog", "Hund", "dOg", "a#b", {}}};
    QTest::addRow("delimiters_and_quotes")
        << QList<MainVoc>{MainVoc_Make("a, b; c", "it's"), MainVoc_Make("x", "y")};
    QTest::addRow("hash_first") << QList<MainVoc>{MainVoc_Make("#tags column:1", "no header")};
    QTest::addRow("beyond_1252") << QList<MainVoc>{MainVoc_Make("Łódź 東京 😀", "€")};
    QTest::addRow("spaces") << QList<MainVoc>{MainVoc_Make("  a ", " b")};
    QTest::addRow("sub_entries_follow")
        << QList<MainVoc>{MainVoc_Make("dog", "Hund", {{"puppy", "Welpe", "p", "c"}}),
                          {"", "", "", "only comment", {}}};
}

void TestTextExchange::roundTrip()
{
    QFETCH(QList<MainVoc>, units);
    EntryList entries;
    entries.items = units;
    const TextImport back = TextImport_Parse(TextExport_Tsv(entries));
    // Text has no levels: each sub entry comes back as a main entry after its own.
    QStringList expected;
    for (const MainVoc& m : units) {
        expected << m.Foreign + "|" + m.Native + "|" + m.Pronunciation + "|" + m.Comments;
        for (const SubItem& s : m.SubItems)
            if (!s.isFree())
                expected << s.Foreign + "|" + s.Native + "|" + s.Pronunciation + "|" + s.Comments;
    }
    QCOMPARE(mains(back.unit.entries), expected);
    QCOMPARE(back.changedFields, 0);
}

void TestTextExchange::exportedForAnki()
{
    EntryList entries;
    entries.items = {MainVoc_Make("dog", "Hund", {{"puppy", "Welpe", "", ""}}), MainVoc(),
                     MainVoc_Make("#1", "a\tb")};
    QCOMPARE(TextExport_Tsv(entries), QByteArray("#separator:Tab\n#html:false\n"
                                                 "dog\tHund\t\t\npuppy\tWelpe\t\t\n"
                                                 "\"#1\"\t\"a\tb\"\t\t\n"));
}

void TestTextExchange::intoEditor()
{
    TestProgram t;
    t.logIn();
    const QString path = t.writeFile("list.csv", "\"a\"\"b\";x\nc;d\n");
    t.ui().expectMessage(MsgAnswer::Ok, LangText(49) + " 1");
    QVERIFY(Import_BeginProcessText(path));
    QCOMPARE(editorUnit().EditorUnitPath, QString());
    QVERIFY(!editorUnit().EditorUnitChanged);
    QCOMPARE(mains(Editor_UnitData().entries), QStringList({"a'b|x||", "c|d||"}));
}

void TestTextExchange::nothingToImport()
{
    TestProgram t;
    t.logIn();
    const QString path = t.writeFile("empty.tsv", "#separator:tab\n\t\t\n");
    t.ui().expectMessage(MsgAnswer::Ok, LangText(52));
    QVERIFY(!Import_BeginProcessText(path));
    t.ui().expectError(ErrorAnswer::Continue, "importing");
    QVERIFY(!Import_BeginProcessText(t.dir() + "/missing.csv"));
}

QTEST_GUILESS_MAIN(TestTextExchange)
#include "tst_text_exchange.moc"
