#include "editor/editor_unit.h"
#include "frame/addresses.h"
#include "frame/clock.h"
#include "frame/interaction.h"
#include "frame/settings_store.h"
#include "frame/twips.h"
#include "library/frm_file_handler.h"
#include "main/main_state.h"
#include "mainwin/frm_info_page.h"
#include "mainwin/frm_main.h"
#include "mainwin/frm_settings_page.h"
#include "mainwin/main_window_parts.h"
#include "study/frm_study_pages.h"
#include "study/study_state.h"
#include "support/test_support.h"
#include "users/accounts.h"
#include <QPushButton>
#include <list>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using Picture = ModeButton::Picture;

namespace {
// Every hook writes its name (and arguments) into the log.
// A page that logs what the window asks of it, doing what the real page does to the
// records the window's tests look at.
class LoggingPage : public MainPage {
public:
    LoggingPage(int mode, QStringList& log, bool unitOpen) : mode_(mode), log_(log), open_(unitOpen)
    {
    }
    void Page_Texts() override {}
    void Page_Enter(bool help) override
    {
        if (mode_ == FRMMain::ModeTest)
            studyState().studySettings.UnitIndex = 0;
        if (mode_ == FRMMain::ModeLearn || mode_ == FRMMain::ModeTest)
            log_ << "optionSheets:" + LangText(140) << QString("help:%1:%2").arg(mode_).arg(help);
        if (mode_ == FRMMain::ModeSettings)
            log_ << "settingsLoad";
    }
    bool Page_Leave() override
    {
        switch (mode_) {
        case FRMMain::ModeEditor:
            if (!open_)
                return true;
            if (editorUnit().EditorUnitChanged &&
                prog().ui().message(LangText(224), MsgIcon::Warning, MsgButtons::YesNo) !=
                    MsgAnswer::Yes) {
                log_ << "editorShowUnitName";
                return false;
            }
            log_ << "editorClose";
            return true;
        case FRMMain::ModeSettings:
            log_ << "settingsSave";
            return true;
        case FRMMain::ModeTest:
            studyState().TestUnitList.clear();
            return true;
        case FRMMain::ModeLearn:
            studyState().LearnUnit = StudyUnitEntry();
            return true;
        default:
            return true;
        }
    }
    void Page_ModeSwitched() override
    {
        if (mode_ == FRMMain::ModeEditor)
            editorUnit().EditorUnitPath.clear();
        if (mode_ == FRMMain::ModeTest) {
            studyState().studySettings.UnitPath.clear();
            log_ << "showSelectedUnit";
        }
    }
    bool Page_KeyDown(int key, Qt::KeyboardModifiers mods) override
    {
        if (mode_ != FRMMain::ModeEditor)
            return false;
        if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (mods & Qt::ShiftModifier))) {
            if (open_)
                log_ << "editorSwitchList";
            return open_;
        }
        if (key == Qt::Key_Tab) {
            log_ << "editorNextColumn";
            prog().ui().beep();
            return true;
        }
        if (key == Qt::Key_F2 && open_) {
            log_ << "editorToggleInputMode";
            return true;
        }
        return false;
    }
    void Page_Restored() override
    {
        if (mode_ == FRMMain::ModeEditor && open_)
            log_ << "editorFocusActiveList";
    }
    void Page_UserLoggedIn() override
    {
        if (mode_ != FRMMain::ModeTest)
            return;
        log_ << "tendencyLog";
        Study_Library()->resetForLogin();
    }
    // The editor's tool windows are the open windows of those names.
    void Page_HideToolWindows(bool& keys, bool& search) override
    {
        keys = mode_ == FRMMain::ModeEditor && hideShown(QStringLiteral("FRMKeys"));
        search = mode_ == FRMMain::ModeEditor && hideShown(QStringLiteral("frmSearch"));
    }
    void Page_ShowToolWindows(bool keys, bool search) override
    {
        if (mode_ != FRMMain::ModeEditor)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if ((keys && w->objectName() == "FRMKeys") ||
                (search && w->objectName() == "frmSearch"))
                w->show();
    }
    static bool hideShown(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) {
                w->hide();
                return true;
            }
        return false;
    }

private:
    int mode_;
    QStringList& log_;
    bool open_;
};

// The four pages of other modules as logging pages; the tips and the start dialog log too.
void wireHooks(FRMMain& m, QStringList& log, bool unitOpen = false)
{
    static std::list<LoggingPage> pages;
    for (int mode :
         {FRMMain::ModeEditor, FRMMain::ModeLearn, FRMMain::ModeTest, FRMMain::ModeSettings}) {
        pages.emplace_back(mode, log, unitOpen);
        m.setPage(FRMMain::Page(mode - 1), &pages.back());
    }
    m.setHandOver(&studyState().handOver);
    QObject::connect(&m, &FRMMain::hintsRequested, &m, [&log] { log << "hints"; });
    QObject::connect(&m, &FRMMain::startDialogRequested, &m, [&log] { log << "startDialog"; });
}

// Anna logs in; the window is shown offscreen at a fixed size.
void logIn(TestProgram& t, FRMMain& m, const UserRecord& user = UserRecord::newUser("Anna"))
{
    t.p().UserTable = {user};
    t.p().CurrentUser = 1;
    MainWindow_LogIn(m);
}

QList<int> visiblePages(const FRMMain& m)
{
    QList<int> pages;
    for (int i = 0; i < FRMMain::PageCount; ++i)
        if (!m.frmFrame[i]->isHidden())
            pages << i;
    return pages;
}

QWidget* toolWindow(const QString& name)
{
    auto* w = new QWidget;
    w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}
} // namespace

class TestFrmMain : public QObject {
    Q_OBJECT
private slots:
    // A test that sets the default locale gets the program's own back afterwards,
    // however it ends.
    void initTestCase() { locale_ = QLocale(); }
    void cleanup() { QLocale::setDefault(locale_); }
    void modeSwitch_data();
    void modeSwitch();
    void mousePressAndRelease();
    void modeButtonsByKeyboard_data();
    void modeButtonsByKeyboard();
    void leavingModes_data();
    void leavingModes();
    void leavingEditor_data();
    void leavingEditor();
    void logOff();
    void login_data();
    void login();
    void newUserCheck_data();
    void newUserCheck();
    void clockTick_data();
    void clockTick();
    void statusOutput();
    void layout();
    void resizeKeepsSession();
    void tasksButtons();
    void windowKeys_data();
    void windowKeys();
    void keysReachWindowFirst();
    void minimiseAndRestore();
    void infoPageLink();
    void accessibleNames();
    void accountButtons();

private:
    QLocale locale_;
};

void TestFrmMain::modeSwitch_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QStringList>("hooks");
    const QString def = "optionSheets:<default>";
    QTest::addRow("editor") << 1 << QList<int>{0} << QStringList{"showSelectedUnit"};
    QTest::addRow("learn") << 2 << QList<int>{1}
                           << QStringList{"showSelectedUnit", def, "help:2:1"};
    QTest::addRow("test") << 3 << QList<int>{2} << QStringList{"showSelectedUnit", def, "help:3:1"};
    QTest::addRow("settings") << 4 << QList<int>{3}
                              << QStringList{"showSelectedUnit", "settingsLoad"};
    QTest::addRow("info") << 5 << QList<int>{4} << QStringList{"showSelectedUnit"};
    QTest::addRow("web_page") << 6 << QList<int>{} << QStringList{"showSelectedUnit"};
    QTest::addRow("end") << 7 << QList<int>{} << QStringList{"showSelectedUnit"};
}

void TestFrmMain::modeSwitch()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, pages);
    QFETCH(QStringList, hooks);
    TestProgram t;
    t.ui().onModal(
        "FRMLogin", [](QDialog*) { return 0; }, true);
    FRMMain m;
    QStringList log;
    wireHooks(m, log);
    logIn(t, m);
    QSignalSpy login(&m, &FRMMain::loginRequested);
    editorUnit().EditorUnitPath = "Anna/old.lxu";
    studyState().studySettings.UnitPath = "Anna/old.lxu";
    studyState().studySettings.UnitIndex = 2;
    log.clear();

    m.imgButton_MouseDown(mode);
    for (int j = 1; j <= FRMMain::ModeCount; ++j) {
        QCOMPARE(m.imgButton[j]->isEnabled(), j != mode);
        QCOMPARE(m.imgButton[j]->picture(), j == mode ? Picture::Pressed : Picture::Normal);
    }

    m.imgButton_MouseUp(mode);
    QCOMPARE(log, hooks);
    QCOMPARE(visiblePages(m), pages);
    QVERIFY(editorUnit().EditorUnitPath.isEmpty());
    QVERIFY(studyState().studySettings.UnitPath.isEmpty());
    QCOMPARE(studyState().studySettings.UnitIndex, mode == 3 ? 0 : 2);
    for (int j = 1; j <= FRMMain::ModeCount; ++j) {
        const bool selected = j == mode && mode < 7;
        QCOMPARE(m.imgButton[j]->picture(), selected ? Picture::Selected : Picture::Normal);
        QCOMPARE(m.imgButton[j]->isEnabled(), j != mode || mode == 7);
    }
    QCOMPARE(m.CurrentMode, mode);
    QCOMPARE(login.size(), mode == 7 ? 1 : 0);
    QCOMPARE(m.isMinimized(), mode == 6);
    const auto shells = t.ui().shownOfKind("shell");
    QCOMPARE(shells.size(), mode == 6 ? 1 : 0);
    if (mode == 6)
        QCOMPARE(shells.first().text, Address_HomePage());
    if (mode == 5)
        QCOMPARE(m.infoPage->lblVersion->text(), QString("Version 1.03"));
    // Logging off opens the login, which says so in the status line.
    QCOMPARE(m.lblStatus->text(), mode == 7 ? QString("> Login...") : QString());
}

void TestFrmMain::mousePressAndRelease()
{
    TestProgram t;
    FRMMain m;
    logIn(t, m);
    QTest::mousePress(m.imgButton[3], Qt::LeftButton);
    QCOMPARE(m.imgButton[3]->picture(), Picture::Pressed);
    QVERIFY(!m.imgButton[3]->isEnabled());
    QCOMPARE(m.CurrentMode, 0);
    QTest::mouseRelease(m.imgButton[3], Qt::LeftButton);
    QCOMPARE(m.CurrentMode, 3);
    QCOMPARE(m.imgButton[3]->picture(), Picture::Selected);

    // The button of the current mode cannot be pressed again.
    QTest::mousePress(m.imgButton[3], Qt::LeftButton);
    QCOMPARE(m.imgButton[3]->picture(), Picture::Selected);

    // A click from outside the mouse (accessibility) runs both steps.
    m.imgButton[5]->click();
    QCOMPARE(m.CurrentMode, 5);
}

void TestFrmMain::modeButtonsByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addRow("space") << int(Qt::Key_Space);
    QTest::addRow("enter") << int(Qt::Key_Return);
}

void TestFrmMain::modeButtonsByKeyboard()
{
    QFETCH(int, key);
    TestProgram t;
    FRMMain m;
    logIn(t, m);
    m.show();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    // Tab walks down the seven buttons, each showing that it has the focus.
    m.imgButton[1]->setFocus();
    for (int j = 2; j <= FRMMain::ModeCount; ++j) {
        const QImage unfocused = m.imgButton[j]->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m.imgButton[j]);
        QVERIFY2(m.imgButton[j]->grab().toImage() != unfocused, "no focus frame");
    }
    m.imgButton[3]->setFocus();
    QTest::keyClick(m.imgButton[3], Qt::Key(key));
    QCOMPARE(m.CurrentMode, 3);
    QCOMPARE(visiblePages(m), QList<int>{2});
    QCOMPARE(m.imgButton[3]->picture(), Picture::Selected);
    QVERIFY(!m.imgButton[3]->isEnabled());
    // The focus does not slide on to the next mode button, where the next Enter would
    // choose that mode as well.
    QVERIFY(!qobject_cast<ModeButton*>(QApplication::focusWidget()));
}

void TestFrmMain::leavingModes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("testListEmptied");
    QTest::addColumn<bool>("learnUnitCleared");
    QTest::addColumn<bool>("settingsSaved");
    QTest::addRow("test_to_editor") << 3 << 1 << true << false << false;
    QTest::addRow("learn_to_test") << 2 << 3 << false << true << false;
    QTest::addRow("settings_to_info") << 4 << 5 << false << false << true;
    QTest::addRow("settings_by_end") << 4 << 7 << false << false << true;
    QTest::addRow("test_again_by_code") << 3 << 3 << false << false << false;
    QTest::addRow("editor_to_learn") << 1 << 2 << false << false << false;
}

void TestFrmMain::leavingModes()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, testListEmptied);
    QFETCH(bool, learnUnitCleared);
    QFETCH(bool, settingsSaved);
    TestProgram t;
    t.ui().onModal(
        "FRMLogin", [](QDialog*) { return 0; }, true);
    FRMMain m;
    QStringList log;
    wireHooks(m, log);
    logIn(t, m);
    m.Mode_Switch(from);
    studyState().TestUnitList.append({"/u/Anna/a.lxu", false});
    studyState().TestUnitList.append({"/u/Anna/b.lx1", true});
    studyState().LearnUnit = {"/u/Anna/c.lxu", false};
    log.clear();

    m.Mode_Switch(to);
    QCOMPARE(studyState().TestUnitList.isEmpty(), testListEmptied);
    QCOMPARE(studyState().LearnUnit.Path.isEmpty(), learnUnitCleared);
    QCOMPARE(log.contains("settingsSave"), settingsSaved);
    QCOMPARE(log.contains("editorClose"), false); // no unit was open
}

void TestFrmMain::leavingEditor_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer"); // -1: no question
    QTest::addRow("unsaved_no_keeps_editor") << true << int(MsgAnswer::No);
    QTest::addRow("unsaved_yes_closes") << true << int(MsgAnswer::Yes);
    QTest::addRow("unchanged_closes_without_question") << false << -1;
}

void TestFrmMain::leavingEditor()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    TestProgram t;
    FRMMain m;
    QStringList log;
    wireHooks(m, log, true);
    logIn(t, m);
    m.Mode_Switch(1);
    editorUnit().EditorUnitPath = "Anna/verbs.lxu";
    editorUnit().EditorUnitChanged = changed;
    QPointer<QWidget> keys = toolWindow("FRMKeys");
    log.clear();
    if (answer >= 0)
        t.ui().expectMessage(MsgAnswer(answer), LangText(224));

    m.Mode_Switch(3);
    QVERIFY(t.ui().allAnswersUsed());
    if (answer >= 0) {
        const auto shown = t.ui().shownOfKind("message").first();
        QCOMPARE(shown.icon, MsgIcon::Warning);
        QCOMPARE(shown.buttons, MsgButtons::YesNo);
    }
    const bool kept = answer == int(MsgAnswer::No);
    QCOMPARE(m.CurrentMode, kept ? 1 : 3);
    QCOMPARE(visiblePages(m), QList<int>{kept ? 0 : 2});
    QCOMPARE(log.contains("editorClose"), !kept);
    QCOMPARE(log.contains("editorShowUnitName"), kept);
    QCOMPARE(editorUnit().EditorUnitPath, kept ? QString("Anna/verbs.lxu") : QString());
    QCOMPARE(editorUnit().EditorUnitChanged, changed);
    QCOMPARE(m.imgButton[1]->picture(), kept ? Picture::Selected : Picture::Normal);
    QCOMPARE(m.imgButton[1]->isEnabled(), !kept);
    QCOMPARE(m.imgButton[3]->picture(), kept ? Picture::Normal : Picture::Selected);
    QCOMPARE(m.imgButton[3]->isEnabled(), kept);
    // The special-character window was hidden during the switch and is back.
    QVERIFY(keys && keys->isVisible());
    delete keys;
}

void TestFrmMain::logOff()
{
    TestProgram t;
    t.ui().onModal(
        "FRMLogin", [](QDialog*) { return 0; }, true);
    FRMMain m;
    QStringList log;
    wireHooks(m, log);
    logIn(t, m);
    m.Mode_Switch(4);
    HandOver& h = studyState().handOver;
    h.userName = "Anna";
    h.passwordDigest = "$argon2id$x";
    h.learnTasks = {{"Anna/a.lxu", "L"}};
    h.testTasks = {{"Anna/b.lxu", "T"}};
    h.deleteAfterRun = false;
    QSignalSpy login(&m, &FRMMain::loginRequested);
    log.clear();

    m.Mode_Switch(7);
    QCOMPARE(login.size(), 1);
    QVERIFY(log.contains("settingsSave"));
    QVERIFY(visiblePages(m).isEmpty());
    for (int j = 1; j <= FRMMain::ModeCount; ++j) {
        QVERIFY(m.imgButton[j]->isEnabled());
        QCOMPARE(m.imgButton[j]->picture(), Picture::Normal);
    }
    QVERIFY(h.userName.isEmpty());
    QVERIFY(h.passwordDigest.isEmpty());
    QVERIFY(!h.hasTasks());
    QVERIFY(!h.deleteAfterRun); // the user's choice outlasts the logout
    QCOMPARE(m.lblUser->text(), QString("<Login>"));

    // The next login starts again from mode 0.
    m.Login_ApplyUser();
    QCOMPARE(m.CurrentMode, 0);
    QCOMPARE(m.lblUser->text(), QString("Anna"));
}

void TestFrmMain::login_data()
{
    QTest::addColumn<int>("helpTexts");
    QTest::addColumn<int>("sizeControl");
    QTest::addColumn<int>("showTime");
    QTest::addRow("all_on") << 1 << 1 << 1;
    QTest::addRow("all_off") << 0 << 0 << 0;
    QTest::addRow("clock_only") << 0 << 0 << 1;
}

void TestFrmMain::login()
{
    QFETCH(int, helpTexts);
    QFETCH(int, sizeControl);
    QFETCH(int, showTime);
    TestProgram t;
    FRMMain m;
    QStringList log;
    wireHooks(m, log);
    UserRecord anna = UserRecord::newUser("Anna");
    anna.HelpTextsActive = helpTexts;
    anna.WindowSizeControl = sizeControl;
    anna.ShowTime = showTime;
    libraryRecords().LibraryDetailsOpen = true;
    logIn(t, m, anna);

    QCOMPARE(m.windowTitle(), QString("Corvane's Lexmera 1.03 - Anna"));
    QCOMPARE(m.lblUser->text(), QString("Anna"));
    QCOMPARE(m.CurrentMode, 0);
    QCOMPARE(m.ActiveList, 0);
    for (QLabel* l : m.lblCaption)
        QCOMPARE(l->isVisible(), helpTexts == 1);
    QVERIFY(visiblePages(m).isEmpty());
    QCOMPARE(log, QStringList{"tendencyLog"});
    QVERIFY(!libraryRecords().LibraryDetailsOpen);
    QVERIFY(m.TimerTime->isActive());
    QCOMPARE(m.TimerTime->interval(), 1000);
    QCOMPARE(m.imgWinControl->isVisible(), sizeControl == 1);
    QCOMPARE(m.lblTime->isVisible(), showTime == 1);
    QCOMPARE(m.lblStatus->text(), QString());

    // The login dialog opening again hides the clock and stops it.
    m.Login_Prepare();
    QCOMPARE(m.lblStatus->text(), QString("> Login..."));
    QVERIFY(!m.TimerTime->isActive());
    QVERIFY(!m.lblTime->isVisible());
    QVERIFY(!m.imgWinControl->isVisible());
}

void TestFrmMain::newUserCheck_data()
{
    QTest::addColumn<int>("hints");
    QTest::addColumn<int>("startDialog");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("hintsLinkFollowed");
    QTest::addColumn<QStringList>("opened");
    QTest::addRow("both") << 1 << 1 << false << false << QStringList{"hints", "startDialog"};
    QTest::addRow("start_dialog_only") << 0 << 1 << false << false << QStringList{"startDialog"};
    QTest::addRow("none") << 0 << 0 << false << false << QStringList{};
    QTest::addRow("minimised") << 1 << 1 << true << false << QStringList{};
    QTest::addRow("hints_link_rejects_start") << 1 << 1 << false << true << QStringList{"hints"};
}

void TestFrmMain::newUserCheck()
{
    QFETCH(int, hints);
    QFETCH(int, startDialog);
    QFETCH(bool, minimised);
    QFETCH(bool, hintsLinkFollowed);
    QFETCH(QStringList, opened);
    TestProgram t;
    FRMMain m;
    QStringList log;
    wireHooks(m, log);
    UserRecord anna = UserRecord::newUser("Anna");
    anna.ShowVocHints = hints;
    anna.ShowStartDialogue = startDialog;
    logIn(t, m, anna);
    log.clear();
    QObject::disconnect(&m, &FRMMain::hintsRequested, nullptr, nullptr);
    QObject::connect(&m, &FRMMain::hintsRequested, &m, [&] {
        log << "hints";
        if (hintsLinkFollowed)
            m.RejectStartDialogue = true;
    });
    if (minimised)
        m.showMinimized();
    m.RejectStartDialogue = true; // left over from the last session
    QCOMPARE(m.Login_HostMinimized(), minimised);

    m.NewUser_Check();
    QCOMPARE(log, opened);
}

void TestFrmMain::clockTick_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::addRow("tuesday") << QDate(2024, 3, 5) << "Tuesday, 05/03/2024 14:05:09";
    QTest::addRow("sunday") << QDate(2024, 3, 10) << "Sunday, 10/03/2024 14:05:09";
    QTest::addRow("monday") << QDate(2024, 3, 11) << "Monday, 11/03/2024 14:05:09";
}

void TestFrmMain::clockTick()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    TestProgram t;
    FRMMain m;
    logIn(t, m);
    t.p().clock().setFixed(QDateTime(date, QTime(14, 5, 9)));
    m.TimerTime_Timer();
    QCOMPARE(m.lblTime->text(), text);

    // A screen reader hears the time the label shows.
    t.p().clock().setFixed(QDateTime(date, QTime(14, 5, 10)));
    m.TimerTime_Timer();
    QCOMPARE(m.lblTime->text(), text.replace("14:05:09", "14:05:10"));
    QCOMPARE(QAccessible::queryAccessibleInterface(m.lblTime)->text(QAccessible::Name),
             m.lblTime->text());
}

void TestFrmMain::statusOutput()
{
    TestProgram t;
    {
        FRMMain m;
        QCOMPARE(m.lblStatus->text(), QString("> Status"));
        QCOMPARE(t.p().statusLine(), static_cast<StatusLine*>(&m));
        Status_OutPut("Importing & checking");
        QCOMPARE(m.lblStatus->text(), QString("> Importing & checking"));
        QCOMPARE(m.lblStatus->textFormat(), Qt::PlainText);
        Status_OutPut(QString());
        QCOMPARE(m.lblStatus->text(), QString());
    }
    QVERIFY(!t.p().statusLine());
    Status_OutPut("nobody listens"); // no window: nothing happens
}

void TestFrmMain::layout()
{
    TestProgram t;
    FRMMain m;
    logIn(t, m);
    QCOMPARE(m.size(), QSize(1280, 800));
    // The background stands in the middle, the key-help bar just under it, the minimise
    // control in the top right corner; the pages share one place.
    QCOMPARE(m.picBackground->geometry().center(), m.rect().center());
    QCOMPARE(m.picButtonBar->x(), m.picBackground->x());
    QCOMPARE(m.picButtonBar->y(), m.picBackground->geometry().bottom() + 1 + tw(10));
    QCOMPARE(m.picButtonBar->width(), m.picBackground->width());
    QCOMPARE(m.imgWinControl->pos(), QPoint(1280 - m.imgWinControl->width() - tw(100), tw(50)));
    for (PageFrame* f : m.frmFrame)
        QCOMPARE(f->geometry(), m.frmFrame[0]->geometry());
    QCOMPARE(m.lblUser->alignment() & Qt::AlignRight, Qt::AlignRight);
    QCOMPARE(m.frmFrame[2]->caption(), QString("Vocabulary Test"));
    QCOMPARE(m.lblCaption[13]->text(), LangText(323));
    QCOMPARE(m.imgButton[7]->toolTip(), LangText(336));
    QCOMPARE(m.lblCaption[0]->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QVERIFY(m.lblCaption[0]->font().bold());
    QCOMPARE(m.frmFrame[0]->palette().color(QPalette::Window), QColor(0, 0, 128));
    QCOMPARE(m.frmFrame[0]->captionFont().pointSizeF(), 13.5);
    QVERIFY(m.frmFrame[0]->captionFont().bold());
    QVERIFY(m.windowFlags() & Qt::FramelessWindowHint);
}

// A new size while a user works keeps the page and the name; before the login the layout
// starts from nothing.
void TestFrmMain::resizeKeepsSession()
{
    TestProgram t;
    t.ui().onModal(
        "FRMLogin", [](QDialog*) { return 0; }, true);
    FRMMain m;
    logIn(t, m);
    m.Mode_Switch(4);
    m.resize(1024, 768);
    QCOMPARE(m.picBackground->pos(), QPoint((1024 - 792) / 2, (768 - 592) / 2));
    QCOMPARE(visiblePages(m), QList<int>{3});
    QCOMPARE(m.lblUser->text(), QString("Anna"));

    m.Mode_Switch(7);
    m.frmFrame[0]->show();
    m.resize(1280, 800);
    QVERIFY(visiblePages(m).isEmpty());
    QCOMPARE(m.lblUser->text(), QString("<Login>"));
}

void TestFrmMain::tasksButtons()
{
    TestProgram t;
    studyState().handOver.testTasks = {{"Anna\\verbs.lxu", "T"}};
    FRMMain m;
    MainWindow_BuildPages(m);
    const StudyPages* pages = StudyPages::of(&m);
    const auto shown = [pages] {
        return qMakePair(!pages->cmdTasks[StudyPages::TestIndex]->isHidden(),
                         !pages->cmdTasks[StudyPages::LearnIndex]->isHidden());
    };
    m.GUI_Initialize();
    QCOMPARE(shown(), qMakePair(true, false));
    m.Params_Clear();
    m.GUI_Initialize();
    QCOMPARE(shown(), qMakePair(false, false));
}

void TestFrmMain::windowKeys_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("unitOpen");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("swallowed");
    QTest::addColumn<QStringList>("effects");
    const int none = Qt::NoModifier;
    QTest::addRow("esc") << 3 << false << int(Qt::Key_Escape) << none << true << QStringList{};
    QTest::addRow("windows_left") << 0 << false << int(Qt::Key_Super_L) << none << true
                                  << QStringList{};
    QTest::addRow("windows_right")
        << 1 << true << int(Qt::Key_Super_R) << none << true << QStringList{};
    QTest::addRow("f1") << 2 << false << int(Qt::Key_F1) << none << true
                        << QStringList{"startDialog"};
    QTest::addRow("f3") << 0 << false << int(Qt::Key_F3) << none << true << QStringList{"hints"};
    QTest::addRow("f2_editor") << 1 << true << int(Qt::Key_F2) << none << true
                               << QStringList{"editorToggleInputMode"};
    QTest::addRow("f2_no_unit") << 1 << false << int(Qt::Key_F2) << none << false << QStringList{};
    QTest::addRow("f2_learn") << 2 << false << int(Qt::Key_F2) << none << false << QStringList{};
    QTest::addRow("tab_last_column_beeps")
        << 1 << true << int(Qt::Key_Tab) << none << true << QStringList{"editorNextColumn", "beep"};
    QTest::addRow("tab_editor_without_unit") << 1 << false << int(Qt::Key_Tab) << none << true
                                             << QStringList{"editorNextColumn", "beep"};
    QTest::addRow("shift_tab_editor_without_unit")
        << 1 << false << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false << QStringList{};
    QTest::addRow("tab_on_test_page")
        << 3 << false << int(Qt::Key_Tab) << none << false << QStringList{};
    QTest::addRow("shift_tab_editor") << 1 << true << int(Qt::Key_Backtab) << int(Qt::ShiftModifier)
                                      << true << QStringList{"editorSwitchList"};
    QTest::addRow("ctrl_tab") << 1 << true << int(Qt::Key_Tab) << int(Qt::ControlModifier) << true
                              << QStringList{};
    QTest::addRow("alt_tab") << 3 << false << int(Qt::Key_Tab) << int(Qt::AltModifier) << true
                             << QStringList{};
}

void TestFrmMain::windowKeys()
{
    QFETCH(int, mode);
    QFETCH(bool, unitOpen);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, swallowed);
    QFETCH(QStringList, effects);
    TestProgram t;
    FRMMain m;
    QStringList log;
    wireHooks(m, log, unitOpen);
    logIn(t, m);
    if (mode > 0)
        m.Mode_Switch(mode);
    log.clear();
    t.ui().clearShown();

    QCOMPARE(m.Form_KeyDown(key, Qt::KeyboardModifiers(modifiers)), swallowed);
    for (int i = 0; i < t.ui().shownOfKind("beep").size(); ++i)
        log << "beep";
    QCOMPARE(log, effects);
}

void TestFrmMain::keysReachWindowFirst()
{
    TestProgram t;
    FRMMain m;
    QStringList log;
    wireHooks(m, log);
    logIn(t, m);
    m.Mode_Switch(3);
    auto* box = new QLineEdit(m.frmFrame[2]);
    box->setText("abc");
    log.clear();
    QTest::keyClick(box, Qt::Key_F3);
    QCOMPARE(log, QStringList{"hints"});
    QTest::keyClick(box, Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_X);
    QCOMPARE(box->text(), QString("abcx"));

    // Keys of other windows are theirs.
    QLineEdit other;
    other.show();
    QTest::keyClick(&other, Qt::Key_F3);
    QCOMPARE(log, QStringList{"hints"});
}

void TestFrmMain::minimiseAndRestore()
{
    TestProgram t;
    FRMMain m;
    QStringList log;
    wireHooks(m, log, true);
    logIn(t, m);
    m.Mode_Switch(1);
    m.Mode_Switch(3); // nothing changed: the editor closes without a question
    m.Mode_Switch(1);
    QPointer<QWidget> keys = toolWindow("FRMKeys");
    log.clear();

    m.Window_Minimize();
    QVERIFY(m.isMinimized());
    QVERIFY(m.WindowChange);
    QVERIFY(m.FRMKeysIsLoaded);
    QVERIFY(!m.FRMSearchIsLoaded);
    QVERIFY(!keys->isVisible());

    m.setWindowState(Qt::WindowNoState);
    QVERIFY(!m.WindowChange);
    QVERIFY(keys->isVisible());
    QCOMPARE(log, QStringList{"editorFocusActiveList"});
    QCOMPARE(visiblePages(m), QList<int>{0});
    delete keys;
}

void TestFrmMain::infoPageLink()
{
    TestProgram t;
    t.p().settings().SaveSetting("System", "HomePage", "https://example.org/lexmera");
    FRMMain m;
    logIn(t, m);
    m.Mode_Switch(5);
    QCOMPARE(m.infoPage->lblLink->text(), QString("https://example.org/lexmera"));
    QCOMPARE(m.infoPage->lblLink->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(m.infoPage->lblInfoText->text(), LangText(92));
    QCOMPARE(m.infoPage->lblInfoTitle->text(), QString("Corvane's Lexmera 1.03"));
    QTest::mouseClick(m.infoPage->lblLink, Qt::LeftButton);
    QCOMPARE(t.ui().shownOfKind("shell").size(), 1);
    QCOMPARE(t.ui().shownOfKind("shell").first().text, QString("https://example.org/lexmera"));
    QVERIFY(m.isMinimized());
    QCOMPARE(m.CurrentMode, 5);
}

void TestFrmMain::accessibleNames()
{
    TestProgram t;
    FRMMain m;
    logIn(t, m);
    Status_OutPut(QString());
    const QList<QWidget*> controls = m.findChildren<QWidget*>();
    QVERIFY(controls.size() > 30);
    for (QWidget* w : controls) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }
    // A mode button says its title, then its tooltip once.
    QAccessibleInterface* learn = QAccessible::queryAccessibleInterface(m.imgButton[2]);
    QCOMPARE(learn->text(QAccessible::Name), QString("Learning Session"));
    QCOMPARE(learn->text(QAccessible::Description), LangText(331));
}

void TestFrmMain::accountButtons()
{
    TestProgram t;
    FRMMain m;
    UserRecord anna = UserRecord::newUser("Anna");
    anna.Password = Password_Digest("secret");
    logIn(t, m, anna);
    m.Mode_Switch(FRMMain::ModeSettings);
    QCOMPARE(m.settingsPage->cmdUserData[0]->text(), QString("Change &password..."));
    QCOMPARE(m.settingsPage->fraUserAccount->title(), QString("User Account"));

    // A wrong password deletes nothing and shows nothing.
    t.ui().expectInput(QString("wrong"), "Do you really want to delete your user account?");
    m.settingsPage->cmdUserData[1]->click();
    QCOMPARE(t.p().userCount(), 1);
    QVERIFY(t.ui().allAnswersUsed());

    // The right one removes the account and logs off.
    t.ui().expectInput(QString("secret"));
    t.ui().expectMessage(MsgAnswer::Ok, "Your user account has been removed!");
    t.ui().onModal("FRMLogin", [](QDialog*) { return 0; });
    QSignalSpy login(&m, &FRMMain::loginRequested);
    m.settingsPage->cmdUserData[1]->click();
    QCOMPARE(t.p().userCount(), 0);
    QCOMPARE(login.size(), 1);
    QCOMPARE(m.lblUser->text(), QString("<Login>"));

    t.ui().onModal("frmLangSelection", [](QDialog*) { return 0; });
    m.settingsPage->cmdSetLanguage->click();
    QCOMPARE(t.ui().shownOfKind("modal").last().text, QString("frmLangSelection"));
}

QTEST_MAIN(TestFrmMain)
#include "tst_frm_main.moc"
