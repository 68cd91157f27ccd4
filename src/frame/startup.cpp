#include "frame/startup.h"

#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/program.h"
#include "library/frm_file_handler.h"
#include "study/study_window.h"
#include "study/frm_result.h"
#include "study/tendency_log.h"

#include <QApplication>
#include <QDir>

void Program_ConnectMainModules(Program& p)
{
    p.tendsDeleteUnit = [](const QString& unitKey) { Tends_DeleteUnit(unitKey); };
    p.libraryOpen = [](LibraryPurpose purpose, QWidget* parent) {
        LoadFileHandlerProcess_Begin(purpose, parent);
    };
    p.studyWindowShow = [](bool test, QWidget* parent) { StudyWindow_Show(test, parent); };
    p.testResultShow = Result_ShowTest;
    p.showTrendOverview = [](const QString& unitKey) {
        Result_ShowOverview(unitKey, QApplication::activeModalWidget());
    };
}

void Startup_ReadValues(Program& p)
{
    p.buildProgramValues();
    SettingsStore& s = p.settings();
    p.LastUser = s.GetSettingInt(QStringLiteral("Settings"), QStringLiteral("LastUser"), 0);
    p.ExcelPath = s.GetSetting(QStringLiteral("System"), QStringLiteral("appExcel.Path"), QString());
    p.DefaultFont = QFont(QStringLiteral("Arial"), 10);
    p.DefaultFont.setBold(false);
    p.DefaultFont.setItalic(false);
    p.TestUnitList.clear();
    Settings_LoadUserTable(p);
}

void Settings_CheckUserDirs(Program& p)
{
    const QString procedure = QStringLiteral("Module1_Settings_CheckUserDirs");
    if (!Dir_Exists(p.UsersDir)) {
        if (!System_CreateDir(p.ProgramDir, QStringLiteral("Users"))) {
            ErrorReport(QStringLiteral("Cannot create user directory."), procedure, {}, true);
            p.ui().endProgram(1);
        }
    }
    if (!Dir_Exists(p.ErrorFilesDir)) {
        if (!System_CreateDir(p.ProgramDir, QStringLiteral("error-files")))
            ErrorReport(QStringLiteral("Cannot create error-files sub-directory."), procedure, {},
                        false);
    }
}

StoredFormat StoredFormat_Compare(Program& p)
{
    const QString stored = p.settings().GetSetting(QStringLiteral("VersionInfo"),
                                                   QStringLiteral("FileData"), QStringLiteral("0.00"));
    const double have = stored.trimmed().toDouble();
    const double current = p.UnitFormatVersion.toDouble();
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
        if (p.ui().message(LangText(21), MsgIcon::Information, MsgButtons::OkCancel, LangText(22)) ==
            MsgAnswer::Ok) {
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
            QStringLiteral("Supported file version by this software version: ") + p.UnitFormatVersion,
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
