#include "exchange/html_export.h"
#include "frame/file_utils.h"
#include "frame/text_file.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QTest>

namespace {

HtmlPageInput input(const QString& title)
{
    HtmlPageInput in;
    in.title = title;
    in.comments = "Line";
    in.userName = "Anna";
    in.date = "24.12.2026";
    for (int i = 0; i <= 10; ++i)
        in.captions << QString("C%1").arg(i);
    for (auto& font : in.fonts)
        font = {"Arial", "10pt", "#000000"};
    return in;
}

QStringList templateLines()
{
    return TextFile::splitLines(TextFile::decode(Resource_Bytes("HTML_EXPORT")));
}

} // namespace

class TestHtmlExport : public QObject {
    Q_OBJECT
private slots:
    void placeholder_data();
    void placeholder();
    void captionKeysApart();
    void face_data();
    void face();
    void colourAndSize_data();
    void colourAndSize();
    void rows();
    void hostileTexts();
    void characterSet_data();
    void characterSet();
    void bytesAsThePageReads_data();
    void bytesAsThePageReads();
    void templateFilledCompletely();
};

void TestHtmlExport::placeholder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::newRow("each occurrence") << "a %T b %T"
                                     << "%T"
                                     << "x"
                                     << "a x b x";
    QTest::newRow("value holds the key") << "<%Titel>"
                                         << "%Titel"
                                         << "1 %Titel 2"
                                         << "<1 %Titel 2>";
    QTest::newRow("absent") << "plain"
                            << "%T"
                            << "x"
                            << "plain";
    QTest::newRow("empty text") << ""
                                << "%T"
                                << "x"
                                << "";
    QTest::newRow("empty value") << "a%Tb"
                                 << "%T"
                                 << ""
                                 << "ab";
    QTest::newRow("key of no percent") << "abcabc"
                                       << "bc"
                                       << "-"
                                       << "a-a-";
}

void TestHtmlExport::placeholder()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, result);
    QCOMPARE(Placeholder_Replace(text, key, value), result);
}

void TestHtmlExport::captionKeysApart()
{
    const QString text = "%Caption1;|%Caption10;|%Caption1;0";
    QCOMPARE(Placeholders_Replace(text, {{"%Caption1;", "one"}, {"%Caption10;", "ten"}}),
             QString("one|ten|one0"));
    QCOMPARE(Placeholders_Replace(text, {{"%Caption10;", "ten"}, {"%Caption1;", "one"}}),
             QString("one|ten|one0"));
    // A value holding another key is not scanned again either.
    QCOMPARE(Placeholders_Replace("%A %B", {{"%A", "%B"}, {"%B", "b"}}), QString("%B b"));
}

void TestHtmlExport::face_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("result");
    QTest::newRow("one word") << "Arial"
                              << "Arial";
    QTest::newRow("with a space") << "Times New Roman"
                                  << "'Times New Roman'";
    QTest::newRow("rule breakers") << "x;}body{color:red"
                                   << "xbodycolor:red";
    QTest::newRow("element end") << "a</style><script>"
                                 << "a/stylescript";
    QTest::newRow("quotes and backslash") << "Bad'\"\\Font"
                                          << "BadFont";
    QTest::newRow("nothing left") << ";;"
                                  << "Arial";
}

void TestHtmlExport::face()
{
    QFETCH(QString, face);
    QFETCH(QString, result);
    QCOMPARE(HtmlFont_Face(face), result);
}

void TestHtmlExport::colourAndSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("size");
    QTest::newRow("list entry") << "#00008B (dunkelblau)"
                                << "#00008B"
                                << "10pt";
    QTest::newRow("typed with words") << "#2f4f4f and more"
                                      << "#2f4f4f"
                                      << "10pt";
    QTest::newRow("short") << "#12345"
                           << "#000000"
                           << "10pt";
    QTest::newRow("not hex") << "#GGGGGG"
                             << "#000000"
                             << "10pt";
    QTest::newRow("name") << "red"
                          << "#000000"
                          << "10pt";
    QTest::newRow("size") << ""
                          << "#000000"
                          << "10pt";
    QTest::newRow("size 14") << "14"
                             << "#000000"
                             << "14pt";
    QTest::newRow("size with pt") << "22pt"
                                  << "#000000"
                                  << "22pt";
    QTest::newRow("size with rule") << "12;color:red"
                                    << "#000000"
                                    << "10pt";
}

void TestHtmlExport::colourAndSize()
{
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(QString, size);
    QCOMPARE(HtmlFont_Colour(text), colour);
    QCOMPARE(HtmlFont_Size(text), size);
}

void TestHtmlExport::rows()
{
    EntryList entries;
    MainVoc commentOnly;
    commentOnly.Comments = "only a note";
    commentOnly.SubItems = {SubItem{"", "", "pron", "c"}, SubItem{"go", "", "", ""}};
    entries.items = {MainVoc(), commentOnly, MainVoc_Make("a", "b")};
    const QString rows = HtmlExport_Rows(entries);
    const QString cells = "<td class=\"textcol1\">%1</td><td class=\"textcol2\">%2</td>"
                          "<td class=\"textcol3\">%3</td><td class=\"textcol4\">%4</td>";
    QCOMPARE(rows, "<tr>\r\n" + cells.arg("", "", "", "only a note") + "</tr>\r\n" + "<tr>\r\n" +
                       cells.arg("go", "", "", "") + "</tr>\r\n" + "<tr>\r\n" +
                       cells.arg("a", "b", "", "") + "</tr>\r\n");
}

void TestHtmlExport::hostileTexts()
{
    EntryList entries;
    entries.items = {MainVoc_Make("Tom & Jerry", "<b>\"x\"</b>")};
    HtmlPageInput in = input("</title><script>alert(1)</script>");
    in.userName = "A&B";
    in.captions[6] = "<i>";
    const QString page = QString::fromLatin1(HtmlExport_Bytes(templateLines(), in, entries));
    QVERIFY(!page.contains("<script>"));
    QVERIFY(page.contains("<title>&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt; (written"));
    QVERIFY(page.contains(">Tom &amp; Jerry</td>"));
    QVERIFY(page.contains(">&lt;b&gt;&quot;x&quot;&lt;/b&gt;</td>"));
    QVERIFY(page.contains(">A&amp;B</td>"));
    QVERIFY(page.contains(">&lt;i&gt;</td>"));
}

void TestHtmlExport::characterSet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("code page") << QString::fromUtf8("Straße €") << QByteArray("windows-1252")
                               << QByteArray("Stra\xdf"
                                             "e \x80");
    QTest::newRow("beyond it") << QString::fromUtf8("Ωmega ß") << QByteArray("utf-8")
                               << QString::fromUtf8("Ωmega ß").toUtf8();
}

void TestHtmlExport::characterSet()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, charset);
    QFETCH(QByteArray, bytes);
    EntryList entries;
    entries.items = {MainVoc_Make(text, "x")};
    const QByteArray page = HtmlExport_Bytes(templateLines(), input("t"), entries);
    QVERIFY(page.contains("charset=" + charset + "\""));
    QVERIFY(page.contains(">" + bytes + "</td>"));
    QVERIFY(page.startsWith("\r\n<!DOCTYPE"));
    QVERIFY(page.endsWith("</html>\r\n"));
}

void TestHtmlExport::bytesAsThePageReads_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "t"
                           << "word";
    QTest::newRow("entities and code page")
        << "t" << QString::fromUtf8("A&B <\"€\"> é") + QChar(0x81);
    QTest::newRow("listing key in the title") << "%HTML_Listing"
                                              << "word";
}

void TestHtmlExport::bytesAsThePageReads()
{
    // The page's bytes are its text in the code page it names.
    QFETCH(QString, title);
    QFETCH(QString, text);
    EntryList entries;
    entries.items = {MainVoc_Make(text, "x", {SubItem{"sub", text, "", ""}, SubItem()}),
                     MainVoc_Make("", "")};
    const QString page =
        HtmlExport_Page(templateLines(), input(title), HtmlExport_Rows(entries), "windows-1252") +
        "\r\n";
    QVERIFY(TextFile::canEncode1252(page));
    QCOMPARE(HtmlExport_Bytes(templateLines(), input(title), entries), TextFile::encode1252(page));
}

void TestHtmlExport::templateFilledCompletely()
{
    HtmlPageInput in = input("Title %Titel %Datum");
    in.productPage = "https://example.org/";
    in.fonts[1] = {"'Times New Roman'", "12pt", "#00008B"};
    const QString page = QString::fromLatin1(HtmlExport_Bytes(templateLines(), in, EntryList()));
    // The title (also the description) is inserted as it is: nothing in it is replaced.
    QCOMPARE(page.count("Title %Titel %Datum"), 2);
    // Only the two copies of the title hold a "%" and a capital.
    QCOMPARE(page.count(QRegularExpression("%[A-Z]")), 4);
    QVERIFY(page.contains(".textcol2 { font-family: 'Times New Roman'; font-size: 12pt; color: "
                          "#00008B;"));
    QVERIFY(page.contains(">C0 <a href=\"https://example.org/\">"));
    QVERIFY(page.contains(">C10</span>"));
    QVERIFY(page.contains("</a> (C1)</td>"));
    QVERIFY(page.contains(">24.12.2026</td>"));
}

QTEST_GUILESS_MAIN(TestHtmlExport)
#include "tst_html_export.moc"
