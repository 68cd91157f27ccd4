#pragma once

#include "users/login_frame.h"

#include <optional>

class LoginHost;
class Program;
class QCheckBox;

// The login: picks or names an account, checks its password, creates new accounts and
// sets the main window up for the user. Its Exit button ends the program.
class FRMLogin : public LoginFrame {
    Q_OBJECT
public:
    explicit FRMLogin(LoginHost* host, QWidget* parent = nullptr);

    // The Load event: account list, last user, logo, texts; prepares the main window.
    void Form_Load();
    // Logs in the user named by the hand-over, when there is one; true when the login
    // completed. Otherwise the dialog keeps the name and an empty password box.
    bool HandOver_Login();

    void Users_LoadUserSettings(int userNumber);
    void Input_Check();
    bool User_Valid();
    bool Users_CreateDir();
    void cmdOK_Click();

    // The box stands for the saved password of this account (0: it holds typed text).
    int placeholderFor() const { return placeholderFor_; }
    bool completed() const { return completed_; }
    bool exitChosen() const { return exitChosen_; }

    QCheckBox* chkPassword = nullptr;

public slots:
    // Exit (the Exit button, Esc, closing the window): asks before ending the program.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPlaceholder(int userNumber);
    void clearPassword();
    QString askConfirmation();
    void Login_Complete();

    LoginHost* host_ = nullptr;
    int placeholderFor_ = 0;
    bool loading_ = false;
    std::optional<QString> handOverDigest_;
    bool completed_ = false;
    bool exitChosen_ = false;
};

// Opens the login modally (or completes the hand-over's login without showing it). After
// a login the host's NewUser_Check runs; after Exit the main window is closed.
void Login_Show(LoginHost* host, QWidget* parent);
