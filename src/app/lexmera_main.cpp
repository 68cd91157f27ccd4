#include "frame/program.h"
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
    if (!Main(*program))
        return 0;
    return app.exec();
}
