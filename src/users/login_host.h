#pragma once
// What the login dialog asks of the main window, in the order a login runs.

#include <QString>

struct HandOver;

class LoginHost {
public:
    virtual ~LoginHost() = default;
    // The login dialog opens: status line "Login...", minimise control and clock hidden,
    // clock timer stopped.
    virtual void Login_Prepare() = 0;
    // A user was accepted (CurrentUser set): current mode 0, main list active, caption
    // "ProgramTitle - Name", user label, overview labels per HelpTextsActive.
    virtual void Login_ApplyUser() = 0;
    // The user's folders exist: load the tendency log, close the library's details panel.
    virtual void Login_UserFoldersReady() = 0;
    // Clock timer started, minimise control and clock shown per the user's flags, status
    // line cleared.
    virtual void Login_StartSession() = 0;
    // After the login dialog closed: tips window and start dialog per the user's flags.
    virtual void NewUser_Check() = 0;
    // True while the main window is minimised.
    virtual bool Login_HostMinimized() const = 0;
    // The assistant's hand-over that logs a user in without a question, or none; the
    // login empties its user and digest once it has taken them.
    virtual HandOver* Login_HandOver() = 0;
    // The user chose to end the program in the login: the host window closes.
    virtual void Login_HostClose() = 0;
};
