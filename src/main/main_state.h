#pragma once
// The main program's own records, held by the Program, and the one place that connects
// its modules: the interfaces the higher ones register for the lower ones.

#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "exchange/exchange_dialogs.h"
#include "frame/program.h"
#include "library/frm_file_handler.h"
#include "study/study_state.h"

class FRMMain;

class MainState : public ProgramRecords {
public:
    StudyState study;
    EditorUnit editor;
    // The editor's main list: the master copy of the main entries' texts while editing.
    EditorListModel editorList;
    LibraryRecords library;
    LibraryDialogs libraryDialogs;
    ExchangeDialogs exchangeDialogs;
    EditorExchange* exchange = nullptr;
};

// The running main program's records.
MainState& mainState();

// Gives the program the main program's records and connects the modules.
void MainState_Install(Program& p);

// Builds the main window's mode pages into a new main window and connects it.
void MainWindow_BuildPages(FRMMain& main);
