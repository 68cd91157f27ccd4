#pragma once
// Bringing a finished unit in: the sample units built into the program, into the editor
// or into the top of the user's folder, and any unit file into the editor. The windows
// (the database dialog, the exchange dialog in import mode) call these.

#include "units/unit_file.h"

#include <QList>
#include <QString>

// One node of the fixed tree of sample units, in the order the tree adds them.
struct DatabaseNode {
    QString key;
    QString text;
    QString parent;  // empty for the root
    int picture = 1; // 1 category, 2 unit
};
QList<DatabaseNode> TreeView_DatabaseNodes();
// True for the keys of the sample units ("E001" to "E007").
bool Database_IsUnitKey(const QString& key);
// The file name a sample unit gets in the user's folder, without extension.
QString FileName_Get(const QString& key);

// Opens the sample unit in the editor as a new, unsaved unit, through a working file in
// the user's folder that is removed again whatever happens. False after an error report.
bool File_ImportToEditor(const QString& key);
// Copies the sample unit to the top of the user's folder under its file name, asking
// before it replaces a file. True when it was written.
bool File_ImportToUserDir(const QString& key);
// Opens the unit file `name`.lxu of the folder in the editor as a new, unsaved unit.
UnitLoadResult Import_BeginProcess(const QString& folder, const QString& name);
