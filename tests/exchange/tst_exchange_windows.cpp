#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "editor/frm_editor_page.h"
#include "exchange/frm_file_exchange.h"
#include "exchange/frm_import.h"
#include "frame/file_utils.h"
#include "lang/lang_text.h"
#include "library/frm_file_handler.h"
#include "mainwin/frm_main.h"
#include "mainwin/frm_start_screen.h"
#include "study/study_state.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

namespace {

// The main window on the Editor page with Anna logged in.
struct MainWindow {
    FRMMain m;
    EditorPage* page = nullptr;
    explicit MainWindow(TestProgram& t)
    {
        t.logIn();
        QVERIFY(MainWindow_ShowEditorPage(m));
        page = static_cast<EditorPage*>(m.page(FRMMain::PageEditor));
    }
};

QStringList mainRows()
{
    QStringList rows;
    for (int r = 0; r < editorList().rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << editorList().text(r, c);
        if (!cells.join(QString()).isEmpty())
            rows << cells.join('|');
    }
    return rows;
}

// A new unit of two entries, the first with a sub entry, open on the editor page.
void openUnit(MainWindow& w)
{
    w.page->Editor_NewUnit();
    EntryList entries;
    entries.items = {MainVoc_Make("go", "gehen", {SubItem{"went", "ging", "", ""}, SubItem()}),
                     MainVoc_Make("Tom & Jerry", "Tom und Jerry", {}),
                     MainVoc_Make("", "", {SubItem{"", "", "only spoken", ""}})};
    entries.items[2].Comments = "a comment alone";
    studyState().entries = entries;
    editorList().fillFromEntries(entries);
    EditorUnit& e = editorUnit();
    e.props.Description = "Verbs";
    e.props.Hints = "first\nsecond";
}

// A folder below the program's, outside the user area.
QString makeFolder(TestProgram& t, const QString& relative)
{
    QString folder = t.p().ProgramDir() + '/' + relative;
    QDir().mkpath(folder);
    return folder;
}

QListWidgetItem* listed(frmFileExchange& d, const QString& name)
{
    const QList<QListWidgetItem*> items = d.lstFileList->findItems(name, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.first();
}

QStringList shellTargets(TestProgram& t)
{
    QStringList out;
    for (const auto& s : t.ui().shownOfKind("shell"))
        out << s.text;
    return out;
}

} // namespace

class TestExchangeWindows : public QObject {
    Q_OBJECT
private slots:
    void nodeChoice_data();
    void nodeChoice();
    void databaseIntoEditorFromSettings();
    void databaseIntoUserDirTwice();
    void databaseLink();
    void databaseFromStartDialog();
    void editorImportAsksFirst_data();
    void editorImportAsksFirst();
    void archiveInsteadOfFile();
    void modes_data();
    void modes();
    void mainButtonFollowsName_data();
    void mainButtonFollowsName();
    void importShowsProperties_data();
    void importShowsProperties();
    void importByDoubleClick();
    void importOfNewerFormat();
    void unitFileRoundTrip();
    void exportIntoUsersDirRefused_data();
    void exportIntoUsersDirRefused();
    void htmlExport_data();
    void htmlExport();
    void propertyBoxesKeepUnitTexts();
    void driveNotReady();
};

void TestExchangeWindows::nodeChoice_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("unit");
    QTest::newRow("top category") << "englisch" << false;
    QTest::newRow("word lists") << "englisch_voclists" << false;
    QTest::newRow("word list unit") << "E002" << true;
    QTest::newRow("grammar unit") << "E006" << true;
}

void TestExchangeWindows::nodeChoice()
{
    QFETCH(QString, key);
    QFETCH(bool, unit);
    TestProgram t;
    t.logIn();
    frmImport d(nullptr);
    QVERIFY(d.TreeView_Select(key));
    QCOMPARE(d.cmdAction[0]->isEnabled(), unit);
    QCOMPARE(d.cmdAction[1]->isEnabled(), unit);
    QCOMPARE(d.txtInfo->toPlainText().isEmpty(), !unit);
}

void TestExchangeWindows::databaseIntoEditorFromSettings()
{
    TestProgram t;
    MainWindow w(t);
    w.m.Mode_Switch(FRMMain::ModeSettings);
    frmImport d(&w.m);
    QVERIFY(d.TreeView_Select("E002"));
    d.cmdAction_Click(0);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(w.m.CurrentMode, int(FRMMain::ModeEditor));
    QVERIFY(w.page->unitOpen());
    QVERIFY(!mainRows().isEmpty());
    QVERIFY(!editorUnit().EditorUnitChanged);
    QVERIFY(w.m.lblStatus->text().endsWith(LangText(605)));
    // No working file is left in the user's folder.
    QCOMPARE(QDir(t.p().UsersDir() + "/Anna").entryList({"lxu_tmp_*"}, QDir::Files), QStringList());

    // The unit has no path: Save goes to the library to choose one.
    bool libraryOpened = false;
    t.ui().onModal("frmFileHandler", [&](QDialog*) {
        libraryOpened = true;
        return int(QDialog::Rejected);
    });
    w.page->Toolbar_Click(EditorPage::Save);
    QVERIFY(libraryOpened);
}

void TestExchangeWindows::databaseIntoUserDirTwice()
{
    TestProgram t;
    t.logIn();
    frmImport d(nullptr);
    d.show();
    QVERIFY(d.TreeView_Select("E002"));
    const QString target = t.p().UsersDir() + "/Anna/e_general words.lxu";
    t.ui().expectMessage(MsgAnswer::Ok, LangText(648));
    d.cmdAction_Click(1);
    QFile::remove(target);
    QFile mine(target);
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("first copy");
    mine.close();
    t.ui().expectMessage(MsgAnswer::No, LangText(650));
    d.cmdAction_Click(1);
    QCOMPARE(File_Bytes(target), QByteArray("first copy"));
    // The dialog stays open for further imports.
    QVERIFY(d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

void TestExchangeWindows::databaseLink()
{
    TestProgram t;
    MainWindow w(t);
    frmImport d(&w.m);
    d.show();
    QTest::mouseClick(d.lblInfo[0], Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(shellTargets(t), QStringList{d.lblInfo[0]->text()});
    QVERIFY(w.m.isMinimized());
}

void TestExchangeWindows::databaseFromStartDialog()
{
    TestProgram t;
    MainWindow w(t);
    w.m.Mode_Switch(FRMMain::ModeSettings);
    t.ui().onModal("frmStartScreen", [](QDialog* d) {
        static_cast<frmStartScreen*>(d)->cmdAction_Click(2);
        return d->result();
    });
    t.ui().onModal("frmImport", [](QDialog* d) {
        auto* database = static_cast<frmImport*>(d);
        database->TreeView_Select("E006");
        database->cmdAction_Click(0);
        return database->result();
    });
    emit w.m.startDialogRequested();
    QCOMPARE(w.m.CurrentMode, int(FRMMain::ModeEditor));
    QVERIFY(w.page->unitOpen());
    QVERIFY(!mainRows().isEmpty());
}

void TestExchangeWindows::editorImportAsksFirst_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("proceed");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("database, OK") << 1 << true << "frmImport";
    QTest::newRow("unit file, OK") << 2 << true << "frmFileExchange";
    QTest::newRow("database, Cancel") << 1 << false << "";
}

void TestExchangeWindows::editorImportAsksFirst()
{
    QFETCH(int, kind);
    QFETCH(bool, proceed);
    QFETCH(QString, dialog);
    TestProgram t;
    MainWindow w(t);
    openUnit(w);
    editorUnit().EditorUnitChanged = true;
    t.ui().expectMessage(proceed ? MsgAnswer::Ok : MsgAnswer::Cancel, LangText(231));
    bool shown = false;
    if (proceed)
        t.ui().onModal(dialog, [&](QDialog*) {
            shown = true;
            return int(QDialog::Rejected);
        });
    w.page->Import_ShowDialogue(kind);
    QCOMPARE(shown, proceed);
    // Cancelled in the dialog, the editor stays closed; Cancel at the question keeps all.
    QCOMPARE(w.page->unitOpen(), !proceed);
    if (!proceed)
        QVERIFY(editorUnit().EditorUnitChanged);
}

void TestExchangeWindows::archiveInsteadOfFile()
{
    TestProgram t;
    MainWindow w(t);
    t.ui().onModal("frmFileExchange", [](QDialog* d) {
        auto* dialog = static_cast<frmFileExchange*>(d);
        dialog->cmdButton_Click(3);
        return dialog->result();
    });
    bool database = false;
    t.ui().onModal("frmImport", [&](QDialog*) {
        database = true;
        return int(QDialog::Rejected);
    });
    w.page->Import_ShowDialogue(2);
    QVERIFY(database);
}

void TestExchangeWindows::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("formats");
    QTest::newRow("import") << int(ExchangeMode::Import) << "Importing a File"
                            << "Source File"
                            << "&Import"
                            << QStringList{"Lexmera Unit (*.lxu)", "KVTML (*.kvtml)",
                                           "Text (*.csv *.tsv *.txt)"};
    QTest::newRow("export") << int(ExchangeMode::Export) << "Exporting a File"
                            << "Destination File"
                            << "&Export"
                            << QStringList{"Lexmera Unit (*.lxu)", "HTML File (*.htm)",
                                           "KVTML (*.kvtml)", "Text, tab-separated (*.tsv)",
                                           "PDF (*.pdf)"};
}

void TestExchangeWindows::modes()
{
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QString, group);
    QFETCH(QString, button);
    QFETCH(QStringList, formats);
    TestProgram t;
    MainWindow w(t);
    openUnit(w);
    const bool importing = mode == int(ExchangeMode::Import);
    frmFileExchange d(ExchangeMode(mode), &w.m);
    QCOMPARE(d.windowTitle(), title);
    QCOMPARE(d.fraFile->title(), group);
    QCOMPARE(d.cmdButton[1]->text(), button);
    QCOMPARE(d.cmdButton[3]->isVisibleTo(&d), importing);
    QStringList listed;
    for (int i = 0; i < d.cmbFormat->count(); ++i)
        listed << d.cmbFormat->itemText(i);
    QCOMPARE(listed, formats);
    QCOMPARE(d.txtFileName->isReadOnly(), importing);
    QCOMPARE(d.txtProperty0->isReadOnly(), importing);

    // The details come and go with their button; the unit's properties in export mode.
    const int collapsed = d.height();
    QVERIFY(!d.Frame_Props[0]->isVisibleTo(&d));
    d.cmdButton_Click(2);
    QVERIFY(d.height() > collapsed);
    QCOMPARE(d.cmdButton[2]->text(), QString("<< &Details"));
    QVERIFY(d.Frame_Props[0]->isVisibleTo(&d));
    QCOMPARE(d.txtProperty0->text(), importing ? QString() : QString("Verbs"));
    if (!importing) {
        d.cmbFormat->setCurrentIndex(1);
        d.cmbFormat_Click(1);
        QVERIFY(!d.Frame_Props[0]->isVisibleTo(&d));
        QVERIFY(d.Frame_Props[1]->isVisibleTo(&d));
        QCOMPARE(d.txtProperty2->text(), QString("Verbs"));
        QCOMPARE(d.txtProperty3->toPlainText(), QString("first\nsecond"));
        QCOMPARE(d.cmbTypeSize->currentText(), QString("10"));
        QCOMPARE(d.cmbTypeColour->currentText(), QString("#000000 (schwarz)"));
    }
    d.cmdButton_Click(2);
    QCOMPARE(d.height(), collapsed);
}

void TestExchangeWindows::mainButtonFollowsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   " << false;
    QTest::newRow("a name") << " words " << true;
}

void TestExchangeWindows::mainButtonFollowsName()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    TestProgram t;
    MainWindow w(t);
    openUnit(w);
    frmFileExchange d(ExchangeMode::Export, &w.m);
    d.txtFileName->setText("x");
    d.txtFileName->setText(name);
    QCOMPARE(d.cmdButton[1]->isEnabled(), enabled);
}

void TestExchangeWindows::importShowsProperties_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("hints");
    QTest::addColumn<QString>("shownDescription");
    QTest::addColumn<QString>("shownComments");
    QTest::newRow("hints with #") << "Words"
                                  << "one#two#three"
                                  << "Words"
                                  << "one\ntwo\nthree";
    QTest::newRow("nothing given") << ""
                                   << ""
                                   << "[No description available]"
                                   << "[No comments available]";
}

void TestExchangeWindows::importShowsProperties()
{
    QFETCH(QString, description);
    QFETCH(QString, hints);
    QFETCH(QString, shownDescription);
    QFETCH(QString, shownComments);
    TestProgram t;
    MainWindow w(t);
    const QString folder = makeFolder(t, "elsewhere");
    t.writeFile("elsewhere/words.lxu", UnitFile_Make("01.01.2001", "02.02.2002", description, hints,
                                                     {"\"1<;>M<;>go<;>gehen<;><;>\""}));
    t.writeFile("elsewhere/page.htm", "<html></html>");
    frmFileExchange d(ExchangeMode::Import, &w.m);
    d.setFolder(folder);
    QCOMPARE(d.lstFileList->count(), 1);
    d.lstFileList_Click(listed(d, "words"));
    QCOMPARE(d.txtFileName->text(), QString("words"));
    QCOMPARE(d.txtProperty0->text(), shownDescription);
    QCOMPARE(d.txtProperty1->toPlainText(), shownComments);
    // Another folder empties the name and the properties.
    d.setFolder(t.dir());
    QCOMPARE(d.txtFileName->text(), QString());
    QCOMPARE(d.txtProperty1->toPlainText(), QString());
}

void TestExchangeWindows::importByDoubleClick()
{
    TestProgram t;
    MainWindow w(t);
    const QString folder = makeFolder(t, "elsewhere");
    t.writeFile("elsewhere/words.lxu",
                UnitFile_Make("01.01.2001", "02.02.2002", "Words", "",
                              {"\"1<;>M<;>go<;>gehen<;><;>\"", "\"2<;>S<;>went<;>ging<;><;>\""}));
    frmFileExchange d(ExchangeMode::Import, &w.m);
    d.setFolder(folder);
    d.lstFileList_DblClick(listed(d, "words"));
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(w.page->unitOpen());
    QCOMPARE(mainRows(), QStringList{"go|gehen||"});
    QCOMPARE(editorUnit().EditorUnitPath, QString());
    QVERIFY(!editorUnit().EditorUnitChanged);
    QCOMPARE(editorUnit().props.LastTest, QString("00.00.0000"));
    QVERIFY(w.m.lblStatus->text().endsWith(LangText(605)));
}

void TestExchangeWindows::importOfNewerFormat()
{
    TestProgram t;
    MainWindow w(t);
    openUnit(w);
    const QString folder = makeFolder(t, "elsewhere");
    const QByteArray bytes =
        UnitFile_Bytes({"\"v1.50\"", "\"i0;01.01.2030;1;00.00.0000\"", "\"i1;Future\"", "\"i2;\"",
                        "\"1<;>M<;>a<;>b<;><;>\""});
    const QString path = t.writeFile("elsewhere/new.lxu", bytes);
    frmFileExchange d(ExchangeMode::Import, &w.m);
    d.setFolder(folder);
    t.ui().expectMessage(MsgAnswer::Ok, LangText(565));
    d.lstFileList_DblClick(listed(d, "new"));
    QVERIFY(!w.page->unitOpen());
    QCOMPARE(File_Bytes(path), bytes);
}

void TestExchangeWindows::unitFileRoundTrip()
{
    TestProgram t;
    MainWindow w(t);
    openUnit(w);
    editorUnit().EditorUnitPath = "Anna/verbs.lxu";
    editorUnit().EditorUnitChanged = true;
    const QStringList before = mainRows();
    const QString folder = makeFolder(t, "outside");
    {
        frmFileExchange d(ExchangeMode::Export, &w.m);
        d.setFolder(folder);
        d.txtFileName->setText("copy.lxu");
        d.cmdButton_Click(1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    QVERIFY(QFileInfo::exists(folder + "/copy.lxu"));
    QCOMPARE(editorUnit().EditorUnitPath, QString("Anna/verbs.lxu"));
    QVERIFY(editorUnit().EditorUnitChanged);
    QVERIFY(w.m.lblStatus->text().endsWith("Unit >> " + QDir::toNativeSeparators("Anna/verbs")));

    w.page->Editor_Close(false);
    frmFileExchange d(ExchangeMode::Import, &w.m);
    d.setFolder(folder);
    d.lstFileList_DblClick(listed(d, "copy"));
    QCOMPARE(mainRows(), before);
    QCOMPARE(studyState().entries.items[0].SubItems[0].Foreign, QString("went"));
    QCOMPARE(editorUnit().props.Description, QString("Verbs"));
}

void TestExchangeWindows::exportIntoUsersDirRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("own folder") << "Users/Anna";
    QTest::newRow("other letter case") << "uSERS/aNNA";
}

void TestExchangeWindows::exportIntoUsersDirRefused()
{
    QFETCH(QString, folder);
    TestProgram t;
    MainWindow w(t);
    openUnit(w);
    frmFileExchange d(ExchangeMode::Export, &w.m);
    d.show();
    d.setFolder(t.p().ProgramDir() + '/' + folder);
    d.txtFileName->setText("copy");
    t.ui().expectMessage(MsgAnswer::Ok, LangText(514));
    d.cmdButton_Click(1);
    QVERIFY(d.isVisible());
    QCOMPARE(d.txtFileName->text(), QString("copy"));
    QVERIFY(!QFileInfo::exists(t.p().UsersDir() + "/Anna/copy.lxu"));
}

void TestExchangeWindows::htmlExport_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ownFont");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("browse");
    QTest::addColumn<QString>("inPage");
    QTest::newRow("ending typed once") << "page.htm" << false << ""
                                       << "" << false << "font-family: Arial";
    QTest::newRow("face with spaces")
        << "page" << true << "Times New Roman"
        << "#00008B (dunkelblau)" << false << "font-family: 'Times New Roman'";
    QTest::newRow("colour's first seven") << "page" << true << "Arial"
                                          << "#2f4f4f and more" << true << "color: #2f4f4f;";
}

void TestExchangeWindows::htmlExport()
{
    QFETCH(QString, typed);
    QFETCH(bool, ownFont);
    QFETCH(QString, face);
    QFETCH(QString, colour);
    QFETCH(bool, browse);
    QFETCH(QString, inPage);
    TestProgram t;
    MainWindow w(t);
    openUnit(w);
    const QString folder = makeFolder(t, "outside");
    frmFileExchange d(ExchangeMode::Export, &w.m);
    d.setFolder(folder);
    d.cmbFormat->setCurrentIndex(1);
    d.cmbFormat_Click(1);
    d.txtFileName->setText(typed);
    if (ownFont) {
        d.optFont[1]->setChecked(true);
        d.cmbTypeFace->setEditText(face);
        d.cmbTypeColour->setEditText(colour);
    }
    t.ui().expectMessage(browse ? MsgAnswer::Yes : MsgAnswer::No, LangText(517));
    d.cmdButton_Click(1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"page.htm"});
    const QString page = QString::fromLatin1(File_Bytes(folder + "/page.htm"));
    QVERIFY2(page.contains(inPage), qPrintable(page.left(2000)));
    // The comment-only main row is in the page, the pronunciation-only sub entry not.
    QVERIFY(page.contains("a comment alone"));
    QVERIFY(!page.contains("only spoken"));
    QVERIFY(page.contains("Tom &amp; Jerry"));
    // No working copy of the template is left in the program's folder.
    QCOMPARE(QDir(t.p().ProgramDir()).entryList({"*.tmp"}, QDir::Files), QStringList());
    const QStringList expected{QUrl::fromLocalFile(folder + "/page.htm").toString()};
    QCOMPARE(shellTargets(t), browse ? expected : QStringList());
    QCOMPARE(w.m.isMinimized(), browse);
}

void TestExchangeWindows::propertyBoxesKeepUnitTexts()
{
    TestProgram t;
    MainWindow w(t);
    openUnit(w);
    frmFileExchange d(ExchangeMode::Export, &w.m);
    d.show();
    d.cmdButton_Click(2);
    d.txtProperty0->clear();
    QTest::keyClicks(d.txtProperty0, "a#\"b");
    QCOMPARE(d.txtProperty0->text(), QString("a'b"));
    d.txtProperty1->clear();
    QTest::keyClicks(d.txtProperty1, "#x\"");
    QCOMPARE(d.txtProperty1->toPlainText(), QString("x'"));
}

void TestExchangeWindows::driveNotReady()
{
    TestProgram t;
    MainWindow w(t);
    openUnit(w);
    const QString folder = makeFolder(t, "outside");
    frmFileExchange d(ExchangeMode::Export, &w.m);
    d.setFolder(folder);
    const int before = d.Drive->currentIndex();
    d.Drive->addItem("gone", t.dir() + "/no such volume");
    t.ui().expectMessage(MsgAnswer::Ok, LangText(519));
    QVERIFY(!d.Drive_Change(d.Drive->count() - 1));
    QCOMPARE(d.Drive->currentIndex(), before);
    QCOMPARE(d.SelectedFolder(), folder);
}

QTEST_MAIN(TestExchangeWindows)
#include "tst_exchange_windows.moc"
