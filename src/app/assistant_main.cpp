#include "assistant/assist_startup.h"
#include "assistant/assistant_state.h"
#include "assistant/frm_main.h"
#include "frame/program.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {
// The command line's password stays readable to other local users in the process list;
// once taken, it is wiped there.
QString CommandLine_Take(int argc, char* argv[])
{
    QStringList words;
    for (int i = 1; i < argc; ++i) {
        words.append(QString::fromLocal8Bit(argv[i]));
        std::memset(argv[i], 0, std::strlen(argv[i]));
    }
    return words.join(QLatin1Char(' '));
}
} // namespace

int main(int argc, char* argv[])
{
    if (CommandLine_AsksVersion(argc, argv)) {
        std::printf("%s\n", qPrintable(Assistant_TitleText()));
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexmera"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lexmera Assistant"));
    // The window hides to the tray; only Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString commandLine = CommandLine_Take(argc, argv);
    auto program = Program::fromEnvironment(QCoreApplication::applicationDirPath());
    AssistantState_Install(*program);
    if (!Assistant_Start(*program, commandLine, QCoreApplication::applicationDirPath()))
        return 0;
    assistant::frmMain window;
    QObject::connect(&window, &assistant::frmMain::programEnded, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    window.Form_Load();
    if (!window.Login_Show()) {
        window.Program_Quit();
        return 0;
    }
    return app.exec();
}
