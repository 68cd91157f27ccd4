#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "exchange/frm_file_exchange.h"
#include "exchange/frm_kvtml_panel.h"
#include "exchange/kvtml.h"
#include "lang/lang_text.h"
#include "study/study_state.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Three languages, a lesson with one below it and another lesson.
const QByteArray kThreeLanguages = R"(<kvtml version="2.0">
<identifiers><identifier id="0"><name>English</name></identifier>
<identifier id="1"><name>German</name></identifier><identifier id="2"><name>French</name></identifier></identifiers>
<entries>
<entry id="0"><translation id="0"><text>dog</text></translation><translation id="1"><text>Hund</text></translation><translation id="2"><text>chien</text></translation></entry>
<entry id="1"><translation id="0"><text>cat</text></translation><translation id="1"><text>Katze</text></translation><translation id="2"><text>chat</text></translation></entry>
</entries>
<lessons><container><name>Pets</name><entry id="0"/><container><name>Cats</name><entry id="1"/></container></container>
<container><name>Empty</name></container></lessons></kvtml>)";

QListWidgetItem* listed(frmFileExchange& d, const QString& name)
{
    const QList<QListWidgetItem*> found = d.lstFileList->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

QStringList editorTexts()
{
    QStringList out;
    for (const MainVoc& m : Editor_UnitData().entries.items)
        if (!m.isFree())
            out << m.Foreign + "|" + m.Native;
    return out;
}

} // namespace

class TestFormatWindows : public QObject {
    Q_OBJECT
private slots:
    void kvtmlLessonAndLanguage_data();
    void kvtmlLessonAndLanguage();
    void textFilesListedWithEnding();
    void exportsWritten_data();
    void exportsWritten();
};

void TestFormatWindows::kvtmlLessonAndLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("lessonRow");
    QTest::addColumn<QStringList>("entries");
    QTest::addRow("defaults") << 0 << 0 << QStringList{"dog|Hund", "cat|Katze"};
    QTest::addRow("french_foreign") << 2 << 0 << QStringList{"chien|dog", "chat|cat"};
    QTest::addRow("lesson_with_inner") << 0 << 1 << QStringList{"dog|Hund", "cat|Katze"};
    QTest::addRow("inner_lesson") << 1 << 2 << QStringList{"Katze|cat"};
}

void TestFormatWindows::kvtmlLessonAndLanguage()
{
    QFETCH(int, language);
    QFETCH(int, lessonRow);
    QFETCH(QStringList, entries);
    TestProgram t;
    t.logIn();
    const QString file = t.writeFile("in/pets.kvtml", kThreeLanguages);
    frmFileExchange d(ExchangeMode::Import, nullptr);
    d.setFolder(QFileInfo(file).absolutePath());
    d.cmbFormat->setCurrentIndex(1);
    d.cmbFormat_Click(1);
    // The languages and lessons are to be chosen, so the details are shown.
    QVERIFY(d.detailsShown());
    KvtmlPanel& panel = KvtmlPanel::of(d);
    QVERIFY(panel.isVisibleTo(&d));
    d.lstFileList_Click(listed(d, "pets"));
    QCOMPARE(panel.cmbLanguage->count(), 3);
    QVERIFY(panel.cmbLanguage->isEnabled());
    QCOMPARE(panel.lstLessons->count(), 4);
    panel.cmbLanguage->setCurrentIndex(language);
    panel.lstLessons->setCurrentRow(lessonRow);
    d.cmdButton_Click(1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(editorTexts(), entries);
    QCOMPARE(editorUnit().EditorUnitPath, QString());
}

void TestFormatWindows::textFilesListedWithEnding()
{
    TestProgram t;
    t.logIn();
    t.writeFile("in/words.csv", "a;b\n");
    const QString tsv = t.writeFile("in/words.tsv", "c\td\n");
    frmFileExchange d(ExchangeMode::Import, nullptr);
    d.setFolder(QFileInfo(tsv).absolutePath());
    d.cmbFormat->setCurrentIndex(2);
    d.cmbFormat_Click(2);
    QStringList names;
    for (int i = 0; i < d.lstFileList->count(); ++i)
        names << d.lstFileList->item(i)->text();
    QCOMPARE(names, QStringList({"words.csv", "words.tsv"}));
    d.lstFileList_DblClick(listed(d, "words.tsv"));
    QCOMPARE(editorTexts(), QStringList{"c|d"});
}

void TestFormatWindows::exportsWritten_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("starts");
    QTest::addRow("kvtml") << 2 << ".kvtml" << QByteArray("<?xml");
    QTest::addRow("tsv") << 3 << ".tsv" << QByteArray("#separator:Tab\n");
    QTest::addRow("pdf") << 4 << ".pdf" << QByteArray("%PDF");
}

void TestFormatWindows::exportsWritten()
{
    QFETCH(int, format);
    QFETCH(QString, ending);
    QFETCH(QByteArray, starts);
    TestProgram t;
    t.logIn();
    EditorUnit_New();
    studyState().entries.items = {MainVoc_Make("dog", "Hund"), MainVoc()};
    editorList().fillFromEntries(studyState().entries);
    const QString folder = t.dir() + "/out";
    QDir().mkpath(folder);
    frmFileExchange d(ExchangeMode::Export, nullptr);
    d.setFolder(folder);
    d.cmbFormat->setCurrentIndex(format);
    d.cmbFormat_Click(format);
    d.txtFileName->setText("list");
    d.cmdButton_Click(1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QFile written(folder + "/list" + ending);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith(starts));
}

QTEST_MAIN(TestFormatWindows)
#include "tst_format_windows.moc"
