#pragma once
// Every window of the assistant, built as a test sweep needs it: Anna logged in as the
// assistant's user, and the window filled as it first shows.

#include "assistant/assistant_state.h"
#include "assistant/frm_file_handler.h"
#include "assistant/frm_info.h"
#include "assistant/frm_login.h"
#include "assistant/frm_main.h"
#include "assistant/frm_settings.h"
#include "support/test_support.h"

#include <QDir>
#include <QStringList>
#include <memory>

// The windows in the order of AssistantWindow_Names().
inline QStringList AssistantWindow_Names()
{
    return {"assistant_login",
            "assistant_main_words",
            "assistant_main_diary",
            "assistant_settings",
            "assistant_info",
            "assistant_file_open",
            "assistant_file_save",
            "assistant_file_sound",
            "assistant_file_unit",
            "assistant_file_export",
            "assistant_main_special_chars"};
}

// The test program as the assistant, with Anna logged in.
inline void AssistantWindow_PrepareProgram(TestProgram& t)
{
    AssistantState_Install(t.p());
    assistState().Title = QStringLiteral("Corvane's Lexmera Assistant 1.03");
    assistState().ListName = ListName_NoName();
    t.logIn();
    assistState().users = {AssistUserSettings::defaults(t.p().UsersDir() + QStringLiteral("/Anna/"),
                                                        QSize(19200, 12000), ListName_NoName())};
}

// Window `index` of AssistantWindow_Names(). The main window the dialogs stand on is put
// into `main`, which must outlive the window.
inline std::unique_ptr<QWidget> AssistantWindow_Build(int index,
                                                      std::unique_ptr<assistant::frmMain>& main)
{
    main = std::make_unique<assistant::frmMain>();
    main->Form_Load();
    switch (index) {
    case 0: {
        auto* d = new assistant::FRMLogin(main.get());
        d->Form_Load();
        return std::unique_ptr<QWidget>(d);
    }
    case 1:
    case 2:
    case 10: {
        // The window itself is the sweep's; it stands alone.
        std::unique_ptr<QWidget> window(main.release());
        auto* m = static_cast<assistant::frmMain*>(window.get());
        m->Menues_ChangeMode(true);
        m->Mode_Change(index == 2 ? assistant::frmMain::ModeDiary : assistant::frmMain::ModeWords);
        m->show();
        m->SpecialChars_Set(index == 10);
        return window;
    }
    case 3: {
        auto* d = new assistant::frmSettings(main.get());
        d->GUI_LoadSettings();
        return std::unique_ptr<QWidget>(d);
    }
    case 4:
        return std::make_unique<assistant::frmInfo>(main.get());
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        assistState().UserFolder = prog().UsersDir() + QStringLiteral("/Anna/");
        return std::make_unique<assistant::frmFileHandler>(FileRole(index - 4), &main->words(),
                                                           main.get());
    default:
        return nullptr;
    }
}
