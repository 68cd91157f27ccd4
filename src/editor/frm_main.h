#pragma once

#include "users/login_host.h"

#include <QWidget>
#include <array>
#include <functional>

class BackgroundPicture;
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
// mode and the rules for leaving one; the pages' contents are built by their own modules,
// which reach the window through the hooks below.
class FRMMain : public QWidget, public LoginHost {
    Q_OBJECT
public:
    // Modes; the numbers are the indexes of the mode buttons.
    enum Mode { ModeNone = 0, ModeEditor, ModeLearn, ModeTest, ModeSettings, ModeInfo,
                ModeWebPage, ModeEnd };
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
    // "> " and the text, or an empty line; shown at once.
    void Status_OutPut(const QString& text);
    // Lays the window out and loads its texts.
    void GUI_Initialize();
    void Info_GUIInitialize();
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

    // Form-level state
    int CurrentMode = ModeNone;
    // -1 no editing state yet, 0 editor list mode, 1 editor entry mode, 2 search active.
    int InputMode = -1;
    int ActiveList = 0; // 0 main list, 1 sub list
    bool WindowChange = false;
    bool FRMKeysIsLoaded = false;
    bool FRMSearchIsLoaded = false;
    bool RejectStartDialogue = false;

    // What the pages' modules do at the window's fixed moments. Each may stay empty.
    struct Hooks {
        // Editor page
        std::function<bool()> editorUnitOpen;        // a unit is open in the editor
        std::function<void()> editorClose;           // Editor_Close without a question
        std::function<void()> editorShowUnitName;    // status line shows the unit's name
        std::function<bool()> editorNextColumn;      // Tab; false in the last column
        std::function<void()> editorSwitchList;      // Shift+Tab between the two lists
        std::function<void()> editorToggleInputMode; // F2: list mode / entry mode
        std::function<void()> editorFocusActiveList; // after the window was restored
        std::function<void()> editorTexts;           // the page's captions (GUI_Initialize)
        // Learn and test pages
        std::function<void()> settingsShowSelectedUnit;                   // redraw unit choice
        std::function<void(const QString&)> optionSheetsLoadList;         // refill the selector
        std::function<void(int mode, bool visible)> studyHelpFrameShow;   // modes 2 and 3
        std::function<void(bool testTasks, bool learnTasks)> tasksButtonsShow;
        std::function<void()> studyTexts;
        // Settings page
        std::function<void()> settingsLoadToGUI;
        std::function<void()> settingsSaveFromGUI;
        std::function<void()> settingsTexts;
        // Start-up windows (modal)
        std::function<void()> hintsShow;       // tips window, F3
        std::function<void()> startDialogShow; // start dialog, F1
        // Login: the user's tendency log
        std::function<void()> tendencyLogLoad;
    } hooks;

    // Controls
    BackgroundPicture* picBackground = nullptr;
    std::array<ModeButton*, ModeCount + 1> imgButton{}; // 1 to 7; [0] unused
    std::array<QLabel*, 2 * ModeCount> lblCaption{};    // title and description per mode
    std::array<PageFrame*, PageCount> frmFrame{};        // the pages' contents go in here
    QLabel* lblStatus = nullptr;
    QLabel* lblUser = nullptr;
    QLabel* lblTime = nullptr;
    QToolButton* imgWinControl = nullptr;
    QFrame* picButtonBar = nullptr; // key-help bar under the background (editor)
    QTimer* TimerTime = nullptr;
    // Settings page: the account and language groups
    QGroupBox* fraUserAccount = nullptr;
    std::array<QLabel*, 2> lblAccount{};
    std::array<QPushButton*, 2> cmdUserData{};
    QPushButton* cmdSetLanguage = nullptr;
    // Info page
    QLabel* imgInfoLogo = nullptr;
    QLabel* lblInfoTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblInfoText = nullptr;
    QLabel* imgInfoGlobe = nullptr;
    QLabel* lblLink = nullptr;

signals:
    void loginRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Pages_Build();
    void InfoPage_Build();
    void SettingsAccount_Build();
    void cmdUserData_Click(int index);
    void Texts_Load();
    void Form_Resize();
    void Buttons_ShowMode(int mode);
    void ToolWindows_Hide(bool& keysHidden, bool& searchHidden);
    void ToolWindows_Show(bool keys, bool search);
    bool EditorUnitIsOpen() const;
    UserRecord* LoggedInUser() const;
    bool loggedIn_ = false;
};
