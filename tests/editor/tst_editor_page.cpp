#include "editor/frm_editor_page.h"
#include "editor/frm_printer.h"
#include "library/frm_file_handler.h"
#include "mainwin/frm_main.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// The main window on the Editor page with Anna logged in.
struct EditorWindow {
    FRMMain m;
    EditorPage* page = nullptr;
    explicit EditorWindow(TestProgram& t)
    {
        t.logIn();
        QVERIFY(MainWindow_ShowEditorPage(m));
        page = static_cast<EditorPage*>(m.page(FRMMain::PageEditor));
    }
    QWidget* list(int w) { return page->FGList[w]; }
    void type(int w, const QString& text) { QTest::keyClicks(list(w), text); }
    void key(int w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(list(w), k, mods);
    }
    QString status() const { return m.lblStatus->text(); }
};

// The library answers by naming a unit in the user's folder and pressing its action button.
void libraryChooses(TestProgram& t, const QString& name)
{
    t.ui().onModal("frmFileHandler", [name](QDialog* d) {
        auto* library = static_cast<frmFileHandler*>(d);
        library->txtFileName->setText(name);
        library->cmdAction_Click(0);
        return library->result();
    });
}

QStringList mainRows()
{
    QStringList rows;
    for (int r = 0; r < editorList().rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << editorList().text(r, c);
        rows << cells.join('|');
    }
    return rows;
}

// The sub entries that are not free slots.
QStringList subEntries(int main)
{
    QStringList out;
    for (const SubItem& s : studyState().entries.items[main].SubItems)
        if (!s.isFree())
            out << QStringList{s.Foreign, s.Native, s.Pronunciation, s.Comments}.join('|');
    return out;
}

} // namespace

class TestEditorPage : public QObject {
    Q_OBJECT
private slots:
    void newUnit();
    void roundTrip_data();
    void roundTrip();
    void questionsAnsweredNo_data();
    void questionsAnsweredNo();
    void saveWithPathAnsweredNoOpensLibrary();
    void openUnreadableUnitClosesEditor();
    void failedSaveKeepsOldFile();
    void statusLine_data();
    void statusLine();
    void entryModeKeepsEveryChange();
    void keysInsertByInputMode();
    void keysFollowFocus();
    void searchWindow();
    void searchEndsEntryMode();
    void printButtonOpensPrintDialog();
};

void TestEditorPage::newUnit()
{
    TestProgram t;
    EditorWindow w(t);
    // The window speaks its title, the user's name included.
    QCOMPARE(QAccessible::queryAccessibleInterface(&w.m)->text(QAccessible::Name),
             w.m.windowTitle());
    QVERIFY(w.m.windowTitle().endsWith("Anna"));
    QVERIFY(!w.page->picEditorGUI->isVisible());
    QVERIFY(!w.page->tbButton[EditorPage::Save]->isEnabled());
    w.page->tbButton[EditorPage::New]->click();
    QVERIFY(w.page->picEditorGUI->isVisible());
    QVERIFY(w.page->tbButton[EditorPage::Close]->isEnabled());
    QCOMPARE(editorList().rowCount(), 2);
    QCOMPARE(w.page->subList().rowCount(), 2);
    QCOMPARE(w.status(), "> " + LangText(605));
    QVERIFY(w.m.picButtonBar->isVisible());
    QCOMPARE(w.m.InputMode, FRMMain::EditorInput::List);
    QCOMPARE(QApplication::focusWidget(), w.list(0));
    QCOMPARE(w.page->TXTInput[0]->toPlainText(), QString("|"));
    QCOMPARE(w.page->TXTCell[0]->text(), LangText(215) + " [1]:");
    QCOMPARE(editorList().markedRow(), 0);

    // F2 gives entry mode with the key help of an entry, and back.
    w.key(0, Qt::Key_F2);
    QCOMPARE(w.m.InputMode, FRMMain::EditorInput::Entry);
    QCOMPARE(QApplication::focusWidget(), w.page->TXTInput[0]);
    QVERIFY(!w.page->lblKeyHelp[0]->isVisible());
    QCOMPARE(w.page->lblKeyHelp[2]->text(), LangText(295));
    QTest::keyClick(w.page->TXTInput[0], Qt::Key_F2);
    QCOMPARE(w.m.InputMode, FRMMain::EditorInput::List);
    QVERIFY(w.page->lblKeyHelp[0]->isVisible());
    QCOMPARE(w.page->lblKeyHelp[2]->text(), LangText(290));

    // Tab in the last column beeps and stays.
    for (int k = 0; k < 3; ++k)
        w.key(0, Qt::Key_Tab);
    QCOMPARE(w.page->lists().current[0].column, 3);
    t.ui().clearShown();
    w.key(0, Qt::Key_Tab);
    QCOMPARE(t.ui().shownOfKind("beep").size(), 1);
    QCOMPARE(w.page->lists().current[0].column, 3);
}

void TestEditorPage::roundTrip_data()
{
    QTest::addColumn<QString>("pack");
    QTest::addRow("english") << "LP_ENGLISH";
    QTest::addRow("german") << "LP_GERMAN";
}

// A unit typed in the window, saved, closed and opened again holds what was typed.
void TestEditorPage::roundTrip()
{
    QFETCH(QString, pack);
    TestProgram t;
    LoadBuiltInPack(pack, t.p().lang());
    EditorWindow w(t);
    w.page->tbButton[EditorPage::New]->click();

    w.type(0, "tree");
    w.key(0, Qt::Key_Tab);
    w.type(0, "Baum");
    w.key(0, Qt::Key_Tab);
    w.type(0, "tri:\"");
    w.key(0, Qt::Key_Return);
    w.type(0, "leaf");
    w.key(0, Qt::Key_Tab);
    // The second main row's meaning in entry mode.
    w.key(0, Qt::Key_F2);
    QTest::keyClicks(w.page->TXTInput[0], "Blatt");
    QTest::keyClick(w.page->TXTInput[0], Qt::Key_Return);
    QCOMPARE(editorList().text(1, 1), QString("Blatt"));
    QCOMPARE(editorList().rowCount(), 3);

    // Sub entries of the second main row; a row with a foreign word alone is dropped.
    w.key(0, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.list(1));
    w.type(1, "leaves");
    w.key(1, Qt::Key_Tab);
    w.type(1, "Bl");
    w.key(1, Qt::Key_Colon, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    w.type(1, "atter");
    w.key(1, Qt::Key_Down);
    w.key(1, Qt::Key_Left);
    w.type(1, "only foreign");
    w.key(1, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.list(0));
    QVERIFY(editorUnit().EditorUnitChanged);

    libraryChooses(t, "words");
    w.page->tbButton[EditorPage::Save]->click();
    QCOMPARE(editorUnit().EditorUnitPath, QString("Anna/words.lxu"));
    QVERIFY(!editorUnit().EditorUnitChanged);
    QCOMPARE(w.status(), "> " + LangText(606) + " Anna" + QDir::separator() + "words");
    w.page->tbButton[EditorPage::Close]->click();
    QVERIFY(!w.page->picEditorGUI->isVisible());
    QCOMPARE(w.status(), QString());

    libraryChooses(t, "words");
    w.page->tbButton[EditorPage::Open]->click();
    QVERIFY(t.ui().allAnswersUsed());
    QVERIFY(w.page->picEditorGUI->isVisible());
    QCOMPARE(mainRows().mid(0, 2), (QStringList{"tree|Baum|tri:'|", "leaf|Blatt||"}));
    QCOMPARE(subEntries(1), QStringList{QString::fromUtf8("leaves|Blätter||")});
    QCOMPARE(subEntries(0), QStringList());
    // The sub list shows the entered main row's entries.
    w.key(0, Qt::Key_Down);
    QCOMPARE(w.page->subList().text(0, 1), QString::fromUtf8("Blätter"));
    QVERIFY(!editorUnit().EditorUnitChanged);
}

void TestEditorPage::questionsAnsweredNo_data()
{
    QTest::addColumn<int>("action"); // a tool bar button, or 0 for leaving the page
    QTest::addColumn<int>("text");
    QTest::addRow("new") << int(EditorPage::New) << 225;
    QTest::addRow("open") << int(EditorPage::Open) << 228;
    QTest::addRow("close") << int(EditorPage::Close) << 230;
    QTest::addRow("leave_the_editor") << 0 << 224;
}

// No leaves the unit, its changes, its path and the entry being edited as they were.
void TestEditorPage::questionsAnsweredNo()
{
    QFETCH(int, action);
    QFETCH(int, text);
    TestProgram t;
    EditorWindow w(t);
    w.page->tbButton[EditorPage::New]->click();
    editorUnit().EditorUnitPath = "Anna/verbs.lxu";
    Editor_StatusOutPut_FileName();
    w.type(0, "go");
    w.key(0, Qt::Key_F2);
    QTest::keyClicks(w.page->TXTInput[0], "ne");

    t.ui().expectMessage(MsgAnswer::No, LangText(text).left(20));
    if (action)
        w.page->tbButton[action]->click();
    else
        w.m.Mode_Switch(FRMMain::ModeTest);
    QVERIFY(t.ui().allAnswersUsed());
    QCOMPARE(w.m.CurrentMode, int(FRMMain::ModeEditor));
    QVERIFY(w.page->picEditorGUI->isVisible());
    QCOMPARE(editorUnit().EditorUnitPath, QString("Anna/verbs.lxu"));
    QVERIFY(editorUnit().EditorUnitChanged);
    QCOMPARE(w.m.InputMode, FRMMain::EditorInput::Entry);
    QCOMPARE(w.page->TXTInput[0]->toPlainText(), QString("gone"));
    QCOMPARE(w.status(), "> " + LangText(606) + " Anna" + QDir::separator() + "verbs");

    // Leaving after the changed unit was discarded for a new one asks nothing.
    t.ui().expectMessage(MsgAnswer::Yes, LangText(225).left(20));
    w.page->tbButton[EditorPage::New]->click();
    w.m.Mode_Switch(FRMMain::ModeTest);
    QCOMPARE(w.m.CurrentMode, int(FRMMain::ModeTest));
}

void TestEditorPage::saveWithPathAnsweredNoOpensLibrary()
{
    TestProgram t;
    EditorWindow w(t);
    w.page->tbButton[EditorPage::New]->click();
    editorUnit().EditorUnitPath = "Anna/verbs.lxu";
    t.ui().expectMessage(MsgAnswer::No, "\"Anna" + QString(QDir::separator()) + "verbs.lxu\"");
    bool libraryShown = false;
    t.ui().onModal("frmFileHandler", [&](QDialog* d) {
        libraryShown = static_cast<frmFileHandler*>(d)->purpose() == LibraryPurpose::Save;
        return 0;
    });
    w.page->tbButton[EditorPage::Save]->click();
    QVERIFY(libraryShown);
    QVERIFY(!QFile::exists(t.p().UsersDir() + "/Anna/verbs.lxu"));
}

// A unit the program cannot read leaves no half-opened editor behind.
void TestEditorPage::openUnreadableUnitClosesEditor()
{
    TestProgram t;
    EditorWindow w(t);
    t.writeFile(
        "Users/Anna/future.lxu",
        UnitFile_Bytes({"\"v9.99\"", "\"i0;01.01.2020;0;00.00.0000\"", "\"i1;\"", "\"i2;\""}));
    w.page->tbButton[EditorPage::New]->click();
    w.type(0, "kept?");
    t.ui().expectMessage(MsgAnswer::Yes, LangText(228).left(20));
    t.ui().expectMessage(MsgAnswer::Ok, LangText(565).left(20));
    libraryChooses(t, "future");
    w.page->tbButton[EditorPage::Open]->click();
    QVERIFY(t.ui().allAnswersUsed());
    QVERIFY(!w.page->picEditorGUI->isVisible());
    QVERIFY(!editorUnit().EditorUnitOpen);
    QVERIFY(!w.page->tbButton[EditorPage::Save]->isEnabled());
}

#ifdef Q_OS_UNIX
// A save that fails leaves the old file whole, the unit open and changed, and says so once.
void TestEditorPage::failedSaveKeepsOldFile()
{
    TestProgram t;
    EditorWindow w(t);
    const QByteArray old =
        UnitFile_Make("01.01.2020", "00.00.0000", "", "", {"1<;>M<;>old<;>alt<;><;>"});
    const QString file = t.writeFile("Users/Anna/verbs.lxu", old);
    w.page->tbButton[EditorPage::New]->click();
    editorUnit().EditorUnitPath = "Anna/verbs.lxu";
    w.type(0, "new words that do not fit");
    t.ui().expectMessage(MsgAnswer::Yes, LangText(227).left(10));
    t.ui().expectMessage(MsgAnswer::No, LangText(563).left(10));
    t.ui().expectError(ErrorAnswer::Continue, "saving");
    {
        WritesFail fail(16);
        w.page->tbButton[EditorPage::Save]->click();
    }
    QVERIFY(t.ui().allAnswersUsed());
    QCOMPARE(t.ui().shownOfKind("error").size(), 1);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    QVERIFY(editorUnit().EditorUnitChanged);
    QVERIFY(w.page->picEditorGUI->isVisible());
}
#else
void TestEditorPage::failedSaveKeepsOldFile() { QSKIP("needs a write limit"); }
#endif

void TestEditorPage::statusLine_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    const QString sep = QDir::separator();
    QTest::addRow("no_name") << ""
                             << "Unit >> No Name";
    QTest::addRow("short") << "Anna/verbs.lxu"
                           << "Unit >> Anna" + sep + "verbs";
    const QString sixty = "Anna/" + QString(55, 'x');
    QTest::addRow("sixty_kept") << sixty + ".lxu"
                                << "Unit >> Anna" + sep + QString(55, 'x');
    QTest::addRow("longer_shortened") << "Anna/a" + QString(59, 'y') + "z.lxu"
                                      << "Unit >> ... " + QString(59, 'y') + "z";
}

void TestEditorPage::statusLine()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    TestProgram t;
    StatusCapture status;
    editorUnit().EditorUnitOpen = true;
    editorUnit().EditorUnitPath = path;
    Editor_StatusOutPut_FileName();
    QCOMPARE(status.lines.last(), shown);
}

// Pasting, Backspace and the on-screen keyboard change the cell, and the unit is changed.
void TestEditorPage::entryModeKeepsEveryChange()
{
    TestProgram t;
    EditorWindow w(t);
    w.page->tbButton[EditorPage::New]->click();
    w.key(0, Qt::Key_F2);
    QMimeData mime;
    mime.setText(QString("a<b>|c\"d\r\nsecond line") + QString(1 << 20, 'x'));
    w.page->TXTInput[0]->insertFromMimeData(&mime);
    QCOMPARE(w.page->TXTInput[0]->toPlainText(), QString("a(b) c'd"));
    QVERIFY(!editorUnit().EditorUnitChanged);
    QTest::keyClick(w.page->TXTInput[0], Qt::Key_Return);
    QCOMPARE(editorList().text(0, 0), QString("a(b) c'd"));
    QVERIFY(editorUnit().EditorUnitChanged);
    // "<" is refused in an entry.
    w.key(0, Qt::Key_F2);
    t.ui().clearShown();
    QTest::keyClicks(w.page->TXTInput[0], "<");
    QCOMPARE(t.ui().shownOfKind("beep").size(), 1);
    QCOMPARE(w.page->TXTInput[0]->toPlainText(), QString("a(b) c'd"));
}

void TestEditorPage::keysInsertByInputMode()
{
    TestProgram t;
    EditorWindow w(t);
    w.page->tbButton[EditorPage::New]->click();
    w.page->tbButton[EditorPage::Chars]->click();
    FRMKeys* keys = w.page->keysWindow();
    QVERIFY(keys && keys->isVisible());
    QCOMPARE(keys->windowTitle(), LangText(440));
    QCOMPARE(keys->cmdKeys[68]->text(), QString::fromUtf8("ß"));
    QCOMPARE(keys->cmdKeys[0]->toolTip(), LangText(370));
    // Over the sub list while the main list is active.
    QCOMPARE(keys->pos(), w.list(1)->mapToGlobal(QPoint(0, 0)));

    keys->cmdKeys[62]->click(); // ä
    QCOMPARE(editorList().text(0, 0), QString::fromUtf8("ä"));
    QCOMPARE(w.page->TXTInput[0]->toPlainText(), QString::fromUtf8("ä|"));
    w.key(0, Qt::Key_F2);
    keys->cmdKeys[57]->click(); // Š
    QCOMPARE(w.page->TXTInput[0]->toPlainText(), QString::fromUtf8("äŠ"));
    QTest::keyClick(w.page->TXTInput[0], Qt::Key_Return);
    QCOMPARE(editorList().text(0, 0), QString::fromUtf8("äŠ"));
    QCOMPARE(editorList().text(0, 0).at(1).unicode(), char16_t(0x0160));

    // While the search window is active, the search text takes it.
    w.page->tbButton[EditorPage::Find]->click();
    frmSearch* search = w.page->searchWindow();
    QTRY_COMPARE(QApplication::activeWindow(), search);
    QCOMPARE(w.m.InputMode, FRMMain::EditorInput::Search);
    keys->cmdKeys[68]->click();
    QCOMPARE(search->txtSearchString->text(), QString::fromUtf8("ß"));
    QCOMPARE(editorList().text(0, 0), QString::fromUtf8("äŠ"));

    // Closing the editor closes both windows.
    w.page->Editor_Close(false);
    QVERIFY(!w.page->keysWindow() || !w.page->keysWindow()->isVisible());
    QVERIFY(!w.page->searchWindow() || !w.page->searchWindow()->isVisible());
}

void TestEditorPage::keysFollowFocus()
{
    TestProgram t;
    EditorWindow w(t);
    w.page->tbButton[EditorPage::New]->click();
    w.page->tbButton[EditorPage::Chars]->click();
    FRMKeys* keys = w.page->keysWindow();
    w.key(0, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(keys->pos(), w.list(0)->mapToGlobal(QPoint(0, 0)));
    w.key(1, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(keys->pos(), w.list(1)->mapToGlobal(QPoint(0, 0)));
}

void TestEditorPage::searchWindow()
{
    TestProgram t;
    EditorWindow w(t);
    w.page->tbButton[EditorPage::New]->click();
    w.type(0, "cat");
    w.key(0, Qt::Key_Return);
    w.type(0, "dog");
    w.key(0, Qt::Key_Backtab, Qt::ShiftModifier);
    w.type(1, "cat");
    w.key(1, Qt::Key_Tab);
    w.type(1, "Kater");
    w.key(1, Qt::Key_Backtab, Qt::ShiftModifier);

    w.page->tbButton[EditorPage::Find]->click();
    frmSearch* search = w.page->searchWindow();
    QVERIFY(search->isVisible());
    QCOMPARE(search->windowTitle(), LangText(780));
    QVERIFY(!search->cmdButton[0]->isEnabled());
    search->txtSearchString->setText("  ");
    QVERIFY(!search->cmdButton[0]->isEnabled());
    search->txtSearchString->setText(" CAT ");
    search->cmdButton[0]->click();
    QCOMPARE(search->txtSearchString->text(), QString("CAT"));
    QCOMPARE(search->cmdButton[0]->text(), LangText(789));
    QCOMPARE(w.page->lists().current[0], (EditorCell{0, 0}));
    search->cmdButton[0]->click();
    QCOMPARE(w.page->lists().ActiveList, 1);
    QCOMPARE(w.page->lists().current[1], (EditorCell{0, 0}));
    QCOMPARE(w.page->lists().current[0].row, 1);
    QCOMPARE(w.page->subList().markedRow(), 0);

    t.ui().expectMessage(MsgAnswer::Ok, LangText(790));
    search->cmdButton[0]->click();
    QVERIFY(t.ui().allAnswersUsed());
    QVERIFY(search->isVisible());
    QCOMPARE(search->cmdButton[0]->text(), LangText(787));
    // From the top again, and closing on the hit.
    search->chkCheck[2]->setChecked(true);
    search->cmdButton[0]->click();
    QCOMPARE(w.page->lists().current[0], (EditorCell{0, 0}));
    QVERIFY(!search->isVisible());
}

void TestEditorPage::searchEndsEntryMode()
{
    TestProgram t;
    EditorWindow w(t);
    w.page->tbButton[EditorPage::New]->click();
    w.key(0, Qt::Key_F2);
    QTest::keyClicks(w.page->TXTInput[0], "typed");
    w.page->tbButton[EditorPage::Find]->click();
    QTRY_COMPARE(QApplication::activeWindow(), w.page->searchWindow());
    QCOMPARE(w.m.InputMode, FRMMain::EditorInput::Search);
    QCOMPARE(editorList().text(0, 0), QString("typed"));
    // The search text composes as the lists do.
    QLineEdit* text = w.page->searchWindow()->txtSearchString;
    QTest::keyClick(text, Qt::Key_Comma, Qt::ControlModifier);
    QTest::keyClicks(text, "c");
    QCOMPARE(text->text(), QString::fromUtf8("ç"));
    w.page->searchWindow()->cmdButton[1]->click();
    QCOMPARE(w.m.InputMode, FRMMain::EditorInput::List);
}

// Print opens the print dialog on the system's printers: here a print server that is not
// there, so the dialog says no printer is installed whatever queues the machine has.
void TestEditorPage::printButtonOpensPrintDialog()
{
    qputenv("CUPS_SERVER", QDir::tempPath().toUtf8() + "/no-such-print-server");
    TestProgram t;
    EditorWindow w(t);
    w.page->tbButton[EditorPage::New]->click();
    w.type(0, "tree");
    bool okEnabled = true;
    t.ui().expectMessage(MsgAnswer::Ok, LangText(743));
    t.ui().onModal("frmPrinter", [&](QDialog* d) {
        okEnabled = static_cast<frmPrinter*>(d)->cmdOK->isEnabled();
        return int(QDialog::Rejected);
    });
    w.page->tbButton[EditorPage::Print]->click();
    QVERIFY(!okEnabled);
    // The typed row was written back on the way.
    QCOMPARE(editorList().text(0, 0), QString("tree"));
}

QTEST_MAIN(TestEditorPage)
#include "tst_editor_page.moc"
