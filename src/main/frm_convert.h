#pragma once

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The batch conversion of every user's old units, offered at start-up. The work is
// done by UnitConversionBatch; this window shows its lines and its progress.
class FRMConvert : public QDialog {
    Q_OBJECT
public:
    enum class State { Ready, Running, Done };

    explicit FRMConvert(QWidget* parent = nullptr);

    // Appends a line to the status box and lets pending window events run.
    void Status_Print(const QString& text);
    void cmdAction_Click(int index);
    State state() const { return state_; }

    QLabel* imgHeading = nullptr;
    // 0 the title, 1 the percentage, 2 the explanation
    std::array<QLabel*, 3> Label{};
    QGroupBox* fraStatus = nullptr;
    QPlainTextEdit* txtStatus = nullptr;
    QProgressBar* prgStatus = nullptr;
    std::array<QPushButton*, 2> cmdAction{};

    // Closing is refused while the batch runs: there is no way to stop it halfway.
    void reject() override;

private:
    void setState(State state);
    void showProgress(int value, int maximum, const QString& label);

    State state_ = State::Ready;
};
