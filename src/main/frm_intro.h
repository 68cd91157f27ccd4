#pragma once

#include <QDialog>
#include <QPixmap>

class FRMMain;
class Program;
class QLabel;
class QTimer;

// Main, steps 1 to 3: reads the chosen pack, shows the language selection when its file
// is missing, and loads the pack. False when the program must end (no pack chosen).
bool Main_PrepareLanguage(Program& p);
// The entry of the main program: returns after the intro is shown (or false to end).
bool Main(Program& p);

// The borderless intro window that runs the start-up checks and hands over to the main
// window and the login.
class FRMIntro : public QDialog {
    Q_OBJECT
public:
    explicit FRMIntro(QWidget* parent = nullptr);
    ~FRMIntro() override;

    // The Load event's steps; false when the program ends (another instance runs).
    bool Form_Load();
    void TimerIntro_Timer();

    QLabel* IMGIntro = nullptr;
    QList<QPixmap> IMGListIntro;
    QLabel* LBLVersion = nullptr;
    QTimer* TimerIntro = nullptr;
    FRMMain* mainWindow() const { return main_; }

    // Opens the conversion of old units.
    void openConversion();

private:
    FRMMain* main_ = nullptr;
    int tick_ = 0;
};
