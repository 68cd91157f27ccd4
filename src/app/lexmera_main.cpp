#include "frame/program.h"
#include "frame/system_speech.h"
#include "main/frm_intro.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (CommandLine_AsksVersion(argc, argv)) {
        std::printf("%s\n", qPrintable(Program::TitleText()));
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexmera"));
    QApplication::setQuitOnLastWindowClosed(true);
    auto program = Program::fromEnvironment(QCoreApplication::applicationDirPath());
    // The engine starts now, so that it is ready once a user has logged in.
    program->setSpeech(std::make_unique<SystemSpeech>());
    if (!Main(*program))
        return 0;
    return app.exec();
}
