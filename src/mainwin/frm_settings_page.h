#pragma once
// The Settings page of the main window: the account group (change password, delete the
// account) and the language group.

#include "mainwin/main_page.h"

#include <QObject>
#include <array>

class FRMMain;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

class SettingsPage : public QObject, public MainPage {
    Q_OBJECT
public:
    SettingsPage(FRMMain* main, QWidget* frame);

    void cmdUserData_Click(int index);

    void Page_Texts() override;
    void Page_Enter(bool) override {}
    bool Page_Leave() override { return true; }
    bool Page_KeyDown(int, Qt::KeyboardModifiers) override { return false; }

    QGroupBox* fraUserAccount = nullptr;
    std::array<QLabel*, 2> lblAccount{};
    std::array<QPushButton*, 2> cmdUserData{};
    QPushButton* cmdSetLanguage = nullptr;

private:
    FRMMain* main_;
};
