#pragma once
// An X server of the test program's own (Xvfb on a display nobody uses), for the tests
// that talk to real X11 programs: the tray host, the clipboard.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class TestXServer {
public:
    // Starts the server; on success this process runs on it with the xcb platform, so
    // call it before the QApplication is made. On failure `missing` says why.
    bool start();
    // The environment of a helper program that is to talk to this server.
    QProcessEnvironment environment() const;
    ~TestXServer();

    QString display;
    QString missing;

private:
    QProcess server_;
};
