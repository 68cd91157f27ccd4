#pragma once
// The assistant's login: an existing account and its password, or the account named on
// the command line. Accounts are created in the main program only.

#include "users/login_frame.h"

namespace assistant {

class frmMain;

class FRMLogin : public LoginFrame {
    Q_OBJECT
public:
    explicit FRMLogin(frmMain* main, QWidget* parent = nullptr);

    // The Load event: automatic insertion off, the main window's caption and menus, the
    // account list with the last user, the texts.
    void Form_Load();
    // Logs in the account named on the command line, once per run; true when the login
    // completed. A name that is no account leaves the window as it was.
    bool CommandLine_Login();

    void Users_LoadUserSettings(int userNumber);
    void Input_Check();
    void cmdOK_Click();

    bool completed() const { return completed_; }
    // The box stands for the saved password of this account (0: it holds typed text).
    int placeholderFor() const { return placeholderFor_; }

public slots:
    // Exit: asks before ending the program.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool User_Valid(int number);
    void Login_Complete(int number);

    frmMain* main_ = nullptr;
    int placeholderFor_ = 0;
    bool loading_ = false;
    bool completed_ = false;
};

} // namespace assistant
