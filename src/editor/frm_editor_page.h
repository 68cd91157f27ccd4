#pragma once
// The editor's mode page of the main window: the unit open in the editor, what leaving the
// mode does to it, and the keys the editor takes window-wide.

#include "mainwin/main_page.h"

#include <QObject>

class QWidget;

class EditorPage : public QObject, public MainPage {
    Q_OBJECT
public:
    // Builds the page into its frame of the main window.
    explicit EditorPage(QWidget* frame);

    // Closes the unit without a question: area hidden, path emptied, status line cleared.
    void Editor_Close();

    void Page_Texts() override;
    void Page_Enter(bool helpVisible) override;
    // With unsaved changes LangText 224 asks first; No keeps the unit and shows its name.
    bool Page_Leave() override;
    // Tab: the next column (a beep in the last one, and with no unit open); Shift+Tab
    // switches between the two lists and F2 between list and entry mode while a unit is
    // open.
    bool Page_KeyDown(int key, Qt::KeyboardModifiers modifiers) override;
    // After every switch no unit path is left over.
    void Page_ModeSwitched() override;

private:
    QWidget* frame_;
};
