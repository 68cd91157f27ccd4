// The printed word list as data: which entries become lines, and where each line, rule
// and header text stands on its page.
#include "editor/print_layout.h"
#include "support/test_support.h"

#include <QTest>

Q_DECLARE_METATYPE(PrintDirection)

namespace {

EntryList numbered(int count)
{
    EntryList list;
    list.items.clear();
    for (int i = 0; i < count; ++i)
        list.items.append(MainVoc_Make(QStringLiteral("f%1").arg(i), QStringLiteral("n%1").arg(i)));
    return list;
}

PrintSetup a4(int perPage = 50)
{
    PrintSetup s;
    s.linesPerPage = perPage;
    s.header = QStringLiteral("www - line");
    s.unitLine = QStringLiteral("Unit: Anna/u.lxu");
    s.dateText = QStringLiteral("24.12.2026 10:00");
    s.pageWidth = 11906;
    s.pageHeight = 16838;
    return s;
}

struct PlacedText {
    int x = 0;
    int y = 0;
    quint8 font = 0;
    QString text;
};

QList<PlacedText> texts(const PrintLayout& layout)
{
    QList<PlacedText> out;
    for (const PrintOp& op : Printer_AllOps(layout))
        if (op.kind == PrintOp::Kind::Text)
            out.append({op.x, op.y, op.font, layout.text(op)});
    return out;
}

// "left|right" per printed line, a sub line with a leading ">".
QStringList shown(const PrintLayout& layout)
{
    QStringList out;
    const QList<PlacedText> all = texts(layout);
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all[i].x == PrintPlace::MainX || all[i].x == PrintPlace::SubX)
            out << (all[i].x == PrintPlace::SubX ? QStringLiteral(">") : QString()) + all[i].text +
                       QLatin1Char('|') + all[i + 2].text;
    return out;
}

QList<PlacedText> textsAt(const PrintLayout& layout, int x)
{
    QList<PlacedText> out;
    for (const PlacedText& t : texts(layout))
        if (t.x == x)
            out << t;
    return out;
}

} // namespace

class TestPrintLayout : public QObject {
    Q_OBJECT
private slots:
    void collectLines_data();
    void collectLines();
    void pageCount_data();
    void pageCount();
    void twoPagesOf51Lines();
    void linePlaces();
    void fontsFollowDirection_data();
    void fontsFollowDirection();
    void noLineNoPage();
};

void TestPrintLayout::collectLines_data()
{
    QTest::addColumn<QList<MainVoc>>("entries");
    QTest::addColumn<PrintDirection>("direction");
    QTest::addColumn<QStringList>("lines");
    const SubItem sub{"sf", "sn", {}, {}};
    const SubItem noNative{"sf2", {}, {}, {}};
    QTest::addRow("main_then_complete_subs")
        << QList<MainVoc>{MainVoc_Make("f", "n", {sub, noNative})} << PrintDirection::ForeignNative
        << QStringList{"f|n", ">sf|sn"};
    QTest::addRow("native_first") << QList<MainVoc>{MainVoc_Make("f", "n", {sub})}
                                  << PrintDirection::NativeForeign << QStringList{"n|f", ">sn|sf"};
    QTest::addRow("main_without_native_hides_its_subs")
        << QList<MainVoc>{MainVoc_Make("f", {}, {sub}), MainVoc_Make("g", "m")}
        << PrintDirection::ForeignNative << QStringList{"g|m"};
    QTest::addRow("empty_first_entry_leaves_no_gap")
        << QList<MainVoc>{MainVoc(), MainVoc_Make("g", "m")} << PrintDirection::ForeignNative
        << QStringList{"g|m"};
    QTest::addRow("no_native_anywhere")
        << QList<MainVoc>{MainVoc_Make("f", {}), MainVoc_Make("g", {})}
        << PrintDirection::ForeignNative << QStringList{};
}

void TestPrintLayout::collectLines()
{
    QFETCH(QList<MainVoc>, entries);
    QFETCH(PrintDirection, direction);
    QFETCH(QStringList, lines);
    EntryList list;
    list.items = entries;
    PrintSetup s = a4();
    s.direction = direction;
    QCOMPARE(shown(Printer_LayOut(list, s)), lines);
}

void TestPrintLayout::pageCount_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");
    QTest::addRow("none") << 0 << 50 << 0;
    QTest::addRow("one") << 1 << 50 << 1;
    QTest::addRow("full_page") << 50 << 50 << 1;
    QTest::addRow("one_over") << 51 << 50 << 2;
    QTest::addRow("ten_per_page") << 95 << 10 << 10;
}

void TestPrintLayout::pageCount()
{
    QFETCH(int, lines);
    QFETCH(int, perPage);
    QFETCH(int, pages);
    QCOMPARE(Printer_PageCount(lines, perPage), pages);
}

void TestPrintLayout::twoPagesOf51Lines()
{
    const EntryList list = numbered(51);
    const PrintLayout layout = Printer_LayOut(list, a4());
    QCOMPARE(layout.pages, 2);
    int breaks = 0;
    QList<int> linesPerPage{0};
    const std::vector<PrintOp> ops = Printer_AllOps(layout);
    for (const PrintOp& op : ops) {
        if (op.kind == PrintOp::Kind::PageBreak) {
            ++breaks;
            linesPerPage << 0;
        } else if (op.kind == PrintOp::Kind::Text && op.x == PrintPlace::RightX) {
            ++linesPerPage.last();
        }
    }
    QCOMPARE(breaks, 1); // nothing follows the last page
    QCOMPARE(linesPerPage, (QList<int>{50, 1}));
    const QList<PlacedText> numbers = textsAt(layout, 11906 - 2200);
    QStringList pageTexts;
    for (const PlacedText& op : numbers)
        if (op.y == PrintPlace::HeaderY)
            pageTexts << op.text;
    QCOMPARE(pageTexts, (QStringList{"Seite 1/2", "Seite 2/2"}));
    QCOMPARE(ops.back().kind, PrintOp::Kind::Text);
}

void TestPrintLayout::linePlaces()
{
    EntryList list = numbered(2);
    list.items[0].SubItems[1] = {"sf", "sn", {}, {}};
    const PrintLayout layout = Printer_LayOut(list, a4());
    // Left texts: main, sub, main; each line 280 twips under the one before, from 900.
    QList<QPoint> left;
    for (const PlacedText& op : texts(layout))
        if (op.font == LeftText && op.text != "-")
            left << QPoint(op.x, op.y);
    QCOMPARE(left, (QList<QPoint>{{560, 900}, {760, 1180}, {560, 1460}}));
    QCOMPARE(textsAt(layout, 6000).size(), 3);
    QCOMPARE(textsAt(layout, 6200).first().text, QString("n0"));

    QList<int> rules;
    const std::vector<PrintOp> ops = Printer_AllOps(layout);
    for (const PrintOp& op : ops)
        if (op.kind == PrintOp::Kind::Rule)
            rules << op.y;
    QCOMPARE(rules, (QList<int>{PrintPlace::HeaderRuleY, 16838 - 1450}));
    const QList<PlacedText> atLeftEdge = textsAt(layout, 0);
    QCOMPARE(atLeftEdge.size(), 2);
    QCOMPARE(atLeftEdge[0].text, QString("www - line"));
    QCOMPARE(atLeftEdge[0].font, quint8(HeaderBold));
    QCOMPARE(atLeftEdge[1].y, 16838 - 1400);
    QCOMPARE(atLeftEdge[1].text, QString("Unit: Anna/u.lxu"));
    QCOMPARE(textsAt(layout, 11906 - 2200).last().text, QString("24.12.2026 10:00"));
    QCOMPARE(ops.front().kind, PrintOp::Kind::Logo);
    QCOMPARE(QPoint(ops.front().x, ops.front().y), QPoint(200, 10));
}

void TestPrintLayout::fontsFollowDirection_data()
{
    QTest::addColumn<bool>("userFonts");
    QTest::addColumn<PrintDirection>("direction");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addRow("default_fonts") << false << PrintDirection::NativeForeign << "Arial"
                                   << "Arial";
    QTest::addRow("user_foreign_first") << true << PrintDirection::ForeignNative << "Foreign Face"
                                        << "Native Face";
    QTest::addRow("user_native_first") << true << PrintDirection::NativeForeign << "Native Face"
                                       << "Foreign Face";
}

void TestPrintLayout::fontsFollowDirection()
{
    QFETCH(bool, userFonts);
    QFETCH(PrintDirection, direction);
    QFETCH(QString, left);
    QFETCH(QString, right);
    PrintSetup s = a4();
    s.userFonts = userFonts;
    s.direction = direction;
    s.userSlots[0].Name = "Foreign Face";
    s.userSlots[1].Name = "Native Face";
    s.userSlots[1].Italic = true;
    const EntryList list = numbered(1);
    const PrintLayout layout = Printer_LayOut(list, s);
    QCOMPARE(layout.fonts[LeftText].Name, left);
    QCOMPARE(layout.fonts[RightText].Name, right);
    QCOMPARE(layout.fonts[Body].Name, QString("Arial"));
    // The dash is written in the left text's font.
    QCOMPARE(textsAt(layout, 6000).first().font, quint8(LeftText));
}

void TestPrintLayout::noLineNoPage()
{
    const EntryList list;
    const PrintLayout layout = Printer_LayOut(list, a4());
    QCOMPARE(layout.pages, 0);
    QVERIFY(Printer_AllOps(layout).empty());
}

QTEST_APPLESS_MAIN(TestPrintLayout)
#include "tst_print_layout.moc"
