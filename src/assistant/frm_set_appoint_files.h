#pragma once
// One unit entry of an appointment: the unit, learn or test, and the option sheet.

#include "assistant/diary.h"

#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace assistant {

// The unit for an appointment, chosen in the assistant's file dialog: its full path,
// followed by "*" when only the unknown words of its last test are to be run; nothing
// when the user cancelled.
std::optional<QString> AppointUnit_Choose(QWidget* parent);

class frmSetAppointFiles : public QDialog {
    Q_OBJECT
public:
    explicit frmSetAppointFiles(QWidget* parent);

    // Fills the sheet list for the chosen mode: "<default>", then the user's sheets.
    void OptionFiles_Load();
    void cmdChoose_Click();
    // The entry OK appends to the working copy.
    AppointUnit unitEntry() const;

    std::array<QGroupBox*, 2> frmFrame{};
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdChoose = nullptr;
    // 0 learning session, 1 vocabulary test.
    std::array<QRadioButton*, 2> optMode{};
    QLabel* lblOptionFiles = nullptr;
    QComboBox* cmbOptionFiles = nullptr;
    // 0 OK, 1 Cancel.
    std::array<QPushButton*, 2> cmdButton{};
};

} // namespace assistant
