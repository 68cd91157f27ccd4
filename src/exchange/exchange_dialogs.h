#pragma once
// Opening the import and export dialogs, and showing what an import brought into the
// editor.

#include "editor/editor_exchange.h"
#include "units/unit_file.h"

class FRMMain;

class ExchangeDialogs : public EditorExchange {
public:
    void showDatabaseImport(FRMMain& main) override;
    void showFileImport(FRMMain& main) override;
    void showExport(FRMMain& main) override;
};

// The editor page after an import: the unit shown when it was read, else the editor
// closed (the reader has told why). Nothing without a main window.
void Exchange_ShowImported(FRMMain* main, UnitLoadResult result);
