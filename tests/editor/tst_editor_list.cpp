#include "editor/editor_list_model.h"
#include "support/test_support.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

class TestEditorList : public QObject {
    Q_OBJECT
private slots:
    void clearedListHasTwoRows();
    void fillAndReadBack();
    void modelContract();
};

void TestEditorList::clearedListHasTwoRows()
{
    TestProgram t;
    EditorListModel& list = editorList();
    list.appendRow();
    list.clear();
    QCOMPARE(list.rowCount(), 2);
    QCOMPARE(list.columnCount(), 4);
    QVERIFY(list.rowIsEmpty(0));
    QVERIFY(!list.rowIsEmpty(-1)); // the heading row is never empty
    QCOMPARE(list.headerData(0, Qt::Horizontal).toString(), LangText(215));
    QCOMPARE(list.headerData(3, Qt::Horizontal).toString(), LangText(218));
    QCOMPARE(list.headerData(1, Qt::Vertical).toString(), QString("2"));
}

void TestEditorList::fillAndReadBack()
{
    TestProgram t;
    EntryList entries;
    entries.items.resize(3);
    entries.items[2] = {"f", "n", "p", "c", {}};
    EditorListModel& list = editorList();
    list.fillFromEntries(entries);
    QCOMPARE(list.rowCount(), 3);
    QCOMPARE(list.text(2, EditorListModel::Comments), QString("c"));
    QCOMPARE(list.text(5, 0), QString());

    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QVERIFY(list.setData(list.index(0, EditorListModel::Pronunciation), "  "));
    QCOMPARE(changed.size(), 1);
    QVERIFY(!list.rowIsEmpty(0)); // spaces count: no trimming
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    list.appendRow();
    QCOMPARE(inserted.size(), 1);
    list.setText(3, EditorListModel::Foreign, "beyond memory");

    list.copyToEntries(entries);
    QCOMPARE(entries.items.size(), 3);
    QCOMPARE(entries.items[0].Pronunciation, QString("  "));
    QCOMPARE(entries.items[2].Native, QString("n"));
}

// Every change keeps the model within Qt's rules for item models.
void TestEditorList::modelContract()
{
    TestProgram t;
    EditorListModel& list = editorList();
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    EntryList entries;
    entries.items.resize(5);
    entries.items[4] = {"f", "n", "p", "c", {}};
    list.fillFromEntries(entries);
    QVERIFY(list.setData(list.index(1, EditorListModel::Native), "Baum"));
    QVERIFY(!list.setData(list.index(1, EditorListModel::Native), 7, Qt::DecorationRole));
    list.appendRow();
    list.setText(5, EditorListModel::Comments, "note");
    EditorListModel::ColumnFonts fonts;
    fonts.fill(QFont("Arial", 14));
    list.setColumnFonts(fonts);
    list.setColumnFonts(std::nullopt);
    list.clear();
    QCOMPARE(list.rowCount(), 2);
}

QTEST_MAIN(TestEditorList)
#include "tst_editor_list.moc"
