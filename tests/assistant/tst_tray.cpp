// The tray icon against a real notification area: an X server and a tray host started
// for this test program, the icon clicked as a user would.
#include "assistant/frm_main.h"
#include "assistant/frm_settings.h"
#include "assistant_fixture.h"
#include "support/x_server.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QThread>
#include <QTimer>

using assistant::frmMain;

namespace {
// The X server and tray host of this test program, or why there are none.
struct TrayHost {
    TestXServer server;
    QProcess tray;
    QString missing;

    bool start()
    {
        const QString trayer = QStandardPaths::findExecutable("trayer");
        if (trayer.isEmpty() || QStandardPaths::findExecutable("xdotool").isEmpty()) {
            missing = "trayer or xdotool is not installed (scripts/install-deps.sh)";
            return false;
        }
        if (!server.start()) {
            missing = server.missing;
            return false;
        }
        tray.setProcessEnvironment(server.environment());
        tray.start(trayer, {"--edge", "top", "--align", "left", "--widthtype", "pixel", "--width",
                            "200", "--height", "32"});
        QProcess wait;
        wait.setProcessEnvironment(server.environment());
        wait.start("timeout", {"10", "xdotool", "search", "--sync", "--classname", "^panel$"});
        if (!wait.waitForFinished(15000) || wait.exitCode() != 0) {
            missing = "the tray host did not start";
            return false;
        }
        return true;
    }
    ~TrayHost()
    {
        tray.terminate();
        if (!tray.waitForFinished(3000)) {
            tray.kill();
            tray.waitForFinished(3000);
        }
    }
};

TrayHost* g_host = nullptr;

// Runs xdotool while this program goes on handling its window events; its output.
QString xdo(const QStringList& arguments)
{
    QProcess p;
    p.start("xdotool", arguments);
    for (int i = 0; i < 200 && p.state() != QProcess::NotRunning; ++i)
        QTest::qWait(25);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The centre of the icon's X window: the one visible window of this program.
QPoint iconCentre()
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QString id;
    for (int i = 0; i < 40 && id.isEmpty(); ++i) {
        id = xdo({"search", "--onlyvisible", "--class", program}).section('\n', 0, 0);
        if (id.isEmpty())
            QTest::qWait(50);
    }
    int x = 0, y = 0, w = 0, h = 0;
    for (const QString& line : xdo({"getwindowgeometry", "--shell", id}).split('\n')) {
        const QString value = line.section('=', 1);
        if (line.startsWith("X="))
            x = value.toInt();
        else if (line.startsWith("Y="))
            y = value.toInt();
        else if (line.startsWith("WIDTH="))
            w = value.toInt();
        else if (line.startsWith("HEIGHT="))
            h = value.toInt();
    }
    return w > 0 ? QPoint(x + w / 2, y + h / 2) : QPoint();
}

// The pointer comes from elsewhere, as a hand moves it, so the icon sees it arrive.
void click(QPoint at, int button)
{
    xdo({"mousemove", "600", "700"});
    xdo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
         QString::number(button)});
}
// A right click on the icon until its menu opens: just after a menu has closed, the tray
// host may take a moment before it passes clicks on again.
bool openMenu(QPoint icon, QMenu* menu)
{
    for (int attempt = 0; attempt < 10 && !menu->isVisible(); ++attempt) {
        click(icon, 3);
        for (int i = 0; i < 20 && !menu->isVisible(); ++i)
            QTest::qWait(25);
    }
    return menu->isVisible();
}
} // namespace

class TestAssistantTray : public QObject {
    Q_OBJECT
private slots:
    void init();
    void iconShowsWindowAndMenu();
};

void TestAssistantTray::init()
{
    if (!g_host || !g_host->missing.isEmpty())
        QSKIP(qPrintable("No tray host: " + (g_host ? g_host->missing : QString())));
}

void TestAssistantTray::iconShowsWindowAndMenu()
{
    AssistantProgram t;
    t.logInAnna();
    frmMain m;
    m.Form_Load();
    // Clear of the tray host in the top left corner.
    m.move(500, 400);
    m.show();
    m.Menues_ChangeMode(true);
    m.List_New();
    m.Mode_Change(frmMain::ModeWords);
    QTRY_VERIFY(QSystemTrayIcon::isSystemTrayAvailable());
    // With a notification area the close box hides the window entirely.
    m.close();
    QVERIFY(m.isHidden());
    const QPoint icon = iconCentre();
    QVERIFY2(!icon.isNull(), "the tray icon's window was not found");

    click(icon, 1);
    QTRY_VERIFY(m.isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), m.txtInput[0]);

    m.Window_HideToTray();
    QTRY_VERIFY(m.isHidden());
    // Right click: the menu; its first entry opens the settings over the shown window.
    bool settingsShown = false;
    t.ui().onModal("frmSettings", [&](QDialog*) {
        settingsShown = m.isVisible();
        return int(QDialog::Rejected);
    });
    QVERIFY(openMenu(icon, m.mnuDatei));
    xdo({"key", "Down", "Return"});
    QTRY_VERIFY(settingsShown);

    // The second entry, AutoInsert, gets its check mark and hides the window.
    QTRY_VERIFY(!m.mnuDatei->isVisible());
    QVERIFY(openMenu(icon, m.mnuDatei));
    xdo({"key", "Down", "Down", "Return"});
    QTRY_VERIFY(m.mnuDateiAutoEinfuegen->isChecked());
    QTRY_VERIFY(m.isHidden());
    QVERIFY(m.TimerClipboard->isActive());
}

int main(int argc, char* argv[])
{
    TrayHost host;
    g_host = &host;
    host.start();
    QApplication app(argc, argv);
    TestAssistantTray test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tray.moc"
