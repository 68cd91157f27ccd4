#include "frame/program.h"

#include "frame/instance_lock.h"
#include "units/editor_list_model.h"

#include <QDir>
#include <QFontDatabase>
#include <QtGlobal>

namespace {
Program* g_current = nullptr;
} // namespace

// The resources live in a static library, so they must be registered explicitly.
static void initResources() { Q_INIT_RESOURCE(resources); }

Program::Program(const QString& programDir, const QString& settingsFile,
                 std::unique_ptr<Interaction> interaction)
    : interaction_(std::move(interaction)),
      settings_(std::make_unique<SettingsStore>(settingsFile)),
      previous_(g_current)
{
    initResources();
    ProgramDir = QDir::cleanPath(QDir(programDir).absolutePath());
    DefaultFont = QFont(QStringLiteral("Arial"), 10);
    buildProgramValues();
    editorList = std::make_unique<EditorListModel>();
    g_current = this;
}

Program::~Program()
{
    if (g_current == this)
        g_current = previous_;
}

std::unique_ptr<Program> Program::fromEnvironment(const QString& executableDir)
{
    QString dir = qEnvironmentVariable("LEXMERA_PROGRAM_DIR");
    if (dir.isEmpty())
        dir = executableDir;
    return std::make_unique<Program>(dir, qEnvironmentVariable("LEXMERA_SETTINGS"),
                                     std::make_unique<QtInteraction>());
}

Program* Program::current() { return g_current; }

void Program::setInteraction(std::unique_ptr<Interaction> interaction)
{
    interaction_ = std::move(interaction);
}

void Program::buildProgramValues()
{
    // Major, ".", minor and revision without leading zeros: 1.0.3 gives "1.03".
    ProgramVersion = QStringLiteral("%1.%2%3")
                         .arg(LEXMERA_VERSION_MAJOR)
                         .arg(LEXMERA_VERSION_MINOR)
                         .arg(LEXMERA_VERSION_PATCH);
    ProgramTitle = QStringLiteral("Corvane's Lexmera ") + ProgramVersion;
    UsersDir = ProgramDir + QStringLiteral("/Users");
    ErrorFilesDir = ProgramDir + QStringLiteral("/error-files");
    HandOverFile = ProgramDir + QStringLiteral("/params.txt");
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
    if (Program* p = Program::current(); p && p->statusOutput)
        p->statusOutput(text);
}
