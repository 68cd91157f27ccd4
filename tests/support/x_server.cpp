#include "support/x_server.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

// On a real display Qt asks the session bus for a notification host first; libdbus keeps
// a buffer of that for the whole run, which the leak checker would report as ours. Every
// program that runs on its own X server has this object linked in.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

bool TestXServer::start()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        missing = QStringLiteral("Xvfb is not installed (scripts/install-deps.sh)");
        return false;
    }
    int number = 120 + int(QCoreApplication::applicationPid() % 300);
    while (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
        ++number;
    display = QStringLiteral(":%1").arg(number);
    server_.start(xvfb, {display, QStringLiteral("-screen"), QStringLiteral("0"),
                         QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    for (int i = 0; i < 100 && !QFileInfo::exists(socket); ++i)
        QThread::msleep(50);
    if (!QFileInfo::exists(socket)) {
        missing = QStringLiteral("Xvfb did not start");
        return false;
    }
    qputenv("DISPLAY", display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

QProcessEnvironment TestXServer::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    return env;
}

TestXServer::~TestXServer()
{
    // Asked to end first, so the server removes its lock file.
    server_.terminate();
    if (!server_.waitForFinished(3000)) {
        server_.kill();
        server_.waitForFinished(3000);
    }
}
