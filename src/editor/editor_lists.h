#pragma once
// The editor's two lists as data: the current cell of each, which main entry's sub entries
// the sub list shows, the rows offered for typing, and what a key does in a list or in an
// input box. The page only turns its events into these calls.

#include "editor/editor_list_model.h"
#include "units/unit_types.h"

#include <QString>
#include <Qt>
#include <array>

struct EditorCell {
    int row = 0;    // model row: list row - 1
    int column = 0; // 0 foreign to 3 comments
    bool operator==(const EditorCell&) const = default;
};

// What a key did to the list.
enum class ListKeyResult { None, Beep, Changed, Moved };

class EditorLists {
public:
    static constexpr int MainList = 0;
    static constexpr int SubList = 1;

    EditorLists(EditorListModel& mainList, EditorListModel& subList, EntryList& entries);

    EditorListModel& list(int which) { return which == SubList ? sub_ : main_; }
    const EditorListModel& list(int which) const { return which == SubList ? sub_ : main_; }
    EntryList& entries() { return entries_; }

    // Both lists back to two empty rows, their current cells on row 1, column 1, the sub
    // list showing main entry 0 and the main list active.
    void EditorLists_Clear();
    // After the main list was filled from the entry list: as a cleared editor, with the
    // first main entry's sub entries in the sub list.
    void EditorLists_Opened();
    void EditorLists_FocusReset();
    // True when cells 1 to 4 are all empty (no trimming); the heading row (-1) never is.
    bool EditorLists_RowIsEmpty(int row, int which) const;
    // Appends a row and its empty entry in memory: a MainVoc with two empty sub entries,
    // or one more SubItem of the main entry the sub list shows.
    void EditorLists_AddRow(int which);
    void EditorLists_SubItems_Load();
    // The shown main entry's sub entries become the sub list's rows whose foreign and
    // native cells both hold more than spaces (untrimmed); one empty SubItem when none do.
    void EditorLists_SubItems_Save();
    // Main list rows into memory (rows memory lacks are skipped), then the sub list.
    void EditorLists_AllSave();

    // A cell becomes current by keyboard, click or program. Writes the sub list back when
    // the main list is entered from it, offers a new row under a filled last one, loads the
    // sub list for a main row, and makes `which` the active list.
    void EditorLists_EnterCell(int which, int row, int column);
    // The active list's current cell shown red; the other list shows none.
    void EditorLists_MarkCurrent();

    // A key typed into the active list in list mode (qtKey, modifiers and the text the
    // key produces).
    ListKeyResult EditorLists_ListKey(int qtKey, Qt::KeyboardModifiers modifiers,
                                      const QString& text);
    // Tab: the next column of the active list; Beep in the last one.
    ListKeyResult EditorLists_NextColumn();
    // Appends a text to the active list's current cell (the on-screen keyboard).
    void EditorLists_AppendToCell(const QString& text);

    // The input box of a list in list mode: the cell text and "|" as the caret mark.
    QString EditorLists_CaretText(int which) const;
    // The label beside it: the column heading, " [", the row number and "]:".
    QString EditorLists_CellLabel(int which) const;
    QString currentText(int which) const;

    int ActiveList = MainList;
    int MainIndexofSubItems = 0;
    bool SubItemsAreLoading = false;
    std::array<EditorCell, 2> current{};

private:
    void moveTo(int row, int column, bool offerRow = true);
    void enterCell(int which, int row, int column, bool offerRow);

    EditorListModel& main_;
    EditorListModel& sub_;
    EntryList& entries_;
};

// For a MainVoc (kind 1) or a SubItem (kind 2) in memory: true when foreign and native
// are both empty; also for a slot that does not exist.
bool ArrayList_RowIsEmpty(const EntryList& entries, int kind, int main, int sub);

// What a key does in an input box in entry mode.
struct EntryKeyResult {
    enum class Action {
        Pass,     // the box handles the key as usual
        Beep,     // refused
        Insert,   // `text` replaces the selection (may be empty: the key is swallowed)
        EndEntry, // back to list mode
    };
    Action action = Action::Pass;
    QString text;
};
EntryKeyResult EditorInput_EntryKey(int qtKey, Qt::KeyboardModifiers modifiers,
                                    const QString& text);

// A pasted text as an entry may hold it: its first line only, '"' as "'", "<" and ">" as
// brackets and "|" as a space.
QString Input_PasteText(QStringView clip);
// True when Input_PasteText changes the text (a quick test that copies nothing).
bool Input_PasteChanges(QStringView clip);
