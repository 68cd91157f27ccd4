// The assistant's main window: its two modes, hiding to the tray, the list name in the
// status bar, and changing the user or quitting with the auto-save rules.
#include "assistant/frm_login.h"
#include "assistant/frm_main.h"
#include "assistant_fixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

using assistant::frmMain;

class TestAssistantMainWindow : public QObject {
    Q_OBJECT
private slots:
    void modeChange();
    void diaryModeRemembersButtons();
    void menusFollowDialogs();
    void closeBoxAndEscHide();
    void hiddenAtStartWithoutTray();
    void trayClickShowsWithFocus();
    void fileNameOutput_data();
    void fileNameOutput();
    void endingWithChanges_data();
    void endingWithChanges();
    void failedSaveKeepsProgram();
};

void TestAssistantMainWindow::modeChange()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    m.File_Changes(true);

    m.Mode_Change(frmMain::ModeDiary);
    QVERIFY(m.ModeButtons[1]->isChecked());
    QVERIFY(m.frmFrame[0]->isHidden());
    QVERIFY(!m.frmFrame[2]->isHidden());
    for (int b : {2, 3, 4, 6, 7, 8, 10, 11})
        QVERIFY2(!m.ToolbarButtons[b]->isEnabled(), qPrintable(QString::number(b)));
    QVERIFY(m.ToolbarButtons[frmMain::BtnNew]->isEnabled());
    QVERIFY(!m.mnuDateiAutoEinfuegen->isEnabled());

    m.Mode_Change(frmMain::ModeWords);
    QVERIFY(m.ModeButtons[0]->isChecked());
    QVERIFY(!m.frmFrame[0]->isHidden());
    QVERIFY(m.frmFrame[2]->isHidden());
    for (int b : {2, 3, 4, 10, 11})
        QVERIFY2(m.ToolbarButtons[b]->isEnabled(), qPrintable(QString::number(b)));
    QVERIFY(m.mnuDateiAutoEinfuegen->isEnabled());

    // Save follows the list's changes.
    m.File_Changes(false);
    m.Mode_Change(frmMain::ModeWords);
    QVERIFY(!m.ToolbarButtons[frmMain::BtnSave]->isEnabled());

    // The mode bar's third button opens the home page.
    m.ModeButtons[2]->trigger();
    QCOMPARE(t.ui().shownOfKind("shell").size(), 1);
}

void TestAssistantMainWindow::diaryModeRemembersButtons()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    m.SpecialChars_Set(true);
    m.AutoInsert_Set(true);
    QVERIFY(m.TimerClipboard->isActive());
    m.Mode_Change(frmMain::ModeDiary);
    QVERIFY(!m.autoInsertOn());
    QVERIFY(!m.specialCharsShown());
    QVERIFY(!m.TimerClipboard->isActive());
    // Choosing the diary again does not forget what word mode had.
    m.Mode_Change(frmMain::ModeDiary);
    m.Window_ShowFromTray();
    m.Mode_Change(frmMain::ModeWords);
    QVERIFY(m.autoInsertOn());
    // Choosing words keeps the window in front of the user.
    QVERIFY(m.isVisible() && !m.isMinimized());
    QVERIFY(m.specialCharsShown());
    QVERIFY(m.mnuDateiAutoEinfuegen->isChecked());
    // Word mode chosen again keeps the buttons as they are.
    m.AutoInsert_Set(false);
    m.Mode_Change(frmMain::ModeWords);
    QVERIFY(!m.autoInsertOn());
}

void TestAssistantMainWindow::menusFollowDialogs()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    m.AutoInsert_Set(true);
    bool timerDuring = true;
    bool clipboardDuring = true;
    bool menuDuring = true;
    t.ui().onModal("frmInfo", [&](QDialog*) {
        timerDuring = m.Timer->isActive();
        clipboardDuring = m.TimerClipboard->isActive();
        menuDuring = m.mnuDateiBeenden->isEnabled();
        return int(QDialog::Accepted);
    });
    m.Info_Show();
    QVERIFY(!timerDuring);
    QVERIFY(!clipboardDuring);
    QVERIFY(!menuDuring);
    QVERIFY(m.Timer->isActive());
    QVERIFY(m.TimerClipboard->isActive());
    QVERIFY(m.mnuDateiBeenden->isEnabled());
    QVERIFY(m.isVisible());
}

void TestAssistantMainWindow::hiddenAtStartWithoutTray()
{
    // Hidden before it was ever shown: the note must not be drawn over the list name.
    AssistantProgram t;
    t.logInAnna();
    frmMain m;
    m.Form_Load();
    m.Window_HideToTray();
    QVERIFY(m.isMinimized());
    QCOMPARE(m.statusBar()->currentMessage(), LangText(1074));
    QVERIFY(!m.StatusPanels[0]->isVisible());
}

void TestAssistantMainWindow::closeBoxAndEscHide()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    // Offscreen there is no notification area: the window is minimised instead, and the
    // status bar says why.
    QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
    QVERIFY(!m.close());
    QVERIFY(m.isMinimized());
    QCOMPARE(m.statusBar()->currentMessage(), LangText(1074));
    QVERIFY(!m.StatusPanels[0]->isVisible());
    m.Window_ShowFromTray();
    QVERIFY(!m.isMinimized());
    QTest::keyClick(&m, Qt::Key_Escape);
    QVERIFY(m.isMinimized());
    QVERIFY(m.TrayIcon->contextMenu() == m.mnuDatei);
    QCOMPARE(m.TrayIcon->toolTip(), QString("Corvane's Lexmera Assistant"));
}

void TestAssistantMainWindow::trayClickShowsWithFocus()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    m.Window_HideToTray();
    emit m.TrayIcon->activated(QSystemTrayIcon::Trigger);
    QVERIFY(m.isVisible() && !m.isMinimized());
    QTRY_COMPARE(QApplication::focusWidget(), m.txtInput[0]);
    // A right click is the menu's, and a middle click does nothing.
    m.Window_HideToTray();
    emit m.TrayIcon->activated(QSystemTrayIcon::MiddleClick);
    QVERIFY(m.isMinimized());
    emit m.TrayIcon->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(!m.isMinimized());
}

void TestAssistantMainWindow::fileNameOutput_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("whole");
    QTest::addRow("47_characters") << 47 << true;
    QTest::addRow("48_characters") << 48 << false;
}

void TestAssistantMainWindow::fileNameOutput()
{
    QFETCH(int, length);
    QFETCH(bool, whole);
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    QCOMPARE(m.StatusPanels[0]->text(), QString("[No Name]"));
    QString name = "/x/" + QString(length - 7, 'a') + ".lxa";
    QCOMPARE(name.size(), length);
    assistState().ListName = name;
    m.FileName_OutPut();
    QCOMPARE(m.StatusPanels[0]->text(), whole ? name : "..." + name.right(47));
}

void TestAssistantMainWindow::endingWithChanges_data()
{
    QTest::addColumn<QString>("action"); // "quit" or "change"
    QTest::addColumn<int>("autoSave");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("answer"); // the question's answer, "" when none is asked
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("goesOn");
    for (const char* action : {"quit", "change"}) {
        const QString a = QString::fromLatin1(action);
        QTest::addRow("%s_named_autosave", action) << a << 1 << true << "" << true << true;
        QTest::addRow("%s_unnamed_autosave_yes", action)
            << a << 1 << false << "yes" << false << true;
        QTest::addRow("%s_unnamed_autosave_no", action)
            << a << 1 << false << "no" << false << false;
        QTest::addRow("%s_named_no_autosave_yes", action)
            << a << 0 << true << "yes" << false << true;
        QTest::addRow("%s_named_no_autosave_no", action)
            << a << 0 << true << "no" << false << false;
    }
}

void TestAssistantMainWindow::endingWithChanges()
{
    QFETCH(QString, action);
    QFETCH(int, autoSave);
    QFETCH(bool, named);
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    QFETCH(bool, goesOn);
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    RecordingList list;
    assistState().wordList = &list;
    assistState().currentSettings()->AutoSaveFile = autoSave;
    const QString path = t.writeFile("Users/Anna/words.lxa", "");
    if (named)
        assistState().ListName = path;
    m.File_Changes(true);
    const QString question =
        action == "quit" ? "Do you really want to quit?" : "Do you really want to log off?";
    if (!answer.isEmpty())
        t.ui().expectMessage(answer == "yes" ? MsgAnswer::Yes : MsgAnswer::No, question);
    if (action == "change" && goesOn)
        t.ui().onModal("FRMLogin", [](QDialog*) { return int(QDialog::Rejected); });
    QSignalSpy ended(&m, &frmMain::programEnded);

    const bool done = action == "quit" ? m.Program_End() : m.User_Change();
    QCOMPARE(done, goesOn);
    QCOMPARE(list.saved, saved ? QStringList{path} : QStringList{});
    if (!goesOn) {
        // Kept: the list still has its changes and the window stands on top.
        QVERIFY(assistState().ListChanged);
        QVERIFY(m.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(ended.size(), 0);
        return;
    }
    if (action == "quit") {
        QCOMPARE(ended.size(), 1);
        QVERIFY(assistState().Quitting);
        QVERIFY(QFile::exists(t.settingsFile()));
    } else {
        // Logged off: a new empty list, and the login shown again.
        QCOMPARE(list.cleared, 1);
        QVERIFY(!assistState().ListChanged);
        QCOMPARE(assistState().ListName, QString("[No Name]"));
        QCOMPARE(t.ui().shownOfKind("modal").size(), 1);
    }
}

void TestAssistantMainWindow::failedSaveKeepsProgram()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    RecordingList list;
    list.saveWorks = false;
    assistState().wordList = &list;
    assistState().ListName = t.writeFile("Users/Anna/words.lxa", "");
    m.File_Changes(true);
    QVERIFY(!m.Program_End());
    QVERIFY(!assistState().Quitting);
    QCOMPARE(list.saved.size(), 1);
}

QTEST_MAIN(TestAssistantMainWindow)
#include "tst_main_window.moc"
