#pragma once
// The print dialog: prints a unit as a word list on one of the system's printers.

#include "editor/print_output.h"
#include "units/unit_types.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class WrapCheckBox;

class frmPrinter : public QDialog {
    Q_OBJECT
public:
    // entries: the unit as the editor holds it; unitPath relative to UsersDir, or empty.
    // printerNames: the printers the system offers.
    frmPrinter(EntryList entries, QString unitPath, QStringList printerNames,
               QWidget* parent = nullptr);

    // Lists the printers (the first selected); with none, LangText 743 and no OK.
    void Form_Load();
    // "+" (0) and "-" (1), within 10 to 50.
    void cmdChange_Click(int index);
    // Prints; closes on success, stays open on a failure.
    void cmdOK_Click();
    bool Printer_StartPrint();
    // Prints into this PDF file rather than to the chosen printer.
    void setOutputFile(const QString& fileName) { outputFile_ = fileName; }

    std::array<QGroupBox*, 2> fraFrame{};
    QComboBox* cmbPrinters = nullptr;
    std::array<QRadioButton*, 2> optOption{};
    QLabel* lblPages = nullptr;
    QLineEdit* txtPages = nullptr;
    std::array<QPushButton*, 2> cmdChange{};
    WrapCheckBox* CheckFont = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EntryList entries_;
    QString unitPath_;
    QStringList printerNames_;
    QString outputFile_;
};

// The editor's Print button: the editor's unit on the system's printers.
void Printer_Show(QWidget* parent);
