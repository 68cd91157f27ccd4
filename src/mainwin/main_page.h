#pragma once
// What the main window asks of each of its five mode pages, at the window's fixed moments.

#include <Qt>

class MainPage {
public:
    virtual ~MainPage() = default;
    // The captions from the loaded pack (the window's first layout and every new one).
    virtual void Page_Texts() = 0;
    // The window was laid out anew, before the texts.
    virtual void Page_Layout() {}
    // The page's mode became the current one; helpVisible: the user's help texts are on.
    virtual void Page_Enter(bool helpVisible) = 0;
    // The page's mode is left for another. False keeps the mode as it was (the page has
    // told the user why and shows itself as before).
    virtual bool Page_Leave() = 0;
    // After every mode switch, whichever mode it was to.
    virtual void Page_ModeSwitched() {}
    // A window-wide key while the page's mode is current; true when it is used up.
    virtual bool Page_KeyDown(int key, Qt::KeyboardModifiers modifiers) = 0;
    // A user logged in (his folders exist), or logged off.
    virtual void Page_UserLoggedIn() {}
    virtual void Page_UserLoggedOut() {}
    // The window came back from being minimised while the page's mode is current.
    virtual void Page_Restored() {}
    // Hides the page's tool windows; true for each that was shown (special characters,
    // search).
    virtual void Page_HideToolWindows(bool& keysShown, bool& searchShown)
    {
        keysShown = searchShown = false;
    }
    virtual void Page_ShowToolWindows(bool /*keys*/, bool /*search*/) {}
};
