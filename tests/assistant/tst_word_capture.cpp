// The capture panel: Enter saves the four fields into the word list, New asks before
// dropping changes, Save writes a named list, and clipboard words arrive in the Foreign
// field.
#include "assistant/frm_main.h"
#include "assistant/word_list.h"
#include "assistant_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using assistant::frmMain;

class TestWordCapture : public QObject {
    Q_OBJECT
private slots:
    void enterSavesEntry();
    void newAsksBeforeDropping();
    void saveWritesNamedList();
    void clipboardWordArrives();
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

QTEST_MAIN(TestWordCapture)
#include "tst_word_capture.moc"
