#pragma once
// The font dialog: chooses the name, size, bold and italic of one font slot, with a
// preview.

#include "frame/forms.h"
#include "users/user_record.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmFontSettings : public QDialog {
    Q_OBJECT
public:
    // font: the slot being edited; it changes only on Apply. fonts: the fonts to offer
    // (the installed screen fonts by default).
    explicit frmFontSettings(FontDescription& font, QWidget* parent = nullptr,
                             QStringList fonts = {});

    // Lists, selection, texts, then the preview.
    void GUI_Initialize();
    void Preview_Change();
    // Apply: the chosen font becomes the slot's; the dialog closes.
    void Font_SetNew();

    std::array<QGroupBox*, 2> fraFrame{};
    std::array<QLabel*, 2> lblLabel{};
    std::array<QComboBox*, 2> CmbList{};
    std::array<QCheckBox*, 2> CheckFont{};
    QPlainTextEdit* TXTPreview = nullptr;
    std::array<QPushButton*, 2> cmdAction{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<ToolWindowsAside> aside_;
    FontDescription& font_;
    QStringList fonts_;
};
