#pragma once
// The assistant's settings window: the logged-in user's window behaviour, automatic
// insertion, alarm sound, word-list files and capture fonts.

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace assistant {

class frmMain;

class frmSettings : public QDialog {
    Q_OBJECT
public:
    // Opens centred, with the main window dropped from the top and its menus and the
    // diary timer stopped until it closes.
    explicit frmSettings(frmMain* main);
    ~frmSettings() override;

    // Fills the controls from the user's record.
    void GUI_LoadSettings();
    // Shows the four assistant fonts of the record.
    void GUI_LoadFontSettings();
    // Apply: checks the sound file, copies the controls into the record, applies the
    // fonts and closes; false when the sound file was refused (the window stays).
    bool GUI_SaveSettings();

    std::array<QGroupBox*, 7> frmFrame{};
    std::array<QCheckBox*, 9> Check{};
    std::array<QLineEdit*, 2> txtLength{};
    std::array<QRadioButton*, 2> Opt_WordDetect{};
    QLineEdit* txtSoundFile = nullptr;
    QPushButton* cmdFileChange = nullptr;
    std::array<QRadioButton*, 2> optOption{};
    std::array<QLabel*, 4> lblSlot{};
    std::array<QLabel*, 4> lblFont{};
    std::array<QCheckBox*, 8> CheckFonts{};
    std::array<QPushButton*, 5> cmdFontChange{};
    std::array<QPushButton*, 2> cmdButton{};
    // Start with the desktop: shows and sets the user's autostart entry.
    QCheckBox* chkAutostart = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fonts_EnableOwn(bool own);
    void Font_Change(int slot);
    void Fonts_SetDefault();
    void SoundFile_Choose();
    void Autostart_Apply();

    frmMain* main_ = nullptr;
};

// An alarm sound the settings accept: an existing file of at least five characters whose
// name ends in ".wav" in any case.
bool SoundFile_IsValid(const QString& path);

} // namespace assistant
