#pragma once
// The spreadsheet import: a block of rows from a sheet open in the spreadsheet program,
// or from a spreadsheet file, into a new unit in the editor.

#include "exchange/spreadsheet_import.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class SheetLink;

class frmImportExcel : public QDialog {
    Q_OBJECT
public:
    explicit frmImportExcel(QWidget* parent = nullptr);
    ~frmImportExcel() override;

    // The dialog's defaults; with no valid spreadsheet path only a file can be read.
    void GUI_Refresh();
    void Status_AddLine(const QString& text);
    void ImportProcess_Start();
    void cmdCommand_Click(int index);
    void cmdFile_Click();
    // The request the boxes hold.
    ImportRequest request() const;
    // True once an import has made a new unit in the editor (also when it broke off).
    bool unitMade() const { return unitMade_; }
    bool isImporting() const { return importing_; }
    // Reads through this link instead of the one the source choice makes (not owned).
    void setSheetLink(SheetLink* link) { injected_ = link; }

    QGroupBox* Frame1 = nullptr;
    QLabel* lblSource = nullptr;
    std::array<QRadioButton*, 2> optSource{}; // 0 the open sheet, 1 a file
    QLabel* lblFile = nullptr;
    QLineEdit* txtFile = nullptr;
    QPushButton* cmdFile = nullptr;
    QLabel* lblSheetName = nullptr;
    QLineEdit* txtSheetName = nullptr;
    std::array<QLabel*, 4> lblColumn{};
    std::array<QLineEdit*, 4> txtColumn{};
    std::array<QCheckBox*, 2> chkCheck{};
    QLabel* lblHint = nullptr;
    std::array<QLabel*, 2> lblRow{};
    std::array<QLineEdit*, 2> txtRow{};
    QLabel* lblEdition = nullptr;
    std::array<QRadioButton*, 2> optlang{}; // 0 german, 1 english
    QGroupBox* Frame2 = nullptr;
    QPlainTextEdit* txtStatus = nullptr;
    QLabel* lblReading = nullptr;
    QLabel* lblLink = nullptr;
    std::array<QPushButton*, 3> cmdCommand{}; // 0 Close, 1 Import / New Import, 2 Start Excel

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Progress;
    void sourceChanged();
    void showStatus();
    void importEnded(const ImportOutcome& outcome);
    StatusBox status_;
    bool pathValid_ = false;
    bool importing_ = false;
    bool newImport_ = false; // the main button reads "New Import"
    bool unitMade_ = false;
    SheetLink* injected_ = nullptr;
};

// Import_ShowDialogue(3) after the editor has closed its unit: the dialog, modal. True
// when it made a new unit in the editor.
bool ImportExcel_Show(QWidget* parent);
