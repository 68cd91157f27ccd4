// "Start with the desktop": the entry in the user's autostart folder, its Exec line, and
// the settings window's box that shows and sets it.
#include "assistant/autostart.h"
#include "assistant/frm_main.h"
#include "assistant/frm_settings.h"
#include "assistant_fixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using assistant::frmMain;
using assistant::frmSettings;

class TestAutostart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entryPath_data();
    void entryPath();
    void quoteArgument_data();
    void quoteArgument();
    void writtenEntryValidates();
    void isOn_data();
    void isOn();
    void windowSetsAndRemoves();
    void windowKeepsSwitchedOffEntry();
    void windowReportsWhatCouldNotBeWritten();

private:
    QTemporaryDir config_;
};

namespace {
QString entryFile(const QTemporaryDir& config)
{
    return config.path() + "/autostart/lexmera-assistant.desktop";
}

void writeEntry(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QString execLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    return {};
}

} // namespace

void TestAutostart::init()
{
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    QFile::remove(entryFile(config_));
}

void TestAutostart::cleanup() { qunsetenv("XDG_CONFIG_HOME"); }

void TestAutostart::entryPath_data()
{
    // "@" stands for the temporary folder, "~" for the home folder.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("expected");
    QTest::addRow("variable") << "@/conf/"
                              << "@/conf/autostart/lexmera-assistant.desktop";
    QTest::addRow("unset") << ""
                           << "~/.config/autostart/lexmera-assistant.desktop";
    QTest::addRow("relative_ignored") << "conf"
                                      << "~/.config/autostart/lexmera-assistant.desktop";
}

void TestAutostart::entryPath()
{
    QFETCH(QString, variable);
    QFETCH(QString, expected);
    qputenv("XDG_CONFIG_HOME", variable.replace("@", config_.path()).toUtf8());
    expected.replace("@", config_.path()).replace("~", QDir::homePath());
    QCOMPARE(assistant::Autostart_EntryPath(), expected);
}

void TestAutostart::quoteArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("value"); // as it stands in the file
    QTest::addRow("plain") << "/usr/bin/lexmera-assistant"
                           << "\"/usr/bin/lexmera-assistant\"";
    QTest::addRow("blank") << "/opt/my apps/lexmera-assistant"
                           << "\"/opt/my apps/lexmera-assistant\"";
    QTest::addRow("shell_characters") << "/home/a/$x`y`\"z\""
                                      << "\"/home/a/\\\\$x\\\\`y\\\\`\\\\\"z\\\\\"\"";
    QTest::addRow("backslash") << "/home/a\\b"
                               << "\"/home/a\\\\\\\\b\"";
    QTest::addRow("field_code_look_alike") << "/home/a/100%u"
                                           << "\"/home/a/100%%u\"";
}

void TestAutostart::quoteArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, value);
    QCOMPARE(assistant::DesktopEntry_QuoteArgument(argument), value);
}

void TestAutostart::writtenEntryValidates()
{
    // The desktop's own checker reads the Exec line of an awkward path as one argument.
    const QString path = entryFile(config_);
    QString error;
    QVERIFY(assistant::Autostart_Set(path, true, "/home/a b/$x/100%/lexmera-assistant", &error));
    QProcess validate;
    validate.start("desktop-file-validate", {path});
    QVERIFY(validate.waitForFinished(20000));
    QCOMPARE(validate.exitStatus(), QProcess::NormalExit);
    QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
    QCOMPARE(execLine(path), QString("\"/home/a b/\\\\$x/100%%/lexmera-assistant\""));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.startsWith("[Desktop Entry]\n"));
    QVERIFY(text.contains("\nName[de]=Lexmera-Assistent\n"));
    QVERIFY(!text.contains("Hidden"));
    QVERIFY(assistant::Autostart_IsOn(path));
    QVERIFY(assistant::Autostart_Set(path, false, QString(), &error));
    QVERIFY(!QFile::exists(path));
    // Removing an entry that is not there succeeds.
    QVERIFY(assistant::Autostart_Set(path, false, QString(), &error));
}

void TestAutostart::isOn_data()
{
    QTest::addColumn<QByteArray>("text"); // "-" for no file
    QTest::addColumn<bool>("on");
    QTest::addRow("no_entry") << QByteArray("-") << false;
    QTest::addRow("entry") << QByteArray("[Desktop Entry]\nType=Application\nExec=x\n") << true;
    QTest::addRow("hidden") << QByteArray("[Desktop Entry]\nExec=x\nHidden=true\n") << false;
    QTest::addRow("gnome_switched_off")
        << QByteArray("[Desktop Entry]\nExec=x\nX-GNOME-Autostart-enabled = false\n") << false;
    QTest::addRow("hidden_in_other_group")
        << QByteArray("[Desktop Entry]\nExec=x\n[Desktop Action a]\nHidden=true\n") << true;
}

void TestAutostart::isOn()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, on);
    const QString path = entryFile(config_);
    if (text != "-")
        writeEntry(path, text);
    QCOMPARE(assistant::Autostart_IsOn(path), on);
}

void TestAutostart::windowSetsAndRemoves()
{
    AssistantProgram t;
    const QString path = entryFile(config_);
    {
        SettingsWindow w(t);
        QVERIFY(!w.dlg->chkAutostart->isChecked());
        QCOMPARE(w.dlg->chkAutostart->text(), QString("Start with the desktop"));
        // Cancel writes nothing.
        w.dlg->chkAutostart->setChecked(true);
        w.dlg->reject();
        QVERIFY(!QFile::exists(path));
    }
    {
        SettingsWindow w(t);
        w.dlg->chkAutostart->setChecked(true);
        QVERIFY(w.dlg->GUI_SaveSettings());
        QCOMPARE(execLine(path),
                 assistant::DesktopEntry_QuoteArgument(QCoreApplication::applicationFilePath()));
    }
    {
        SettingsWindow w(t);
        QVERIFY(w.dlg->chkAutostart->isChecked());
        w.dlg->chkAutostart->setChecked(false);
        QVERIFY(w.dlg->GUI_SaveSettings());
        QVERIFY(!QFile::exists(path));
    }
}

void TestAutostart::windowKeepsSwitchedOffEntry()
{
    // The desktop's own tools switch an entry off inside the file; the box shows it as
    // off and leaves the file to them.
    AssistantProgram t;
    const QString path = entryFile(config_);
    const QByteArray off("[Desktop Entry]\nType=Application\nExec=x\nHidden=true\n");
    writeEntry(path, off);
    SettingsWindow w(t);
    QVERIFY(!w.dlg->chkAutostart->isChecked());
    QVERIFY(w.dlg->GUI_SaveSettings());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), off);
}

void TestAutostart::windowReportsWhatCouldNotBeWritten()
{
    // A file where the autostart folder belongs: the failure is reported, and the other
    // settings are still applied.
    AssistantProgram t;
    const QString config = config_.path() + "/broken";
    writeEntry(config + "/autostart", "not a folder");
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    SettingsWindow w(t);
    w.dlg->chkAutostart->setChecked(true);
    w.dlg->Check[0]->setChecked(false);
    t.ui().expectError(ErrorAnswer::Continue, "Cannot change the autostart entry.");
    QVERIFY(w.dlg->GUI_SaveSettings());
    QVERIFY(t.ui().allAnswersUsed());
    QCOMPARE(assistState().currentSettings()->MinimizeWindowAtStart, 0);
}

QTEST_MAIN(TestAutostart)
#include "tst_autostart.moc"
