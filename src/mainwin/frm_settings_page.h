#pragma once
// The Settings page of the main window: the help, font, program and external-program
// groups over the user's record, the account group (change password, delete the
// account), the language group and the voice of the foreign words.

#include "mainwin/environment_settings.h"
#include "mainwin/main_page.h"

#include <QObject>
#include <array>

class FRMMain;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class WrapCheckBox;

class SettingsPage : public QObject, public MainPage {
    Q_OBJECT
public:
    SettingsPage(FRMMain* main, QWidget* frame);

    void cmdUserData_Click(int index);

    void Page_Texts() override;
    // The page shows the user's record.
    void Page_Enter(bool) override { Settings_LoadToGUI(); }
    // The check boxes and the bigger-font list go back into the record.
    bool Page_Leave() override
    {
        Settings_SaveFromGUI();
        return true;
    }
    bool Page_KeyDown(int, Qt::KeyboardModifiers) override { return false; }

    void Settings_LoadToGUI();
    void Settings_SaveFromGUI();
    // The slot buttons 0 to 3 open the font dialog; 4 is "Default".
    void cmdFontChange_Click(int index);
    // A click on a check box: the clock and the minimise control follow at once.
    void chkCheck2_Click(int index);

    QGroupBox* fraUserAccount = nullptr;
    std::array<QLabel*, 2> lblAccount{};
    std::array<QPushButton*, 2> cmdUserData{};
    QPushButton* cmdSetLanguage = nullptr;

    std::array<QGroupBox*, 4> fraGroup{}; // user help, fonts, program, external programs
    std::array<WrapCheckBox*, SettingsCheckCount> chkCheck2{}; // indexes of SettingsChecks
    std::array<QLabel*, 8> lblFont{};       // 0 to 3 the slots' names, 4 to 7 their fields
    std::array<QCheckBox*, 8> CheckFonts{}; // 2k bold and 2k + 1 italic of slot k
    std::array<QPushButton*, 5> cmdFontChange{};
    QComboBox* cmbBiggerFont = nullptr;
    QLabel* lblBiggerFont = nullptr;
    QLabel* lblhelp9 = nullptr;
    QPushButton* cmdSetPath0 = nullptr;

    // The voice of the foreign words: the engine's languages, or "no speech engine found".
    QGroupBox* fraSpeech = nullptr;
    QLabel* lblSpeechLocale = nullptr;
    QComboBox* cmbSpeechLocale = nullptr;
    QLabel* lblSpeechKeys = nullptr;

private:
    void Groups_Build(QWidget* page);
    void Groups_Texts();
    void Speech_Build(QWidget* page);
    void Speech_Texts();
    // Fills the list from the engine the first time the page is shown.
    void Speech_Fill();
    bool speechFilled_ = false;
    FRMMain* main_;
};
