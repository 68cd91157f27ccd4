#include "frame/interaction.h"
#include "frame/text_file.h"
#include "study/frm_option_handler.h"
#include "study/option_sheets.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(OptionSheet)
Q_DECLARE_METATYPE(SheetKind)

namespace {
const QString TestDefaultLine =
    QStringLiteral("#TRUE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,0,"
                   "0,1,1,1,80,20,1,1,0");
const QString LearnDefaultLine =
    QStringLiteral("#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,0,20,\"#"
                   "Empty#\",\"#Empty#\","
                   "\"#Empty#\",\"#Empty#\",\"#Empty#\",\"#Empty#\",1,\"#Empty#\",0");

// Logs in a user "Anna" with her options folder (or without it) and returns that folder.
QString loginAnna(TestProgram& t, bool withOptionsFolder = true)
{
    QString dir = t.logIn();
    if (!withOptionsFolder)
        QDir(dir).removeRecursively();
    return dir;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

OptionSheet changedTest()
{
    OptionSheet s = OptionSheet::defaults(SheetKind::Test);
    s.Direction = 1;
    s.MeaningDisplay = 2;
    s.WordOrder = 1;
    s.SubItemsFollow = true;
    s.Requirement = 2;
    s.TimeLimitActive = true;
    s.RepeatUnknown = false;
    s.ToOptional = false;
    s.BracketsOptional = false;
    s.HintsAtStart = false;
    s.AcousticSignal = false;
    s.ShowTimeBar = true;
    s.Tolerance = 55;
    s.TimeLimit = 7;
    return s;
}

OptionSheet changedLearn()
{
    OptionSheet s = OptionSheet::defaults(SheetKind::Learn);
    s.Direction = 0;
    s.MeaningDisplay = 1;
    s.WordOrder = 1;
    s.SubItemsFollow = true;
    s.Advance = 1;
    s.Pace = 45;
    s.HintsAtStart = false;
    s.ShowTimeBar = true;
    return s;
}
} // namespace

class TestOptionSheets : public QObject {
    Q_OBJECT
private slots:
    void defaultLines_data();
    void defaultLines();
    void roundTrip_data();
    void roundTrip();
    void parse_data();
    void parse();
    void loadFailures_data();
    void loadFailures();
    void selection();
    void selectorList();
    void overwriteAnsweredNo();
    void extensionTypedIn();
    void saveWithoutFolder();
    void refusedNames_data();
    void refusedNames();
    void deleteSheet();
    void doNotChangeFlag();
    void handlerSaveRole();
    void handlerManageRole();
};

void TestOptionSheets::defaultLines_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QString>("line");
    QTest::addRow("test") << SheetKind::Test << TestDefaultLine;
    QTest::addRow("learn") << SheetKind::Learn << LearnDefaultLine;
}

void TestOptionSheets::defaultLines()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, line);
    TestProgram t;
    const QString dir = loginAnna(t);
    QCOMPARE(OptionSheet_Line(OptionSheet::defaults(kind)), line);
    const SheetSaveResult r = OptionFile_Save(QStringLiteral("Plain"), OptionSheet::defaults(kind));
    QCOMPARE(r.status, SheetSaveStatus::Saved);
    QCOMPARE(r.path, dir + "/Plain." + OptionSheet_Extension(kind));
    QCOMPARE(File_Bytes(r.path), line.toLatin1() + "\r\n");
}

void TestOptionSheets::roundTrip_data()
{
    QTest::addColumn<OptionSheet>("sheet");
    QTest::addRow("test") << changedTest();
    QTest::addRow("learn") << changedLearn();
}

void TestOptionSheets::roundTrip()
{
    QFETCH(OptionSheet, sheet);
    TestProgram t;
    loginAnna(t);
    QCOMPARE(OptionFile_Save(QStringLiteral("Mine"), sheet).status, SheetSaveStatus::Saved);
    const SheetSelection s = General_OptionSheetsLoad(sheet.kind, 2, QStringLiteral("Mine"),
                                                      OptionSheet::defaults(sheet.kind));
    QVERIFY(s.apply);
    QVERIFY(!s.userDefined);
    QCOMPARE(s.values, sheet);
}

void TestOptionSheets::parse_data()
{
    QTest::addColumn<SheetKind>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<OptionSheet>("current");
    QTest::addColumn<OptionSheet>("expected");
    QTest::addColumn<int>("error");

    const OptionSheet t = OptionSheet::defaults(SheetKind::Test);
    const OptionSheet changed = changedTest();

    // An older file: what is missing takes the defaults on reading, not the page's values.
    OptionSheet older = changed;
    older.Tolerance = 80;
    older.TimeLimit = 20;
    older.HintsAtStart = true;
    older.AcousticSignal = true;
    older.ShowTimeBar = false;
    const QString changedLine = OptionSheet_Line(changed);
    const QString first15 = changedLine.section(QLatin1Char(','), 0, 14);
    QTest::addRow("fifteen_fields") << SheetKind::Test << first15 << changed << older << 0;
    QTest::addRow("extra_fields_ignored")
        << SheetKind::Test << changedLine + ",1,2,\"x\"" << t << changed << 0;
    QTest::addRow("spaces_and_nul_filler")
        << SheetKind::Test
        << QStringLiteral(" ") + QString(changedLine).replace(",", ", ") + QChar(0) << t
        << changedTest() << 0;

    OptionSheet lastWins = t;
    lastWins.Direction = 1;
    QTest::addRow("two_buttons_on_last_wins")
        << SheetKind::Test
        << TestDefaultLine.section(',', 0, 0) + ",#TRUE#," + TestDefaultLine.section(',', 2) << t
        << lastWins << 0;
    OptionSheet noneOn = changed;
    noneOn.MeaningDisplay = 0;
    QTest::addRow("no_button_on_takes_default")
        << SheetKind::Test
        << changedLine.section(',', 0, 1) + ",#FALSE#,#FALSE#,#FALSE#," +
               changedLine.section(',', 5)
        << t << noneOn << 0;

    // The first bad value stops the reading: what came before is taken, the rest stays.
    OptionSheet partial = t;
    partial.Direction = 1;
    partial.MeaningDisplay = 2;
    partial.WordOrder = 1;
    partial.Requirement = 2;
    QTest::addRow("garbage_check_box")
        << SheetKind::Test
        << changedLine.section(',', 0, 9) + ",yes," + changedLine.section(',', 11) << t << partial
        << 13;
    OptionSheet beforeSlider = changed;
    beforeSlider.Tolerance = t.Tolerance;
    beforeSlider.TimeLimit = t.TimeLimit;
    beforeSlider.HintsAtStart = t.HintsAtStart;
    beforeSlider.AcousticSignal = t.AcousticSignal;
    beforeSlider.ShowTimeBar = t.ShowTimeBar;
    QTest::addRow("tolerance_out_of_range")
        << SheetKind::Test
        << changedLine.section(',', 0, 14) + ",150," + changedLine.section(',', 16) << t
        << beforeSlider << 380;
    QTest::addRow("tolerance_below_range")
        << SheetKind::Test << changedLine.section(',', 0, 14) + ",9," + changedLine.section(',', 16)
        << t << beforeSlider << 380;
    QTest::addRow("slider_not_a_number")
        << SheetKind::Test
        << changedLine.section(',', 0, 14) + ",8O," + changedLine.section(',', 16) << t
        << beforeSlider << 13;
    OptionSheet timeKept = changed;
    timeKept.TimeLimit = t.TimeLimit;
    timeKept.HintsAtStart = t.HintsAtStart;
    timeKept.AcousticSignal = t.AcousticSignal;
    timeKept.ShowTimeBar = t.ShowTimeBar;
    QTest::addRow("time_limit_out_of_range")
        << SheetKind::Test
        << changedLine.section(',', 0, 15) + ",121," + changedLine.section(',', 17) << t << timeKept
        << 380;

    const OptionSheet l = OptionSheet::defaults(SheetKind::Learn);
    const OptionSheet learn = changedLearn();
    const QString learnLine = OptionSheet_Line(learn);
    QTest::addRow("learn_reserved_not_read")
        << SheetKind::Learn
        << learnLine.section(',', 0, 10) + ",a,b,c,d,e,f," + learnLine.section(',', 17, 17) +
               ",z," + learnLine.section(',', 19)
        << l << learn << 0;
    // A short learn file: the reading default of the pace field is 0, below the slider.
    OptionSheet shortLearn = learn;
    shortLearn.SubItemsFollow = false;
    shortLearn.Pace = l.Pace;
    shortLearn.HintsAtStart = l.HintsAtStart;
    shortLearn.ShowTimeBar = l.ShowTimeBar;
    QTest::addRow("learn_nine_fields")
        << SheetKind::Learn << learnLine.section(',', 0, 8) << l << shortLearn << 380;
}

void TestOptionSheets::parse()
{
    QFETCH(SheetKind, kind);
    QFETCH(QString, line);
    QFETCH(OptionSheet, current);
    QFETCH(OptionSheet, expected);
    QFETCH(int, error);
    const SheetParse r = OptionSheet_Parse(kind, line, current);
    QCOMPARE(r.ok, error == 0);
    QCOMPARE(r.error.number, error);
    QCOMPARE(r.values, expected);
}

void TestOptionSheets::loadFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("details");
    QTest::addRow("missing_file") << "Gone" << QByteArray() << "Error #53: File not found";
    QTest::addRow("empty_file") << "Empty" << QByteArray("") << "Error #62: Input past end of file";
    QTest::addRow("garbage") << "Junk" << QByteArray("#TRUE#,maybe\r\n")
                             << "Error #13: Type mismatch";
    QTest::addRow("out_of_range") << "Wide"
                                  << TestDefaultLine.section(',', 0, 14).toLatin1() + ",0\r\n"
                                  << "Error #380: Invalid property value";
}

void TestOptionSheets::loadFailures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, details);
    TestProgram t;
    const QString dir = loginAnna(t);
    if (name != QLatin1String("Gone"))
        writeBytes(dir + "/" + name + ".lxo1", bytes);
    OptionSheet current = changedTest();
    t.ui().expectError(ErrorAnswer::Continue, "Configuration files could not be loaded!");
    const SheetSelection s = General_OptionSheetsLoad(SheetKind::Test, 2, name, current);
    QVERIFY(t.ui().allAnswersUsed());
    const QString entry = t.ui().shownOfKind("error").first().text;
    QVERIFY(entry.contains("FRMMain_General_OptionSheetsLoad()"));
    QVERIFY2(entry.contains(details), qPrintable(entry));
    QVERIFY(!t.ui().shownOfKind("error").first().fatal);
    QVERIFY(s.userDefined);
    QVERIFY(s.values.Tolerance >= ToleranceRange.min && s.values.Tolerance <= ToleranceRange.max);
}

void TestOptionSheets::selection()
{
    TestProgram t;
    loginAnna(t);
    const OptionSheet current = changedLearn();
    const SheetSelection def =
        General_OptionSheetsLoad(SheetKind::Learn, 0, LangText(140), current);
    QVERIFY(def.apply);
    QCOMPARE(def.values, OptionSheet::defaults(SheetKind::Learn));
    const SheetSelection user =
        General_OptionSheetsLoad(SheetKind::Learn, 1, LangText(141), current);
    QVERIFY(!user.apply);
    QVERIFY(!user.userDefined);
    QCOMPARE(user.values, current);
    QVERIFY(!OptionSheets_SaveEnabled(LangText(140)));
    QVERIFY(OptionSheets_SaveEnabled(LangText(141)));
    QVERIFY(OptionSheets_SaveEnabled(QStringLiteral("Mine")));
}

void TestOptionSheets::selectorList()
{
    TestProgram t;
    const QString dir = loginAnna(t);
    for (const char* file : {"b.lxo1", "A.lxo1", "c.lxo2", "d.txt", "x.lxo1.bak", "C.LXO1"})
        writeBytes(dir + "/" + file, "x\r\n");
    QDir(dir).mkdir("e.lxo1");

    const SheetList test = General_OptionSheetsLoadList(SheetKind::Test, LangText(140));
    QCOMPARE(test.entries, QStringList({"<default>", "<user defined>", "A", "b", "C"}));
    QCOMPARE(test.selected, 0);
    QCOMPARE(General_OptionSheetsLoadList(SheetKind::Learn, "c").entries,
             QStringList({"<default>", "<user defined>", "c"}));
    QCOMPARE(General_OptionSheetsLoadList(SheetKind::Learn, "c").selected, 2);

    QCOMPARE(General_OptionSheetsLoadList(SheetKind::Test, dir + "/b.lxo1").selected, 3);
    QCOMPARE(General_OptionSheetsLoadList(SheetKind::Test, "Anna\\options\\b.lxo1").selected, 3);
    QCOMPARE(General_OptionSheetsLoadList(SheetKind::Test, "B").selected, 0); // case matters
    QCOMPARE(General_OptionSheetsLoadList(SheetKind::Test, "gone").selected, 0);
    QCOMPARE(General_OptionSheetsLoadList(SheetKind::Test, LangText(141)).selected, 1);
}

void TestOptionSheets::overwriteAnsweredNo()
{
    TestProgram t;
    const QString dir = loginAnna(t);
    const QString path = dir + "/Vocab.lxo1";
    writeBytes(path, "old\r\n");
    t.ui().expectMessage(MsgAnswer::No,
                         "A file named\n\"Vocab\"\nalready exists. Do you want to overwrite it?");
    QCOMPARE(OptionFile_Save("Vocab", changedTest()).status, SheetSaveStatus::Declined);
    QCOMPARE(File_Bytes(path), QByteArray("old\r\n"));
    QCOMPARE(t.ui().shownOfKind("message").first().icon, MsgIcon::Critical);

    t.ui().expectMessage(MsgAnswer::Yes, "already exists");
    QCOMPARE(OptionFile_Save("Vocab", changedTest()).status, SheetSaveStatus::Saved);
    QCOMPARE(File_Bytes(path), OptionSheet_Line(changedTest()).toLatin1() + "\r\n");
}

void TestOptionSheets::extensionTypedIn()
{
    TestProgram t;
    const QString dir = loginAnna(t);
    const SheetSaveResult test = OptionFile_Save("Vocab.lxo1", changedTest());
    QCOMPARE(test.name, QString("Vocab"));
    QCOMPARE(test.path, dir + "/Vocab.lxo1");
    const SheetSaveResult learn = OptionFile_Save("Vocab.lxo1", changedLearn());
    QCOMPARE(learn.path, dir + "/Vocab.lxo1.lxo2");
    QCOMPARE(OptionFile_Save(".lxo1", changedTest()).status, SheetSaveStatus::Empty);
}

void TestOptionSheets::saveWithoutFolder()
{
    TestProgram t;
    loginAnna(t, false);
    t.ui().expectError(ErrorAnswer::Continue, "Configuration file could not be saved!");
    QCOMPARE(OptionFile_Save("Vocab", changedTest()).status, SheetSaveStatus::Failed);
    QVERIFY(t.ui().allAnswersUsed());
}

void TestOptionSheets::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("dot_dot") << "..";
    QTest::addRow("dot") << ".";
    QTest::addRow("dot_dot_with_extension") << "...lxo1";
    QTest::addRow("slash") << "a/b";
    QTest::addRow("backslash") << "..\\x";
    QTest::addRow("colon") << "c:x";
    QTest::addRow("line_feed") << "a\nv9.99";
    QTest::addRow("delete_character") << "a\x7f";
    QTest::addRow("leading_dot") << ".hidden";
}

void TestOptionSheets::refusedNames()
{
    QFETCH(QString, name);
    TestProgram t;
    const QString dir = loginAnna(t);
    QDir(dir).mkdir("a");
    t.ui().expectMessage(MsgAnswer::Ok, "This name contains one or more invalid characters");
    QCOMPARE(OptionFile_Save(name, changedTest()).status, SheetSaveStatus::InvalidName);
    t.ui().expectMessage(MsgAnswer::Ok, "invalid characters");
    QCOMPARE(OptionFile_Delete(SheetKind::Test, name, true), SheetDeleteStatus::InvalidName);
    QVERIFY(t.ui().allAnswersUsed());
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(dir + "/a").entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(t.p().UsersDir() + "/Anna").entryList(QDir::Files), QStringList());

    t.ui().expectError(ErrorAnswer::Continue, "Configuration files could not be loaded!");
    QVERIFY(!OptionSheet_Load(SheetKind::Test, name, changedTest()).ok);
}

void TestOptionSheets::deleteSheet()
{
    TestProgram t;
    const QString dir = loginAnna(t);
    QCOMPARE(OptionFile_Save("Vocab", changedTest()).status, SheetSaveStatus::Saved);
    QCOMPARE(General_OptionSheetsLoadList(SheetKind::Test, "Vocab").selected, 2);

    t.ui().expectMessage(MsgAnswer::No,
                         "Do you really want to delete the following configuration file:\nVocab");
    QCOMPARE(OptionFile_Delete(SheetKind::Test, "Vocab", true), SheetDeleteStatus::Declined);
    QVERIFY(QFile::exists(dir + "/Vocab.lxo1"));

    t.ui().expectMessage(MsgAnswer::Yes, "Do you really want to delete");
    QCOMPARE(OptionFile_Delete(SheetKind::Test, "Vocab.lxo1", true), SheetDeleteStatus::Deleted);
    QVERIFY(!QFile::exists(dir + "/Vocab.lxo1"));
    // The page, refilled with the name it showed, falls back to "<default>".
    QCOMPARE(General_OptionSheetsLoadList(SheetKind::Test, "Vocab").selected, 0);

    t.ui().expectError(ErrorAnswer::Continue, "Configuration file yould not be deleted!");
    QCOMPARE(OptionFile_Delete(SheetKind::Test, "Vocab", false), SheetDeleteStatus::Failed);
    QVERIFY(t.ui().shownOfKind("error").first().text.contains(
        "frmOptionHandler_OptionFile_Delete(Vocab, False)"));
}

void TestOptionSheets::doNotChangeFlag()
{
    TestProgram t;
    QVERIFY(OptionSheets_GetRightListItem());
    {
        OptionSheetsApplyScope outer;
        QVERIFY(!OptionSheets_GetRightListItem());
        {
            OptionSheetsApplyScope inner;
        }
        QVERIFY(!OptionSheets_GetRightListItem());
    }
    QVERIFY(OptionSheets_GetRightListItem());
}

void TestOptionSheets::handlerSaveRole()
{
    TestProgram t;
    const QString dir = loginAnna(t);
    writeBytes(dir + "/Old.lxo1", TestDefaultLine.toLatin1() + "\r\n");
    writeBytes(dir + "/Learn.lxo2", LearnDefaultLine.toLatin1() + "\r\n");
    t.ui().onModal("frmOptionHandler", [](QDialog* d) {
        auto* dlg = static_cast<frmOptionHandler*>(d);
        if (dlg->windowTitle() != "Save Configuration File" || dlg->lstFiles->count() != 1 ||
            dlg->lstFiles->item(0)->text() != "Old" || dlg->cmdButton[0]->isEnabled() ||
            dlg->cmdButton[1]->isEnabled())
            return -1;
        dlg->lstFiles->setCurrentRow(0);
        if (dlg->txtFileName->text() != "Old" || !dlg->cmdButton[1]->isEnabled())
            return -2;
        dlg->txtFileName->clear();
        if (dlg->cmdButton[0]->isEnabled())
            return -3;
        QTest::keyClicks(dlg->txtFileName, "New.lxo1");
        dlg->cmdButton[0]->click();
        return dlg->result();
    });
    const std::optional<QString> saved = OptionHandler_LoadSave(changedTest());
    QCOMPARE(saved, std::optional<QString>(dir + "/New.lxo1"));
    QCOMPARE(File_Bytes(*saved), OptionSheet_Line(changedTest()).toLatin1() + "\r\n");
    QCOMPARE(General_OptionSheetsLoadList(SheetKind::Test, *saved).selected,
             2); // "New" before "Old"

    // Cancel saves nothing.
    t.ui().onModal("frmOptionHandler", [](QDialog* d) {
        auto* dlg = static_cast<frmOptionHandler*>(d);
        QTest::keyClicks(dlg->txtFileName, "Other");
        dlg->cmdButton[2]->click();
        return dlg->result();
    });
    QCOMPARE(OptionHandler_LoadSave(changedTest()), std::nullopt);
    QVERIFY(!QFile::exists(dir + "/Other.lxo1"));
}

void TestOptionSheets::handlerManageRole()
{
    TestProgram t;
    const QString dir = loginAnna(t);
    writeBytes(dir + "/B.lxo2", LearnDefaultLine.toLatin1() + "\r\n");
    writeBytes(dir + "/a.lxo2", LearnDefaultLine.toLatin1() + "\r\n");
    t.ui().expectMessage(MsgAnswer::Yes, "Do you really want to delete");
    int outcome = 0;
    t.ui().onModal("frmOptionHandler", [&outcome](QDialog* d) {
        auto* dlg = static_cast<frmOptionHandler*>(d);
        if (dlg->windowTitle() != "Configuration Files" || dlg->txtFileName->isEnabled() ||
            dlg->cmdButton[0]->isEnabled() || dlg->lstFiles->count() != 2 ||
            dlg->lstFiles->item(0)->text() != "a")
            return outcome = -1;
        dlg->lstFiles->setCurrentRow(1);
        if (dlg->txtFileName->text() != "B" || dlg->cmdButton[0]->isEnabled() ||
            !dlg->cmdButton[1]->isEnabled())
            return outcome = -2;
        dlg->cmdButton[1]->click();
        if (dlg->lstFiles->count() != 1 || !dlg->txtFileName->text().isEmpty() ||
            dlg->cmdButton[1]->isEnabled())
            return outcome = -3;
        dlg->cmdButton[2]->click();
        return outcome = dlg->result();
    });
    OptionHandler_LoadManager(SheetKind::Learn);
    QCOMPARE(outcome, int(QDialog::Rejected));
    QCOMPARE(t.ui().shownOfKind("modal").size(), 1);
    QVERIFY(t.ui().allAnswersUsed());
    QVERIFY(!QFile::exists(dir + "/B.lxo2"));
    QVERIFY(QFile::exists(dir + "/a.lxo2"));
}

QTEST_MAIN(TestOptionSheets)
#include "tst_option_sheets.moc"
