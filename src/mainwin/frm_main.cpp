#include "mainwin/frm_main.h"

#include "frame/addresses.h"
#include "frame/clock.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/settings_store.h"
#include "frame/twips.h"
#include "mainwin/clock_text.h"
#include "mainwin/frm_info_page.h"
#include "mainwin/frm_settings_page.h"
#include "mainwin/main_window_parts.h"
#include "units/hand_over.h"
#include "users/frm_login.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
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
constexpr std::array<int, FRMMain::ModeCount + 1> ButtonTop{0,    480,  1320, 2160,
                                                            3000, 6120, 6960, 7800};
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
    ":/images/mode_end.svg",
};
// Page captions: Editor, Learn, Test, Settings, Info.
constexpr std::array<int, FRMMain::PageCount> PageCaption{190, 150, 100, 240, 89};

const QColor Yellow(255, 255, 0);

// A plain widget is a "client" to the accessibility bus; this one is the program's window.
QAccessibleInterface* mainWindowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("FRMMain") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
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
    setFont(MainWindow_Arial(9.75));
    // The window's name is its title, which the login extends by the user's name.
    QAccessible::installFactory(mainWindowAccessible);

    picBackground = new BackgroundPicture(this);
    picBackground->setObjectName(QStringLiteral("picBackground"));
    picBackground->resize(twSize(BackgroundWidth, BackgroundHeight));
    picBackground->setAccessibleName(prog().ProgramTitle());

    for (int k = 0; k < 2 * ModeCount; ++k) {
        const int top = ButtonTop[k / 2 + 1];
        const bool title = k % 2 == 0;
        lblCaption[k] = MainWindow_Label(
            picBackground, title ? MainWindow_Arial(12, true) : MainWindow_Arial(9.75),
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
        connect(b, &ModeButton::clicked, this, [this, i] {
            Mode_Switch(i);
            Focus_IntoPage();
        });
        imgButton[i] = b;
    }

    lblStatus = MainWindow_Label(picBackground, MainWindow_Arial(9.75), Yellow);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(twRect(1200, 15, 8235, 225));
    lblStatus->setText(QStringLiteral("> Status"));

    lblUser = MainWindow_Label(picBackground, MainWindow_Arial(9.75, true), Qt::white,
                               Qt::AlignRight | Qt::AlignVCenter);
    lblUser->setObjectName(QStringLiteral("lblUser"));
    lblUser->setGeometry(twRect(9420, 20, 1875, 225));
    lblUser->setText(QStringLiteral("<Login>"));

    Pages_Build();

    // The clock and the minimise control stand on the window, not on the background.
    lblTime = MainWindow_Label(this, MainWindow_Arial(9.75), Qt::white,
                               Qt::AlignRight | Qt::AlignVCenter);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblTime->setGeometry(twRect(10080, 90, 4815, 255));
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
    imgWinControl->hide();
    connect(imgWinControl, &QToolButton::clicked, this, &FRMMain::Window_Minimize);

    picButtonBar = new QFrame(this);
    picButtonBar->setObjectName(QStringLiteral("picButtonBar"));
    picButtonBar->resize(twSize(BackgroundWidth, 1335));
    picButtonBar->setAutoFillBackground(true);
    picButtonBar->hide();

    TimerTime = new QTimer(this);
    TimerTime->setInterval(1000);
    connect(TimerTime, &QTimer::timeout, this, &FRMMain::TimerTime_Timer);

    qApp->installEventFilter(this);
    prog().setStatusLine(this);

    if (QScreen* s = screen())
        setGeometry(s->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

FRMMain::~FRMMain()
{
    qApp->removeEventFilter(this);
    if (Program* p = Program::current(); p && p->statusLine() == this)
        p->setStatusLine(nullptr);
}

void FRMMain::Pages_Build()
{
    // The editor and study pages are built into their frames by their own modules.
    for (int i = 0; i < PageCount; ++i) {
        auto* f = new PageFrame(picBackground);
        f->setObjectName(QStringLiteral("frmFrame%1").arg(i));
        f->setGeometry(twRect(PageLeft, PageTop, PageWidth, PageHeight));
        f->hide();
        frmFrame[i] = f;
    }
    infoPage = new InfoPage(this, frmFrame[PageInfo]);
    settingsPage = new SettingsPage(this, frmFrame[PageSettings]);
    pages_[PageInfo] = infoPage;
    pages_[PageSettings] = settingsPage;
}

void FRMMain::Form_Load()
{
    setWindowTitle(prog().ProgramTitle());
    Status_OutPut(LangText(6));
    InputMode = EditorInput::None;
    WindowChange = false;
}

void FRMMain::Status_OutPut(const QString& text)
{
    const QString line = text.isEmpty() ? QString() : QStringLiteral("> ") + text;
    lblStatus->setText(line);
    // A label speaks its text; an empty line still says what it is.
    lblStatus->setAccessibleName(line.isEmpty() ? LangText(608) : line);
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
    if (handOver_)
        handOver_->clear();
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
    forEachPage([](MainPage& page) { page.Page_UserLoggedOut(); });
    lblUser->setText(QStringLiteral("<Login>"));
    LoginProcess_Begin();
}

void FRMMain::GUI_Initialize()
{
    picBackground->move((width() - picBackground->width()) / 2,
                        (height() - picBackground->height()) / 2);
    picButtonBar->move(picBackground->x(), picBackground->y() + picBackground->height() + tw(10));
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
    forEachPage([](MainPage& page) { page.Page_Layout(); });
    Texts_Load();
}

void FRMMain::Texts_Load()
{
    for (int i = 0; i < PageCount; ++i)
        frmFrame[i]->setCaption(LangText(PageCaption[i]));
    for (int k = 0; k < 2 * ModeCount; ++k)
        lblCaption[k]->setText(LangText(310 + k));
    // A mode button is named by its overview title; the tooltip is its description.
    for (int j = 1; j <= ModeCount; ++j) {
        imgButton[j]->setToolTip(LangText(329 + j));
        imgButton[j]->setAccessibleName(LangText(308 + 2 * j));
    }
    imgWinControl->setAccessibleName(LangText(609));
    picButtonBar->setAccessibleName(LangText(296));
    forEachPage([](MainPage& page) { page.Page_Texts(); });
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
    if (MainPage* page = modePage(CurrentMode))
        page->Page_Restored();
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
    } else if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() == this &&
               InputMode == EditorInput::Search) {
        // The window itself, not one of its tool windows that share its activation.
        InputMode = EditorInput::List;
    }
}

void FRMMain::ToolWindows_Hide(bool& keysHidden, bool& searchHidden)
{
    keysHidden = searchHidden = false;
    forEachPage([&](MainPage& page) {
        bool keys = false;
        bool search = false;
        page.Page_HideToolWindows(keys, search);
        keysHidden = keysHidden || keys;
        searchHidden = searchHidden || search;
    });
}

void FRMMain::ToolWindows_Show(bool keys, bool search)
{
    forEachPage([&](MainPage& page) { page.Page_ShowToolWindows(keys, search); });
}

MainPage* FRMMain::modePage(int mode) const
{
    return mode >= ModeEditor && mode <= PageCount ? pages_[mode - 1] : nullptr;
}

UserRecord* FRMMain::LoggedInUser() const { return prog().currentUser(); }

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

void FRMMain::Focus_IntoPage()
{
    // The pressed button is disabled now, and the focus would slide on to the next mode
    // button, where a second Enter would choose that mode too.
    auto* focused = qobject_cast<ModeButton*>(QApplication::focusWidget());
    if (!focused || focused->window() != this)
        return;
    if (CurrentMode >= 1 && CurrentMode <= PageCount) {
        QWidget* page = frmFrame[CurrentMode - 1];
        for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
            if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->isVisibleTo(this)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
    focused->clearFocus();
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
    bool keysHidden = false;
    bool searchHidden = false;
    ToolWindows_Hide(keysHidden, searchHidden);

    const int previous = CurrentMode;
    if (index != previous) {
        if (MainPage* leaving = modePage(previous); leaving && !leaving->Page_Leave()) {
            // The page stays exactly as it was.
            Buttons_ShowMode(previous);
            ToolWindows_Show(keysHidden, searchHidden);
            return;
        }
    }

    CurrentMode = index;
    Status_OutPut(QString());
    forEachPage([](MainPage& page) { page.Page_ModeSwitched(); });

    if (index <= PageCount) {
        for (int i = 0; i < PageCount; ++i)
            frmFrame[i]->setVisible(i == index - 1);
        const UserRecord* user = LoggedInUser();
        if (MainPage* entered = modePage(index))
            entered->Page_Enter(user && user->HelpTextsActive == 1);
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
    if (lblTime->text() != text)
        lblTime->setText(text);
}

bool FRMMain::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (mods & (Qt::ControlModifier | Qt::AltModifier))
            return true;
        break;
    case Qt::Key_Escape:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    case Qt::Key_F1:
        emit startDialogRequested();
        return true;
    case Qt::Key_F3:
        emit hintsRequested();
        return true;
    default:
        break;
    }
    MainPage* page = modePage(CurrentMode);
    return page && page->Page_KeyDown(key, mods);
}

// Installed on the application: the window sees its keys before the focused control, and
// the link label's clicks.
bool FRMMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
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
    setWindowTitle(prog().ProgramTitle() + QStringLiteral(" - ") + name);
    lblUser->setText(name);
    for (QLabel* l : lblCaption)
        l->setVisible(user && user->HelpTextsActive == 1);
}

void FRMMain::Login_UserFoldersReady()
{
    forEachPage([](MainPage& page) { page.Page_UserLoggedIn(); });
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
        emit hintsRequested();
    if (allowed(&UserRecord::ShowStartDialogue))
        emit startDialogRequested();
}

bool FRMMain::Login_HostMinimized() const { return isMinimized(); }
