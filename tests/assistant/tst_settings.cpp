// The assistant's keys in the shared settings store, its settings window, and the store
// saved by the assistant and the main program in turn.
#include "assistant/assist_settings.h"
#include "assistant/frm_main.h"
#include "assistant/frm_settings.h"
#include "assistant_fixture.h"
#include "frame/settings_store.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTextStream>
#include <QTimer>

using assistant::frmMain;
using assistant::frmSettings;

class TestAssistantSettings : public QObject {
    Q_OBJECT
private slots:
    void defaultsWrittenBack_data() { keyTable(); }
    void defaultsWrittenBack();
    void valuesReadAndWrittenBack_data() { keyTable(); }
    void valuesReadAndWrittenBack();
    void mainProgramKeysUntouched();
    void twoProgramsSaveInTurn();
    void windowShowsAndApplies();
    void soundFileChecked_data();
    void soundFileChecked();
    void numberBoxTakesDigitsOnly();
    void defaultFontsThenCancel();

private:
    static void keyTable();
};

namespace {
const QSize Screen(19200, 12000);

QString storedText(const QString& file, const QString& key)
{
    QSettings s(file, QSettings::IniFormat);
    return s.value("Users/User#1." + key).toString();
}

void storeAnna(SettingsStore& s)
{
    s.SaveSetting("Users", "Count", 1);
    s.SaveSetting("Users", UserKey(1, "Name"), "Anna");
    s.SaveSetting("Users", UserKey(1, "Password"), "pw");
}

// The store read and written again by the assistant.
void loadAndSave(AssistantProgram& t)
{
    t.p().settings().sync();
    assistState().users = AssistSettings_Load(t.p(), Screen, ListName_NoName());
    QVERIFY(AssistSettings_Save(t.p(), assistState().users));
}
} // namespace

void TestAssistantSettings::keyTable()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("otherText");
    QTest::addRow("UseLXFonts") << "Assist_UseLXFonts"
                                << "True"
                                << "False";
    QTest::addRow("MinimizeWindowAtStart") << "Assist_MinimizeWindowAtStart"
                                           << "1"
                                           << "0";
    QTest::addRow("AutoInsertType") << "AutoInsertType"
                                    << "1"
                                    << "0";
    QTest::addRow("SetWordLength") << "Assist_AutoInserSetWordLength"
                                   << "1"
                                   << "0";
    QTest::addRow("MaxWordLength") << "AutoInsertMaxWordLength"
                                   << "15"
                                   << "22";
    QTest::addRow("SetWordCount") << "Assist_AutoInsertSetWordCount "
                                  << "1"
                                  << "0";
    QTest::addRow("MaxWordCount") << "Assist_AutoInsertMaxWordCount "
                                  << "10"
                                  << "4";
    QTest::addRow("IgnoreNewLines") << "Assist_AutoInsertIgnoreNewLines"
                                    << "0"
                                    << "1";
    QTest::addRow("AutoAutoInsert") << "Assist_AutoAutoInsert"
                                    << "1"
                                    << "0";
    QTest::addRow("LastFilePath") << "Assist_LastFilePath"
                                  << "<userfolder>"
                                  << "/data/lists/";
    QTest::addRow("WinPosX") << "Assist_WinPosX"
                             << "13200"
                             << "150";
    QTest::addRow("WinPosY") << "Assist_WinPosY"
                             << "9000"
                             << "300";
    QTest::addRow("AlarmSoundFile") << "AlarmSoundFile"
                                    << ""
                                    << "/data/bell.wav";
    QTest::addRow("AutoLoadLastFile") << "Assist_AutoLoadLastFile"
                                      << "1"
                                      << "0";
    QTest::addRow("AutoSaveFile") << "Assist_AutoSaveFile"
                                  << "1"
                                  << "0";
    QTest::addRow("LastLXAFile") << "Assist_LastLXAFile"
                                 << "[No Name]"
                                 << "/data/a.lxa";
    QTest::addRow("Warning50") << "Assist_WarningMoreThan50Entries"
                               << "1"
                               << "0";
    QTest::addRow("ColWidth0") << "Assist_LVAppsColWidth0"
                               << "2135.2599"
                               << "1000.5";
    QTest::addRow("ColWidth1") << "Assist_LVAppsColWidth1"
                               << "1960.2364"
                               << "800";
    QTest::addRow("ColWidth2") << "Assist_LVAppsColWidth2"
                               << "0"
                               << "12.25";
    QTest::addRow("Sorted") << "Assist_LVAppsSorted"
                            << "True"
                            << "False";
    QTest::addRow("SortKey") << "Assist_LVAppsSortKey"
                             << "2"
                             << "0";
    for (int m : {0, 3}) {
        const QString font = QString("Assist_Fonts%1.").arg(m);
        QTest::addRow("Font%d_Name", m) << font + "Name"
                                        << "Arial"
                                        << "Arial";
        QTest::addRow("Font%d_Bold", m) << font + "Bold"
                                        << "0"
                                        << "1";
        QTest::addRow("Font%d_Italic", m) << font + "Italic"
                                          << "0"
                                          << "1";
        QTest::addRow("Font%d_Size", m) << font + "Size"
                                        << "12"
                                        << "16";
    }
}

void TestAssistantSettings::defaultsWrittenBack()
{
    QFETCH(QString, key);
    QFETCH(QString, defaultText);
    AssistantProgram t;
    storeAnna(t.p().settings());
    loadAndSave(t);
    if (defaultText == "<userfolder>")
        defaultText = t.p().UsersDir() + "/Anna/";
    QCOMPARE(storedText(t.settingsFile(), key), defaultText);
}

void TestAssistantSettings::valuesReadAndWrittenBack()
{
    QFETCH(QString, key);
    QFETCH(QString, otherText);
    AssistantProgram t;
    storeAnna(t.p().settings());
    t.p().settings().SaveSetting("Users", UserKey(1, key), otherText);
    loadAndSave(t);
    QCOMPARE(storedText(t.settingsFile(), key), otherText);
}

void TestAssistantSettings::mainProgramKeysUntouched()
{
    AssistantProgram t;
    storeAnna(t.p().settings());
    t.p().settings().SaveSetting("Users", UserFontKey(1, 0, "Size"), 10);
    t.p().settings().SaveSetting("Settings", "LangPack", "/x/english.lng");
    loadAndSave(t);
    QSettings s(t.settingsFile(), QSettings::IniFormat);
    // The main program's keys stay as they were, and no key of it is added.
    QCOMPARE(s.value("Users/User#1.Fonts0.Size").toString(), QString("10"));
    QCOMPARE(s.value("Settings/LangPack").toString(), QString("/x/english.lng"));
    QVERIFY(!s.contains("Users/User#1.ShowTime"));
    QVERIFY(!s.contains("Users/User#1.Fonts1.Size"));
    // The two names that end in a blank keep it in the file.
    QFile f(t.settingsFile());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("Assist_AutoInsertMaxWordCount%20=10"));
}

namespace {
// A child process standing for one program: it reads the store once, then for every
// number on its input sets its own key to it, saves as that program does, and says "ok".
int saveChild(const QString& kind, const QString& programDir, const QString& settingsFile)
{
    Program p(programDir, settingsFile, std::make_unique<ScriptedInteraction>());
    QList<AssistUserSettings> users;
    if (kind == "assistant") {
        AssistantState_Install(p);
        users = AssistSettings_Load(p, Screen, "[No Name]");
    } else {
        Settings_LoadUserTable(p);
    }
    QTextStream in(stdin);
    QTextStream out(stdout);
    QString line;
    while (in.readLineInto(&line)) {
        const int value = line.toInt();
        if (kind == "assistant") {
            users[0].AutoInsertMaxWordLength = value;
            AssistSettings_Save(p, users);
        } else {
            p.user(1).BiggerFont = value;
            Settings_SaveAll(p);
        }
        out << "ok" << Qt::endl;
    }
    return 0;
}
} // namespace

void TestAssistantSettings::twoProgramsSaveInTurn()
{
    AssistantProgram t;
    storeAnna(t.p().settings());
    t.p().settings().sync();
    QList<QProcess*> programs;
    for (const char* kind : {"assistant", "main"}) {
        auto* child = new QProcess(this);
        child->start(QCoreApplication::applicationFilePath(),
                     {"--save-child", kind, t.p().ProgramDir(), t.settingsFile()});
        QVERIFY(child->waitForStarted());
        programs.append(child);
    }
    // Both have read the store before either saves; then they save in turn, twice.
    const auto save = [](QProcess* child, int value) {
        child->write(QByteArray::number(value) + "\n");
        // The answer may come in pieces, and late on a busy machine: wait for the whole line.
        const QDeadlineTimer deadline(30000);
        while (!child->canReadLine() && child->waitForReadyRead(int(deadline.remainingTime()))) {
        }
        return child->canReadLine() && child->readLine().trimmed() == "ok";
    };
    QVERIFY(save(programs[0], 3));
    QVERIFY(save(programs[1], 6));
    QVERIFY(save(programs[0], 7));
    QVERIFY(save(programs[1], 8));
    for (QProcess* child : programs) {
        child->closeWriteChannel();
        QVERIFY(child->waitForFinished(10000));
    }
    QCOMPARE(storedText(t.settingsFile(), "AutoInsertMaxWordLength"), QString("7"));
    QCOMPARE(storedText(t.settingsFile(), "BiggerFont"), QString("8"));
    QCOMPARE(storedText(t.settingsFile(), "Name"), QString("Anna"));
}

void TestAssistantSettings::windowShowsAndApplies()
{
    AssistantProgram t;
    SettingsWindow w(t);
    frmSettings& d = *w.dlg;
    QVERIFY(!w.main.Timer->isActive());
    QVERIFY(!w.main.mnuDateiBeenden->isEnabled());
    QVERIFY(d.Check[0]->isChecked());
    QCOMPARE(d.txtLength[0]->text(), QString("15"));
    QCOMPARE(d.txtLength[1]->text(), QString("10"));
    QVERIFY(d.Opt_WordDetect[1]->isChecked());
    QVERIFY(!d.Check[5]->isChecked());
    QVERIFY(!d.txtSoundFile->isEnabled());
    QVERIFY(d.optOption[0]->isChecked());
    QVERIFY(!d.cmdFontChange[0]->isEnabled());
    QCOMPARE(d.lblFont[3]->text(), QString("Arial"));

    d.optOption[1]->setChecked(true);
    QVERIFY(d.cmdFontChange[0]->isEnabled());
    QVERIFY(d.cmdFontChange[4]->isEnabled());
    d.Check[0]->setChecked(false);
    d.Check[7]->setChecked(false);
    d.Opt_WordDetect[0]->setChecked(true);
    d.txtLength[0]->setText("9");
    QVERIFY(d.GUI_SaveSettings());
    const AssistUserSettings& s = *assistState().currentSettings();
    QCOMPARE(s.MinimizeWindowAtStart, 0);
    QCOMPARE(s.AutoSaveFile, 0);
    QCOMPARE(s.AutoInsertType, 0);
    QCOMPARE(s.AutoInsertMaxWordLength, 9);
    QVERIFY(!s.UseLXFonts);
    w.dlg.reset();
    // Closed: the menus and the diary timer run again.
    QVERIFY(w.main.Timer->isActive());
    QVERIFY(w.main.mnuDateiBeenden->isEnabled());
}

void TestAssistantSettings::soundFileChecked_data()
{
    QTest::addColumn<QString>("file"); // created below the program folder unless "gone"
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("wave_file") << "bell.wav" << true << true;
    QTest::addRow("capital_extension") << "BELL.WAV" << true << true;
    QTest::addRow("other_extension") << "bell.mp3" << true << false;
    QTest::addRow("missing_file") << "gone" << true << false;
    QTest::addRow("not_ticked") << "bell.mp3" << false << true;
}

void TestAssistantSettings::soundFileChecked()
{
    QFETCH(QString, file);
    QFETCH(bool, ticked);
    QFETCH(bool, accepted);
    AssistantProgram t;
    SettingsWindow w(t);
    const QString path =
        file == "gone" ? t.p().ProgramDir() + "/gone.wav" : t.writeFile(file, "RIFF");
    w.dlg->Check[5]->setChecked(ticked);
    w.dlg->txtSoundFile->setText(path);
    if (!accepted)
        t.ui().expectMessage(MsgAnswer::Ok, "The Wave-File you sepcified is invalid!");
    QCOMPARE(w.dlg->GUI_SaveSettings(), accepted);
    if (accepted)
        QCOMPARE(assistState().currentSettings()->AlarmSoundFile, ticked ? path : QString());
}

void TestAssistantSettings::numberBoxTakesDigitsOnly()
{
    AssistantProgram t;
    SettingsWindow w(t);
    QLineEdit* box = w.dlg->txtLength[1];
    box->clear();
    QTest::keyClicks(box, "1x2");
    QCOMPARE(box->text(), QString("12"));
    QCOMPARE(t.ui().shownOfKind("beep").size(), 1);
    QTest::keyClick(box, '3');
    QCOMPARE(box->text(), QString("12"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString("1"));
}

void TestAssistantSettings::defaultFontsThenCancel()
{
    AssistantProgram t;
    SettingsWindow w(t);
    FontDescription bold;
    bold.Name = "Arial";
    bold.Bold = true;
    bold.Size = 20;
    assistState().currentSettings()->Fonts.fill(bold);
    w.dlg->optOption[1]->setChecked(true);
    w.dlg->GUI_LoadFontSettings();
    QVERIFY(w.dlg->CheckFonts[0]->isChecked());
    w.dlg->cmdFontChange[4]->click();
    QVERIFY(!w.dlg->CheckFonts[0]->isChecked());
    w.dlg->cmdButton[1]->click();
    for (const FontDescription& f : assistState().currentSettings()->Fonts) {
        QCOMPARE(f.Size, 12);
        QVERIFY(!f.Bold);
    }
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc == 5 && QByteArray(argv[1]) == "--save-child")
        return saveChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         QString::fromLocal8Bit(argv[4]));
    TestAssistantSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
