// Automatic insertion against the real X11 clipboard: an X server of this test program's
// own, and xclip setting the clipboard as another program would.
#include "assistant/frm_main.h"
#include "assistant/word_list.h"
#include "assistant_fixture.h"
#include "support/x_server.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

using assistant::frmMain;

namespace {

TestXServer* g_server = nullptr;
QString g_missing;

// Another program owns the clipboard with these bytes until one program has read them
// (Qt asks for the list of forms first, then for the text: two requests).
void xclipOffers(QProcess& xclip, const QByteArray& bytes)
{
    auto* file = new QTemporaryFile(&xclip);
    QVERIFY(file->open());
    QCOMPARE(file->write(bytes), bytes.size());
    file->close();
    xclip.setProcessEnvironment(g_server->environment());
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                 QStringLiteral("-loops"), QStringLiteral("2"), QStringLiteral("-quiet"),
                 QStringLiteral("-i"), file->fileName()});
    QVERIFY(xclip.waitForStarted(5000));
}

// What the X11 clipboard holds, read as another program would.
QString xclipReads()
{
    QProcess xclip;
    xclip.setProcessEnvironment(g_server->environment());
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
    // This program owns the clipboard then, so it must go on answering while xclip asks.
    for (int i = 0; i < 200 && xclip.state() != QProcess::NotRunning; ++i)
        QTest::qWait(25);
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

void endXclip(QProcess& xclip)
{
    if (!xclip.waitForFinished(3000))
        xclip.kill();
    xclip.waitForFinished(3000);
}

} // namespace

class TestX11Clipboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void copiedWordPopsUp();
    void ownCopyNotTakenBack();
    void hugeAndBinaryTextsRefused();
};

void TestX11Clipboard::init()
{
    if (!g_missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("No X11 clipboard: ") + g_missing));
}

void TestX11Clipboard::copiedWordPopsUp()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    m.AutoInsert_Set(true);
    QTRY_VERIFY(!m.isVisible() || m.isMinimized());

    QProcess xclip;
    xclipOffers(xclip, "  Hausboot\n");
    // Taken on the change signal, long before the poll's two seconds.
    QTRY_COMPARE_WITH_TIMEOUT(m.txtInput[0]->text(), QStringLiteral("Hausboot"), 1500);
    QVERIFY(m.isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), m.txtInput[1]);
    endXclip(xclip);

    // The same text offered again is not taken twice.
    m.txtInput[0]->clear();
    QProcess again;
    xclipOffers(again, "Hausboot");
    QTest::qWait(500);
    m.TimerClipboard_Timer();
    QVERIFY(m.txtInput[0]->text().isEmpty());
    endXclip(again);
    m.AutoInsert_Set(false);
}

void TestX11Clipboard::ownCopyNotTakenBack()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    m.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.AutoInsert_Set(true, false);
    m.txtInput[1]->setFocus();
    m.txtInput[1]->setText(QStringLiteral("Baum"));
    m.txtInput[1]->selectAll();
    m.ToolbarButtons[frmMain::BtnCopy]->trigger();
    QCOMPARE(xclipReads(), QStringLiteral("Baum"));
    QTest::qWait(300);
    m.TimerClipboard_Timer();
    QVERIFY(m.txtInput[0]->text().isEmpty());
    m.AutoInsert_Set(false);
}

void TestX11Clipboard::hugeAndBinaryTextsRefused()
{
    AssistantProgram t;
    frmMain m;
    AssistantSession_Open(t, m);
    m.AutoInsert_Set(true);
    QTRY_VERIFY(!m.isVisible() || m.isMinimized());

    QByteArray junk(4096, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919) % 251);
    QProcess binary;
    xclipOffers(binary, junk.left(40));
    QTRY_COMPARE(binary.state(), QProcess::NotRunning);
    m.TimerClipboard_Timer();
    QVERIFY(m.txtInput[0]->text().isEmpty());
    endXclip(binary);

    QProcess huge;
    xclipOffers(huge, QByteArray(qsizetype(50) * 1024 * 1024, 'x'));
    // Read once and refused: nothing arrives, the window stays where it was.
    QTRY_COMPARE(huge.state(), QProcess::NotRunning); // read once, by the change signal
    m.TimerClipboard_Timer();
    QVERIFY(m.txtInput[0]->text().isEmpty());
    QVERIFY(!m.isVisible() || m.isMinimized());
    endXclip(huge);
    m.AutoInsert_Set(false);
}

int main(int argc, char* argv[])
{
    TestXServer server;
    g_server = &server;
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        g_missing = QStringLiteral("xclip is not installed (scripts/install-deps.sh)");
    else if (!server.start())
        g_missing = server.missing;
    QApplication app(argc, argv);
    TestX11Clipboard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11_clipboard.moc"
