#pragma once
// A test program that runs as the assistant: its records, its error log, and Anna (with
// the password "pw") as the logged-in user when asked.

#include "assistant/assist_settings.h"
#include "assistant/assistant_state.h"
#include "assistant/frm_main.h"
#include "assistant/frm_settings.h"
#include "support/test_support.h"
#include "users/accounts.h"

#include <QDir>
#include <QFile>
#include <memory>

class AssistantProgram : public TestProgram {
public:
    explicit AssistantProgram(bool loadEnglish = true) : TestProgram(loadEnglish)
    {
        AssistantState_Install(p());
        assistState().Title = QStringLiteral("Corvane's Lexmera Assistant 1.03");
        assistState().ListName = ListName_NoName();
        QDir().mkpath(p().UsersDir());
    }

    // The accounts in the store and in memory, each with the password "pw" in its older
    // plain form (the digest takes a while to compute).
    void addUsers(const QStringList& names)
    {
        for (const QString& name : names) {
            UserRecord r = UserRecord::newUser(name);
            r.Password = QStringLiteral("pw");
            p().UserTable.append(r);
            assistState().users.append(AssistUserSettings::defaults(
                p().UsersDir() + QLatin1Char('/') + name + QLatin1Char('/'), QSize(19200, 12000),
                ListName_NoName()));
        }
    }
    // Anna as the one account, logged in.
    void logInAnna()
    {
        addUsers({QStringLiteral("Anna")});
        logIn(p().UserTable.first());
    }
    // An empty main program file beside the assistant.
    void placeMainProgram() { writeFile(QStringLiteral("lexmera"), QByteArray()); }
};

// An active once-only appointment (dd.mm.yyyy, hh:mm), and a regular one.
inline Appoint Appoint_Once(const QString& date, const QString& time, const QString& desc = {},
                            int active = 1)
{
    Appoint a;
    a.Active = active;
    a.Desc = desc;
    a.Date = date;
    a.Time = time;
    return a;
}
inline Appoint Appoint_Regular(int dayCode, const QString& time, const QString& desc = {})
{
    Appoint a = Appoint_Once({}, {}, desc);
    a.Option = 1;
    a.DayCode = dayCode;
    a.RegularTime = time;
    return a;
}

// The word list as a test sees it: records every save.
class RecordingList : public WordListDocument {
public:
    bool WordList_Save(const QString& path) override
    {
        saved.append(path);
        return saveWorks;
    }
    void WordList_New() override { ++cleared; }
    QStringList saved;
    int cleared = 0;
    bool saveWorks = true;
};

// A logged-in session of Anna: the window loaded and shown, in word mode.
inline void AssistantSession_Open(AssistantProgram& t, assistant::frmMain& m)
{
    t.logInAnna();
    m.Form_Load();
    m.show();
    m.Menues_ChangeMode(true);
    m.List_New();
    m.Mode_Change(assistant::frmMain::ModeWords);
}

// Anna logged in, the main window loaded, and the settings window over it.
struct SettingsWindow {
    explicit SettingsWindow(AssistantProgram& t)
    {
        t.logInAnna();
        main.Form_Load();
        dlg = std::make_unique<assistant::frmSettings>(&main);
        dlg->GUI_LoadSettings();
    }
    assistant::frmMain main;
    std::unique_ptr<assistant::frmSettings> dlg;
};
