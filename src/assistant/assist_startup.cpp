#include "assistant/assist_startup.h"

#include "assistant/assistant_state.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/instance_lock.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/settings_store.h"
#include "lang/pack_loader.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

QSize Screen_SizeTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
    return pixels * 15;
}

bool assistant::Settings_CheckUserDirs(Program& p)
{
    const QString procedure = QStringLiteral("Settings_CheckUserDirs");
    // A file of the folder's name is no folder either.
    if (!QFileInfo(p.UsersDir()).isDir() &&
        !System_CreateDir(p.ProgramDir(), QStringLiteral("Users"))) {
        ErrorReport(QStringLiteral("Cannot create user directory."), procedure, {}, true);
        return false;
    }
    if (!QFileInfo(p.ErrorFilesDir()).isDir() &&
        !System_CreateDir(p.ProgramDir(), QStringLiteral("error-files")))
        ErrorReport(QStringLiteral("Cannot create error files directory."), procedure, {}, false);
    return true;
}

QString Assistant_TitleText()
{
    return QStringLiteral("Corvane's Lexmera Assistant ") + Program::VersionText();
}

QString MainProgram_Find(const QStringList& folders)
{
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("lexmera.exe");
#else
    const QString name = QStringLiteral("lexmera");
#endif
    for (const QString& folder : folders) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    return QStandardPaths::findExecutable(name);
}

bool Assistant_Start(Program& p, const QString& commandLine, const QString& ownDir)
{
    AssistantState& a = assistState();
    a.Title = Assistant_TitleText();
    if (!p.instanceLock)
        p.instanceLock =
            std::make_unique<InstanceLock>(QStringLiteral("lexmera-assistant"), p.ProgramDir());
    if (!p.instanceLock->tryLock()) {
        p.ui().message(
            QStringLiteral("Another instance of 'Corvane's Lexmera Assistant' is already running!"),
            MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }
    // Development mode keeps the program folder: LEXMERA_PROGRAM_DIR already moves it.
    a.DevMode = File_Exists(p.ProgramDir() + QStringLiteral("/DevMode.txt"));

    SettingsStore& s = p.settings();
    p.LangPackPath = s.GetSetting(QStringLiteral("Settings"), QStringLiteral("LangPack"),
                                  QStringLiteral("none.lng"));
    p.TimeFormatID = s.GetSettingInt(QStringLiteral("Settings"), QStringLiteral("TimeFormatID"), 1);
    if (p.LangPackPath == QLatin1String("none.lng")) {
        p.ui().message(QStringLiteral("You need to start the Lexmera main application first!\n\n"
                                      "Sie müssen zunächst die Lexmera Hauptapplikation starten!"),
                       MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }

    QStringList folders = {p.ProgramDir()};
    if (!ownDir.isEmpty())
        folders.prepend(ownDir);
    a.MainProgramFile = MainProgram_Find(folders);
    if (!assistant::Settings_CheckUserDirs(p))
        return false;

    LanguagePack_Load();

    p.LastUser = s.GetSettingInt(QStringLiteral("Settings"), QStringLiteral("LastUser"), 0);
    p.collectInstalledFonts();
    p.DefaultFont = QFont(QStringLiteral("Arial"), 12);
    a.users = AssistSettings_Load(p, Screen_SizeTwips(), ListName_NoName());
    a.ListName = ListName_NoName();

    if (a.MainProgramFile.isEmpty()) {
        p.ui().message(LangText(1064), MsgIcon::Critical, MsgButtons::Ok);
        return false;
    }

    const CommandLineLogin login = CommandLine_Parse(commandLine);
    a.CmdUser = login.user;
    a.CmdPassword = login.password;
    return true;
}
