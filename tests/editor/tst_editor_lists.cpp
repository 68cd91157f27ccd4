#include "editor/editor_lists.h"
#include "support/test_support.h"
#include "units/compose.h"

#include <QTest>

namespace {

struct Key {
    int key = 0;
    Qt::KeyboardModifiers mods;
    QString text;
};
using Keys = QList<Key>;

Key ch(const QString& text) { return {0, Qt::NoModifier, text}; }
Key key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    return {k, mods, text};
}

// Lists over their own entry list, as a new unit leaves them.
struct Fixture {
    EditorListModel mainList;
    EditorListModel subList;
    EntryList entries;
    EditorLists lists{mainList, subList, entries};
    Fixture() { lists.EditorLists_Clear(); }
};

} // namespace

Q_DECLARE_METATYPE(Key)

class TestEditorLists : public QObject {
    Q_OBJECT
private slots:
    void listKeys_data();
    void listKeys();
    void entryKeys_data();
    void entryKeys();
    void paste_data();
    void paste();
    void automaticRows();
    void subListWriteBack_data();
    void subListWriteBack();
    void subListFollowsMainRow();
    void rowIsEmpty();
};

void TestEditorLists::listKeys_data()
{
    QTest::addColumn<QStringList>("row1"); // the first row's cells before
    QTest::addColumn<QStringList>("row3");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startColumn");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("result"); // of the last key
    QTest::addColumn<int>("endRow");
    QTest::addColumn<int>("endColumn");
    QTest::addColumn<QString>("cellText"); // the cell that is current at the end

    const QStringList empty{"", "", "", ""};
    const auto r = [](ListKeyResult x) { return int(x); };
    QTest::addRow("typed_text_appended") << empty << empty << 0 << 0 << Keys{ch("t"), ch("r")}
                                         << r(ListKeyResult::Changed) << 0 << 0 << "tr";
    QTest::addRow("double_quote_becomes_apostrophe")
        << QStringList{"it", "", "", ""} << empty << 0 << 0 << Keys{ch("\"")}
        << r(ListKeyResult::Changed) << 0 << 0 << "it'";
    QTest::addRow("less_than_refused") << QStringList{"a", "", "", ""} << empty << 0 << 0
                                       << Keys{ch("<")} << r(ListKeyResult::Beep) << 0 << 0 << "a";
    QTest::addRow("greater_than_refused")
        << QStringList{"a", "", "", ""} << empty << 0 << 0 << Keys{ch(">")}
        << r(ListKeyResult::Beep) << 0 << 0 << "a";
    QTest::addRow("backspace_removes_last_character")
        << QStringList{"ab", "", "", ""} << empty << 0 << 0 << Keys{key(Qt::Key_Backspace)}
        << r(ListKeyResult::Changed) << 0 << 0 << "a";
    QTest::addRow("backspace_at_row1_column1_does_nothing")
        << empty << empty << 0 << 0 << Keys{key(Qt::Key_Backspace)} << r(ListKeyResult::None) << 0
        << 0 << "";
    QTest::addRow("backspace_in_empty_cell_moves_left")
        << QStringList{"a", "", "", ""} << empty << 0 << 2 << Keys{key(Qt::Key_Backspace)}
        << r(ListKeyResult::Moved) << 0 << 1 << "";
    QTest::addRow("backspace_in_column1_goes_to_last_column_above")
        << empty << empty << 2 << 0 << Keys{key(Qt::Key_Backspace)} << r(ListKeyResult::Moved) << 1
        << 3 << "";
    QTest::addRow("enter_on_empty_row_does_nothing")
        << empty << empty << 0 << 2 << Keys{key(Qt::Key_Return)} << r(ListKeyResult::None) << 0 << 2
        << "";
    QTest::addRow("enter_on_filled_row_goes_to_column1_below")
        << QStringList{"", "", "", "note"} << QStringList{"x", "", "", ""} << 0 << 2
        << Keys{key(Qt::Key_Return)} << r(ListKeyResult::Moved) << 1 << 0 << "";
    QTest::addRow("enter_on_last_row_adds_a_row")
        << empty << QStringList{"x", "", "", ""} << 2 << 0 << Keys{key(Qt::Key_Enter)}
        << r(ListKeyResult::Moved) << 3 << 0 << "";
    QTest::addRow("tab_types_nothing") << empty << empty << 0 << 0 << Keys{key(Qt::Key_Tab)}
                                       << r(ListKeyResult::None) << 0 << 0 << "";
    QTest::addRow("ctrl_alone_ignored")
        << empty << empty << 0 << 0 << Keys{key(Qt::Key_C, Qt::ControlModifier, "\x03")}
        << r(ListKeyResult::None) << 0 << 0 << "";
    QTest::addRow("diaeresis_composed")
        << QStringList{"m", "", "", ""} << empty << 0 << 0
        << Keys{key(Qt::Key_Colon, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier),
                ch("u")}
        << r(ListKeyResult::Changed) << 0 << 0 << "mü";
    QTest::addRow("tilde_swallowed_then_composed")
        << empty << empty << 0 << 0
        << Keys{key(Qt::Key_AsciiTilde, Qt::GroupSwitchModifier, "~"), ch("n")}
        << r(ListKeyResult::Changed) << 0 << 0 << QString::fromUtf8("ñ");
    QTest::addRow("inverted_question_mark_without_backslash")
        << empty << empty << 0 << 0
        << Keys{key(Qt::Key_Backslash, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
                    "\\")}
        << r(ListKeyResult::Changed) << 0 << 0 << QString::fromUtf8("¿");
}

void TestEditorLists::listKeys()
{
    QFETCH(QStringList, row1);
    QFETCH(QStringList, row3);
    QFETCH(int, startRow);
    QFETCH(int, startColumn);
    QFETCH(Keys, keys);
    QFETCH(int, result);
    QFETCH(int, endRow);
    QFETCH(int, endColumn);
    QFETCH(QString, cellText);

    TestProgram t;
    Fixture f;
    f.mainList.appendRow();
    f.entries.items.resize(3);
    for (int c = 0; c < 4; ++c) {
        f.mainList.setText(0, c, row1[c]);
        f.mainList.setText(2, c, row3[c]);
    }
    f.lists.current[0] = {startRow, startColumn};
    ListKeyResult last = ListKeyResult::None;
    for (const Key& k : keys)
        last = f.lists.EditorLists_ListKey(k.key, k.mods, k.text);
    QCOMPARE(int(last), result);
    QCOMPARE(f.lists.current[0], (EditorCell{endRow, endColumn}));
    QCOMPARE(f.lists.currentText(0), cellText);
}

void TestEditorLists::entryKeys_data()
{
    using A = EntryKeyResult::Action;
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<int>("action"); // of the last key
    QTest::addColumn<QString>("text");
    QTest::addRow("enter_ends_entry") << Keys{key(Qt::Key_Return)} << int(A::EndEntry) << "";
    QTest::addRow("tab_refused") << Keys{key(Qt::Key_Tab)} << int(A::Beep) << "";
    QTest::addRow("less_than_refused") << Keys{ch("<")} << int(A::Beep) << "";
    QTest::addRow("greater_than_refused") << Keys{ch(">")} << int(A::Beep) << "";
    QTest::addRow("double_quote_as_apostrophe") << Keys{ch("\"")} << int(A::Insert) << "'";
    QTest::addRow("plain_character_passes") << Keys{ch("a")} << int(A::Pass) << "";
    QTest::addRow("ctrl_alone_passes")
        << Keys{key(Qt::Key_V, Qt::ControlModifier, "\x16")} << int(A::Pass) << "";
    QTest::addRow("backspace_passes")
        << Keys{key(Qt::Key_Backspace, {}, "\b")} << int(A::Pass) << "";
    QTest::addRow("cedilla_composed") << Keys{key(Qt::Key_Comma, Qt::ControlModifier, ","), ch("C")}
                                      << int(A::Insert) << QString::fromUtf8("Ç");
    QTest::addRow("stroke_composed")
        << Keys{key(Qt::Key_Slash, Qt::ControlModifier | Qt::ShiftModifier, "/"), ch("o")}
        << int(A::Insert) << QString::fromUtf8("ø");
    QTest::addRow("armed_key_gives_nothing")
        << Keys{key(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier, "s")} << int(A::Insert) << "";
}

void TestEditorLists::entryKeys()
{
    QFETCH(Keys, keys);
    QFETCH(int, action);
    QFETCH(QString, text);
    TestProgram t;
    EntryKeyResult last;
    for (const Key& k : keys)
        last = EditorInput_EntryKey(k.key, k.mods, k.text);
    QCOMPARE(int(last.action), action);
    QCOMPARE(last.text, text);
}

void TestEditorLists::paste_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("inserted");
    QTest::addRow("first_line_with_marks_replaced") << "a<b>|\"c\"\r\nsecond<"
                                                    << "a(b) 'c'";
    QTest::addRow("line_feed_alone_ends_the_line") << "one\ntwo"
                                                   << "one";
    QTest::addRow("break_first_gives_nothing") << "\r\nrest"
                                               << "";
    QTest::addRow("tab_becomes_space") << "a\tb"
                                       << "a b";
}

void TestEditorLists::paste()
{
    QFETCH(QString, clip);
    QFETCH(QString, inserted);
    QCOMPARE(Input_PasteText(clip), inserted);
}

// A list being filled row by row always offers one empty row after the last filled one,
// with its entry in memory.
void TestEditorLists::automaticRows()
{
    TestProgram t;
    Fixture f;
    QCOMPARE(f.mainList.rowCount(), 2);
    QCOMPARE(f.subList.rowCount(), 2);
    f.lists.EditorLists_ListKey(0, {}, "a");
    f.lists.EditorLists_EnterCell(0, 1, 0);
    QCOMPARE(f.mainList.rowCount(), 3);
    QCOMPARE(f.entries.items.size(), 3);
    QCOMPARE(f.entries.items[2].SubItems.size(), 2);
    // Entering the last row under an empty one adds nothing.
    f.lists.EditorLists_EnterCell(0, 2, 0);
    QCOMPARE(f.mainList.rowCount(), 3);

    // The sub list grows the shown main entry's sub entries.
    f.lists.EditorLists_EnterCell(0, 0, 0);
    f.lists.EditorLists_EnterCell(1, 0, 0);
    f.lists.EditorLists_ListKey(0, {}, "s");
    f.lists.EditorLists_EnterCell(1, 1, 0);
    QCOMPARE(f.subList.rowCount(), 3);
    QCOMPARE(f.entries.items[0].SubItems.size(), 3);
    QCOMPARE(f.entries.items[1].SubItems.size(), 2);
}

void TestEditorLists::subListWriteBack_data()
{
    QTest::addColumn<QStringList>("rows"); // foreign|native|pronunciation|comments per row
    QTest::addColumn<QStringList>("kept");
    QTest::addRow("complete_rows_kept_untrimmed")
        << QStringList{" a |b|p|c", "x|y||"} << QStringList{" a |b|p|c", "x|y||"};
    QTest::addRow("foreign_only_dropped") << QStringList{"a|||", "x|y||"} << QStringList{"x|y||"};
    QTest::addRow("native_of_spaces_dropped")
        << QStringList{"a|   ||", "|y||", "x|y||"} << QStringList{"x|y||"};
    QTest::addRow("none_qualifies_one_empty") << QStringList{"a|||", "||p|c"} << QStringList{"|||"};
}

void TestEditorLists::subListWriteBack()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, kept);
    TestProgram t;
    Fixture f;
    f.lists.EditorLists_EnterCell(0, 0, 0);
    for (int r = 0; r < rows.size(); ++r) {
        if (r >= f.subList.rowCount())
            f.subList.appendRow();
        const QStringList cells = rows[r].split('|');
        for (int c = 0; c < 4; ++c)
            f.subList.setText(r, c, cells[c]);
    }
    f.lists.EditorLists_SubItems_Save();
    QStringList got;
    for (const SubItem& s : f.entries.items[0].SubItems)
        got << QStringList{s.Foreign, s.Native, s.Pronunciation, s.Comments}.join('|');
    QCOMPARE(got, kept);
}

// Leaving the sub list writes it back; entering another main row shows that row's entries.
void TestEditorLists::subListFollowsMainRow()
{
    TestProgram t;
    Fixture f;
    f.entries.items[1].SubItems = {{"sf", "sn", "", ""}};
    f.lists.EditorLists_EnterCell(1, 0, 0);
    f.lists.EditorLists_ListKey(0, {}, "x");
    f.lists.current[1] = {0, 1};
    f.lists.EditorLists_ListKey(0, {}, "y");
    f.lists.EditorLists_EnterCell(0, 1, 0);
    QCOMPARE(f.entries.items[0].SubItems.size(), 1);
    QCOMPARE(f.entries.items[0].SubItems[0].Native, QString("y"));
    QCOMPARE(f.lists.MainIndexofSubItems, 1);
    QCOMPARE(f.subList.text(0, 0), QString("sf"));
    QCOMPARE(f.subList.rowCount(), 2);
    QCOMPARE(f.lists.ActiveList, 0);
    QCOMPARE(f.mainList.markedRow(), 1);
    QCOMPARE(f.subList.markedRow(), -1);
}

void TestEditorLists::rowIsEmpty()
{
    TestProgram t;
    Fixture f;
    f.mainList.setText(0, EditorListModel::Comments, "only a comment");
    QVERIFY(!f.lists.EditorLists_RowIsEmpty(0, 0));
    QVERIFY(f.lists.EditorLists_RowIsEmpty(1, 0));
    QVERIFY(!f.lists.EditorLists_RowIsEmpty(-1, 0));
    f.entries.items[0].Comments = "only a comment";
    f.entries.items[1].SubItems[1].Native = "n";
    QVERIFY(ArrayList_RowIsEmpty(f.entries, 1, 0, 0));
    QVERIFY(!ArrayList_RowIsEmpty(f.entries, 2, 1, 1));
    QVERIFY(ArrayList_RowIsEmpty(f.entries, 2, 1, 0));
    QVERIFY(ArrayList_RowIsEmpty(f.entries, 2, 5, 0));
}

QTEST_MAIN(TestEditorLists)
#include "tst_editor_lists.moc"
