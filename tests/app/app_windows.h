#pragma once
// Every window of the main program, built as a test sweep needs it: Anna logged in, a
// unit of two entries in the study records, and the window filled as it first shows.

#include "editor/frm_editor_page.h"
#include "editor/frm_printer.h"
#include "exchange/frm_file_exchange.h"
#include "exchange/frm_import.h"
#include "frame/frm_error.h"
#include "frame/frm_font_settings.h"
#include "lang/frm_lang_selection.h"
#include "lang/frm_load_proc.h"
#include "library/frm_file_handler.h"
#include "main/frm_convert.h"
#include "main/frm_intro.h"
#include "main/main_state.h"
#include "mainwin/frm_hints.h"
#include "mainwin/frm_main.h"
#include "mainwin/frm_start_screen.h"
#include "study/frm_option_handler.h"
#include "study/frm_result.h"
#include "study/frm_study_main.h"
#include "study/frm_tasks.h"
#include "study/study_state.h"
#include "study/tendency_log.h"
#include "support/test_support.h"
#include "units/hand_over.h"
#include "users/frm_login.h"
#include "users/frm_new_password.h"
#include "users/login_host.h"

#include <QComboBox>
#include <QDir>
#include <QStringList>
#include <memory>

// A login host that takes no part in the login.
class NoHost : public LoginHost {
public:
    void Login_Prepare() override {}
    void Login_ApplyUser() override {}
    void Login_UserFoldersReady() override {}
    void Login_StartSession() override {}
    void NewUser_Check() override {}
    bool Login_HostMinimized() const override { return false; }
    HandOver* Login_HandOver() override { return nullptr; }
    void Login_HostClose() override {}
};

// The windows in the order of AppWindow_Names().
inline QStringList AppWindow_Names()
{
    return {
        "language_selection", "loading_window", "error_dialog", "intro",       "login",
        "password_dialog",    "main_window",    "unit_library", "conversion",  "option_sheets",
        "test_run",           "learn_run",      "result_view",  "task_list",   "editor_with_tools",
        "print_dialog",       "font_dialog",    "start_dialog", "tips_window", "database_import",
        "file_import",        "file_export",    "html_export"};
}

// Anna logged in with her options folder, and a unit of two entries to run.
inline void AppWindow_PrepareProgram(TestProgram& t)
{
    t.logIn();
    studyState().studySettings.UnitPath = "Anna/unit.lxu";
    MainVoc m;
    m.Foreign = "tree";
    m.Native = "Baum";
    studyState().entries.items = {m, MainVoc()};
}

// Window `index` of AppWindow_Names(); the login reports to `host`.
inline std::unique_ptr<QWidget> AppWindow_Build(int index, LoginHost& host)
{
    switch (index) {
    case 0: {
        auto* d = new frmLangSelection;
        d->LanguagePacks_Load();
        return std::unique_ptr<QWidget>(d);
    }
    case 1:
        return std::make_unique<frmLoadProc>();
    case 2:
        return std::make_unique<frmError>("entry", false);
    case 3:
        return std::make_unique<FRMIntro>();
    case 4: {
        auto* d = new FRMLogin(&host);
        d->Form_Load();
        return std::unique_ptr<QWidget>(d);
    }
    case 5:
        return std::make_unique<frmNewPassword>();
    case 6: {
        auto* d = new FRMMain;
        MainWindow_BuildPages(*d);
        d->Form_Load();
        d->GUI_Initialize();
        return std::unique_ptr<QWidget>(d);
    }
    case 7:
        return std::make_unique<frmFileHandler>(LibraryPurpose::None);
    case 8:
        return std::make_unique<FRMConvert>();
    case 9:
        return std::make_unique<frmOptionHandler>(frmOptionHandler::Role::Save,
                                                  OptionSheet::defaults(SheetKind::Test));
    case 10:
        return std::make_unique<frmStudyMain>(StudyMode::Test);
    case 11:
        return std::make_unique<frmStudyMain>(StudyMode::Learn);
    case 12: {
        Tends_AddRecord("Anna/unit.lxu", 80, "24.12.26 10:00");
        auto* d = new frmResult(frmResult::Tag::Overview);
        d->setUnitKey("Anna/unit.lxu");
        d->GUI_Initialize();
        return std::unique_ptr<QWidget>(d);
    }
    case 13: {
        // A long path, a long sheet name and both kinds.
        const QString folder = prog().UsersDir() + "/Anna/English/Irregular verbs/";
        studyState().handOver.testTasks = {{folder + "Lesson twelve.lxu", "Vocabulary and more"}};
        studyState().handOver.learnTasks = {{folder + "Lesson thirteen.lxu*", "<default>"}};
        auto* d = new frmTasks(nullptr);
        d->Form_Load();
        return std::unique_ptr<QWidget>(d);
    }
    case 14: {
        // A new unit on the Editor page with the special characters and the search open.
        auto* d = new FRMMain;
        MainWindow_BuildPages(*d);
        d->Form_Load();
        d->GUI_Initialize();
        d->Mode_Switch(FRMMain::ModeEditor);
        auto* page = static_cast<EditorPage*>(d->page(FRMMain::PageEditor));
        page->Editor_NewUnit();
        page->Keys_Show();
        page->Search_Show();
        return std::unique_ptr<QWidget>(d);
    }
    case 15: {
        auto* d = new frmPrinter(studyState().entries, "Anna/unit.lxu", {"PDF"});
        d->Form_Load();
        return std::unique_ptr<QWidget>(d);
    }
    case 16:
        return std::make_unique<frmFontSettings>(prog().currentUser()->Fonts[0]);
    case 17:
        return std::make_unique<frmStartScreen>(nullptr, nullptr);
    case 18: {
        // The tip with the longer of the two links.
        auto* d = new frmHints(nullptr);
        d->Hint_Show(1);
        return std::unique_ptr<QWidget>(d);
    }
    case 19:
        return std::make_unique<frmImport>(nullptr);
    case 20:
    case 21:
    case 22: {
        // With the details shown: the unit's properties, or the page's.
        auto* d =
            new frmFileExchange(index == 20 ? ExchangeMode::Import : ExchangeMode::Export, nullptr);
        if (index == 22) {
            d->cmbFormat->setCurrentIndex(1);
            d->cmbFormat_Click(1);
        }
        d->cmdButton_Click(2);
        return std::unique_ptr<QWidget>(d);
    }
    default:
        return nullptr;
    }
}
