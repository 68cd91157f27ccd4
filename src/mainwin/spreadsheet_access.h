#pragma once
// The spreadsheet import's windows, which live above the pages that open them: the
// exchange registers them at start-up.

class QWidget;

class SpreadsheetAccess {
public:
    virtual ~SpreadsheetAccess() = default;
    // The import dialog, modal, after the editor has closed its unit. True when it made a
    // new unit in the editor.
    virtual bool showImport(QWidget* parent) = 0;
    // The path dialog over the spreadsheet program's path, modal. The Settings page's
    // path label text afterwards (LangText 727 or 728), 0 when nothing changed.
    virtual int showPathRequest(QWidget* parent) = 0;
};

// The registered windows, or nullptr after reporting that nobody registered them.
SpreadsheetAccess* Spreadsheet_Access();
