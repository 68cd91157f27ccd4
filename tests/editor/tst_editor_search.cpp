#include "editor/editor_search.h"
#include "support/test_support.h"

#include <QTest>

namespace {

// Main rows as "foreign|native|pronunciation|comments", each with the sub entries given.
struct Unit2 {
    EditorListModel mainList;
    EntryList entries;
    Unit2(const QStringList& rows, const QList<QStringList>& subs)
    {
        entries.items.resize(rows.size());
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows[r].split('|');
            entries.items[r] = {cells[0], cells[1], cells[2], cells[3], {}};
            for (const QString& s : subs.value(r)) {
                const QStringList f = s.split('|');
                entries.items[r].SubItems.append({f[0], f[1], f[2], f[3]});
            }
            if (entries.items[r].SubItems.isEmpty())
                entries.items[r].SubItems = {SubItem(), SubItem()};
        }
        mainList.fillFromEntries(entries);
    }
};

// "M r c" or "S r s u" per hit, "end" for the end of the search.
QString describe(const SearchHit& h)
{
    switch (h.kind) {
    case SearchHit::Kind::Main:
        return QString("M %1 %2").arg(h.row).arg(h.column);
    case SearchHit::Kind::Sub:
        return QString("S %1 %2 %3").arg(h.row).arg(h.sub).arg(h.column);
    default:
        return "end";
    }
}

} // namespace

class TestEditorSearch : public QObject {
    Q_OBJECT
private slots:
    void cellMatches_data();
    void cellMatches();
    void walk_data();
    void walk();
};

void TestEditorSearch::cellMatches_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("match");
    QTest::addRow("part_of_a_word") << "concatenate"
                                    << "cat" << false << false << true;
    QTest::addRow("whole_not_part_of_a_word") << "concatenate"
                                              << "cat" << true << false << false;
    QTest::addRow("whole_between_spaces") << "the cat sat"
                                          << "cat" << true << false << true;
    QTest::addRow("whole_cell") << "cat"
                                << "cat" << true << false << true;
    QTest::addRow("whole_comma_is_no_border") << "cat, dog"
                                              << "cat" << true << false << false;
    QTest::addRow("whole_second_occurrence") << "cats cat"
                                             << "cat" << true << false << true;
    QTest::addRow("case_ignored") << "cAT"
                                  << "Cat" << false << false << true;
    QTest::addRow("case_matched") << "cAT"
                                  << "Cat" << false << true << false;
    QTest::addRow("case_ignored_accents")
        << QString::fromUtf8("ÜBER") << QString::fromUtf8("über") << true << false << true;
}

void TestEditorSearch::cellMatches()
{
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QFETCH(bool, matchCase);
    QFETCH(bool, match);
    QCOMPARE(
        Search_CellMatches(cell, text, whole, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive),
        match);
}

void TestEditorSearch::walk_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QList<QStringList>>("subs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("range");
    QTest::addColumn<QStringList>("hits"); // of successive steps

    QTest::addRow("main_then_sub_then_end_then_top")
        << QStringList{"cat|Katze||", "dog|Hund||"}
        << QList<QStringList>{{}, {"cat food|Katzenfutter||"}} << "cat" << 0
        << QStringList{"M 0 0", "S 1 0 0", "end", "M 0 0"};
    QTest::addRow("two_hits_in_one_cell_reported_once")
        << QStringList{"cat cat|cat||", "|||"} << QList<QStringList>{} << "cat" << 0
        << QStringList{"M 0 0", "M 0 1", "end"};
    QTest::addRow("native_range_skips_foreign")
        << QStringList{"Baum|tree||", "tree|Baum||"} << QList<QStringList>{{"Baum|x||"}, {}}
        << "baum" << 2 << QStringList{"M 1 1", "end"};
    QTest::addRow("first_sub_entry_free_hides_the_others")
        << QStringList{"a|b||", "c|d||"} << QList<QStringList>{{"|||", "cat|x||"}, {}} << "cat" << 0
        << QStringList{"end"};
    QTest::addRow("hit_in_last_row")
        << QStringList{"a|b||", "c|d||", "e|f||cat"} << QList<QStringList>{} << "cat" << 4
        << QStringList{"M 2 3", "end"};
    QTest::addRow("sub_hits_in_order")
        << QStringList{"a|b||"} << QList<QStringList>{{"x|cat||cat", "cat|y||"}} << "cat" << 0
        << QStringList{"S 0 0 1", "S 0 0 3", "S 0 1 0", "end"};
}

void TestEditorSearch::walk()
{
    QFETCH(QStringList, rows);
    QFETCH(QList<QStringList>, subs);
    QFETCH(QString, text);
    QFETCH(int, range);
    QFETCH(QStringList, hits);
    Unit2 u(rows, subs);
    SearchPosition pos;
    const SearchQuery query{text, false, false, range};
    QStringList got;
    for (int i = 0; i < hits.size(); ++i)
        got << describe(Search_Start(pos, query, u.mainList, u.entries));
    QCOMPARE(got, hits);
}

QTEST_MAIN(TestEditorSearch)
#include "tst_editor_search.moc"
