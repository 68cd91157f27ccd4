#include "frame/program.h"

#include "frame/clock.h"
#include "frame/instance_lock.h"
#include "frame/interaction.h"
#include "frame/settings_store.h"
#include "frame/speech.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QTranslator>
#include <QtGlobal>

namespace {
Program* g_current = nullptr;
} // namespace

// The resources live in a static library, so they must be registered explicitly.
static void initResources() { Q_INIT_RESOURCE(resources); }

Program::Program(const QString& programDir, const QString& settingsFile,
                 std::unique_ptr<Interaction> interaction)
    : interaction_(std::move(interaction)),
      settings_(std::make_unique<SettingsStore>(settingsFile)), clock_(std::make_unique<Clock>()),
      random_(std::make_unique<RandomSource>()), speech_(Speech_None()), previous_(g_current)
{
    initResources();
    DefaultFont = QFont(QStringLiteral("Arial"), 10);
    setProgramDir(programDir);
    g_current = this;
}

Program::~Program()
{
    // The records may still reach the program while they go.
    records_.reset();
    // Qt's texts go back to English with the program that chose them.
    qtTexts.reset();
    if (g_current == this)
        g_current = previous_;
}

QString Program_SharedDir(const QString& executableDir)
{
    return QDir::cleanPath(executableDir + QStringLiteral("/../share/lexmera"));
}

QString ProgramDir_Resolve(const QString& variable, const QString& executableDir,
                           const QString& userDataDir)
{
    if (!variable.isEmpty())
        return QDir::cleanPath(QDir(variable).absolutePath());
    QString exe = QDir::cleanPath(QDir(executableDir).absolutePath());
    // Installed programs stand below one of these, even when root could write there.
    static const QStringList systemPrefixes = {QStringLiteral("/usr"),  QStringLiteral("/bin"),
                                               QStringLiteral("/sbin"), QStringLiteral("/opt"),
                                               QStringLiteral("/snap"), QStringLiteral("/app")};
    bool system = false;
    for (const QString& prefix : systemPrefixes)
        system = system || exe == prefix || exe.startsWith(prefix + QLatin1Char('/'));
    // An installed tree (bin/ beside share/lexmera/) stays read-only for its programs
    // wherever it stands and whoever runs it: an unpacked package, a prefix in the home.
    const bool installed = QFileInfo(exe).fileName() == QLatin1String("bin") &&
                           QFileInfo(Program_SharedDir(exe)).isDir();
    const QFileInfo info(exe);
    if (!system && !installed && info.isDir() && info.isWritable())
        return exe;
    return QDir::cleanPath(QDir(userDataDir).absolutePath());
}

std::unique_ptr<Program> Program::fromEnvironment(const QString& executableDir)
{
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString dir =
        ProgramDir_Resolve(qEnvironmentVariable("LEXMERA_PROGRAM_DIR"), executableDir, dataDir);
    // The per-user folder does not exist before the first start; it is the owner's alone.
    if (dir == QDir::cleanPath(dataDir) && !QFileInfo::exists(dir) && QDir().mkpath(dir))
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return std::make_unique<Program>(dir, qEnvironmentVariable("LEXMERA_SETTINGS"),
                                     std::make_unique<QtInteraction>());
}

Program* Program::current() { return g_current; }

void Program::setInteraction(std::unique_ptr<Interaction> interaction)
{
    interaction_ = std::move(interaction);
}

void Program::setSpeech(std::unique_ptr<Speech> speech)
{
    speech_ = speech ? std::move(speech) : Speech_None();
}

void Program::setRecords(std::unique_ptr<ProgramRecords> records) { records_ = std::move(records); }

void Program::setProgramDir(const QString& programDir)
{
    programDir_ = QDir::cleanPath(QDir(programDir).absolutePath());
    buildProgramValues();
}

void Program::buildProgramValues()
{
    programVersion_ = VersionText();
    programTitle_ = TitleText();
    usersDir_ = programDir_ + QStringLiteral("/Users");
    errorFilesDir_ = programDir_ + QStringLiteral("/error-files");
    handOverFile_ = programDir_ + QStringLiteral("/params.txt");
}

QString Program::VersionText()
{
    return QStringLiteral("%1.%2%3")
        .arg(LEXMERA_VERSION_MAJOR)
        .arg(LEXMERA_VERSION_MINOR)
        .arg(LEXMERA_VERSION_PATCH);
}

bool CommandLine_AsksVersion(int argc, const char* const argv[])
{
    return argc == 2 && qstrcmp(argv[1], "--version") == 0;
}

UserRecord* Program::currentUser()
{
    if (CurrentUser < 1 || CurrentUser > userCount())
        return nullptr;
    return &user(CurrentUser);
}

void Program::collectInstalledFonts()
{
    QString all;
    for (const QString& family : QFontDatabase::families())
        all += QLatin1Char('[') + family + QLatin1Char(']');
    InstalledFonts = all;
}

Program& prog()
{
    Q_ASSERT(g_current);
    return *g_current;
}

QString LangText(int number) { return prog().lang().text(number); }

void Status_OutPut(const QString& text)
{
    if (Program* p = Program::current(); p && p->statusLine())
        p->statusLine()->showStatus(text);
}
