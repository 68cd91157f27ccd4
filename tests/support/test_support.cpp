#include "support/test_support.h"

#include "frame/text_file.h"
#include "lang/pack_loader.h"
#include "mainwin/frm_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

TestProgram::TestProgram(bool loadEnglish)
{
    // Whatever asks Qt for a standard folder gets a test one, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QDir(tmp.path()).mkpath(QStringLiteral("app"));
    auto ui = std::make_unique<ScriptedInteraction>();
    scripted = ui.get();
    scripted->onUnexpected = [](const QString& what) {
        QTest::qFail(qPrintable(what), __FILE__, __LINE__);
    };
    program = std::make_unique<Program>(tmp.path() + QStringLiteral("/app"), settingsFile(),
                                        std::move(ui));
    MainState_Install(*program);
    if (loadEnglish)
        LoadBuiltInPack(QStringLiteral("LP_ENGLISH"), program->lang());
}

TestProgram::~TestProgram()
{
    if (!QTest::currentTestFailed() && !scripted->allAnswersUsed())
        QTest::qFail(qPrintable(QStringLiteral("Expected but never shown: ") +
                                scripted->unusedAnswers().join(QStringLiteral("; "))),
                     __FILE__, __LINE__);
}

QString TestProgram::logIn(const UserRecord& user)
{
    program->UserTable = {user};
    program->CurrentUser = 1;
    QString options =
        program->UsersDir() + QLatin1Char('/') + user.Name + QStringLiteral("/options");
    QDir().mkpath(options);
    return options;
}

QString TestProgram::writeFile(const QString& relative, const QByteArray& bytes)
{
    QString path = program->ProgramDir() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

void MainWindow_LogIn(FRMMain& m, bool keepGeometry)
{
    m.Form_Load();
    if (!keepGeometry) {
        m.setWindowState(Qt::WindowNoState);
        m.setGeometry(0, 0, 1280, 800);
    }
    m.show();
    m.Login_Prepare();
    m.Login_ApplyUser();
    m.Login_UserFoldersReady();
    m.Login_StartSession();
}

bool MainWindow_ShowEditorPage(FRMMain& m)
{
    MainWindow_BuildPages(m);
    MainWindow_LogIn(m);
    m.activateWindow();
    if (!QTest::qWaitForWindowActive(&m))
        return false;
    m.Mode_Switch(FRMMain::ModeEditor);
    return true;
}

QByteArray File_Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray UnitFile_Bytes(const QStringList& lines)
{
    QString text;
    for (const QString& l : lines)
        text += l + QStringLiteral("\r\n");
    return TextFile::encode(text);
}

QByteArray UnitFile_Make(const QString& created, const QString& lastTest,
                         const QString& description, const QString& hints,
                         const QStringList& records)
{
    const QString count = QString::number(records.size());
    return UnitFile_Bytes(
        QStringList{QStringLiteral("\"v1.00\""),
                    QStringLiteral("\"i0;%1;%2;%3\"").arg(created, count, lastTest),
                    QStringLiteral("\"i1;") + description + QLatin1Char('"'),
                    QStringLiteral("\"i2;") + hints + QLatin1Char('"')} +
        records);
}

MainVoc MainVoc_Make(const QString& foreign, const QString& native, const QList<SubItem>& subs)
{
    MainVoc m;
    m.Foreign = foreign;
    m.Native = native;
    if (!subs.isEmpty())
        m.SubItems = subs;
    return m;
}

void LoadBuiltInPack(const QString& resource, LangTable& table)
{
    QTemporaryFile f;
    QFile res(QStringLiteral(":/res/") + resource);
    if (!f.open() || !res.open(QIODevice::ReadOnly))
        return;
    f.write(res.readAll());
    f.flush();
    LanguagePack_Read(f.fileName(), table, nullptr);
}

#ifdef Q_OS_UNIX
WritesFail::WritesFail(unsigned long limit)
{
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    oldCurrent_ = old.rlim_cur;
    oldMaximum_ = old.rlim_max;
    rlimit limited = old;
    limited.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &limited);
}

WritesFail::~WritesFail()
{
    rlimit old{};
    old.rlim_cur = oldCurrent_;
    old.rlim_max = oldMaximum_;
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler_);
}
#endif
