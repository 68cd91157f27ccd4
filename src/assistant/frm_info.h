#pragma once
// The assistant's information window: title, credits and the program's web address.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace assistant {

class frmMain;

class frmInfo : public QDialog {
    Q_OBJECT
public:
    // While it is open the main window's menus and the diary timer stand still.
    explicit frmInfo(frmMain* main);
    ~frmInfo() override;

    QLabel* imgLogo = nullptr;
    // The title, LangText 996 and LangText 995.
    std::array<QLabel*, 3> lblInfo{};
    QLabel* lblWeb = nullptr;
    QPushButton* cmdOK = nullptr;

private:
    frmMain* main_ = nullptr;
};

} // namespace assistant
