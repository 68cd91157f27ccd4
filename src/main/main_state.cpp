#include "main/main_state.h"

#include "editor/editor_exchange.h"
#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "editor/frm_editor_page.h"
#include "frame/registered.h"
#include "library/frm_file_handler.h"
#include "mainwin/frm_hints.h"
#include "mainwin/frm_main.h"
#include "mainwin/frm_start_screen.h"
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

EditorExchange* Editor_Exchange()
{
    return Interface_Require(mainState().exchange, "EditorExchange");
}

void MainState_Install(Program& p)
{
    auto state = std::make_unique<MainState>();
    state->study.library = &state->libraryDialogs;
    state->exchange = &state->exchangeDialogs;
    p.setRecords(std::move(state));
}

namespace {
// The start dialog's steps on the editor and the test page.
class MainStartActions : public QObject, public StartActions {
public:
    explicit MainStartActions(FRMMain& main) : QObject(&main), main_(main) {}

    void Start_NewUnit() override
    {
        main_.Mode_Switch(FRMMain::ModeEditor);
        // A unit open in the editor is replaced without a question.
        studyState().entries.reset();
        static_cast<EditorPage*>(main_.page(FRMMain::PageEditor))->Editor_New();
    }
    void Start_TestUnits() override
    {
        main_.Mode_Switch(FRMMain::ModeTest);
        StudyPages::of(&main_)->cmdTestAdd_Click();
    }
    void Start_ArchiveImport() override
    {
        main_.Mode_Switch(FRMMain::ModeEditor);
        Editor_Exchange()->showDatabaseImport(main_);
    }

private:
    FRMMain& main_;
};
} // namespace

void MainWindow_BuildPages(FRMMain& main)
{
    main.setPage(FRMMain::PageEditor, new EditorPage(main, main.frmFrame[FRMMain::PageEditor]));
    auto* pages = new StudyPages(&main);
    QObject::connect(pages, &StudyPages::tasksRequested, &main, [&main] { Tasks_Show(main); });
    main.setHandOver(&studyState().handOver);
    auto* actions = new MainStartActions(main);
    QObject::connect(&main, &FRMMain::hintsRequested, &main, [&main] { Hints_Show(&main); });
    QObject::connect(&main, &FRMMain::startDialogRequested, &main,
                     [&main, actions] { StartScreen_Show(&main, actions); });
}
