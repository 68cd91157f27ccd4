// The diary panel of the main window: the list with its order, icons and sort keys, its
// commands, and the diary's file at login, log-off and exit.
#include "assistant/appointment_edit.h"
#include "assistant/frm_appointment.h"
#include "assistant/frm_diary.h"
#include "assistant/frm_login.h"
#include "assistant_fixture.h"
#include "frame/clock.h"
#include "frame/text_file.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using assistant::DiaryPanel;
using assistant::frmMain;

namespace {

// Anna's session in diary mode at 21.12.2026 18:00, her diary file named.
void openDiary(AssistantProgram& t, frmMain& m)
{
    t.p().clock().setFixed(QDateTime(QDate(2026, 12, 21), QTime(18, 0)));
    AssistantSession_Open(t, m);
    assistState().AppointmentsFile = t.p().UsersDir() + "/Anna.lxp";
    assistState().UserFolder = t.p().UsersDir() + "/Anna/";
    m.Mode_Change(frmMain::ModeDiary);
}

// Each row as "index text | description | key", with its icon's name and tick.
QStringList rows(const DiaryPanel& d)
{
    QStringList r;
    for (int i = 0; i < d.LVTimer->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = d.LVTimer->topLevelItem(i);
        r << QString("%1 %2 | %3 | %4 %5")
                 .arg(item->data(0, Qt::UserRole).toInt())
                 .arg(item->text(0), item->text(1), item->text(2),
                      item->checkState(0) == Qt::Checked ? "on" : "off");
    }
    return r;
}
void select(DiaryPanel& d, int row) { d.LVTimer->setCurrentItem(d.LVTimer->topLevelItem(row)); }
} // namespace

class TestDiaryList : public QObject {
    Q_OBJECT
private slots:
    void listOrderAndForms();
    void iconsTellPastComingRegular();
    void sortByDescriptionAndBack();
    void tickSetsActive();
    void deleteRemovesAndRenumbers();
    void editOpensEditorAndRefills();
    void newFromToolbarInDiaryMode();
    void timerStopsWhileDialogsOpen();
    void loadedAtLoginSavedAtLogOffAndExit();
    void writeProtectedFileIsNotWritten();
    void listStateKept();
};

void TestDiaryList::listOrderAndForms()
{
    AssistantProgram t;
    t.p().TimeFormatID = 2;
    frmMain m;
    openDiary(t, m);
    assistState().diary = {
        Appoint_Regular(3, "18:30", "Thursdays"), Appoint_Once("22.12.2026", "00:05", "Tomorrow"),
        Appoint_Once("21.12.2026", "17:30", "Missed", 0), Appoint_Regular(11, "07:00", "Fifth"),
        Appoint_Once("21.12.2026", "18:01", "Soon")};
    m.diary->Appointments_LoadToList();
    QCOMPARE(rows(*m.diary),
             (QStringList{"3 12/21/2026 5:30 PM | Missed | 0-0000000030 off",
                          "5 12/21/2026 6:01 PM | Soon | 10000000001 on",
                          "2 12/22/2026 0:05 AM | Tomorrow | 10000000365 on",
                          "1 Th. 6:30 PM | Thursdays | 2 on", "4 5. 7:00 AM | Fifth | 2 on"}));
    QCOMPARE(m.diary->LVTimer->headerItem()->text(0), QString("Date"));
    QCOMPARE(m.diary->LVTimer->headerItem()->text(1), QString("Description"));
    QCOMPARE(m.diary->LVTimer->columnWidth(2), 0);
    QVERIFY(m.Timer->isActive());
}

void TestDiaryList::iconsTellPastComingRegular()
{
    AssistantProgram t;
    frmMain m;
    openDiary(t, m);
    assistState().diary = {Appoint_Once("21.12.2026", "18:00", "Now"),
                           Appoint_Once("21.12.2026", "18:01", "Soon"),
                           Appoint_Regular(0, "18:00", "Mondays")};
    m.diary->Appointments_LoadToList();
    const auto icon = [&](int row) {
        return m.diary->LVTimer->topLevelItem(row)->icon(0).pixmap(16, 16).toImage();
    };
    const auto image = [](const char* name) {
        return QIcon(QString(":/images/%1.svg").arg(name)).pixmap(16, 16).toImage();
    };
    // The current minute counts as past.
    QCOMPARE(icon(0), image("diary_past"));
    QCOMPARE(icon(1), image("diary_once"));
    QCOMPARE(icon(2), image("diary_regular"));
}

void TestDiaryList::sortByDescriptionAndBack()
{
    AssistantProgram t;
    frmMain m;
    openDiary(t, m);
    assistState().diary = {Appoint_Once("23.12.2026", "10:00", "Alpha"),
                           Appoint_Once("22.12.2026", "10:00", "Beta"),
                           Appoint_Regular(0, "10:00", "Aardvark")};
    m.diary->Appointments_LoadToList();
    const auto order = [&] {
        QStringList d;
        for (int i = 0; i < m.diary->LVTimer->topLevelItemCount(); ++i)
            d << m.diary->LVTimer->topLevelItem(i)->text(1);
        return d;
    };
    QCOMPARE(order(), (QStringList{"Beta", "Alpha", "Aardvark"}));
    QHeaderView* header = m.diary->LVTimer->header();
    emit header->sectionClicked(1);
    QCOMPARE(order(), (QStringList{"Aardvark", "Alpha", "Beta"}));
    // Clicked again it stays ascending; a refill keeps the order.
    emit header->sectionClicked(1);
    m.diary->Appointments_LoadToList();
    QCOMPARE(order(), (QStringList{"Aardvark", "Alpha", "Beta"}));
    emit header->sectionClicked(0);
    QCOMPARE(order(), (QStringList{"Beta", "Alpha", "Aardvark"}));
}

void TestDiaryList::tickSetsActive()
{
    AssistantProgram t;
    frmMain m;
    openDiary(t, m);
    assistState().diary = {Appoint_Once("23.12.2026", "10:00", "A"),
                           Appoint_Once("22.12.2026", "10:00", "B", 0)};
    m.diary->Appointments_LoadToList();
    // Row 0 is B (sooner), appointment 2.
    m.diary->LVTimer->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QCOMPARE(assistState().diary[1].Active, 1);
    m.diary->LVTimer->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    QCOMPARE(assistState().diary[0].Active, 0);
}

void TestDiaryList::deleteRemovesAndRenumbers()
{
    AssistantProgram t;
    frmMain m;
    openDiary(t, m);
    assistState().diary = {Appoint_Once("22.12.2026", "10:00", "A"),
                           Appoint_Once("23.12.2026", "10:00", "B"),
                           Appoint_Once("24.12.2026", "10:00", "C")};
    m.diary->Appointments_LoadToList();
    QVERIFY(!m.diary->cmdbutton[3]->isEnabled() && !m.diary->cmdbutton[4]->isEnabled());
    select(*m.diary, 0);
    QVERIFY(m.diary->cmdbutton[3]->isEnabled() && m.diary->cmdbutton[4]->isEnabled());
    m.diary->cmdbutton[4]->click();
    QCOMPARE(assistState().diary.size(), 2);
    QCOMPARE(assistState().diary.first().Desc, QString("B"));
    QVERIFY(!m.diary->cmdbutton[4]->isEnabled());
    QVERIFY(rows(*m.diary).first().startsWith("1 "));
    QVERIFY(rows(*m.diary).first().contains("| B | 10000002400"));
    select(*m.diary, 1);
    m.diary->Appoint_Delete();
    select(*m.diary, 0);
    m.diary->Appoint_Delete();
    QVERIFY(assistState().diary.isEmpty());
    QCOMPARE(m.diary->LVTimer->topLevelItemCount(), 0);
}

void TestDiaryList::editOpensEditorAndRefills()
{
    AssistantProgram t;
    frmMain m;
    openDiary(t, m);
    Appoint reported = Appoint_Once("22.12.2026", "10:00", "Verbs", 0);
    reported.Units = {{"/u/a.lxu", "<default>", "1"}};
    assistState().diary = {reported};
    m.diary->Appointments_LoadToList();
    Appoint seen;
    t.ui().onModal("frmAppointment", [&](QDialog* d) {
        auto* editor = static_cast<assistant::frmAppointment*>(d);
        seen = editor->workingCopy();
        editor->txtDescription->setText("Irregular verbs");
        return editor->Appoint_RefreshOK() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    emit m.diary->LVTimer->itemDoubleClicked(m.diary->LVTimer->topLevelItem(0), 0);
    QCOMPARE(seen.Desc, QString("Verbs"));
    QCOMPARE(seen.Units, reported.Units);
    QCOMPARE(assistState().diary.size(), 1);
    QCOMPARE(assistState().diary.first().Desc, QString("Irregular verbs"));
    // Edited, it is active again.
    QCOMPARE(assistState().diary.first().Active, 1);
    QVERIFY(rows(*m.diary).first().contains("Irregular verbs"));
}

void TestDiaryList::newFromToolbarInDiaryMode()
{
    AssistantProgram t;
    frmMain m;
    openDiary(t, m);
    Appoint seen;
    t.ui().onModal(
        "frmAppointment",
        [&](QDialog* d) {
            seen = static_cast<assistant::frmAppointment*>(d)->workingCopy();
            return int(QDialog::Rejected);
        },
        true);
    m.ToolbarButtons[frmMain::BtnNew]->trigger();
    QCOMPARE(seen, Appoint_NewWork(QDate(2026, 12, 21)));
    QVERIFY(assistState().diary.isEmpty());
    m.diary->cmdbutton[2]->click();
    QCOMPARE(t.ui().shownOfKind("modal").size(), 2);
}

void TestDiaryList::timerStopsWhileDialogsOpen()
{
    AssistantProgram t;
    frmMain m;
    openDiary(t, m);
    QVERIFY(m.Timer->isActive());
    QList<bool> running;
    t.ui().onModal("frmSetAppointFiles", [&](QDialog*) {
        running << m.Timer->isActive();
        return int(QDialog::Rejected);
    });
    t.ui().onModal("frmAppointment", [&](QDialog* d) {
        running << m.Timer->isActive();
        static_cast<assistant::frmAppointment*>(d)->cmdbutton[2]->click();
        // The unit window has closed; the editor is still open.
        running << m.Timer->isActive();
        return int(QDialog::Rejected);
    });
    m.diary->Appoint_New();
    QCOMPARE(running, (QList<bool>{false, false, false}));
    QVERIFY(m.Timer->isActive());
}

void TestDiaryList::loadedAtLoginSavedAtLogOffAndExit()
{
    AssistantProgram t;
    t.placeMainProgram();
    t.addUsers({"Anna", "Bert"});
    t.writeFile("Users/Anna.lxp", "v1.00\r\n[Date #0]\r\nActive=1\r\nDesc=Verbs\r\nOption=1\r\n"
                                  "Date=3\r\nTime=18:30\r\n");
    frmMain m;
    m.Form_Load();
    assistState().CmdUser = "Anna";
    assistState().CmdPassword = "pw";
    QVERIFY(m.Login_Show());
    QCOMPARE(assistState().diary.size(), 1);
    QCOMPARE(assistState().diary.first().DayCode, 3);
    QCOMPARE(m.diary->LVTimer->topLevelItemCount(), 1);
    QCOMPARE(m.diary->LVTimer->topLevelItem(0)->text(0).left(3), QString("Th."));

    // Changes live in memory until the user logs off.
    assistState().diary.first().Desc = "Irregular verbs";
    const QString file = t.p().UsersDir() + "/Anna.lxp";
    QVERIFY(File_Bytes(file).contains("\r\nDesc=Verbs\r\n"));
    t.ui().onModal("FRMLogin", [&](QDialog* d) {
        // Bert logs in: his diary is empty.
        auto* login = static_cast<assistant::FRMLogin*>(d);
        assistState().CmdUser = "Bert";
        assistState().CmdPassword = "pw";
        login->CommandLine_Login();
        return int(login->result());
    });
    QVERIFY(m.User_Change());
    QVERIFY(File_Bytes(file).contains("\r\nDesc=Irregular verbs\r\n"));
    QCOMPARE(t.p().CurrentUser, 2);
    QVERIFY(assistState().diary.isEmpty());
    QCOMPARE(m.diary->LVTimer->topLevelItemCount(), 0);

    assistState().diary = {Appoint_Once("24.12.2026", "18:30", "Bert's")};
    QVERIFY(m.Program_End());
    QVERIFY(File_Bytes(t.p().UsersDir() + "/Bert.lxp").contains("\r\nDesc=Bert's\r\n"));
}

void TestDiaryList::writeProtectedFileIsNotWritten()
{
    AssistantProgram t;
    frmMain m;
    openDiary(t, m);
    const QString file = t.writeFile("Users/Anna.lxp", "v1.00\r\n");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser);
    // Made immutable, its protection cannot be removed, not even by the administrator.
    struct Immutable {
        QString path;
        bool set = QProcess::execute("chattr", {"+i", path}) == 0;
        ~Immutable()
        {
            if (set)
                QProcess::execute("chattr", {"-i", path});
        }
    } guard{file};
    if (!guard.set)
        QSKIP("the file system keeps no immutable files here");
    assistState().diary = {Appoint_Once("24.12.2026", "18:30", "Verbs")};
    t.ui().expectMessage(MsgAnswer::Ok, "Schreibschutzes");
    t.ui().expectMessage(MsgAnswer::Ok, LangText(1065));
    QVERIFY(!m.diary->Diary_Save());
    QCOMPARE(TextFile::readLines(file).lines, QStringList{"v1.00"});
    QCOMPARE(assistState().diary.size(), 1);
}

void TestDiaryList::listStateKept()
{
    AssistantProgram t;
    frmMain m;
    openDiary(t, m);
    AssistUserSettings& s = *assistState().currentSettings();
    QCOMPARE(s.LVAppsSortKey, 2);
    emit m.diary->LVTimer->header()->sectionClicked(1);
    m.diary->LVTimer->setColumnWidth(0, 150);
    m.RecentUserSettings_Save();
    QCOMPARE(s.LVAppsSortKey, 1);
    QVERIFY(s.LVAppsSorted);
    QCOMPARE(s.LVAppsColWidth[0], 2250.0);
    QCOMPARE(s.LVAppsColWidth[2], 0.0);
    frmMain again;
    again.diary->ListState_Load(s);
    QCOMPARE(again.diary->LVTimer->columnWidth(0), 150);
}

QTEST_MAIN(TestDiaryList)
#include "tst_diary_list.moc"
