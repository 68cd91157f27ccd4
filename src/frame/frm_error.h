#pragma once

#include "frame/interaction.h"

#include <QDialog>
#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The error dialog: shows an error entry and lets the user go on or quit.
class frmError : public QDialog {
    Q_OBJECT
public:
    explicit frmError(const QString& entry, bool fatal, QWidget* parent = nullptr);

    ErrorAnswer answer() const { return quit_ ? ErrorAnswer::Quit : ErrorAnswer::Continue; }

    std::array<QLabel*, 4> lblLabel{};
    QPlainTextEdit* TXTDescription = nullptr;
    std::array<QPushButton*, 2> CmdAction{};

    // The captions shown when the loaded pack has no such text: the German pack's.
    static QString builtInCaption(int number);

protected:
    void reject() override;

private:
    bool quit_ = false;
};
