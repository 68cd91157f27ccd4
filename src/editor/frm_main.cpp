#include "editor/frm_main.h"

#include "editor/clock_text.h"
#include "editor/main_window_parts.h"
#include "frame/addresses.h"
#include "frame/forms.h"
#include "frame/program.h"
#include "frame/settings_store.h"
#include "frame/twips.h"
#include "lang/frm_lang_selection.h"
#include "study/frm_study_pages.h"
#include "study/tendency_log.h"
#include "users/accounts.h"
#include "users/frm_login.h"
#include "users/frm_new_password.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace {
// Places and sizes in twips.
constexpr int BackgroundWidth = 11880;
constexpr int BackgroundHeight = 8880;
constexpr int ButtonLeft = 240;
constexpr int ButtonSize = 825;
constexpr std::array<int, FRMMain::ModeCount + 1> ButtonTop{0, 480, 1320, 2160, 3000,
                                                            6120, 6960, 7800};
constexpr int PageLeft = 1200;
constexpr int PageTop = 240;
constexpr int PageWidth = 10215;
constexpr int PageHeight = 8460;
constexpr int CaptionLeft = 1320;
constexpr int WinControlSize = 300;

constexpr std::array<const char*, FRMMain::ModeCount + 1> ButtonIcon{
    nullptr,
    ":/images/mode_editor.svg",
    ":/images/mode_learn.svg",
    ":/images/mode_test.svg",
    ":/images/mode_settings.svg",
    ":/images/mode_info.svg",
    ":/images/mode_web.svg",
    ":/images/mode_end.svg"};
// Page captions: Editor, Learn, Test, Settings, Info.
constexpr std::array<int, FRMMain::PageCount> PageCaption{190, 150, 100, 240, 89};

const QColor Yellow(255, 255, 0);
const QColor LinkGreen(0, 192, 0);

QFont arial(qreal points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel* makeLabel(QWidget* parent, const QFont& font, const QColor& colour,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(parent);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

bool holdsTasks(const QStringList& list)
{
    for (const QString& task : list)
        if (!task.isEmpty())
            return true;
    return false;
}

template <typename Hook, typename... Args>
void callHook(const Hook& hook, Args&&... args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}
} // namespace

FRMMain::FRMMain(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMMain"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setFont(arial(9.75));
    setAccessibleName(prog().ProgramTitle);

    picBackground = new BackgroundPicture(this);
    picBackground->setObjectName(QStringLiteral("picBackground"));
    picBackground->resize(twSize(BackgroundWidth, BackgroundHeight));
    picBackground->setAccessibleName(prog().ProgramTitle);

    for (int k = 0; k < 2 * ModeCount; ++k) {
        const int top = ButtonTop[k / 2 + 1];
        const bool title = k % 2 == 0;
        lblCaption[k] = makeLabel(picBackground, title ? arial(12, true) : arial(9.75),
                                  title ? Yellow : QColor(Qt::white));
        lblCaption[k]->setObjectName(QStringLiteral("lblCaption%1").arg(k));
        lblCaption[k]->setGeometry(title ? twRect(CaptionLeft, top + 90, 10320, 360)
                                         : twRect(CaptionLeft, top + 450, 10320, 300));
    }

    for (int i = 1; i <= ModeCount; ++i) {
        auto* b = new ModeButton(i, QString::fromLatin1(ButtonIcon[i]), picBackground);
        b->setObjectName(QStringLiteral("imgButton%1").arg(i));
        b->setGeometry(twRect(ButtonLeft, ButtonTop[i], ButtonSize, ButtonSize));
        connect(b, &ModeButton::mouseDown, this, &FRMMain::imgButton_MouseDown);
        connect(b, &ModeButton::mouseUp, this, &FRMMain::imgButton_MouseUp);
        // A click that does not come from the mouse (accessibility, code) runs both steps.
        connect(b, &ModeButton::clicked, this, [this, i] { Mode_Switch(i); });
        imgButton[i] = b;
    }

    lblStatus = makeLabel(picBackground, arial(9.75), Yellow);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(twRect(1200, 15, 8235, 225));
    lblStatus->setText(QStringLiteral("> Status"));
    lblStatus->setAccessibleName(QStringLiteral("Status"));

    lblUser = makeLabel(picBackground, arial(9.75, true), Qt::white,
                        Qt::AlignRight | Qt::AlignVCenter);
    lblUser->setObjectName(QStringLiteral("lblUser"));
    lblUser->setGeometry(twRect(9420, 20, 1875, 225));
    lblUser->setText(QStringLiteral("<Login>"));

    Pages_Build();

    // The clock and the minimise control stand on the window, not on the background.
    lblTime = makeLabel(this, arial(9.75), Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setGeometry(twRect(10080, 90, 4815, 255));
    lblTime->setAccessibleName(QStringLiteral("Clock"));
    lblTime->hide();

    imgWinControl = new QToolButton(this);
    imgWinControl->setObjectName(QStringLiteral("imgWinControl"));
    imgWinControl->setAutoRaise(true);
    imgWinControl->setFocusPolicy(Qt::NoFocus);
    imgWinControl->setCursor(Qt::PointingHandCursor);
    imgWinControl->setIcon(QIcon(QStringLiteral(":/images/win_minimize.svg")));
    imgWinControl->resize(twSize(WinControlSize, WinControlSize));
    imgWinControl->setIconSize(imgWinControl->size());
    imgWinControl->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    imgWinControl->setAccessibleName(QStringLiteral("Minimize"));
    imgWinControl->hide();
    connect(imgWinControl, &QToolButton::clicked, this, &FRMMain::Window_Minimize);

    picButtonBar = new QFrame(this);
    picButtonBar->setObjectName(QStringLiteral("picButtonBar"));
    picButtonBar->resize(twSize(BackgroundWidth, 1335));
    picButtonBar->setAutoFillBackground(true);
    picButtonBar->setAccessibleName(QStringLiteral("Key help"));
    picButtonBar->hide();

    TimerTime = new QTimer(this);
    TimerTime->setInterval(1000);
    connect(TimerTime, &QTimer::timeout, this, &FRMMain::TimerTime_Timer);

    hooks.tendencyLogLoad = [] { Tends_Load(); };

    qApp->installEventFilter(this);
    prog().statusOutput = [this](const QString& text) { Status_OutPut(text); };

    if (QScreen* s = screen())
        setGeometry(s->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

FRMMain::~FRMMain()
{
    qApp->removeEventFilter(this);
    if (Program* p = Program::current())
        p->statusOutput = nullptr;
}

void FRMMain::Pages_Build()
{
    // Each page's module builds its controls into its frame; the Info page is ours.
    for (int i = 0; i < PageCount; ++i) {
        auto* f = new PageFrame(picBackground);
        f->setObjectName(QStringLiteral("frmFrame%1").arg(i));
        f->setGeometry(twRect(PageLeft, PageTop, PageWidth, PageHeight));
        f->hide();
        frmFrame[i] = f;
    }
    InfoPage_Build();
    SettingsAccount_Build();
    new StudyPages(this);
}

void FRMMain::SettingsAccount_Build()
{
    QWidget* page = frmFrame[PageSettings];
    const auto group = [page](int left, int top, int width, int height) {
        auto* g = new QGroupBox(page);
        g->setGeometry(twRect(left, top, width, height));
        g->setStyleSheet(QStringLiteral("QGroupBox { color: white; border: 1px solid #6080c0; "
                                        "margin-top: 8px; } QGroupBox::title { left: 8px; "
                                        "subcontrol-origin: margin; }"));
        return g;
    };
    fraUserAccount = group(5400, 5520, 4575, 1560);
    fraUserAccount->setObjectName(QStringLiteral("fraUserAccount"));
    QGroupBox* account = fraUserAccount;
    const std::array<int, 2> tops{300, 900};
    for (int i = 0; i < 2; ++i) {
        QLabel* hint = makeLabel(account, arial(9.75), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
        hint->setObjectName(QStringLiteral("lblAccount%1").arg(i));
        hint->setGeometry(twRect(180, tops[i], 2000, 450));
        hint->setWordWrap(true);
        lblAccount[i] = hint;
        cmdUserData[i] = new QPushButton(account);
        cmdUserData[i]->setObjectName(QStringLiteral("cmdUserData%1").arg(i));
        cmdUserData[i]->setGeometry(twRect(2220, tops[i] + 30, 2175, 390));
        hint->setBuddy(cmdUserData[i]);
        connect(cmdUserData[i], &QPushButton::clicked, this, [this, i] { cmdUserData_Click(i); });
    }
    auto* language = group(5400, 7200, 4575, 900);
    language->setObjectName(QStringLiteral("fraLanguage"));
    // This group keeps its two-language texts, whatever pack is loaded.
    language->setTitle(QStringLiteral("Sprachwahl / Language Selection"));
    cmdSetLanguage = new QPushButton(QStringLiteral("Sprache / Language..."), language);
    cmdSetLanguage->setObjectName(QStringLiteral("cmdSetLanguage"));
    cmdSetLanguage->setAccessibleName(QStringLiteral("Sprache / Language..."));
    cmdSetLanguage->setGeometry(twRect(2220, 330, 2175, 390));
    connect(cmdSetLanguage, &QPushButton::clicked, this, [this] { LangSelection_FromSettingsPage(this); });
}

void FRMMain::cmdUserData_Click(int index)
{
    if (index == 0) {
        NewPassword_Change(this);
        return;
    }
    if (User_Delete(prog()))
        UnloadProcess_Begin();
}

void FRMMain::InfoPage_Build()
{
    QWidget* page = frmFrame[PageInfo];

    imgInfoLogo = new QLabel(page);
    imgInfoLogo->setObjectName(QStringLiteral("imgInfoLogo"));
    imgInfoLogo->setGeometry(twRect(1957, 1080, 6300, 1800));
    imgInfoLogo->setPixmap(QIcon(QStringLiteral(":/images/info_logo.svg")).pixmap(imgInfoLogo->size()));
    imgInfoLogo->setAccessibleName(prog().ProgramTitle);

    lblInfoTitle = makeLabel(page, arial(13.5, true), Qt::white, Qt::AlignCenter);
    lblInfoTitle->setObjectName(QStringLiteral("lblInfoTitle"));
    lblInfoTitle->setGeometry(twRect(0, 3240, PageWidth, 420));

    lblVersion = makeLabel(page, arial(9.75), QColor(158, 192, 245), Qt::AlignCenter);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twRect(0, 3660, PageWidth, 300));

    lblInfoText = makeLabel(page, arial(9.75), Qt::white, Qt::AlignCenter);
    lblInfoText->setObjectName(QStringLiteral("lblInfoText"));
    lblInfoText->setGeometry(twRect(1200, 4920, 7815, 600));
    lblInfoText->setWordWrap(true);

    imgInfoGlobe = new QLabel(page);
    imgInfoGlobe->setObjectName(QStringLiteral("imgInfoGlobe"));
    imgInfoGlobe->setGeometry(twRect(4748, 5640, 720, 720));
    imgInfoGlobe->setPixmap(QIcon(QStringLiteral(":/images/globe.svg")).pixmap(imgInfoGlobe->size()));

    lblLink = makeLabel(page, arial(9.75, true), LinkGreen, Qt::AlignCenter);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setGeometry(twRect(1200, 6420, 7815, 330));
    lblLink->setCursor(Qt::PointingHandCursor);
    QFont linkFont = lblLink->font();
    linkFont.setUnderline(true);
    lblLink->setFont(linkFont);
    Info_GUIInitialize();
}

void FRMMain::Form_Load()
{
    setWindowTitle(prog().ProgramTitle);
    Status_OutPut(LangText(6));
    InputMode = -1;
    WindowChange = false;
    prog().OptionsSheetsDoNotChange = false;
}

void FRMMain::Status_OutPut(const QString& text)
{
    const QString line = text.isEmpty() ? QString() : QStringLiteral("> ") + text;
    lblStatus->setText(line);
    lblStatus->setAccessibleDescription(line);
    // Long operations report through here: the text must show before they go on.
    lblStatus->repaint();
    QCoreApplication::processEvents();
}

void FRMMain::LoginProcess_Begin()
{
    emit loginRequested();
    Login_Show(this, this);
}

void FRMMain::Params_Clear()
{
    HandOver& h = prog().handOver;
    h.userName.clear();
    h.passwordDigest.clear();
    h.learnList = QStringList{QString()};
    h.testList = QStringList{QString()};
}

void FRMMain::UnloadProcess_Begin()
{
    loggedIn_ = false;
    for (PageFrame* f : frmFrame)
        f->hide();
    for (int j = 1; j <= ModeCount; ++j) {
        imgButton[j]->showPicture(ModeButton::Picture::Normal);
        imgButton[j]->setEnabled(true);
    }
    Params_Clear();
    prog().tends.clear();
    lblUser->setText(QStringLiteral("<Login>"));
    LoginProcess_Begin();
}

void FRMMain::GUI_Initialize()
{
    picBackground->move((width() - picBackground->width()) / 2,
                        (height() - picBackground->height()) / 2);
    picButtonBar->move(picBackground->x(),
                       picBackground->y() + picBackground->height() + tw(10));
    for (PageFrame* f : frmFrame)
        f->move(tw(PageLeft), tw(PageTop));
    imgWinControl->move(width() - imgWinControl->width() - tw(100), tw(50));
    // While a user works, a new layout keeps the page, the key-help bar and the name.
    if (!loggedIn_) {
        picButtonBar->hide();
        for (PageFrame* f : frmFrame)
            f->hide();
        lblUser->setText(QStringLiteral("<Login>"));
    }
    const HandOver& h = prog().handOver;
    callHook(hooks.tasksButtonsShow, holdsTasks(h.testList), holdsTasks(h.learnList));
    Texts_Load();
}

void FRMMain::Texts_Load()
{
    for (int i = 0; i < PageCount; ++i)
        frmFrame[i]->setCaption(LangText(PageCaption[i]));
    for (int k = 0; k < 2 * ModeCount; ++k)
        lblCaption[k]->setText(LangText(310 + k));
    for (int j = 1; j <= ModeCount; ++j) {
        imgButton[j]->setToolTip(LangText(329 + j));
        imgButton[j]->setAccessibleName(LangText(329 + j));
    }
    imgInfoGlobe->setAccessibleName(LangText(320));
    fraUserAccount->setTitle(LangText(262));
    for (int i = 0; i < 2; ++i) {
        lblAccount[i]->setText(LangText(263 + 2 * i));
        cmdUserData[i]->setText(LangText(264 + 2 * i));
        cmdUserData[i]->setAccessibleName(Caption_Plain(LangText(264 + 2 * i)));
    }
    callHook(hooks.editorTexts);
    callHook(hooks.studyTexts);
    callHook(hooks.settingsTexts);
}

void FRMMain::Info_GUIInitialize()
{
    lblVersion->setText(LangText(2) + QLatin1Char(' ') + prog().ProgramVersion);
    lblInfoTitle->setText(prog().ProgramTitle);
    lblInfoText->setText(LangText(92));
    lblLink->setText(Address_HomePage());
}

void FRMMain::WebPage_Open()
{
    Window_Minimize();
    System_ShellOpen(Address_HomePage());
}

void FRMMain::Window_Minimize()
{
    WindowChange = true;
    showMinimized();
    ToolWindows_Hide(FRMKeysIsLoaded, FRMSearchIsLoaded);
}

void FRMMain::Form_Resize()
{
    if (isMinimized())
        return;
    if (!WindowChange) {
        GUI_Initialize();
        return;
    }
    WindowChange = false;
    ToolWindows_Show(FRMKeysIsLoaded, FRMSearchIsLoaded);
    if (CurrentMode == ModeEditor && EditorUnitIsOpen())
        callHook(hooks.editorFocusActiveList);
}

void FRMMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void FRMMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // Restoring may come without a new size; it is the resize of a minimised window.
        const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if (old & Qt::WindowMinimized)
            Form_Resize();
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow() && InputMode == 2) {
        InputMode = 0;
    }
}

void FRMMain::ToolWindows_Hide(bool& keysHidden, bool& searchHidden)
{
    const auto hideIfShown = [](const char* name) {
        QWidget* w = Form_Find(QString::fromLatin1(name));
        if (!w || !w->isVisible())
            return false;
        w->hide();
        return true;
    };
    keysHidden = hideIfShown("FRMKeys");
    searchHidden = hideIfShown("frmSearch");
}

void FRMMain::ToolWindows_Show(bool keys, bool search)
{
    if (QWidget* w = keys ? Form_Find(QStringLiteral("FRMKeys")) : nullptr)
        w->show();
    if (QWidget* w = search ? Form_Find(QStringLiteral("frmSearch")) : nullptr)
        w->show();
}

bool FRMMain::EditorUnitIsOpen() const { return hooks.editorUnitOpen && hooks.editorUnitOpen(); }

UserRecord* FRMMain::LoggedInUser() const
{
    Program& p = prog();
    if (p.CurrentUser < 1 || p.CurrentUser > p.userCount())
        return nullptr;
    return &p.user(p.CurrentUser);
}

void FRMMain::Buttons_ShowMode(int mode)
{
    for (int j = 1; j <= ModeCount; ++j) {
        imgButton[j]->setEnabled(j != mode);
        imgButton[j]->showPicture(j == mode && j < ModeEnd ? ModeButton::Picture::Selected
                                                           : ModeButton::Picture::Normal);
    }
}

void FRMMain::Mode_Switch(int mode)
{
    imgButton_MouseDown(mode);
    imgButton_MouseUp(mode);
}

void FRMMain::imgButton_MouseDown(int index)
{
    if (index < 1 || index > ModeCount)
        return;
    for (int j = 1; j <= ModeCount; ++j)
        imgButton[j]->setEnabled(j != index);
    imgButton[index]->showPicture(ModeButton::Picture::Pressed);
}

void FRMMain::imgButton_MouseUp(int index)
{
    if (index < 1 || index > ModeCount)
        return;
    Program& p = prog();
    bool keysHidden = false;
    bool searchHidden = false;
    ToolWindows_Hide(keysHidden, searchHidden);

    const int previous = CurrentMode;
    if (index != ModeEditor && previous == ModeEditor && EditorUnitIsOpen()) {
        const bool discard = !p.editor.EditorUnitChanged
                             || p.ui().message(LangText(224), MsgIcon::Warning, MsgButtons::YesNo)
                                    == MsgAnswer::Yes;
        if (!discard) {
            // The editor stays exactly as it was.
            Buttons_ShowMode(ModeEditor);
            callHook(hooks.editorShowUnitName);
            ToolWindows_Show(keysHidden, searchHidden);
            return;
        }
        callHook(hooks.editorClose);
    } else if (index != previous) {
        if (previous == ModeSettings)
            callHook(hooks.settingsSaveFromGUI);
        if (previous == ModeTest)
            p.TestUnitList.clear();
        if (previous == ModeLearn)
            p.LearnUnit = StudyUnitEntry();
    }

    CurrentMode = index;
    p.editor.EditorUnitPath.clear();
    p.studySettings.UnitPath.clear();
    Status_OutPut(QString());
    callHook(hooks.settingsShowSelectedUnit);

    if (index <= PageCount) {
        for (int i = 0; i < PageCount; ++i)
            frmFrame[i]->setVisible(i == index - 1);
        const UserRecord* user = LoggedInUser();
        const bool help = user && user->HelpTextsActive == 1;
        switch (index) {
        case ModeLearn:
            callHook(hooks.optionSheetsLoadList, LangText(140));
            callHook(hooks.studyHelpFrameShow, int(ModeLearn), help);
            break;
        case ModeTest:
            p.studySettings.UnitIndex = 0;
            callHook(hooks.optionSheetsLoadList, LangText(140));
            callHook(hooks.studyHelpFrameShow, int(ModeTest), help);
            break;
        case ModeSettings:
            callHook(hooks.settingsLoadToGUI);
            break;
        case ModeInfo:
            Info_GUIInitialize();
            break;
        default:
            break;
        }
    } else {
        for (PageFrame* f : frmFrame)
            f->hide();
        if (index == ModeWebPage)
            WebPage_Open();
    }

    for (int j = 1; j <= ModeCount; ++j)
        imgButton[j]->showPicture(j == index && j < ModeEnd ? ModeButton::Picture::Selected
                                                            : ModeButton::Picture::Normal);
    ToolWindows_Show(keysHidden, searchHidden);
    // Logging off comes last: the login runs modally from here, and a mode chosen right
    // after it (start dialog) must not have its pictures overwritten by this switch.
    if (index == ModeEnd)
        UnloadProcess_Begin();
}

void FRMMain::TimerTime_Timer()
{
    const QString text = Clock_Text(prog().clock().now());
    if (lblTime->text() != text) {
        lblTime->setText(text);
        lblTime->setAccessibleDescription(text);
    }
}

bool FRMMain::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool editing = CurrentMode == ModeEditor && EditorUnitIsOpen();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (mods & (Qt::ControlModifier | Qt::AltModifier))
            return true;
        if (key == Qt::Key_Backtab || (mods & Qt::ShiftModifier)) {
            if (!editing)
                return false;
            callHook(hooks.editorSwitchList);
            return true;
        }
        // The editor's lists take Tab whether or not a unit is open.
        if (CurrentMode != ModeEditor)
            return false;
        if (!(hooks.editorNextColumn && hooks.editorNextColumn()))
            prog().ui().beep();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    case Qt::Key_F1:
        callHook(hooks.startDialogShow);
        return true;
    case Qt::Key_F2:
        if (!editing)
            return false;
        callHook(hooks.editorToggleInputMode);
        return true;
    case Qt::Key_F3:
        callHook(hooks.hintsShow);
        return true;
    default:
        return false;
    }
}

// Installed on the application: the window sees its keys before the focused control, and
// the link label's clicks.
bool FRMMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblLink && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        WebPage_Open();
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return Form_KeyDown(key->key(), key->modifiers());
    }
    return QWidget::eventFilter(watched, event);
}

void FRMMain::closeEvent(QCloseEvent* event)
{
    TimerTime->stop();
    Settings_SaveAll(prog());
    event->accept();
}

void FRMMain::Login_Prepare()
{
    Status_OutPut(QStringLiteral("Login..."));
    imgWinControl->hide();
    lblTime->hide();
    TimerTime->stop();
}

void FRMMain::Login_ApplyUser()
{
    loggedIn_ = true;
    CurrentMode = ModeNone;
    ActiveList = 0;
    const UserRecord* user = LoggedInUser();
    const QString name = user ? user->Name : QString();
    setWindowTitle(prog().ProgramTitle + QStringLiteral(" - ") + name);
    lblUser->setText(name);
    for (QLabel* l : lblCaption)
        l->setVisible(user && user->HelpTextsActive == 1);
}

void FRMMain::Login_UserFoldersReady()
{
    callHook(hooks.tendencyLogLoad);
    prog().LibraryDetailsOpen = false;
}

void FRMMain::Login_StartSession()
{
    const UserRecord* user = LoggedInUser();
    TimerTime->start();
    imgWinControl->setVisible(user && user->WindowSizeControl == 1);
    lblTime->setVisible(user && user->ShowTime == 1);
    // Show the time now rather than a blank clock for the first second.
    TimerTime_Timer();
    Status_OutPut(QString());
}

void FRMMain::NewUser_Check()
{
    RejectStartDialogue = false;
    const auto allowed = [this](int UserRecord::*flag) {
        const UserRecord* user = LoggedInUser();
        return user && user->*flag == 1 && !RejectStartDialogue && !isMinimized();
    };
    if (allowed(&UserRecord::ShowVocHints))
        callHook(hooks.hintsShow);
    if (allowed(&UserRecord::ShowStartDialogue))
        callHook(hooks.startDialogShow);
}

bool FRMMain::Login_HostMinimized() const { return isMinimized(); }
