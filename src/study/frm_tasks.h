#pragma once
// The task list: the assistant's tasks of the hand-over, each started as a test or a
// learn run from its page with its option sheet.

#include <QDialog>
#include <QPointer>

class FRMMain;
class QCheckBox;
class QPushButton;
class QTreeWidget;

class frmTasks : public QDialog {
    Q_OBJECT
public:
    // The list acts on `main`'s study pages; without one it only shows the tasks.
    explicit frmTasks(FRMMain* main, QWidget* parent = nullptr);

    // Texts, the tasks and the check box.
    void Form_Load();
    // Fills the list from the hand-over, selects the first task; an empty list disables
    // Start and Delete and hides the pages' Tasks buttons.
    void Tasks_Load();
    // Starts the selected task.
    void Task_Do();
    // Removes the task of the key (empty: the selected one), then Tasks_Load.
    void Task_Delete(const QString& TaskKey = {});
    // The key of the selected task, empty when none.
    QString selectedKey() const;

    QTreeWidget* lstTasks = nullptr;
    QCheckBox* chkDeleteAfterRun = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void DeleteAfterRun_Write();
    void Buttons_Enable();

    QPointer<FRMMain> main_;
};

// Opens the task list over the main window (one list; shown again when it is open).
frmTasks* Tasks_Show(FRMMain& main);
// Closes the task list when it is open.
void Tasks_Close(FRMMain& main);
// The pages' Tasks buttons as the hand-over's tasks say.
void TasksButtons_Refresh(FRMMain& main);
// Starts the task of the key from its page: the page, the unit, the sheet, then Start.
// With DeleteAfterRun the task leaves the list before the run.
void Task_Run(FRMMain& main, const QString& key);
