#pragma once
// The learning diary's panel of the main window: the list of appointments with their
// commands, and the due check the diary timer runs.

#include <QWidget>
#include <array>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct AssistUserSettings;

namespace assistant {

class frmMain;

class DiaryPanel : public QWidget {
    Q_OBJECT
public:
    DiaryPanel(frmMain* main, QWidget* parent);

    void Texts_Set();
    // Replaces the diary by the logged-in user's file and shows it.
    void Diary_Load();
    // Writes the diary to the user's file; false when it was not written (the user has
    // been told why).
    bool Diary_Save();
    // Fills the list from the diary, in the user's sort order, and lets the timer run.
    void Appointments_LoadToList();
    // The column widths and sort state of the user, and back.
    void ListState_Load(const AssistUserSettings& s);
    void ListState_Save(AssistUserSettings& s) const;

    void Appoint_New();
    // Index from 1; -1 is the selected item.
    void Appoint_Edit(int index = -1);
    void Appoint_Delete(int index = -1);
    // One tick of the diary timer: reports the first appointment that falls due.
    void Appointments_Check();

    // Column 0 by the hidden sort key, column 1 by the description.
    void List_SortBy(int column);
    // The appointment index of the selected item, 0 when none.
    int selectedIndex() const;

    QTreeWidget* LVTimer = nullptr;
    // New, Edit and Delete as numbered 2 to 4.
    std::array<QPushButton*, 5> cmdbutton{};

private:
    void Item_Changed(QTreeWidgetItem* item, int column);
    void Buttons_Enable();

    frmMain* main_ = nullptr;
    int sortColumn_ = 2;
    bool sorted_ = true;
    bool filling_ = false;
};

} // namespace assistant
