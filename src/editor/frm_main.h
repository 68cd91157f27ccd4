#pragma once

#include <QWidget>

class QLabel;

// The main window: black, borderless and maximised, with the mode pages and the status
// line. The login and the mode pages are opened from here.
class FRMMain : public QWidget {
    Q_OBJECT
public:
    explicit FRMMain(QWidget* parent = nullptr);

    // The Load event: caption, status line and the window state flags.
    void Form_Load();
    // Shows the login dialog modally; failures while showing it are ignored.
    void LoginProcess_Begin();
    void Status_OutPut(const QString& text);

    bool TimeShowDots = true;
    int InputMode = -1;
    bool WindowChange = false;
    bool OptionsSheetsDoNotChange = false;

    QLabel* lblStatus = nullptr;

signals:
    void loginRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
};
