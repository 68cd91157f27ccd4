#pragma once
// The reminder of a due appointment: what is due, and the start of its units in the main
// program.

#include "assistant/diary.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace assistant {

class frmMain;

class frmNotification : public QDialog {
    Q_OBJECT
public:
    // `index` is the appointment's number in the diary (from 1).
    frmNotification(frmMain* main, int index, const AppointNotice& notice);

    // OK: a ticked "remove" takes the appointment out of the diary, then the window closes.
    void cmdButton_OK();
    // Start Unit(s): the main program gets the units; the window stays, below the others.
    void Files_LoadToLexmera();
    int appointIndex() const { return tag_.toInt(); }

    void setVisible(bool visible) override;

    QLabel* lblHeading = nullptr;
    QLabel* lblWhen = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QLabel* lblUnits = nullptr;
    QListWidget* lstUnits = nullptr;
    QCheckBox* chkRemove = nullptr;
    // 0 OK, 1 Start Unit(s).
    std::array<QPushButton*, 2> cmdButton{};

private:
    frmMain* main_ = nullptr;
    // The appointment's index, as text.
    QString tag_;
    bool restacking_ = false;
};

} // namespace assistant
