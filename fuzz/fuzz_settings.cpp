// A settings file of any bytes, read at start-up: the user table stays within its bounds,
// and what is saved from it reads back equal.
#include "frame/addresses.h"
#include "frame/date_format.h"
#include "frame/interaction.h"
#include "frame/settings_store.h"
#include "fuzz_support.h"
#include "main/main_state.h"
#include "main/startup.h"

#include <QFile>

namespace {

QStringList describe(const Program& p)
{
    QStringList out{QString::number(p.LastUser), p.ExcelPath};
    for (const UserRecord& r : p.UserTable) {
        out << r.Name << r.Password
            << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(r.SavePassword)
                   .arg(r.HelpTextsActive)
                   .arg(r.ButtonHelpActive)
                   .arg(r.WindowSizeControl)
                   .arg(r.ShowTime)
                   .arg(r.ShowStartDialogue)
                   .arg(r.ShowVocHints)
                   .arg(r.BiggerFont);
        for (const FontDescription& f : r.Fonts)
            out << f.Name << QStringLiteral("%1 %2 %3").arg(f.Bold).arg(f.Italic).arg(f.Size);
    }
    return out;
}

bool withinBounds(const Program& p)
{
    if (p.userCount() > UserCountMax)
        return false;
    for (const UserRecord& r : p.UserTable) {
        if (r.BiggerFont < 0 || r.BiggerFont > BiggerFontMax)
            return false;
        for (const FontDescription& f : r.Fonts)
            if (f.Size < FontSizeMin || f.Size > FontSizeMax)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Program& p = Fuzz_Program();
    static const QString file = Fuzz_Path(QStringLiteral("fuzz.ini"));
    static const QString copy = Fuzz_Path(QStringLiteral("copy.ini"));
    Fuzz_WriteFile(file, Fuzz_Bytes(data, size));
    QFile::remove(copy);
    try {
        Program read(p.ProgramDir(), file, Fuzz_Interaction());
        MainState_Install(read);
        Startup_ReadValues(read);
        Fuzz_Check(withinBounds(read), "the user table read stays within its bounds");
        // The other values start-up reads, and what it does with them.
        StoredFormat_Compare(read);
        Address_SupportMail();
        Address_HomePage();
        read.TimeFormatID = read.settings().GetSettingInt(QStringLiteral("Settings"),
                                                          QStringLiteral("TimeFormatID"), -1);
        read.LangPackPath = read.settings().GetSetting(
            QStringLiteral("Settings"), QStringLiteral("LangPack"), QStringLiteral("none.lng"));
        Date_Format(QStringLiteral("24.12.2026 10:05"), DateKind::DateTime);

        Program saved(p.ProgramDir(), copy, Fuzz_Interaction());
        MainState_Install(saved);
        saved.UserTable = read.UserTable;
        saved.LastUser = read.LastUser;
        saved.ExcelPath = read.ExcelPath;
        saved.LangPackPath = read.LangPackPath;
        saved.TimeFormatID = read.TimeFormatID;
        Settings_SaveAll(saved);
        Program back(p.ProgramDir(), copy, Fuzz_Interaction());
        MainState_Install(back);
        Startup_ReadValues(back);
        Fuzz_Check(describe(back) == describe(read), "what was saved reads back equal");
    } catch (const ProgramEnded&) {
    }
    return 0;
}
