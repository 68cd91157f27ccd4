// The assistant's file dialog: what each role lists and where it may go, its file
// management in the shown folder, and the job each role's action button does.
#include "assistant/file_handler.h"
#include "assistant/frm_file_handler.h"
#include "assistant/frm_main.h"
#include "assistant/frm_settings.h"
#include "assistant/frm_word_capture.h"
#include "assistant/word_list.h"
#include "assistant_fixture.h"
#include "frame/clock.h"
#include "units/unit_file.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using AssistDialog = assistant::frmFileHandler;

Q_DECLARE_METATYPE(FileRole)

class TestFileHandler : public QObject {
    Q_OBJECT
private slots:
    void folderLimit_data();
    void folderLimit();
    void upStopsAtUserFolder();
    void listsTheRoleFiles_data();
    void listsTheRoleFiles();
    void cutMovesCopyCopies();
    void pasteNeverWritesThroughLink();
    void renameKeepsExtension_data();
    void renameKeepsExtension();
    void renameRefusals();
    void deleteAsksAndForgetsClipboard();
    void createFolder();
    void openRoleLoadsList();
    void saveRoleAddsExtensionAndAsks();
    void soundRoleFillsSettings();
    void unitRoleTellsOnlyUnknown();
    void exportWritesUnit();
    void exportRefusesUnitInUserFolder();
};

namespace {

struct Session {
    AssistantProgram t;
    QString users;
    QString anna;
    Session()
    {
        t.logInAnna();
        t.p().TimeFormatID = 0;
        users = t.p().UsersDir();
        anna = users + QStringLiteral("/Anna");
        QDir().mkpath(anna);
        assistState().UserFolder = anna + QLatin1Char('/');
        assistState().CurrentFolder = anna + QLatin1Char('/');
    }
    QString file(const QString& path, const QByteArray& bytes = "x")
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    FileHandlerState state(FileRole role, const QString& folder)
    {
        FileHandlerState s(role, QStringLiteral("Anna"), anna);
        s.Folder_Change(folder);
        return s;
    }
};

QStringList names(const QList<FileRow>& rows)
{
    QStringList out;
    for (const FileRow& r : rows)
        out.append(r.Name);
    return out;
}

// Picks a file in the open dialog, as a click does.
void pick(AssistDialog* dlg, const QString& name)
{
    const QList<QTreeWidgetItem*> found = dlg->lvFiles->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    dlg->lvFiles->setCurrentItem(found.first());
}

} // namespace

void TestFileHandler::folderLimit_data()
{
    QTest::addColumn<FileRole>("role");
    QTest::addColumn<bool>("mayLeave");
    QTest::addRow("open list") << FileRole::OpenList << true;
    QTest::addRow("save list") << FileRole::SaveList << true;
    QTest::addRow("alarm sound") << FileRole::AlarmSound << true;
    QTest::addRow("unit for appointment") << FileRole::AppointmentUnit << false;
    QTest::addRow("export") << FileRole::ExportUnit << false;
}

void TestFileHandler::folderLimit()
{
    QFETCH(FileRole, role);
    QFETCH(bool, mayLeave);
    Session s;
    const QString outside = s.t.dir() + QStringLiteral("/elsewhere");
    QDir().mkpath(outside);
    const QString linked = s.anna + QStringLiteral("/linked");
    QVERIFY(QFile::link(outside, linked));

    FileHandlerState h(role, QStringLiteral("Anna"), s.anna);
    // A session folder outside the user's folder is no start for a limited role.
    QCOMPARE(h.startFolder(outside, s.t.p().ProgramDir()), mayLeave ? outside : s.anna);
    QVERIFY(h.Folder_Change(s.anna));
    if (!mayLeave)
        s.t.ui().expectMessage(MsgAnswer::Ok, QStringLiteral("only choose files from your user"));
    QCOMPARE(h.Folder_Change(outside), mayLeave);
    QCOMPARE(h.currentFolder(), mayLeave ? outside : s.anna);
    // A link is never followed, whatever the role.
    if (!mayLeave)
        s.t.ui().expectMessage(MsgAnswer::Ok, QStringLiteral("only choose files from your user"));
    QVERIFY(!h.Folder_Change(linked));
    QVERIFY(h.currentFolder() != linked);
    QVERIFY(!h.Folders_List().contains(QStringLiteral("linked")));
}

void TestFileHandler::upStopsAtUserFolder()
{
    Session s;
    QDir().mkpath(s.anna + QStringLiteral("/English"));
    FileHandlerState unit = s.state(FileRole::AppointmentUnit, s.anna + QStringLiteral("/English"));
    unit.Level_MoveHigher();
    QCOMPARE(unit.currentFolder(), s.anna);
    unit.Level_MoveHigher();
    QCOMPARE(unit.currentFolder(), s.anna);
    unit.Folder_Back();
    QCOMPARE(unit.currentFolder(), s.anna + QStringLiteral("/English"));

    FileHandlerState list = s.state(FileRole::OpenList, s.anna);
    list.Level_MoveHigher();
    QCOMPARE(list.currentFolder(), s.users);
}

void TestFileHandler::listsTheRoleFiles_data()
{
    QTest::addColumn<FileRole>("role");
    QTest::addColumn<QStringList>("listed");
    QTest::addRow("word lists") << FileRole::OpenList
                                << QStringList{QStringLiteral(".hidden.lxa"),
                                               QStringLiteral("a.lxa"), QStringLiteral("B.LXA")};
    QTest::addRow("wave files") << FileRole::AlarmSound << QStringList{QStringLiteral("ring.wav")};
    QTest::addRow("units") << FileRole::ExportUnit << QStringList{QStringLiteral("Verbs.lxu")};
}

void TestFileHandler::listsTheRoleFiles()
{
    QFETCH(FileRole, role);
    QFETCH(QStringList, listed);
    Session s;
    for (const char* name : {"a.lxa", "B.LXA", ".hidden.lxa", "ring.wav", "Verbs.lxu", "notes.txt",
                             "lxa", "folder.lxa/inner.lxa"})
        s.file(s.anna + QLatin1Char('/') + QLatin1String(name));
    QVERIFY(QFile::link(s.anna + QStringLiteral("/a.lxa"), s.anna + QStringLiteral("/link.lxa")));
    QVERIFY(QFile::link(s.anna + QStringLiteral("/ring.wav"), s.anna + QStringLiteral("/l.wav")));
    QVERIFY(QFile::link(s.anna + QStringLiteral("/Verbs.lxu"), s.anna + QStringLiteral("/l.lxu")));
    const FileHandlerState h = s.state(role, s.anna);
    QCOMPARE(names(h.Files_LoadList()), listed);
    QCOMPARE(h.Files_LoadList().first().Date,
             QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

void TestFileHandler::cutMovesCopyCopies()
{
    Session s;
    const QString a = s.anna + QStringLiteral("/A");
    const QString b = s.anna + QStringLiteral("/B");
    s.file(s.anna + QStringLiteral("/words.lxa"), "list");
    QDir().mkpath(a);
    QDir().mkpath(b);

    FileHandlerState h = s.state(FileRole::OpenList, s.anna);
    h.File_Cut(QStringLiteral("words.lxa"));
    QVERIFY(h.pasteEnabled());
    h.Folder_Change(a);
    QCOMPARE(h.File_Paste(), FileOpResult::Done);
    QVERIFY(!QFileInfo::exists(s.anna + QStringLiteral("/words.lxa")));
    QCOMPARE(File_Bytes(a + QStringLiteral("/words.lxa")), QByteArray("list"));
    QVERIFY(!h.pasteEnabled()); // a move empties the file clipboard

    h.File_Copy(QStringLiteral("words.lxa"));
    h.Folder_Change(b);
    QCOMPARE(h.File_Paste(), FileOpResult::Done);
    h.Folder_Change(s.anna);
    QCOMPARE(h.File_Paste(), FileOpResult::Done);
    QCOMPARE(File_Bytes(a + QStringLiteral("/words.lxa")), QByteArray("list"));
    QCOMPARE(File_Bytes(b + QStringLiteral("/words.lxa")), QByteArray("list"));
    QCOMPARE(File_Bytes(s.anna + QStringLiteral("/words.lxa")), QByteArray("list"));

    // Over an existing file only after a Yes; into its own folder nothing happens.
    s.file(b + QStringLiteral("/words.lxa"), "old");
    h.Folder_Change(b);
    s.t.ui().expectMessage(MsgAnswer::No, QStringLiteral("already exists, do you want"));
    QCOMPARE(h.File_Paste(), FileOpResult::Stopped);
    QCOMPARE(File_Bytes(b + QStringLiteral("/words.lxa")), QByteArray("old"));
    s.t.ui().expectMessage(MsgAnswer::Yes, QStringLiteral("already exists, do you want"));
    QCOMPARE(h.File_Paste(), FileOpResult::Done);
    QCOMPARE(File_Bytes(b + QStringLiteral("/words.lxa")), QByteArray("list"));
    h.Folder_Change(a);
    QCOMPARE(h.File_Paste(), FileOpResult::Stopped);
}

void TestFileHandler::pasteNeverWritesThroughLink()
{
    Session s;
    const QString victim = s.file(s.t.dir() + QStringLiteral("/victim.lxa"), "victim");
    s.file(s.anna + QStringLiteral("/words.lxa"), "list");
    QDir().mkpath(s.anna + QStringLiteral("/A"));
    QVERIFY(QFile::link(victim, s.anna + QStringLiteral("/A/words.lxa")));

    FileHandlerState h = s.state(FileRole::OpenList, s.anna);
    h.File_Copy(QStringLiteral("words.lxa"));
    h.Folder_Change(s.anna + QStringLiteral("/A"));
    s.t.ui().expectError(ErrorAnswer::Continue, QStringLiteral("passes through a link"));
    QCOMPARE(h.File_Paste(), FileOpResult::Failed);
    QCOMPARE(File_Bytes(victim), QByteArray("victim"));
}

void TestFileHandler::renameKeepsExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addRow("typed without extension") << "Verbs"
                                             << "Verbs.lxa";
    QTest::addRow("extension in capitals") << "Verbs.LXA"
                                           << "Verbs.LXA";
    QTest::addRow("blanks around") << "  Verbs "
                                   << "Verbs.lxa";
}

void TestFileHandler::renameKeepsExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);
    Session s;
    s.file(s.anna + QStringLiteral("/words.lxa"), "list");
    FileHandlerState h = s.state(FileRole::OpenList, s.anna);
    h.File_Copy(QStringLiteral("words.lxa"));
    s.t.ui().expectInput(typed, QStringLiteral("New name:"));
    QCOMPARE(h.File_ReName(QStringLiteral("words.lxa")), FileOpResult::Done);
    QCOMPARE(names(h.Files_LoadList()), QStringList{result});
    QCOMPARE(File_Bytes(s.anna + QLatin1Char('/') + result), QByteArray("list"));
    // The file clipboard follows the file.
    QCOMPARE(h.clipboard.Path, s.anna + QLatin1Char('/') + result);
}

void TestFileHandler::renameRefusals()
{
    Session s;
    s.file(s.anna + QStringLiteral("/words.lxa"), "list");
    s.file(s.anna + QStringLiteral("/taken.lxa"), "other");
    FileHandlerState h = s.state(FileRole::OpenList, s.anna);
    // A forbidden character: told, and asked again.
    s.t.ui().expectInput(QStringLiteral("../up"), QStringLiteral("New name:"));
    s.t.ui().expectMessage(MsgAnswer::Ok, QStringLiteral("invalid characters"));
    s.t.ui().expectInput(std::nullopt, QStringLiteral("New name:"));
    QCOMPARE(h.File_ReName(QStringLiteral("words.lxa")), FileOpResult::Stopped);
    // A name that is taken.
    s.t.ui().expectInput(QStringLiteral("taken"), QStringLiteral("New name:"));
    s.t.ui().expectMessage(MsgAnswer::Ok, QStringLiteral("taken.lxa\nFile could not be renamed"));
    QCOMPARE(h.File_ReName(QStringLiteral("words.lxa")), FileOpResult::Stopped);
    QCOMPARE(File_Bytes(s.anna + QStringLiteral("/taken.lxa")), QByteArray("other"));
    QCOMPARE(File_Bytes(s.anna + QStringLiteral("/words.lxa")), QByteArray("list"));
}

void TestFileHandler::deleteAsksAndForgetsClipboard()
{
    Session s;
    const QString path = s.file(s.anna + QStringLiteral("/words.lxa"));
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    FileHandlerState h = s.state(FileRole::OpenList, s.anna);
    h.File_Copy(QStringLiteral("words.lxa"));
    s.t.ui().expectMessage(MsgAnswer::No, QStringLiteral("delete the following file:\nwords.lxa"));
    QCOMPARE(h.File_Delete(QStringLiteral("words.lxa")), FileOpResult::Stopped);
    QVERIFY(QFileInfo::exists(path));
    s.t.ui().expectMessage(MsgAnswer::Yes, QStringLiteral("delete the following file:"));
    QCOMPARE(h.File_Delete(QStringLiteral("words.lxa")), FileOpResult::Done);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(h.clipboard.isEmpty());
}

void TestFileHandler::createFolder()
{
    Session s;
    QDir().mkpath(s.anna + QStringLiteral("/Old"));
    FileHandlerState h = s.state(FileRole::ExportUnit, s.anna);
    s.t.ui().expectInput(QStringLiteral("a*b"), QStringLiteral("Directory:"));
    s.t.ui().expectMessage(MsgAnswer::Ok, QStringLiteral("invalid characters"));
    QCOMPARE(h.Folder_Create(), FileOpResult::Stopped);
    s.t.ui().expectInput(QStringLiteral("Old"), QStringLiteral("Directory:"));
    s.t.ui().expectMessage(MsgAnswer::Ok, QStringLiteral("already exists:\nOld"));
    QCOMPARE(h.Folder_Create(), FileOpResult::Stopped);
    s.t.ui().expectInput(QStringLiteral(""), QStringLiteral("Directory:"));
    QCOMPARE(h.Folder_Create(), FileOpResult::Stopped);
    s.t.ui().expectInput(QStringLiteral("New"), QStringLiteral("Directory:"));
    QCOMPARE(h.Folder_Create(), FileOpResult::Done);
    QCOMPARE(h.currentFolder(), s.anna + QStringLiteral("/New"));
}

void TestFileHandler::openRoleLoadsList()
{
    Session s;
    s.file(s.anna + QStringLiteral("/words.lxa"), "\"v1.00\"\r\n\"house<;>Haus<;><;>\"\r\n");
    assistant::frmMain m;
    AssistantSession_Open(s.t, m);
    assistState().UserFolder = s.anna + QLatin1Char('/');
    assistState().CurrentFolder = s.anna + QLatin1Char('/');
    s.t.ui().onModal(QStringLiteral("frmFileHandler"), [](QDialog* d) {
        auto* dlg = static_cast<AssistDialog*>(d);
        [&] { pick(dlg, QStringLiteral("words.lxa")); }();
        dlg->cmdButton[0]->click();
        return dlg->result();
    });
    // Unsaved changes are only dropped after a question.
    m.txtInput[0]->setText(QStringLiteral("tree"));
    m.txtInput[1]->setText(QStringLiteral("Baum"));
    m.Entry_Save();
    s.t.ui().expectMessage(MsgAnswer::No, QStringLiteral("Opening another file"));
    m.ToolbarButtons[assistant::frmMain::BtnOpen]->trigger();
    QCOMPARE(m.words().list.entries.first().Foreign, QStringLiteral("tree"));
    s.t.ui().expectMessage(MsgAnswer::Yes, QStringLiteral("Opening another file"));
    m.ToolbarButtons[assistant::frmMain::BtnOpen]->trigger();
    QCOMPARE(assistState().ListName, s.anna + QStringLiteral("/words.lxa"));
    QVERIFY(!assistState().ListChanged);
    QCOMPARE(m.capturePanel().cmbVocs->itemText(1), QStringLiteral("house"));
    QCOMPARE(m.words().list.entries.first().Native, QStringLiteral("Haus"));
    QCOMPARE(assistState().FileDialogRole, 0);
}

void TestFileHandler::saveRoleAddsExtensionAndAsks()
{
    Session s;
    assistant::frmMain m;
    AssistantSession_Open(s.t, m);
    assistState().UserFolder = s.anna + QLatin1Char('/');
    assistState().CurrentFolder = s.anna + QLatin1Char('/');
    m.txtInput[0]->setText(QStringLiteral("house"));
    m.txtInput[1]->setText(QStringLiteral("Haus"));
    m.Entry_Save();
    const auto typeName = [](const QString& name) {
        return [name](QDialog* d) {
            auto* dlg = static_cast<AssistDialog*>(d);
            dlg->txtFileName->setText(name);
            dlg->cmdButton[0]->click();
            if (dlg->isVisible())
                dlg->reject();
            return dlg->result();
        };
    };
    s.t.ui().onModal(QStringLiteral("frmFileHandler"), typeName(QStringLiteral("a|b")));
    s.t.ui().expectMessage(MsgAnswer::Ok, QStringLiteral("invalid characters"));
    m.ToolbarButtons[assistant::frmMain::BtnSave]->trigger(); // an unnamed list asks for a name
    QVERIFY(assistState().ListChanged);

    // Enter in the name box saves once, as the action button.
    s.t.ui().onModal(QStringLiteral("frmFileHandler"), [](QDialog* d) {
        auto* dlg = static_cast<AssistDialog*>(d);
        dlg->show();
        dlg->txtFileName->setText(QStringLiteral("Verbs"));
        QTest::keyClick(dlg->txtFileName, Qt::Key_Return);
        return dlg->result();
    });
    m.ToolbarButtons[assistant::frmMain::BtnSave]->trigger();
    const QString path = s.anna + QStringLiteral("/Verbs.lxa");
    QCOMPARE(assistState().ListName, path);
    QVERIFY(!assistState().ListChanged);
    QVERIFY(File_Bytes(path).startsWith("\"v1.00\"\r\n\"house<;>Haus"));

    s.t.ui().onModal(QStringLiteral("frmFileHandler"), typeName(QStringLiteral("Verbs.lxa")));
    s.t.ui().expectMessage(MsgAnswer::No, QStringLiteral("A file named \"Verbs.lxa\" already"));
    m.SaveAs->trigger();
}

void TestFileHandler::soundRoleFillsSettings()
{
    Session s;
    const QString outside = s.t.dir() + QStringLiteral("/sounds");
    s.file(outside + QStringLiteral("/ring.wav"));
    assistState().CurrentFolder = outside + QLatin1Char('/');
    assistant::frmMain m;
    AssistantSession_Open(s.t, m);
    assistState().CurrentFolder = outside + QLatin1Char('/');
    assistant::frmSettings settings(&m);
    s.t.ui().onModal(QStringLiteral("frmFileHandler"), [](QDialog* d) {
        auto* dlg = static_cast<AssistDialog*>(d);
        [&] { pick(dlg, QStringLiteral("ring.wav")); }();
        [&] { QVERIFY(dlg->tbButtons[AssistDialog::BtnDelete]->isEnabled()); }();
        dlg->cmdButton[0]->click();
        return dlg->result();
    });
    settings.cmdFileChange->setEnabled(true);
    settings.cmdFileChange->click();
    QCOMPARE(settings.txtSoundFile->text(), outside + QStringLiteral("/ring.wav"));
}

void TestFileHandler::unitRoleTellsOnlyUnknown()
{
    Session s;
    s.file(s.anna + QStringLiteral("/Verbs.lxu"));
    s.file(s.anna + QStringLiteral("/Verbs.lx1"));
    s.file(s.anna + QStringLiteral("/Nouns.lxu"));
    s.t.ui().onModal(
        QStringLiteral("frmFileHandler"),
        [](QDialog* d) {
            auto* dlg = static_cast<AssistDialog*>(d);
            [&] {
                pick(dlg, QStringLiteral("Nouns.lxu"));
                QVERIFY(!dlg->CheckOnlyUnknown->isEnabled());
                QVERIFY(!dlg->tbButtons[AssistDialog::BtnDelete]->isEnabled());
                pick(dlg, QStringLiteral("Verbs.lxu"));
            }();
            dlg->CheckOnlyUnknown->setChecked(true);
            dlg->cmdButton[0]->click();
            return dlg->result();
        },
        false);
    const FileHandlerChoice c = AssistFileHandler_Show(FileRole::AppointmentUnit, nullptr);
    QVERIFY(c.chosen);
    QCOMPARE(c.path, s.anna + QStringLiteral("/Verbs.lxu"));
    QVERIFY(c.onlyUnknown);
}

void TestFileHandler::exportWritesUnit()
{
    Session s;
    s.t.p().clock().setFixed(QDateTime(QDate(2026, 3, 9), QTime(10, 0)));
    WordListFile words;
    for (const char* w : {"go", "see", "take"})
        words.list.Entry_Save({QLatin1String(w), QStringLiteral("x"), {}, {}}, false);
    words.list.description = QStringLiteral("Old");
    s.t.ui().onModal(QStringLiteral("frmFileHandler"), [](QDialog* d) {
        auto* dlg = static_cast<AssistDialog*>(d);
        [&] {
            QCOMPARE(dlg->txtProperty0->text(), QStringLiteral("Old"));
            QVERIFY(!dlg->cmdButton[0]->isDefault());
        }();
        dlg->txtFileName->setText(QStringLiteral("Verbs"));
        dlg->txtProperty0->clear();
        QTest::keyClicks(dlg->txtProperty0, QStringLiteral("My \"verbs\""));
        dlg->txtProperty1->setPlainText(QStringLiteral("line one\nline two"));
        dlg->cmdButton[0]->click();
        return dlg->result();
    });
    const FileHandlerChoice c = AssistFileHandler_Show(FileRole::ExportUnit, nullptr, &words);
    QCOMPARE(c.path, s.anna + QStringLiteral("/Verbs.lxu"));
    const QByteArray bytes = File_Bytes(c.path);
    QVERIFY2(bytes.contains("\"i0;09.03.2026;3;00.00.0000\""), bytes.constData());
    QVERIFY(bytes.contains("\"i2;line one#line two\""));
    const UnitReadResult back = Unit_Read(c.path);
    QCOMPARE(back.result, UnitLoadResult::Loaded);
    QCOMPARE(back.unit.props.Description, QStringLiteral("My 'verbs'"));
    QCOMPARE(back.unit.props.Hints, QStringLiteral("line one\nline two"));
    QCOMPARE(back.unit.entries.items[2].Foreign, QStringLiteral("take"));
    QCOMPARE(words.list.description, QStringLiteral("My 'verbs'"));
}

void TestFileHandler::exportRefusesUnitInUserFolder()
{
    Session s;
    const QString unit = s.file(s.anna + QStringLiteral("/Verbs.lxu"), "old");
    WordListFile words;
    s.t.ui().onModal(QStringLiteral("frmFileHandler"), [](QDialog* d) {
        auto* dlg = static_cast<AssistDialog*>(d);
        dlg->txtFileName->setText(QStringLiteral("Verbs"));
        dlg->cmdButton[0]->click();
        dlg->reject();
        return dlg->result();
    });
    s.t.ui().expectMessage(MsgAnswer::Ok, QStringLiteral("cannot be removed from the user"));
    QVERIFY(!AssistFileHandler_Show(FileRole::ExportUnit, nullptr, &words).chosen);
    QCOMPARE(File_Bytes(unit), QByteArray("old"));
}

QTEST_MAIN(TestFileHandler)
#include "tst_file_handler.moc"
