#pragma once
// The learn page and the test page of the main window. Each page keeps its option values
// in an OptionSheet that its controls show; the unit choice lives in the study records
// (TestUnitList, LearnUnit). The pages are built into FRMMain's page frames and set there
// as its two study MainPages; the library is reached through the one it registered.

#include "mainwin/main_page.h"
#include "study/option_sheets.h"
#include "study/study_pages.h"

#include <QList>
#include <QObject>
#include <array>

class FRMMain;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

class StudyPages : public QObject {
    Q_OBJECT
public:
    // Builds both pages into main's frames and sets them as its learn and test pages.
    explicit StudyPages(FRMMain* main);
    // The pages of a main window.
    static StudyPages* of(const FRMMain* main);

    // Index of a page's controls in the two-element arrays below.
    static constexpr int TestIndex = 0;
    static constexpr int LearnIndex = 1;
    static int indexOf(SheetKind kind) { return kind == SheetKind::Test ? TestIndex : LearnIndex; }

    // All captions from the loaded pack.
    void Texts_Load();
    // Redraws the unit choice of both pages and enables Start and Remove.
    void Settings_ShowSelectedUnit();
    // Refills the current page's selector and selects the entry of that name (a path is
    // taken by its file name), else "<default>"; selecting applies it.
    void General_OptionSheetsLoadList(const QString& SelectItemTXT);
    void General_OptionSheetsLoadList(SheetKind kind, const QString& SelectItemTXT);
    // Selecting an entry by code does what the user's choice does.
    void cmbOptionSheets_Select(SheetKind kind, int index);
    // Applies the selector's entry to its page.
    void General_OptionSheetsLoad(SheetKind kind);
    // mode 2 (learn) or 3 (test)
    void HelpFrame_Show(int mode, bool visible);
    void TasksButtons_Show(bool testTasks, bool learnTasks);

    // Reads the current page into studyState().studySettings.
    void Study_GetSettings();
    // Start on the current page: the main window is disabled and LibraryPurpose is Test until
    // the study window has closed.
    void Study_ProcessBegin();

    // Page buttons
    void cmdTestAdd_Click();
    void cmdLearnLoad_Click();
    void cmdTestRemove_Click();
    void lstTestUnits_Click();
    void cmdSheetSave_Click(SheetKind kind);
    void cmdSheetManage_Click(SheetKind kind);
    void cmdTasks_Click();

    // The values a page shows.
    const OptionSheet& values(SheetKind kind) const { return values_[indexOf(kind)]; }
    // Puts values onto a page as a sheet does: the selector is left alone.
    void Page_SetValues(const OptionSheet& values);

    // Test page; the option buttons and check boxes keep the indexes of the sheet files.
    QGroupBox* fraTestOutput = nullptr;
    QGroupBox* fraTestUnit = nullptr;
    QListWidget* lstTestUnits = nullptr;
    QPushButton* cmdTestAdd = nullptr;
    QPushButton* cmdTestRemove = nullptr;
    QGroupBox* fraTestInput = nullptr;
    std::array<QRadioButton*, 10> OPTOption{};
    std::array<QCheckBox*, 8> chkCheck{};
    // Learn page; chkCheck2 0, 2, 3 and 6 to 8 are the Settings page's.
    QGroupBox* fraLearnOutput = nullptr;
    QGroupBox* fraLearnUnit = nullptr;
    QLabel* lblLearnUnit = nullptr;
    QPushButton* cmdLearnLoad = nullptr;
    std::array<QRadioButton*, 9> OPTOption2{};
    std::array<QCheckBox*, 6> chkCheck2{};
    // 0 tolerance, 1 time limit (test), 2 pace (learn), and the labels with their values.
    std::array<QSlider*, 3> Slider{};
    std::array<QLabel*, 3> lblSlider{};
    // Per page, [TestIndex] and [LearnIndex]
    std::array<QComboBox*, 2> cmbOptionSheets{};
    std::array<QPushButton*, 2> cmdSheetManage{};
    std::array<QPushButton*, 2> cmdSheetSave{};
    std::array<QPushButton*, 2> cmdTasks{};
    std::array<QPushButton*, 2> cmdStart{};
    std::array<QGroupBox*, 2> fraHelp{};
    std::array<std::array<QLabel*, 3>, 2> lblHelp{};

signals:
    // The Tasks button: the task list of the assistant's hand-over is wanted.
    void tasksRequested();

private:
    // One page as the main window sees it. The test page's speaks for both pages at the
    // window-wide moments (texts, layout, every switch, login and logoff).
    class ModePage : public MainPage {
    public:
        ModePage(StudyPages& owner, SheetKind kind) : owner_(owner), kind_(kind) {}
        void Page_Texts() override;
        void Page_Layout() override;
        void Page_Enter(bool helpVisible) override;
        bool Page_Leave() override;
        void Page_ModeSwitched() override;
        bool Page_KeyDown(int, Qt::KeyboardModifiers) override { return false; }
        void Page_UserLoggedIn() override;
        void Page_UserLoggedOut() override;

    private:
        StudyPages& owner_;
        SheetKind kind_;
    };

    void SheetsHelpAndStart_Build(QWidget* page, int index, int sheetsTop, int sheetsText,
                                  int helpTop, int helpText);
    void TestPage_Build(QWidget* page);
    void LearnPage_Build(QWidget* page);
    QGroupBox* group(QWidget* parent, int text, int left, int top, int width, int height);
    QRadioButton* option(QWidget* parent, int text, int left, int top, int width, SheetKind kind);
    QCheckBox* check(QWidget* parent, int text, int left, int top, int width, SheetKind kind);
    QPushButton* button(QWidget* parent, int text, int left, int top, int width, int height);
    QSlider* slider(QWidget* parent, int index, int label, int left, int top, int width,
                    const SliderRange& range, SheetKind kind);
    void HelpLines_Place();
    // The kind of the page shown; false outside modes 2 and 3.
    bool currentKind(SheetKind& kind) const;
    // The page's controls show its values, enabling and slider labels.
    void Page_Show(SheetKind kind);
    OptionSheet Page_Read(SheetKind kind) const;
    void Enabling_Refresh(SheetKind kind);
    // A user change of an option control.
    void OptionControl_Change(SheetKind kind);
    void cmbOptionSheets_Click(SheetKind kind);
    void Library_Open(LibraryPurpose purpose);

    FRMMain* main_;
    ModePage testPage_;
    ModePage learnPage_;
    std::array<OptionSheet, 2> values_{OptionSheet::defaults(SheetKind::Test),
                                       OptionSheet::defaults(SheetKind::Learn)};
    bool testLineSelected_ = false;
    bool showing_ = false; // the controls are being set from the values
    // Each control with the LangText of its caption.
    QList<QPair<QWidget*, int>> captions_;
};
