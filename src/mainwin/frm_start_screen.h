#pragma once
// The start dialog ("Opening Screen"): a menu of the usual first steps after a login.

#include "frame/forms.h"

#include <QDialog>
#include <array>
#include <memory>

class FRMMain;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

// The steps that belong to the editor and the study pages; the main program registers
// them when it builds the main window's pages.
class StartActions {
public:
    virtual ~StartActions() = default;
    // The Editor mode with a new, empty unit; the main list has the focus.
    virtual void Start_NewUnit() = 0;
    // The Test mode, then the test page's "Add...".
    virtual void Start_TestUnits() = 0;
    // The Editor mode, then the import from the vocabulary archive.
    virtual void Start_ArchiveImport() = 0;
};

class frmStartScreen : public QDialog {
    Q_OBJECT
public:
    frmStartScreen(FRMMain* main, StartActions* actions);

    void GUI_Initialize();
    // The seven steps and Close (7); every one closes the dialog first.
    void cmdAction_Click(int index);

    static constexpr int StepCount = 7;
    std::array<QToolButton*, StepCount> cmdPicture{}; // cmdAction(0) to cmdAction(6)
    QPushButton* cmdClose = nullptr;                  // cmdAction(7)
    std::array<QLabel*, 14> lblLabel{};
    QCheckBox* Check = nullptr;

private:
    // Opens a page or document in the browser; the main window goes to the task bar first.
    void ShellOpen(const QString& target);
    void HelpPage_Open(bool faq);
    void StartScreen_Closed();
    FRMMain* main_;
    StartActions* actions_;
    std::unique_ptr<ToolWindowsAside> aside_;
};

// F1 and the login: the start dialog, modal, over the main window.
void StartScreen_Show(FRMMain* main, StartActions* actions);
