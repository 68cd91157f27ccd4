#pragma once

#include "frame/program.h"
#include "mainwin/main_page.h"
#include "users/login_host.h"

#include <QWidget>
#include <array>

class BackgroundPicture;
class InfoPage;
class SettingsPage;
struct HandOver;
class ModeButton;
class PageFrame;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
struct UserRecord;

// The main window: black, borderless and maximised, with the column of seven mode buttons,
// the five mode pages, the status line, the user label and the clock. It owns the current
// mode and the rules for leaving one; each page is a MainPage of its own module, set into
// the window once it is built (the Settings and Info pages are the window's own).
class FRMMain : public QWidget, public LoginHost, public StatusLine {
    Q_OBJECT
public:
    // Modes; the numbers are the indexes of the mode buttons.
    enum Mode {
        ModeNone = 0,
        ModeEditor,
        ModeLearn,
        ModeTest,
        ModeSettings,
        ModeInfo,
        ModeWebPage,
        ModeEnd
    };
    static constexpr int ModeCount = 7;
    static constexpr int PageCount = 5; // page index = mode - 1 for modes 1 to 5
    // The pages in order.
    enum Page { PageEditor = 0, PageLearn, PageTest, PageSettings, PageInfo };

    explicit FRMMain(QWidget* parent = nullptr);
    ~FRMMain() override;

    // The Load event: caption, status line and the window state flags.
    void Form_Load();
    // Shows the login dialog modally; failures while showing it are ignored.
    void LoginProcess_Begin();
    // Log off: pages hidden, buttons normal and enabled, hand-over emptied, "<Login>",
    // then the login.
    void UnloadProcess_Begin();
    // Empties the hand-over fields.
    void Params_Clear();
    // The page of a mode page index; the window owns none of them.
    void setPage(Page page, MainPage* content) { pages_[page] = content; }
    MainPage* page(Page page) const { return pages_[page]; }
    // The hand-over the login takes a user from (the study records keep it).
    void setHandOver(HandOver* handOver) { handOver_ = handOver; }
    // "> " and the text, or an empty line; shown at once.
    void Status_OutPut(const QString& text);
    void showStatus(const QString& text) override { Status_OutPut(text); }
    // Lays the window out and loads its texts.
    void GUI_Initialize();
    // Minimises the window, hiding the special-character and search windows.
    void Window_Minimize();
    // The press and then the release step of mode button `mode` (1 to 7).
    void Mode_Switch(int mode);
    void imgButton_MouseDown(int index);
    void imgButton_MouseUp(int index);
    // One tick of the clock.
    void TimerTime_Timer();
    // The window-wide keys; true when the key is used up here.
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Opens the product web page; the window minimises itself first.
    void WebPage_Open();

    // LoginHost
    void Login_Prepare() override;
    void Login_ApplyUser() override;
    void Login_UserFoldersReady() override;
    void Login_StartSession() override;
    void NewUser_Check() override;
    bool Login_HostMinimized() const override;
    HandOver* Login_HandOver() override { return handOver_; }
    void Login_HostClose() override { close(); }

    // Form-level state
    int CurrentMode = ModeNone;
    // How the editor takes the keyboard: no editing state yet, its list, an entry, or
    // the search window.
    enum class EditorInput { None = -1, List = 0, Entry = 1, Search = 2 };
    EditorInput InputMode = EditorInput::None;
    int ActiveList = 0; // 0 main list, 1 sub list
    bool WindowChange = false;
    bool FRMKeysIsLoaded = false;
    bool FRMSearchIsLoaded = false;
    bool RejectStartDialogue = false;

    // Controls
    BackgroundPicture* picBackground = nullptr;
    std::array<ModeButton*, ModeCount + 1> imgButton{};           // 1 to 7; [0] unused
    std::array<QLabel*, std::size_t(2) * ModeCount> lblCaption{}; // title and description per mode
    std::array<PageFrame*, PageCount> frmFrame{};                 // the pages' contents go in here
    QLabel* lblStatus = nullptr;
    QLabel* lblUser = nullptr;
    QLabel* lblTime = nullptr;
    QToolButton* imgWinControl = nullptr;
    QFrame* picButtonBar = nullptr; // key-help bar under the background (editor)
    QTimer* TimerTime = nullptr;
    SettingsPage* settingsPage = nullptr;
    InfoPage* infoPage = nullptr;

signals:
    void loginRequested();
    // The tips window (F3, and at login) and the start dialog (F1, and at login) are due.
    void hintsRequested();
    void startDialogRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // After a mode button was pressed from the keyboard: the focus goes into the page.
    void Focus_IntoPage();
    void Pages_Build();
    void Texts_Load();
    void Form_Resize();
    void Buttons_ShowMode(int mode);
    void ToolWindows_Hide(bool& keysHidden, bool& searchHidden);
    void ToolWindows_Show(bool keys, bool search);
    UserRecord* LoggedInUser() const;
    // The page of a mode, or none for modes 6 and 7.
    MainPage* modePage(int mode) const;
    // Calls f on every page that is set.
    template <typename F> void forEachPage(F f) const
    {
        for (MainPage* page : pages_)
            if (page)
                f(*page);
    }
    bool loggedIn_ = false;
    std::array<MainPage*, PageCount> pages_{};
    HandOver* handOver_ = nullptr;
};
