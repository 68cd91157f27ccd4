// The reminder: the diary timer's due check, the notification window, the alarm sound,
// the desktop notification, and the start of the main program with the hand-over.
#include "assistant/desktop_notify.h"
#include "assistant/diary_start.h"
#include "assistant/frm_diary.h"
#include "assistant/frm_notification.h"
#include "assistant_fixture.h"
#include "frame/clock.h"
#include "units/hand_over.h"
#include "users/accounts.h"

#include <QAction>
#include <QCheckBox>
#include <QDBusConnection>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using assistant::frmMain;
using assistant::frmNotification;

namespace {

// Anna's session; 21.12.2026 is a Monday.
void openSession(AssistantProgram& t, frmMain& m, const QString& now)
{
    t.p().clock().setFixed(QDateTime::fromString(now, "dd.MM.yyyy hh:mm:ss"));
    AssistantSession_Open(t, m);
    assistState().UserFolder = t.p().UsersDir() + "/Anna/";
}

// Anna logged in with the main program beside the assistant.
void readyToStart(AssistantProgram& t)
{
    t.logInAnna();
    t.placeMainProgram();
    assistState().MainProgramFile = t.p().ProgramDir() + "/lexmera";
}

// What the notification showed when the handler saw it.
struct Seen {
    QString heading, when, desc;
    QStringList units;
    bool removeVisible = false, removeTicked = false, canStart = false;
    bool timerRan = true, menuEnabled = true, onTop = false;
};

// Answers the notification with OK, the remove box as `remove` (untouched when unset).
void answerNotification(AssistantProgram& t, frmMain& m, QList<Seen>& seen,
                        std::optional<bool> remove = {})
{
    t.ui().onModal(
        "frmNotification",
        [&seen, &m, remove](QDialog* d) {
            auto* n = static_cast<frmNotification*>(d);
            Seen s;
            s.heading = n->lblHeading->text();
            s.when = n->lblWhen->text();
            s.desc = n->txtDescription->toPlainText();
            for (int i = 0; i < n->lstUnits->count(); ++i)
                s.units << n->lstUnits->item(i)->text();
            s.removeVisible = !n->chkRemove->isHidden();
            s.removeTicked = n->chkRemove->isChecked();
            s.canStart = n->cmdButton[1]->isEnabled();
            s.timerRan = m.Timer->isActive();
            s.menuEnabled = m.mnuDateiBeenden->isEnabled();
            s.onTop = n->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            seen << s;
            if (remove)
                n->chkRemove->setChecked(*remove);
            n->cmdButton[0]->click();
            return n->result();
        },
        true);
}

// A session bus of the test's own, with a notification service that records its calls.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QStringList calls;
    QStringList capabilities{"body"};
public slots:
    QStringList GetCapabilities() { return capabilities; }
    uint Notify(const QString& app, uint replaces, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints,
                int timeout)
    {
        Q_UNUSED(replaces);
        Q_UNUSED(icon);
        Q_UNUSED(actions);
        Q_UNUSED(hints);
        calls << app + " | " + summary + " | " + body + " | " + QString::number(timeout);
        return uint(calls.size());
    }
};

struct PrivateBus {
    QProcess daemon;
    QString address;
    PrivateBus()
    {
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (daemon.waitForStarted(5000) && daemon.waitForReadyRead(5000))
            address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        QDBusConnection::disconnectFromBus("test-service");
        QDBusConnection::disconnectFromBus("test-client");
        daemon.terminate();
        daemon.waitForFinished(5000);
    }
    QDBusConnection connect(const QString& name) const
    {
        return QDBusConnection::connectToBus(address, name);
    }
};
} // namespace

class TestReminder : public QObject {
    Q_OBJECT
private slots:
    void missedOnceOnlyAtFirstTick();
    void regularInItsMinuteOnly();
    void onePerTickThenTheNext();
    void noUnitsNoStart();
    void alarmSound_data();
    void alarmSound();
    void startWritesHandOverAndStarts();
    void plainPasswordIsNotHandedOver();
    void reservedCharacterRefused_data();
    void reservedCharacterRefused();
    void mainProgramMissing();
    void startFailureLeavesNoHandOver();
    void desktopNotification();
};

void TestReminder::missedOnceOnlyAtFirstTick()
{
    AssistantProgram t;
    t.p().TimeFormatID = 2;
    frmMain m;
    openSession(t, m, "21.12.2026 18:00:05");
    Appoint a = Appoint_Once("21.12.2026", "09:30", "Irregular verbs");
    const QString unit = t.p().UsersDir() + "/Anna/English/" + QString(60, 'u') + ".lxu";
    a.Units = {{unit, "<default>", "1"}};
    assistState().diary = {a};
    QList<Seen> seen;
    answerNotification(t, m, seen);
    m.diary->Appointments_Check();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].heading, QString("You missed the following task!"));
    QCOMPARE(seen[0].when, QString("12/21/2026 - 9:30 AM"));
    QCOMPARE(seen[0].desc, QString("Irregular verbs"));
    QCOMPARE(seen[0].units, QStringList{"..." + unit.right(47)});
    QVERIFY(seen[0].removeVisible && seen[0].removeTicked && seen[0].canStart && seen[0].onTop);
    QVERIFY(!seen[0].timerRan && !seen[0].menuEnabled);
    // OK with the box ticked takes it out of the diary; the timer runs again.
    QVERIFY(assistState().diary.isEmpty());
    QCOMPARE(m.diary->LVTimer->topLevelItemCount(), 0);
    QVERIFY(m.Timer->isActive() && m.mnuDateiBeenden->isEnabled());
}

void TestReminder::regularInItsMinuteOnly()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m, "21.12.2026 18:05:00");
    assistState().diary = {Appoint_Regular(0, "18:00")};
    QList<Seen> seen;
    answerNotification(t, m, seen);
    // Started after its minute: not reported that day.
    m.diary->Appointments_Check();
    QVERIFY(seen.isEmpty());
    t.p().clock().setFixed(QDateTime(QDate(2026, 12, 28), QTime(18, 0, 40)));
    m.diary->Appointments_Check();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].heading, QString("There is a task to be done!"));
    QVERIFY(seen[0].when.contains("28"));
    QVERIFY(!seen[0].removeVisible && !seen[0].removeTicked);
    // It stays in the diary, inactive until the user ticks it again.
    QCOMPARE(assistState().diary.size(), 1);
    QCOMPARE(assistState().diary[0].Active, 0);
    QCOMPARE(m.diary->LVTimer->topLevelItem(0)->checkState(0), Qt::Unchecked);
    m.diary->Appointments_Check();
    QCOMPARE(seen.size(), 1);
}

void TestReminder::onePerTickThenTheNext()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m, "21.12.2026 18:00:00");
    assistState().diary = {Appoint_Once("21.12.2026", "18:00", "First"),
                           Appoint_Once("21.12.2026", "18:00", "Second")};
    QList<Seen> seen;
    answerNotification(t, m, seen, false);
    m.diary->Appointments_Check();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].desc, QString("First"));
    // A minute later the second is reported as missed.
    t.p().clock().setFixed(QDateTime(QDate(2026, 12, 21), QTime(18, 1)));
    m.diary->Appointments_Check();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[1].desc, QString("Second"));
    QCOMPARE(seen[1].heading, QString("You missed the following task!"));
    QCOMPARE(assistState().diary.size(), 2);
    m.diary->Appointments_Check();
    QCOMPARE(seen.size(), 2);
}

void TestReminder::noUnitsNoStart()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m, "21.12.2026 18:00:00");
    assistState().diary = {Appoint_Once("21.12.2026", "18:00")};
    QList<Seen> seen;
    answerNotification(t, m, seen);
    m.diary->Appointments_Check();
    QCOMPARE(seen.size(), 1);
    QVERIFY(!seen[0].canStart);
}

void TestReminder::alarmSound_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << "";
    QTest::newRow("the user's") << "/sounds/bell.wav";
}

void TestReminder::alarmSound()
{
    QFETCH(QString, file);
    AssistantProgram t;
    frmMain m;
    openSession(t, m, "21.12.2026 18:00:00");
    assistState().currentSettings()->AlarmSoundFile = file;
    assistState().diary = {Appoint_Once("21.12.2026", "18:00")};
    QList<Seen> seen;
    answerNotification(t, m, seen);
    m.diary->Appointments_Check();
    const auto sounds = t.ui().shownOfKind("sound");
    QCOMPARE(sounds.size(), file.isEmpty() ? 0 : 1);
    if (!file.isEmpty())
        QCOMPARE(sounds[0].text, file);
}

void TestReminder::startWritesHandOverAndStarts()
{
    AssistantProgram t;
    frmMain m;
    openSession(t, m, "21.12.2026 18:00:00");
    const QString digest = Password_Digest("pw");
    t.p().UserTable[0].Password = digest;
    t.placeMainProgram();
    assistState().MainProgramFile = t.p().ProgramDir() + "/lexmera";
    // Left from a start the main program never took up.
    const QString params = t.writeFile("params.txt", "-user:Old?x| -start_test:/old.lxu?a| \r\n");
    const QString users = t.p().UsersDir();
    Appoint a = Appoint_Once("21.12.2026", "18:00");
    a.Units = {{users + "/Anna/English/unit 3.lxu", "Vocabulary", "1"},
               {users + "/Anna/English/unit 4.lxu*", "<default>", "0"}};
    assistState().diary = {a};
    bool stayedOpen = false;
    t.ui().onModal("frmNotification", [&](QDialog* d) {
        auto* n = static_cast<frmNotification*>(d);
        n->cmdButton[1]->click();
        // The reminder stays for OK, no longer above the main program.
        stayedOpen = n->isVisible() && !n->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        n->cmdButton[0]->click();
        return n->result();
    });
    m.diary->Appointments_Check();
    QVERIFY(stayedOpen);
    const QString line = " -user:Anna?" + digest + "| -start_test:" + users +
                         "/Anna/English/unit 3.lxu?Vocabulary| -start_learning:" + users +
                         "/Anna/English/unit 4.lxu*?<default>| ";
    QCOMPARE(File_Bytes(params), (line + "\r\n").toLatin1());
    QCOMPARE(QFile::permissions(params) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    // The digest goes by the file only, never by the command line.
    const auto starts = t.ui().shownOfKind("start");
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts[0].text, assistState().MainProgramFile + " ");
    // The main program reads what was written.
    const HandOver h = HandOver_Parse(line);
    QCOMPARE(h.userName, QString("Anna"));
    QCOMPARE(h.passwordDigest, digest);
    QCOMPARE(h.testTasks.size(), 1);
    QCOMPARE(h.learnTasks.size(), 1);
}

void TestReminder::plainPasswordIsNotHandedOver()
{
    AssistantProgram t;
    readyToStart(t); // "pw" in its older plain form
    Appoint a = Appoint_Once("21.12.2026", "18:00");
    a.Units = {{"/u/unit.lxu", "<default>", "1"}};
    QCOMPARE(Files_LoadToLexmera(a), UnitsStart::Started);
    QCOMPARE(File_Bytes(t.p().HandOverFile()),
             QByteArray(" -user:Anna?| -start_test:/u/unit.lxu?<default>| \r\n"));
}

void TestReminder::reservedCharacterRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("? in the path") << "/u/why?.lxu"
                                   << "<default>";
    QTest::newRow("| in the path") << "/u/a|b.lxu"
                                   << "<default>";
    QTest::newRow("| in the sheet") << "/u/unit.lxu"
                                    << "a|b";
}

void TestReminder::reservedCharacterRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, sheet);
    AssistantProgram t;
    readyToStart(t);
    Appoint a = Appoint_Once("21.12.2026", "18:00");
    a.Units = {{"/u/first.lxu", "<default>", "0"}, {file, sheet, "1"}};
    t.ui().expectMessage(MsgAnswer::Ok, LangText(1061));
    QCOMPARE(Files_LoadToLexmera(a), UnitsStart::Refused);
    QVERIFY(!QFile::exists(t.p().HandOverFile()));
    QVERIFY(t.ui().shownOfKind("start").isEmpty());
    QCOMPARE(t.ui().shownOfKind("message").first().icon, MsgIcon::Warning);
}

void TestReminder::mainProgramMissing()
{
    AssistantProgram t;
    t.logInAnna();
    assistState().MainProgramFile = t.p().ProgramDir() + "/lexmera";
    Appoint a = Appoint_Once("21.12.2026", "18:00");
    a.Units = {{"/u/unit.lxu", "<default>", "1"}};
    t.ui().expectMessage(MsgAnswer::Ok, "cannot be found");
    QCOMPARE(Files_LoadToLexmera(a), UnitsStart::NoProgram);
    QCOMPARE(t.ui().shownOfKind("message").first().icon, MsgIcon::Critical);
    QVERIFY(!QFile::exists(t.p().HandOverFile()));
}

void TestReminder::startFailureLeavesNoHandOver()
{
    AssistantProgram t;
    readyToStart(t);
    t.ui().setProgramStartResult(false);
    Appoint a = Appoint_Once("21.12.2026", "18:00");
    a.Units = {{"/u/unit.lxu", "<default>", "1"}};
    t.ui().expectError(ErrorAnswer::Continue, "An error occurred while trying to start Lexmera.");
    QCOMPARE(Files_LoadToLexmera(a), UnitsStart::Failed);
    const auto errors = t.ui().shownOfKind("error");
    QVERIFY(errors.first().text.contains("frmNotification.Files_LoadToLexmera()"));
    QVERIFY(!errors.first().fatal);
    // Left behind, it would log Anna in at anybody's next start.
    QVERIFY(!QFile::exists(t.p().HandOverFile()));
}

void TestReminder::desktopNotification()
{
    PrivateBus bus;
    if (bus.address.isEmpty())
        QSKIP("dbus-daemon could not be started");
    QDBusConnection client = bus.connect("test-client");
    QVERIFY(client.isConnected());
    // No service yet: nothing is sent, and nothing is said.
    QVERIFY(!DesktopNotify_Send("Heading", "Text", client));

    NotificationService service;
    QDBusConnection server = bus.connect("test-service");
    QVERIFY(server.registerObject("/org/freedesktop/Notifications", &service,
                                  QDBusConnection::ExportAllSlots));
    QVERIFY(server.registerService("org.freedesktop.Notifications"));
    QVERIFY(DesktopNotify_Send("There is a task to be done!", "Irregular verbs", client));
    QTRY_COMPARE(
        service.calls,
        QStringList{"Lexmera Assistant | There is a task to be done! | Irregular verbs | -1"});
    // A description with "<" and "&" reaches a markup-reading server as text, and any
    // other server as it is.
    service.calls.clear();
    QVERIFY(DesktopNotify_Send("Heading", "a < b & c", client));
    QTRY_COMPARE(service.calls, QStringList{"Lexmera Assistant | Heading | a < b & c | -1"});
    service.capabilities << "body-markup";
    QVERIFY(DesktopNotify_Send("Heading", "a < b & c", client));
    QTRY_COMPARE(service.calls.size(), 2);
    QCOMPARE(service.calls[1], QString("Lexmera Assistant | Heading | a &lt; b &amp; c | -1"));
    service.calls = {service.calls.first()};
    service.capabilities = {"body"};

    // The reminder sends it on the session bus, and shows its window all the same.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    AssistantProgram t;
    frmMain m;
    openSession(t, m, "21.12.2026 18:00:00");
    assistState().diary = {Appoint_Once("21.12.2026", "17:00", "Colours")};
    QList<Seen> seen;
    answerNotification(t, m, seen);
    m.diary->Appointments_Check();
    QCOMPARE(seen.size(), 1);
    QTRY_COMPARE(service.calls.size(), 2);
    QCOMPARE(service.calls[1],
             QString("Lexmera Assistant | You missed the following task! | Colours | -1"));
    QDBusConnection::disconnectFromBus(QDBusConnection::sessionBus().name());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

QTEST_MAIN(TestReminder)
#include "tst_reminder.moc"
