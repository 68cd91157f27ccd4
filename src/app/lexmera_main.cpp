#include "frame/program.h"
#include "main/frm_intro.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexmera"));
    QApplication::setQuitOnLastWindowClosed(true);
    auto program = Program::fromEnvironment(QCoreApplication::applicationDirPath());
    if (!Main(*program))
        return 0;
    return app.exec();
}
