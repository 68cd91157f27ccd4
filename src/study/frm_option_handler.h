#pragma once

#include "study/option_sheets.h"

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Saves the current page's options as a sheet, or manages (deletes) the sheets of the
// page's kind.
class frmOptionHandler : public QDialog {
    Q_OBJECT
public:
    enum class Role { Save, Manage };

    // In the manage role `values` only tells the page's kind.
    frmOptionHandler(Role role, const OptionSheet& values, QWidget* parent = nullptr);

    // Lists the sheets of the page's kind, sorted.
    void Files_Load();
    void lstFiles_Click();
    void txtFileName_Change();
    void OptionFile_Save();
    bool OptionFile_Delete(const QString& FileName, bool ShowMsg);

    Role role() const { return role_; }
    // The file written by Save; empty until then.
    QString savedPath() const { return savedPath_; }

    QLabel* lblLabel = nullptr;
    QLineEdit* txtFileName = nullptr;
    QListWidget* lstFiles = nullptr;
    // 0 Save, 1 Delete, 2 Cancel
    std::array<QPushButton*, 3> cmdButton{};

private:
    Role role_;
    OptionSheet values_;
    QString savedPath_;
};

// Opens the dialog modally in its save role; the saved sheet's path, for the page to
// refill its selector with (General_OptionSheetsLoadList), or nullopt when nothing was saved.
std::optional<QString> OptionHandler_LoadSave(const OptionSheet& values, QWidget* parent = nullptr);
// Opens the dialog modally in its manage role. The page then refills its selector with the
// name it showed before.
void OptionHandler_LoadManager(SheetKind kind, QWidget* parent = nullptr);
