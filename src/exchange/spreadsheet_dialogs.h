#pragma once
// The spreadsheet import's windows as the pages below them reach them.

#include "mainwin/spreadsheet_access.h"

class SpreadsheetDialogs : public SpreadsheetAccess {
public:
    bool showImport(QWidget* parent) override;
    int showPathRequest(QWidget* parent) override;
};
