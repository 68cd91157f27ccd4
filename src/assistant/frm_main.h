#pragma once
// The assistant's main window: word capture and the learning diary in one frame with a
// tool bar, a mode bar and a status bar, reached through its icon in the notification
// area. Most of the time it is hidden.

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QToolBar;
class QToolButton;
class ClipboardCapture;
class WordListFile;

namespace assistant {

class DiaryPanel;
class WordCapture;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    enum Mode { ModeWords = 1, ModeDiary = 2 };
    // Tool bar buttons by their number, counted from 1 as the tooltips run.
    enum Button {
        BtnNew = 1,
        BtnOpen = 2,
        BtnSave = 3,
        BtnExport = 4,
        BtnCut = 6,
        BtnCopy = 7,
        BtnPaste = 8,
        BtnAutoInsert = 10,
        BtnSpecialChars = 11,
        BtnSettings = 13,
        BtnInfo = 15,
        BtnChangeUser = 16,
        BtnEnd = 17,
    };

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The Load event: tray icon, height, captions and tooltips. The login follows.
    void Form_Load();
    // Opens the login modally; false when the user chose to end the program there.
    bool Login_Show();

    // Dialogs open inside one another; the timer runs again when the last has closed.
    void Menues_ChangeMode(bool activated);
    bool dialogOpen() const { return dialogsOpen_ > 0; }
    void Timer_Set(bool status);
    void Mode_Change(int mode);
    int currentMode() const { return mode_; }
    void FileName_OutPut();
    void File_Changes(bool changed);
    // Starts a new empty word list without a question.
    void List_New();
    void GUI_SetUserFonts();
    void UserSettings_Set();
    void RecentUserSettings_Save();

    // Log off and log in again; false when the user kept the session.
    bool User_Change();
    // Ends the program after the auto-save rules; false when the user kept it running.
    bool Program_End();
    // Saves the settings and ends, without a question.
    void Program_Quit();
    // Hides the window to the tray; where there is none it is minimised instead.
    void Window_HideToTray();
    // Shows the window with the focus in the foreign-language field (a tray click).
    void Window_ShowFromTray();
    // Flashes the window where the window system did not let it take the focus.
    void Window_AlertUnlessActive();

    // Switching it on hides the window unless `hideWindow` is false.
    void AutoInsert_Set(bool on, bool hideWindow = true);
    bool autoInsertOn() const;
    void SpecialChars_Set(bool shown);
    bool specialCharsShown() const;

    // The word list of the capture panel, and the panel's list box, buttons and keys.
    WordListFile& words() { return *words_; }
    WordCapture& capturePanel() { return *capturePanel_; }
    // Stores the four fields as an entry, refusing a new duplicate (Enter, Save Entry).
    void Entry_Save();
    // Refills the list box and the count in status panel 3; the fields are emptied.
    void Entries_LoadToList();
    // Starts an empty list; with `ask`, unsaved changes are only dropped after a question.
    void File_New(bool ask, bool keepLast);
    // Saves the list to its file; an unnamed list is named in the file dialog.
    void File_Save();
    // Opens a list through the file dialog; with `ask`, unsaved changes are only dropped
    // after a question.
    void File_Load(bool ask);
    // Saves the list under a name chosen in the file dialog.
    void File_SaveAs();
    // Exports the list as a unit through the file dialog.
    void File_Export();
    // One look at the clipboard: an acceptable new text goes into the Foreign field.
    void TimerClipboard_Timer();

    void Settings_Show(bool showWindowFirst);
    void Info_Show();

    // The tray menu and its entries.
    QMenu* mnuDatei = nullptr;
    QAction* mnuDateiEinstellungen = nullptr;
    QAction* mnuDateiAutoEinfuegen = nullptr;
    QAction* mnuDateiInfo = nullptr;
    QAction* mnuDateiBeenden = nullptr;

    QToolBar* Toolbar = nullptr;
    // Index = button number; separators and index 0 stay empty.
    std::array<QAction*, 18> ToolbarButtons{};
    QAction* SaveAs = nullptr;
    QToolBar* ModeBar = nullptr;
    std::array<QAction*, 3> ModeButtons{};
    std::array<QGroupBox*, 3> frmFrame{};
    std::array<QLabel*, 4> lblInput{};
    std::array<QLineEdit*, 4> txtInput{};
    // Panels 1 to 3: the list name, the diary timer's picture, the number of entries.
    std::array<QLabel*, 3> StatusPanels{};
    QTimer* Timer = nullptr;
    QTimer* TimerClipboard = nullptr;
    QSystemTrayIcon* TrayIcon = nullptr;
    // The learning diary's panel in frmFrame[2].
    DiaryPanel* diary = nullptr;

signals:
    // The program has decided to end: its settings are saved, the window is closed.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildToolbar();
    void buildModeBar();
    void buildPanels();
    void buildTray();
    void Texts_Set();
    // The list is saved silently, or the question `questionText` allows going on; false
    // when the user chose to stay.
    bool List_SaveOrAsk(int questionText);
    // Runs a dialog with the clipboard timer stopped, and starts it again if it ran.
    template <typename Show> void withClipboardPaused(Show&& show);
    // Runs the file dialog in a word-list role and shows the list it left.
    void FileDialog_Run(int role);
    void Timer_Timer();

    std::unique_ptr<WordListFile> words_;
    std::unique_ptr<ClipboardCapture> capture_;
    WordCapture* capturePanel_ = nullptr;
    QTimer* alertTimer_ = nullptr;
    bool keysMovedWindow_ = false;
    int mode_ = 0;
    int dialogsOpen_ = 0;
    bool trayNoteShown_ = false;
};

} // namespace assistant
