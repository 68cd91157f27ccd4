#pragma once
// Option sheets on the learn and test pages: the sheet selector's entries, applying a
// chosen sheet, and saving and deleting sheets with the user's answers. The pages hold
// their controls; this file only knows their values.

#include "units/option_sheet_file.h"

#include <QString>
#include <QStringList>
#include <optional>

// The entries of a page's sheet selector and the entry to select.
struct SheetList {
    QStringList entries; // LangText 140, LangText 141, then the sheet names
    int selected = OptionSheetDefaultIndex;
};
// SelectItemTXT may be a name or a sheet file's path; the entry whose text equals the name
// exactly is selected, else "<default>". The page disables its Save... button, fills the
// selector and selects the entry, which applies it (General_OptionSheetsLoad).
SheetList General_OptionSheetsLoadList(SheetKind kind, const QString& SelectItemTXT);

// Save... is enabled for every selector entry but "<default>".
bool OptionSheets_SaveEnabled(const QString& entryText);

// What selecting a selector entry does to a page that shows `current`.
struct SheetSelection {
    bool apply = false; // put `values` onto the page, inside an OptionSheetsApplyScope
    OptionSheet values;
    bool userDefined = false; // reading failed (already reported): select "<user defined>"
};
// "<default>" gives the default values, "<user defined>" keeps the page as it is, any
// other entry reads the sheet of that name. Failures are reported through ErrorReport.
SheetSelection General_OptionSheetsLoad(SheetKind kind, int index, const QString& text,
                                        const OptionSheet& current);
// Reads the sheet `name` onto `current`; failures are reported and ok is false.
SheetParse OptionSheet_Load(SheetKind kind, const QString& name, const OptionSheet& current);

// Called by every option control after a user change: true when the page's selector is
// to switch to "<user defined>", false while a sheet or the defaults are being applied.
bool OptionSheets_GetRightListItem();

// Sets OptionsSheetsDoNotChange while the page takes a sheet's values.
class OptionSheetsApplyScope {
public:
    OptionSheetsApplyScope();
    ~OptionSheetsApplyScope();
    OptionSheetsApplyScope(const OptionSheetsApplyScope&) = delete;
    OptionSheetsApplyScope& operator=(const OptionSheetsApplyScope&) = delete;

private:
    bool previous_;
};

enum class SheetSaveStatus {
    Saved,
    InvalidName, // LangText 12 was shown
    Empty,       // nothing left to save once the extension was cut off
    Declined,    // the user would not overwrite the existing sheet
    Failed,      // the file could not be written (reported)
};
struct SheetSaveResult {
    SheetSaveStatus status = SheetSaveStatus::Failed;
    QString name; // the name without a typed-in ".lxo1"/".lxo2"
    QString path; // the written file
};
// Saves `sheet` under `name`, asking before an existing sheet is replaced.
SheetSaveResult OptionFile_Save(const QString& name, const OptionSheet& sheet);

enum class SheetDeleteStatus {
    Deleted,
    InvalidName, // LangText 12 was shown
    Declined,    // the user did not answer Yes
    Failed,      // reported
};
// Deletes the sheet `FileName` (the extension may be given or not); with ShowMsg the
// user is asked first.
SheetDeleteStatus OptionFile_Delete(SheetKind kind, const QString& FileName, bool ShowMsg);
