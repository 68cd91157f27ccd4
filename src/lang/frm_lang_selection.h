#pragma once

#include "lang/lang_selection.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The language and time format choice, before any pack exists or from the settings page.
// It has no Cancel button; closing the window leaves the values as they were (on a first
// start the program then ends, since no pack was chosen).
class frmLangSelection : public QDialog {
    Q_OBJECT
public:
    // fromSettingsPage: the button reads "&OK" instead of "&Start".
    explicit frmLangSelection(bool fromSettingsPage = false, QWidget* parent = nullptr);

    // Fills the lists; false when there is no pack and none could be written (the
    // caller then ends the program after the message).
    bool LanguagePacks_Load();
    void cmbLanguages_Click();
    void cmbDateFormat_Click();
    void lblLink_Click();
    void cmdAction_Click();

    const QList<PackRecord>& packs() const { return packs_; }

    QLabel* imgGlobe = nullptr;
    std::array<QLabel*, 8> lblLabel{};
    QComboBox* cmbLanguages = nullptr;
    QPlainTextEdit* txtCopyright = nullptr;
    QComboBox* cmbDateFormat = nullptr;
    QPlainTextEdit* txtDateFormat = nullptr;
    QPushButton* cmdAction = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<PackRecord> packs_;
};

// Opens the selection from the settings page and tells the user to restart when the
// pack or the time format changed.
void LangSelection_FromSettingsPage(QWidget* parent);
