#pragma once
// The appointment editor: once-only (a day from its calendar and a time) or regular (a
// weekday or a day of the month and a time), a description and the units it starts. It
// works on a working copy and writes it into the diary only when the input is valid.

#include "assistant/diary.h"

#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace assistant {

class frmMain;

class frmAppointment : public QDialog {
    Q_OBJECT
public:
    // `editedIndex` is the appointment the working copy came from (from 1), 0 for a new
    // one. Opens centred, with the main window dropped from the top and the diary timer
    // stopped until it closes.
    frmAppointment(frmMain* main, const Appoint& work, int editedIndex);
    ~frmAppointment() override;

    // OK: checks the input and stores the working copy; false (a warning shown) keeps
    // the editor open with the input unchanged.
    bool Appoint_RefreshOK();
    // Draws the calendar for the month and year chosen in its lists.
    void Plan_SetDaysTable();
    // The calendar below the day box; shown again it closes as with its OK.
    void Plan_Toggle();
    void Plan_Close();
    // A click on day button `button` (0 to 41).
    void Plan_DayClicked(int button);
    // Opens the unit entry window and shows the units again.
    void Units_Add();
    void Units_DeleteSelected();
    void Units_LoadToList();

    const Appoint& workingCopy() const { return work_; }
    QString lastDatePicked() const { return LastDatePicked; }

    std::array<QGroupBox*, 2> frmFrame{};
    std::array<QRadioButton*, 2> optDate{};
    QLineEdit* txtDay = nullptr;
    QPushButton* cmdGetDate = nullptr;
    // Index 0 once-only, 1 regular; cmbDay uses index 1 only.
    std::array<QComboBox*, 2> cmbTime{};
    std::array<QComboBox*, 2> cmbDay{};
    QLabel* lblDescription = nullptr;
    QLineEdit* txtDescription = nullptr;
    QTreeWidget* LVFiles = nullptr;
    // 0 OK, 1 Cancel, 2 add a unit entry, 3 delete the selected one.
    std::array<QPushButton*, 4> cmdbutton{};

    QFrame* picPlan = nullptr;
    QComboBox* cmbMonth = nullptr;
    QComboBox* cmbYear = nullptr;
    std::array<QLabel*, 7> lblWeekday{};
    std::array<QPushButton*, 42> cmdDay{};
    QPushButton* cmdPlanOK = nullptr;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPlan();
    void Options_Enable(bool regular);
    void GUI_LoadWork();
    QDate chosenMonth() const;

    frmMain* main_ = nullptr;
    Appoint work_;
    int editedIndex_ = 0;
    QString LastDatePicked;
    bool ReadingDate = false;
};

} // namespace assistant
