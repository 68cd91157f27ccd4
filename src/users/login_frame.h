#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// The window both programs log in with: the logo, the name and password rows with their
// labels, a hint, a separator and OK and Exit, at the same places. The programs add what
// differs (a free name or a list, the saved-password box) and the behaviour.
class LoginFrame : public QDialog {
    Q_OBJECT
public:
    // editableName: the name can be typed (the main program), or only chosen from the list.
    LoginFrame(bool editableName, QWidget* parent);

    QLabel* ImgLogo = nullptr;
    // The logo in its other language, shown when the pack is not German.
    QList<QPixmap> IMGListLogin;
    std::array<QLabel*, 3> lblLabels{};
    QComboBox* cmbUser = nullptr;
    QLineEdit* txtPassword = nullptr;
    QFrame* linSeparator = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClose = nullptr;
};
