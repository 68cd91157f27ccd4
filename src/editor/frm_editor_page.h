#pragma once
// The editor's mode page of the main window: the unit open in the editor on its two lists
// and input boxes, the tool bar, the key-help bar, what leaving the mode does to the unit,
// and the keys the editor takes window-wide.

#include "editor/editor_list_model.h"
#include "editor/editor_lists.h"
#include "editor/editor_search.h"
#include "editor/frm_keys.h"
#include "editor/frm_search.h"
#include "mainwin/main_page.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <array>

class EditorPage;
class FRMMain;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;

// An editor list: typed keys go to the page; the view shows the model's texts, fonts and
// the red current cell.
class EditorListView : public QTableView {
    Q_OBJECT
public:
    EditorListView(int which, EditorPage* page, QWidget* parent);
    void setModel(QAbstractItemModel* model) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The row number column is as wide as the list's highest number needs.
    void fitRowNumbers();
    int which_;
    EditorPage* page_;
};

// An editor input box: the cell being edited in entry mode. Whatever is pasted or dropped
// keeps only what an entry may hold.
class EditorInputBox : public QPlainTextEdit {
    Q_OBJECT
public:
    EditorInputBox(int which, EditorPage* page, QWidget* parent);
    void insertFromMimeData(const QMimeData* source) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int which_;
    EditorPage* page_;
};

class EditorPage : public QObject, public MainPage {
    Q_OBJECT
public:
    // Builds the page into its frame of the main window; the key-help bar goes into the
    // window's own bar.
    EditorPage(FRMMain& main, QWidget* frame);
    ~EditorPage() override;

    // Tool bar buttons by number, 1 New to 9 Close.
    enum Button { New = 1, Open, Save, Import, Export, Print, Find, Chars, Close };

    // Tool bar actions, each with its question where one is due.
    void Toolbar_Click(int button);
    void SaveAs_Click();
    void ImportMenu_Click(int item);
    // Import kinds: 1 the vocabulary database, 2 a unit file. With unsaved changes LangText
    // 231 asks first; then the editor is closed and the dialog of that kind opens.
    void Import_ShowDialogue(int kind);
    void Export_ShowDialogue();

    // New unit: LangText 225 first when the open unit has changes; false on No.
    bool Editor_NewUnit();
    // An empty editor on the current entry list.
    void Editor_New();
    // Opens a unit from the library (LangText 228 first when changes would be lost).
    void Editor_OpenUnit();
    // The editor after a unit was read into it.
    void Editor_Opened();
    void Editor_SaveUnit(bool saveAs);
    // ask: LangText 230 before discarding changes; false when the answer was No.
    bool Editor_Close(bool ask = false);
    // 0 toggles list and entry mode, 1 forces list mode, 2 entry mode.
    void Editor_ChangeMode(int mode);
    void Editor_SaveDirectInput();
    void Editor_SetFont(int which);
    void Keys_FontCheck();
    void Keys_Show();
    void Search_Show();
    // One step of the search window's search; true on a hit.
    bool Search_Step(const SearchQuery& query, SearchPosition& pos);
    // The on-screen keyboard's character, inserted by the input mode.
    void Keys_Insert(const QString& text);
    // The special-character window over editor list `which`.
    void GUI_MoveFormToFGListPos(int which);

    // Events of the controls.
    bool List_KeyPress(int which, QKeyEvent* event);
    void List_CellEntered(int which, int row, int column);
    void List_FocusIn(int which);
    bool Input_KeyPress(int which, QKeyEvent* event);
    void Input_Paste(int which, const QString& clip);

    EditorLists& lists() { return lists_; }
    EditorListModel& subList() { return subModel_; }
    bool unitOpen() const;
    FRMMain& mainWindow() { return main_; }
    FRMKeys* keysWindow() const { return keys_; }
    frmSearch* searchWindow() const { return search_; }

    void Page_Texts() override;
    void Page_Enter(bool helpVisible) override;
    // With unsaved changes LangText 224 asks first; No keeps the unit and shows its name.
    bool Page_Leave() override;
    // Tab: the next column (a beep in the last one, and with no unit open); Shift+Tab
    // switches between the two lists and F2 between list and entry mode while a unit is
    // open; F4 speaks the current entry's foreign word, Shift+F4 its native one.
    bool Page_KeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    // After every switch no unit path is left over.
    void Page_ModeSwitched() override;
    void Page_UserLoggedOut() override;
    void Page_Restored() override;
    void Page_HideToolWindows(bool& keysShown, bool& searchShown) override;
    void Page_ShowToolWindows(bool keys, bool search) override;

    // Controls
    QToolBar* Toolbar = nullptr;
    std::array<QToolButton*, 10> tbButton{}; // 1 to 9
    QAction* mnuSaveAs = nullptr;
    std::array<QAction*, 5> mnuImport{}; // 1, 2 and 4; 3 is the separator
    QWidget* picEditorGUI = nullptr;
    std::array<QFrame*, 2> picBar{};
    std::array<QLabel*, 2> lblBar{};
    std::array<EditorListView*, 2> FGList{};
    std::array<QLabel*, 2> TXTCell{};
    std::array<EditorInputBox*, 2> TXTInput{};
    std::array<QLabel*, 5> picKeyHelp{};
    std::array<QLabel*, 5> lblKeyHelp{};
    // The speech key, beside the rows while a speech engine is there.
    QLabel* picSpeechKey = nullptr;
    QLabel* lblSpeechKey = nullptr;

private:
    void createControls();
    void createKeyHelp();
    void Toolbar_Refresh();
    // What the input box and the sub list hold goes into the unit (before Save and Export).
    void Editor_WriteBack();
    // Brings the views, the input boxes and their labels in line with the lists' state.
    void Lists_Refresh();
    void KeyHelp_Show(bool entryMode);
    void focusActive();
    // The foreign and native texts of the active list's current row, as typed so far.
    std::pair<QString, QString> Speech_CurrentEntry() const;
    int activeList() const { return lists_.ActiveList; }
    // Hides the tool windows around a tool bar action and shows them again.
    struct HiddenTools {
        bool keys = false;
        bool search = false;
    };
    HiddenTools ToolWindows_Hide();
    void ToolWindows_Show(HiddenTools hidden);

    FRMMain& main_;
    QWidget* frame_;
    EditorListModel subModel_;
    EditorLists lists_;
    QPointer<FRMKeys> keys_;
    QPointer<frmSearch> search_;
    int LastListRow = 0;
    int LastListCol = 0;
    bool syncing_ = false; // the program moves the views' current cells
};
