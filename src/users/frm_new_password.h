#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// Two password boxes. Change: the logged-in user changes his password. Confirm: the login
// asks a new user to repeat his password; the second box is hidden and the caller reads
// the first one after the dialog closed (empty after Cancel).
class frmNewPassword : public QDialog {
    Q_OBJECT
public:
    enum class Tag { Change, Confirm };
    explicit frmNewPassword(Tag tag = Tag::Change, QWidget* parent = nullptr);

    // The caller's texts for the confirmation mode.
    void setConfirmationTexts(const QString& caption, const QString& label, const QString& apply,
                              const QString& cancel);
    void cmdButton_Click(int index);
    bool isConfirmation() const { return tag_ == Tag::Confirm; }
    std::array<QLabel*, 2> Label{};
    std::array<QLineEdit*, 2> txtPassword{};
    std::array<QPushButton*, 2> cmdButton{};

public slots:
    void reject() override;

private:
    void applyChange();
    const Tag tag_; // fixed at construction: the layout depends on it
};

// Opens the dialog in change mode, modal.
void NewPassword_Change(QWidget* parent);
