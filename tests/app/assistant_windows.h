#pragma once
// Every window of the assistant, built as a test sweep needs it: Anna logged in as the
// assistant's user, and the window filled as it first shows.

#include "assistant/appointment_edit.h"
#include "assistant/assistant_state.h"
#include "assistant/frm_appointment.h"
#include "assistant/frm_diary.h"
#include "assistant/frm_file_handler.h"
#include "assistant/frm_info.h"
#include "assistant/frm_login.h"
#include "assistant/frm_main.h"
#include "assistant/frm_notification.h"
#include "assistant/frm_set_appoint_files.h"
#include "assistant/frm_settings.h"
#include "frame/clock.h"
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
            "assistant_main_special_chars",
            "appointment_editor",
            "appointment_calendar",
            "appointment_unit",
            "notification"};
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
    assistState().UserFolder = t.p().UsersDir() + QStringLiteral("/Anna/");
    // A past, a coming and a regular appointment, with a long description and units.
    t.p().clock().setFixed(QDateTime(QDate(2026, 12, 24), QTime(18, 0)));
    const QString unit =
        t.p().UsersDir() + QStringLiteral("/Anna/English/Irregular verbs/Lesson twelve.lxu");
    Appoint past;
    past.Active = 1;
    past.Desc = QStringLiteral("Irregular verbs before the test on Monday, with the phrases");
    past.Date = QStringLiteral("23.12.2026");
    past.Time = QStringLiteral("17:30");
    past.Units = {
        {unit, QStringLiteral("<default>"), QStringLiteral("1")},
        {unit + QLatin1Char('*'), QStringLiteral("Vocabulary and more"), QStringLiteral("0")}};
    Appoint coming = past;
    coming.Desc = QStringLiteral("Colours");
    coming.Date = QStringLiteral("31.12.2026");
    coming.Time = QStringLiteral("09:15");
    Appoint regular = coming;
    regular.Option = 1;
    regular.DayCode = 37;
    regular.RegularTime = QStringLiteral("23:45");
    assistState().diary = {past, coming, regular};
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
        m->diary->Appointments_LoadToList();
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
    case 11:
    case 12: {
        auto* d = new assistant::frmAppointment(main.get(),
                                                Appoint_EditWork(assistState().diary.first()), 1);
        if (index == 12)
            d->Plan_Toggle();
        return std::unique_ptr<QWidget>(d);
    }
    case 13:
        return std::make_unique<assistant::frmSetAppointFiles>(main.get());
    case 14: {
        Appoint a = assistState().diary.first();
        return std::make_unique<assistant::frmNotification>(
            main.get(), 1, Appoint_TakeNotice(a, -30, QDate(2026, 12, 24)));
    }
    default:
        return nullptr;
    }
}
