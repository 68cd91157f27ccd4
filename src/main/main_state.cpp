#include "main/main_state.h"

#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "editor/frm_editor_page.h"
#include "frame/registered.h"
#include "library/frm_file_handler.h"
#include "mainwin/frm_main.h"
#include "mainwin/main_window_parts.h"
#include "study/frm_study_pages.h"
#include "study/frm_tasks.h"
#include "study/study_state.h"

MainState& mainState()
{
    auto* state = dynamic_cast<MainState*>(prog().records());
    Q_ASSERT_X(state, "mainState", "the main program's records are not installed");
    return *state;
}

StudyState& studyState() { return mainState().study; }
EditorUnit& editorUnit() { return mainState().editor; }
EditorListModel& editorList() { return mainState().editorList; }
LibraryRecords& libraryRecords() { return mainState().library; }

UnitLibraryAccess* Study_Library()
{
    return Interface_Require(studyState().library, "UnitLibraryAccess");
}

void MainState_Install(Program& p)
{
    auto state = std::make_unique<MainState>();
    state->study.library = &state->libraryDialogs;
    p.setRecords(std::move(state));
}

void MainWindow_BuildPages(FRMMain& main)
{
    main.setPage(FRMMain::PageEditor, new EditorPage(main, main.frmFrame[FRMMain::PageEditor]));
    auto* pages = new StudyPages(&main);
    QObject::connect(pages, &StudyPages::tasksRequested, &main, [&main] { Tasks_Show(main); });
    main.setHandOver(&studyState().handOver);
}
