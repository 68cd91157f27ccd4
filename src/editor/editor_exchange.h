#pragma once
// The import and export dialogs as the editor reaches them; the exchange registers them
// at start-up.

class FRMMain;

class EditorExchange {
public:
    virtual ~EditorExchange() = default;
    // The built-in sample units; returns when the dialog has closed. A unit imported
    // into the editor is shown there.
    virtual void showDatabaseImport(FRMMain& main) = 0;
    // A unit file from anywhere into the editor.
    virtual void showFileImport(FRMMain& main) = 0;
    // The editor's unit into a file outside the user area.
    virtual void showExport(FRMMain& main) = 0;
};

// The registered dialogs; reported when nobody registered them.
EditorExchange* Editor_Exchange();
