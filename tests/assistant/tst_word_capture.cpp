// The capture panel: Enter saves the four fields into the word list, New asks before
// dropping changes, Save writes a named list, and clipboard words arrive in the Foreign
// field.
#include "assistant/frm_main.h"
#include "assistant/frm_word_capture.h"
#include "assistant/word_list.h"
#include "assistant_fixture.h"
#include "frame/twips.h"
#include "units/compose.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using assistant::frmMain;

class TestWordCapture : public QObject {
    Q_OBJECT
private slots:
    void enterSavesEntry();
    void newAsksBeforeDropping();
    void saveWritesNamedList();
    void clipboardWordArrives();
    void listBoxMapsEntries();
    void deleteEntryButton();
    void typingRules_data();
    void typingRules();
    void backspaceMovesUp();
    void textCommandsFollowSelection();
    void specialCharsGoToLastField();
};

namespace {
void typeEntry(frmMain& m, const QString& foreign, const QString& native)
{
    m.txtInput[0]->setText(foreign);
    m.txtInput[1]->setText(native);
    QTest::keyClick(m.txtInput[1], Qt::Key_Return);
}
} // namespace

void TestWordCapture::enterSavesEntry()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    typeEntry(m, QStringLiteral("house"), QStringLiteral("Haus"));
    QCOMPARE(m.words().list.entries.size(), 1);
    QCOMPARE(m.words().list.entries[0].Native, QStringLiteral("Haus"));
    QVERIFY(m.txtInput[0]->text().isEmpty());
    QVERIFY(assistState().ListChanged);
    QCOMPARE(m.StatusPanels[2]->text(), QStringLiteral("1"));

    t.ui().expectMessage(MsgAnswer::Ok, QStringLiteral("already exists:\nhouse"));
    typeEntry(m, QStringLiteral("house"), QStringLiteral("Heim"));
    QCOMPARE(m.words().list.entries.size(), 1);
    QCOMPARE(m.txtInput[1]->text(), QStringLiteral("Heim")); // kept for another try
}

void TestWordCapture::newAsksBeforeDropping()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    typeEntry(m, QStringLiteral("house"), QStringLiteral("Haus"));
    t.ui().expectMessage(MsgAnswer::No, QStringLiteral("Creating a new list"));
    m.ToolbarButtons[frmMain::BtnNew]->trigger();
    QCOMPARE(m.words().list.entries[0].Foreign, QStringLiteral("house"));
    t.ui().expectMessage(MsgAnswer::Yes, QStringLiteral("Creating a new list"));
    m.ToolbarButtons[frmMain::BtnNew]->trigger();
    QVERIFY(m.words().list.isEmpty());
    QVERIFY(!assistState().ListChanged);
    QCOMPARE(assistState().currentSettings()->LastLXAFile, ListName_NoName());
}

void TestWordCapture::saveWritesNamedList()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    const QString path = t.p().UsersDir() + QStringLiteral("/Anna/words.lxa");
    assistState().ListName = path;
    typeEntry(m, QStringLiteral("house"), QStringLiteral("Haus"));
    m.ToolbarButtons[frmMain::BtnSave]->trigger();
    QVERIFY(!assistState().ListChanged);
    WordList back;
    QVERIFY(WordList_Read(path, back, ListName_NoName()).ok);
    QCOMPARE(back.entries[0].Foreign, QStringLiteral("house"));
}

void TestWordCapture::clipboardWordArrives()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    QClipboard* clip = QGuiApplication::clipboard();
    clip->setText(QStringLiteral("before"));
    m.AutoInsert_Set(true, false);
    m.TimerClipboard_Timer();
    QVERIFY(m.txtInput[0]->text().isEmpty()); // already there when switched on
    clip->setText(QStringLiteral(" big\nhouse "));
    m.TimerClipboard_Timer();
    QCOMPARE(m.txtInput[0]->text(), QStringLiteral("bighouse"));
    m.txtInput[0]->clear();
    m.TimerClipboard_Timer();
    QVERIFY(m.txtInput[0]->text().isEmpty()); // the same text once
    m.AutoInsert_Set(false);
}

void TestWordCapture::listBoxMapsEntries()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    // The middle line has no Foreign text: it is not listed, but it stays in the file.
    const QString path = t.writeFile(QStringLiteral("Users/Anna/w.lxa"),
                                     "\"v1.00\"\r\n\"a<;>A<;><;>\"\r\n\"<;>lost<;><;>\"\r\n"
                                     "\"c<;>C<;>pron<;>note\"\r\n");
    QVERIFY(m.words().File_LoadLXA(path));
    m.Entries_LoadToList();
    QComboBox* box = m.capturePanel().cmbVocs;
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(0), QStringLiteral("<New Entry>"));
    QCOMPARE(box->itemText(2), QStringLiteral("c"));
    QCOMPARE(m.StatusPanels[2]->text(), QStringLiteral("3"));

    box->setCurrentIndex(2);
    emit box->activated(2);
    QCOMPARE(m.txtInput[2]->text(), QStringLiteral("pron"));
    QCOMPARE(m.words().list.currentEntry, 2);
    m.txtInput[1]->setText(QStringLiteral("Cee"));
    m.capturePanel().cmdbutton[0]->click();
    QCOMPARE(m.words().list.entries[2].Native, QStringLiteral("Cee"));
    QCOMPARE(m.words().list.entries[1].Native, QStringLiteral("lost"));
    QCOMPARE(box->currentIndex(), 0);
    QVERIFY(m.txtInput[0]->text().isEmpty());

    box->setCurrentIndex(1);
    emit box->activated(1);
    QCOMPARE(m.txtInput[0]->text(), QStringLiteral("a"));
    box->setCurrentIndex(0);
    emit box->activated(0);
    QVERIFY(m.txtInput[0]->text().isEmpty());
    QCOMPARE(m.words().list.currentEntry, -1);
}

void TestWordCapture::deleteEntryButton()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    for (const char* w : {"a", "b", "c"})
        typeEntry(m, QLatin1String(w), QStringLiteral("x"));
    m.File_Changes(false);
    QComboBox* box = m.capturePanel().cmbVocs;
    m.capturePanel().cmdbutton[1]->click(); // nothing chosen, nothing deleted
    QCOMPARE(m.words().list.entries.size(), 3);
    emit box->activated(2);
    m.capturePanel().cmdbutton[1]->click();
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(2), QStringLiteral("c"));
    QVERIFY(m.txtInput[0]->text().isEmpty());
    QVERIFY(assistState().ListChanged);
}

void TestWordCapture::typingRules_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addRow("double_quote") << 0 << "say \"hi\""
                                  << "say 'hi'";
    QTest::addRow("angle_brackets") << 3 << "<a>"
                                    << "(a)";
    QTest::addRow("plain") << 1 << "Haus"
                           << "Haus";
}

void TestWordCapture::typingRules()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    QTest::keyClicks(m.txtInput[field], typed);
    QCOMPARE(m.txtInput[field]->text(), shown);
}

void TestWordCapture::backspaceMovesUp()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.txtInput[0]->setText(QStringLiteral("house"));
    m.txtInput[1]->setFocus();
    QTest::keyClick(m.txtInput[1], Qt::Key_Backspace);
    QTRY_COMPARE(QApplication::focusWidget(), m.txtInput[0]);
    QCOMPARE(m.txtInput[0]->cursorPosition(), 5);
    QCOMPARE(m.txtInput[0]->text(), QStringLiteral("house"));
    // In the Foreign field there is nowhere to go.
    m.txtInput[0]->clear();
    QTest::keyClick(m.txtInput[0], Qt::Key_Backspace);
    QCOMPARE(QApplication::focusWidget(), m.txtInput[0]);
    // The composition works here as in the editor.
    QTest::keyClick(m.txtInput[0], Qt::Key_Comma, Qt::ControlModifier);
    QTest::keyClick(m.txtInput[0], Qt::Key_C, Qt::NoModifier);
    QCOMPARE(m.txtInput[0]->text(), QStringLiteral("ç"));
}

void TestWordCapture::textCommandsFollowSelection()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QAction* cut = m.ToolbarButtons[frmMain::BtnCut];
    QAction* copy = m.ToolbarButtons[frmMain::BtnCopy];
    QAction* paste = m.ToolbarButtons[frmMain::BtnPaste];
    QGuiApplication::clipboard()->clear();
    QVERIFY(!paste->isEnabled());
    m.txtInput[1]->setFocus();
    m.txtInput[1]->setText(QStringLiteral("Haus Baum"));
    QVERIFY(!cut->isEnabled());
    m.txtInput[1]->setSelection(0, 4);
    QVERIFY(cut->isEnabled() && copy->isEnabled());
    cut->trigger();
    QCOMPARE(m.txtInput[1]->text(), QStringLiteral(" Baum"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Haus"));
    QVERIFY(paste->isEnabled());
    QVERIFY(!cut->isEnabled());

    QGuiApplication::clipboard()->setText(QStringLiteral("a \"b\"\r\nc"));
    m.txtInput[3]->setFocus();
    paste->trigger();
    QCOMPARE(m.txtInput[3]->text(), QStringLiteral("a 'b'c"));
    // Ctrl+V in a field takes the same way.
    m.txtInput[2]->setFocus();
    QTest::keyClick(m.txtInput[2], Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m.txtInput[2]->text(), QStringLiteral("a 'b'c"));
}

void TestWordCapture::specialCharsGoToLastField()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    const int low = m.height();
    QTest::keyClick(m.txtInput[2], Qt::Key_F2);
    QVERIFY(m.specialCharsShown());
    QVERIFY(m.frmFrame[1]->isVisible());
    QCOMPARE(m.height(), low + tw(2500));
    m.txtInput[2]->setFocus();
    m.txtInput[2]->setText(QStringLiteral("ab"));
    m.txtInput[2]->setSelection(1, 1);
    m.txtInput[0]->clearFocus();
    const int index = 45; // some character of the table
    m.capturePanel().keys->cmdKeys[index]->click();
    QCOMPARE(m.txtInput[2]->text(), QStringLiteral("a") + Keys_SpecialChar(index));
    QCOMPARE(m.capturePanel().keys->cmdKeys[index]->toolTip(), LangText(370 + index));
    QTest::keyClick(m.txtInput[2], Qt::Key_F2);
    QVERIFY(!m.specialCharsShown());
    QCOMPARE(m.height(), low);
}

QTEST_MAIN(TestWordCapture)
#include "tst_word_capture.moc"
