#pragma once
// The unit open in the editor as data: its path and properties, the main list that holds
// its main entries' texts while it is edited, and opening, importing and saving it.

#include "units/unit_file.h"
#include "units/unit_types.h"

#include <QString>

class EditorListModel;

struct EditorUnit {
    QString EditorUnitPath; // relative to UsersDir, '/' separated, with extension
    bool EditorUnitChanged = false;
    // A unit is shown in the editor's area (the editor page opens and closes it).
    bool EditorUnitOpen = false;
    // Counts the reads into the editor and keeps the last one's outcome, so that the page
    // sees what the library did.
    int EditorUnitLoads = 0;
    UnitLoadResult EditorUnitLastLoad = UnitLoadResult::Loaded;
    UnitProperties props;
};

// The running main program's editor unit and main list.
EditorUnit& editorUnit();
EditorListModel& editorList();

// What saving over an existing unit does to its success records.
enum class OverWriteTendDataMode { StartNew = 0, Keep = 1, Ask = 2 };

// The data half of opening an empty editor: no path, the properties of a new unit,
// nothing changed, a cleared main list. The entry list is left as it is.
void EditorUnit_New();
// EditorUnit_New, reading the unit at the full path (its path and properties become the
// editor's), filling the main list from the entry list (with the user's column fonts) and
// clearing the changed flag.
UnitLoadResult Files_LoadUnitIntoEditor(const QString& FileName);
// The library's entry point: the unit chosen by folder (relative to UsersDir) and name.
UnitLoadResult Files_LoadUnitForEditor(const QString& selectedFolder, const QString& fileName);
// A unit from elsewhere as a new, unsaved unit: its entries, description and hints, but
// no path, today as its created date and no test yet.
UnitLoadResult Editor_ImportUnit(const QString& FileName);
// A unit read from another format, in the same way: entries, description and hints.
void Editor_ImportData(Unit unit);

// The editor's unit as it would be written: the main list's rows with the entry list's
// sub entries, and the editor's properties.
Unit Editor_UnitData();
// The number of data lines Files_SaveUnit writes.
int Editor_CountVocs();
// Writes the editor's unit. With OverWriteQuestion an existing file is only replaced on
// Yes. True when the file was written; then the unit's path is the file's and nothing is
// changed any more.
bool Files_SaveUnit(const QString& FileName, bool OverWriteQuestion, OverWriteTendDataMode mode);

// The unit's name in the status line: LangText 605 with no path, else LangText 606 and
// the path without extension (the last 60 characters after "... " when longer); an
// empty line when no unit is open.
void Editor_StatusOutPut_FileName();
