#pragma once
// The tips window ("Hint of the Day"): one of the pack's sixteen tips, the next one on
// request, and a link to the page the tip speaks of.

#include "mainwin/hints.h"

#include <QDialog>
#include <QStringList>
#include <array>

class FRMMain;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmHints : public QDialog {
    Q_OBJECT
public:
    explicit frmHints(FRMMain* main);

    // Tip -1, the check box, the texts, the tips from the pack and a random tip.
    void GUI_Initialize();
    void Hints_Load();
    void Hint_ShowRandom();
    void Hint_ShowNext();
    void Hint_Show(int tip);
    void Load_Link(HintLink kind);
    // The link: the window goes, the main window minimises, the start dialog stays away
    // and the page opens.
    void lblLink_Click();

    int shownHint() const { return shown_; }
    HintLink linkKind() const { return link_; }

    QLabel* picHint = nullptr;
    QPlainTextEdit* txtHint = nullptr;
    QLabel* lblLink = nullptr;
    QCheckBox* chkCheck = nullptr;
    std::array<QPushButton*, 2> cmdAction{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Closing by any way: the flag follows the box, on the Settings page too.
    void Hints_Closed();
    FRMMain* main_;
    QStringList hints_;
    int shown_ = -1;
    HintLink link_ = HintLink::HomePage;
};

// F3 and the login: the tips window, modal, over the main window.
void Hints_Show(FRMMain* main);
