#include "main/startup.h"

#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/settings_store.h"
#include "main/main_state.h"
#include "study/study_state.h"

#include <QDir>

void Startup_ReadValues(Program& p)
{
    SettingsStore& s = p.settings();
    p.LastUser = s.GetSettingInt(QStringLiteral("Settings"), QStringLiteral("LastUser"), 0);
    p.ExcelPath =
        s.GetSetting(QStringLiteral("System"), QStringLiteral("appExcel.Path"), QString());
    p.DefaultFont = QFont(QStringLiteral("Arial"), 10);
    p.DefaultFont.setBold(false);
    p.DefaultFont.setItalic(false);
    studyState().TestUnitList.clear();
    Settings_LoadUserTable(p);
}

void Settings_CheckUserDirs(Program& p)
{
    const QString procedure = QStringLiteral("Module1_Settings_CheckUserDirs");
    if (!Dir_Exists(p.UsersDir())) {
        if (!System_CreateDir(p.ProgramDir(), QStringLiteral("Users"))) {
            ErrorReport(QStringLiteral("Cannot create user directory."), procedure, {}, true);
            p.ui().endProgram(1);
        }
    }
    if (!Dir_Exists(p.ErrorFilesDir())) {
        if (!System_CreateDir(p.ProgramDir(), QStringLiteral("error-files")))
            ErrorReport(QStringLiteral("Cannot create error-files sub-directory."), procedure, {},
                        false);
    }
}

StoredFormat StoredFormat_Compare(Program& p)
{
    const QString stored = p.settings().GetSetting(
        QStringLiteral("VersionInfo"), QStringLiteral("FileData"), QStringLiteral("0.00"));
    const double have = stored.trimmed().toDouble();
    const double current = p.UnitFormatVersion().toDouble();
    if (have < current)
        return p.userCount() > 0 ? StoredFormat::LowerWithUsers : StoredFormat::LowerNoUsers;
    if (have > current)
        return StoredFormat::Higher;
    return StoredFormat::Equal;
}

void StoredFormat_Check(Program& p, const std::function<void(bool)>& pauseTimer,
                        const std::function<void()>& openConversion)
{
    switch (StoredFormat_Compare(p)) {
    case StoredFormat::LowerWithUsers:
        pauseTimer(true);
        if (p.ui().message(LangText(21), MsgIcon::Information, MsgButtons::OkCancel,
                           LangText(22)) == MsgAnswer::Ok) {
            openConversion();
        } else {
            p.ui().message(LangText(23), MsgIcon::Information, MsgButtons::Ok);
        }
        pauseTimer(false);
        break;
    case StoredFormat::Higher: {
        pauseTimer(true);
        const QString stored = p.settings().GetSetting(
            QStringLiteral("VersionInfo"), QStringLiteral("FileData"), QStringLiteral("0.00"));
        const QStringList details{
            QStringLiteral("Your Lexmera version is too old and does not support the latest file "
                           "format of your files. Please try to update your software!"),
            QString(),
            QStringLiteral("File version: ") + stored,
            QStringLiteral("Supported file version by this software version: ") +
                p.UnitFormatVersion(),
            QString(),
            QStringLiteral("Please consult the software author for further assistance"),
        };
        ErrorReport(QStringLiteral("Your existing Lexmera files use a file format that is not yet "
                                   "supported by Lexmera."),
                    QStringLiteral("FRMIntro_Form_Load()"), details.join(QLatin1Char('\n')), true);
        break;
    }
    case StoredFormat::LowerNoUsers:
    case StoredFormat::Equal:
        break;
    }
}
