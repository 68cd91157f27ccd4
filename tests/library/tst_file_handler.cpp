#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "frame/interaction.h"
#include "frame/twips.h"
#include "library/frm_file_handler.h"
#include "library_fixture.h"
#include "study/study_state.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

void selectNode(frmFileHandler& d, const QString& text)
{
    const QList<QTreeWidgetItem*> found =
        d.tvTreeView->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!found.isEmpty());
    if (d.tvTreeView->currentItem() == found.first())
        d.tvTreeView_NodeClick();
    else
        d.tvTreeView->setCurrentItem(found.first());
}

void clickRow(frmFileHandler& d, const QString& name)
{
    const QList<QTreeWidgetItem*> found = d.lvFileList->findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    if (d.lvFileList->currentItem() == found.first())
        d.lvFileList_ItemClick();
    else
        d.lvFileList->setCurrentItem(found.first());
}

QStringList rows(const frmFileHandler& d)
{
    QStringList out;
    for (int i = 0; i < d.lvFileList->topLevelItemCount(); ++i)
        out.append(d.lvFileList->topLevelItem(i)->text(0));
    return out;
}

// The editor holds one entry with these dates, as after opening the unit.
void fillEditor(LibraryFixture&)
{
    EntryList& e = studyState().entries;
    e.reset();
    e.items[0].Foreign = "one";
    e.items[0].Native = "eins";
    editorList().fillFromEntries(e);
    editorUnit().props = {"Editor desc", "Line 1\nLine 2", "01.02.2020", "05.06.2021"};
}

} // namespace

class TestFileHandler : public QObject {
    Q_OBJECT
private slots:
    void saveCheckTendency_data();
    void saveCheckTendency();
    void saveRecordsByCheckBox_data();
    void saveRecordsByCheckBox();
    void saveInvalidNameStaysOpen();
    void testListOnlyUnknown();
    void openShowsPropertiesAndButtons();
    void newerUnitClosesDialog();
    void cutAndPasteInTheDialog();
    void detailsPanelKeptBetweenOpenings();
    void propertyBoxesTakeTypedTextOnly();
    void backslashNamesLeftOutSaidOnce();
    // Last: its double click leaves the pointer's buttons pressed for later tests.
    void enterAndDoubleClickAct();
};

void TestFileHandler::saveCheckTendency_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addRow("existing") << "Verbs" << true;
    QTest::addRow("existing_other_case") << "verbs" << true;
    QTest::addRow("new_name") << "Nouns" << false;
    QTest::addRow("with_extension") << "Verbs.lxu" << false;
}

void TestFileHandler::saveCheckTendency()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    LibraryFixture f;
    f.unit("Anna/E/Verbs.lxu");
    frmFileHandler d(LibraryPurpose::Save);
    QVERIFY(!d.CheckTendency->isHidden());
    QVERIFY(d.CheckOnlyUnknown->isHidden());
    QVERIFY(d.CheckTendency->isChecked());
    QVERIFY(!d.CheckTendency->isEnabled());
    QCOMPARE(d.cmdAction[0]->text(), LangText(560));
    QVERIFY(!d.txtFileName->isReadOnly());
    selectNode(d, "E");
    d.CheckTendency->setChecked(false);
    d.txtFileName->setText(name);
    QCOMPARE(d.CheckTendency->isEnabled(), enabled);
    QVERIFY(d.CheckTendency->isChecked());
    QVERIFY(d.cmdAction[0]->isEnabled());
    d.txtFileName->clear();
    QVERIFY(!d.cmdAction[0]->isEnabled());
}

void TestFileHandler::saveRecordsByCheckBox_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("log");
    QTest::addRow("ticked_new_records")
        << true << "\"i0;14.03.2026;1;00.00.0000\"" << QStringList{"Anna/E/Other.lxu:5"};
    QTest::addRow("unticked_keeps_records")
        << false << "\"i0;01.02.2020;1;05.06.2021\""
        << QStringList{"Anna/E/Other.lxu:5", "Anna/E/Verbs.lx1:30", "Anna/E/Verbs.lxu:60"};
}

void TestFileHandler::saveRecordsByCheckBox()
{
    QFETCH(bool, ticked);
    QFETCH(QString, header);
    QFETCH(QStringList, log);
    LibraryFixture f;
    f.unit("Anna/E/Verbs.lxu", "old words", "01.02.2020", "05.06.2021");
    f.write("Anna/E/Verbs.lx1", "twin");
    f.unit("Anna/E/Other.lxu");
    f.setLog({{"Anna/E/Verbs.lxu", 60}, {"Anna/E/Verbs.lx1", 30}, {"Anna/E/Other.lxu", 5}});
    fillEditor(f);
    frmFileHandler d(LibraryPurpose::Save);
    QCOMPARE(d.txtProperty0->text(), QString("Editor desc"));
    QCOMPARE(d.txtProperty1->toPlainText(), QString("Line 1\nLine 2"));
    selectNode(d, "E");
    clickRow(d, "Verbs");
    QCOMPARE(d.txtFileName->text(), QString("Verbs"));
    // The save dialog keeps the editor's texts when a row is clicked.
    QCOMPARE(d.txtProperty0->text(), QString("Editor desc"));
    d.CheckTendency->setChecked(ticked);
    d.txtProperty0->setText("New desc");
    f.t.ui().expectMessage(MsgAnswer::Yes, LangText(561));
    d.cmdAction[0]->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const QStringList lines = TextFile::readLines(f.abs("Anna/E/Verbs.lxu")).lines;
    QCOMPARE(lines.value(1), header);
    QCOMPARE(lines.value(2), QString("\"i1;New desc\""));
    QCOMPARE(lines.value(3), QString("\"i2;Line 1#Line 2\""));
    QCOMPARE(editorUnit().EditorUnitPath, QString("Anna/E/Verbs.lxu"));
    QCOMPARE(f.log(), log);
}

void TestFileHandler::saveInvalidNameStaysOpen()
{
    LibraryFixture f;
    f.folder("Anna/E");
    fillEditor(f);
    frmFileHandler d(LibraryPurpose::Save);
    selectNode(d, "E");
    d.txtFileName->setText("A:B");
    f.t.ui().expectMessage(MsgAnswer::Ok, LangText(12));
    d.cmdAction[0]->click();
    QCOMPARE(d.result(), 0);
    QVERIFY(d.isEnabled());
    QVERIFY(QDir(f.abs("Anna/E")).isEmpty());
}

void TestFileHandler::testListOnlyUnknown()
{
    LibraryFixture f;
    f.unit("Anna/E/Verbs.lxu");
    f.write("Anna/E/Verbs.lx1", LibraryFixture::unitBytes("14.03.2026", "14.03.2026"));
    f.unit("Anna/E/Plain.lxu");
    studyState().studySettings.UnitPath = "Anna/E/Earlier.lxu";
    // What the dialog showed, per opening.
    struct Seen {
        bool onlyUnknownShown = false;
        bool tendencyHidden = false;
        bool nameReadOnly = false;
        bool plainHasList = true;
        bool verbsHasList = false;
    };
    const auto choose = [&](const QString& unit, bool tick) {
        Seen seen;
        f.t.ui().onModal("frmFileHandler", [&](QDialog* dialog) {
            auto& d = *static_cast<frmFileHandler*>(dialog);
            seen.onlyUnknownShown = !d.CheckOnlyUnknown->isHidden();
            seen.tendencyHidden = d.CheckTendency->isHidden();
            seen.nameReadOnly = d.txtFileName->isReadOnly();
            selectNode(d, "E");
            clickRow(d, "Plain");
            seen.plainHasList = d.CheckOnlyUnknown->isEnabled();
            clickRow(d, "Verbs");
            seen.verbsHasList = d.CheckOnlyUnknown->isEnabled();
            clickRow(d, unit);
            d.CheckOnlyUnknown->setChecked(tick);
            d.cmdAction[0]->click();
            return d.result();
        });
        LoadFileHandlerProcess_Begin(LibraryPurpose::Test, nullptr);
        QVERIFY(seen.onlyUnknownShown);
        QVERIFY(seen.tendencyHidden);
        QVERIFY(seen.nameReadOnly);
        QVERIFY(!seen.plainHasList);
        QVERIFY(seen.verbsHasList);
    };
    choose("Verbs", true);
    QVERIFY(studyState().studySettings.UnitPath.isEmpty());
    choose("Plain", false);
    const QList<StudyUnitEntry>& list = studyState().TestUnitList.entries;
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].Path, f.abs("Anna/E/Verbs.lx1"));
    QVERIFY(list[0].OnlyUnknown);
    QCOMPARE(list[1].Path, f.abs("Anna/E/Plain.lxu"));
    QVERIFY(!list[1].OnlyUnknown);
}

void TestFileHandler::openShowsPropertiesAndButtons()
{
    LibraryFixture f;
    f.write("Anna/E/Hints.lxu",
            LibraryFixture::unitBytes("01.02.2020", "00.00.0000", "About", "first#second"));
    f.unit("Anna/E/Verbs.lxu", "one", "03.01.2019"); // description "Desc", no hints
    f.folder("Anna/E/Sub");
    frmFileHandler d(LibraryPurpose::OpenForEditor);
    QVERIFY(d.CheckTendency->isHidden());
    QVERIFY(d.CheckOnlyUnknown->isHidden());
    QCOMPARE(d.cmdAction[0]->text(), LangText(552));
    QVERIFY(!d.cmdAction[0]->isEnabled());
    // The root: no going up, no deleting or renaming it.
    for (int n : {1, 4, 5, 6, 7, 8, 10})
        QVERIFY2(!d.tbButtons[n]->isEnabled(), qPrintable(QString::number(n)));
    QVERIFY(d.tbButtons[2]->isEnabled());
    QCOMPARE(d.tbButtons[10]->toolTip(), LangText(548));

    selectNode(d, "E");
    QCOMPARE(rows(d), (QStringList{"Hints", "Verbs"}));
    QCOMPARE(d.lvFileList->topLevelItem(0)->text(1), QString("01.02.2020"));
    QVERIFY(d.txtFileName->text().isEmpty());
    QVERIFY(d.tbButtons[1]->isEnabled());
    clickRow(d, "Verbs");
    QCOMPARE(d.txtProperty0->text(), QString("Desc"));
    QCOMPARE(d.txtProperty1->toPlainText(), LangText(573));
    for (int n : {4, 5, 7, 8, 10})
        QVERIFY(d.tbButtons[n]->isEnabled());
    clickRow(d, "Hints");
    QCOMPARE(d.txtProperty1->toPlainText(), QString("first\nsecond"));
    // A heading click sorts by the shown texts of its column.
    emit d.lvFileList->header()->sectionClicked(1);
    QCOMPARE(rows(d), (QStringList{"Hints", "Verbs"}));
    d.lvFileList->topLevelItem(0)->setText(1, "31.12.1999");
    emit d.lvFileList->header()->sectionClicked(1);
    QCOMPARE(rows(d), (QStringList{"Verbs", "Hints"}));
    emit d.lvFileList->header()->sectionClicked(0);
    QCOMPARE(rows(d), (QStringList{"Hints", "Verbs"}));

    d.FileList_GotoUpperDir();
    QCOMPARE(d.state().selectedNode, 0);
    selectNode(d, "E");
    clickRow(d, "Verbs");
    d.cmdAction[0]->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(editorUnit().EditorUnitPath, QString("Anna/E/Verbs.lxu"));
    QCOMPARE(editorList().text(0, EditorListModel::Foreign), QString("one"));
}

void TestFileHandler::newerUnitClosesDialog()
{
    LibraryFixture f;
    f.write("Anna/E/Newer.lxu", "\"v2.00\"\r\n\"i0;07.07.2030;9;00.00.0000\"\r\n");
    frmFileHandler d(LibraryPurpose::OpenForEditor);
    selectNode(d, "E");
    clickRow(d, "Newer");
    QCOMPARE(d.txtProperty0->text(), LangText(572));
    f.t.ui().expectMessage(MsgAnswer::Ok, LangText(565));
    d.cmdAction[0]->click();
    QVERIFY(f.t.ui().allAnswersUsed());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestFileHandler::cutAndPasteInTheDialog()
{
    LibraryFixture f;
    f.unit("Anna/E/A.lxu");
    f.unit("Anna/E/B.lxu");
    f.folder("Anna/F");
    frmFileHandler d(LibraryPurpose::OpenForEditor);
    selectNode(d, "E");
    clickRow(d, "A");
    d.tbButtons[4]->trigger();
    QCOMPARE(rows(d), QStringList{"B"});
    QCOMPARE(d.txtFileName->text(), QString("B"));
    QVERIFY(d.tbButtons[6]->isEnabled());
    selectNode(d, "F");
    d.tbButtons[6]->trigger();
    QCOMPARE(rows(d), QStringList{"A"});
    QVERIFY(f.exists("Anna/F/A.lxu"));
    QVERIFY(!d.tbButtons[6]->isEnabled()); // a pasted cut empties the clipboard
}

void TestFileHandler::detailsPanelKeptBetweenOpenings()
{
    LibraryFixture f;
    QVERIFY(!libraryRecords().LibraryDetailsOpen);
    {
        frmFileHandler d(LibraryPurpose::Learn);
        const QSize closed = d.size();
        QVERIFY(d.fraProperties->isHidden());
        QCOMPARE(d.cmdAction[2]->text(), LangText(554));
        d.cmdAction[2]->click();
        QCOMPARE(d.width(), closed.width());
        QVERIFY(d.height() > closed.height());
        QVERIFY(!d.fraProperties->isHidden());
        QCOMPARE(d.cmdAction[2]->text(), LangText(555));
        QVERIFY(d.isEnabled());
        d.cmdAction[1]->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QVERIFY(libraryRecords().LibraryDetailsOpen);
    {
        frmFileHandler d(LibraryPurpose::Learn);
        QVERIFY(d.detailsOpen());
        QVERIFY(!d.fraProperties->isHidden());
        d.cmdAction[2]->click();
        d.reject();
    }
    QVERIFY(!libraryRecords().LibraryDetailsOpen);
}

void TestFileHandler::propertyBoxesTakeTypedTextOnly()
{
    LibraryFixture f;
    fillEditor(f);
    editorUnit().props.Description.clear();
    editorUnit().props.Hints.clear();
    frmFileHandler d(LibraryPurpose::Save);
    d.show();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("pasted");
    QTest::keyClicks(d.txtProperty0, "a#b\"c");
    QCOMPARE(d.txtProperty0->text(), QString("ab'c"));
    QVERIFY(clipboard->text().isEmpty());
    clipboard->setText("pasted");
    QTest::keyClicks(d.txtProperty1, "x#\"y");
    QCOMPARE(d.txtProperty1->toPlainText(), QString("x'y"));
    QVERIFY(clipboard->text().isEmpty());
    d.txtProperty0->setText(QString(150, 'd'));
    QCOMPARE(d.txtProperty0->text().size(), 100);
    d.txtProperty1->setPlainText(QString(1500, 'h'));
    QCOMPARE(d.txtProperty1->toPlainText().size(), 1000);
    d.reject();
}

void TestFileHandler::enterAndDoubleClickAct()
{
    LibraryFixture f;
    f.unit("Anna/E/Verbs.lxu");
    {
        frmFileHandler d(LibraryPurpose::Learn);
        d.show();
        selectNode(d, "E");
        // Nothing chosen yet: Enter does nothing.
        QTest::keyClick(d.txtFileName, Qt::Key_Return);
        QVERIFY(d.isVisible());
        clickRow(d, "Verbs");
        QTest::keyClick(d.txtFileName, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(studyState().LearnUnit.Path, f.abs("Anna/E/Verbs.lxu"));
    }
    studyState().LearnUnit = {};
    frmFileHandler d(LibraryPurpose::Learn);
    d.show();
    selectNode(d, "E");
    QTreeWidgetItem* row = d.lvFileList->topLevelItem(0);
    const QRect place = d.lvFileList->visualItemRect(row);
    // A real double click: the first click chooses the row, the second acts.
    QTest::mouseClick(d.lvFileList->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(d.lvFileList->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(studyState().LearnUnit.Path, f.abs("Anna/E/Verbs.lxu"));
}

void TestFileHandler::backslashNamesLeftOutSaidOnce()
{
    LibraryFixture f;
    f.unit("Anna/E/Plain.lxu");
    f.unit("Anna/E/x\\..\\..\\Bert\\Secret.lxu");
    f.unit("Anna/E/a\\b.lxu");
    f.unit("Anna/F/Other.lxu");
    frmFileHandler d(LibraryPurpose::Test);
    StatusCapture status;
    selectNode(d, "E");
    QCOMPARE(rows(d), QStringList{"Plain"});
    QCOMPARE(status.lines.count(LangText(587)), 1);
    QCOMPARE(status.lines.last(), LangText(587));
    status.lines.clear();
    selectNode(d, "F");
    QCOMPARE(rows(d), QStringList{"Other"});
    QVERIFY(!status.lines.contains(LangText(587)));
    QCOMPARE(status.lines.last(), QString());
}

QTEST_MAIN(TestFileHandler)
#include "tst_file_handler.moc"
