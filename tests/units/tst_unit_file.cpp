#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "frame/clock.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/text_file.h"
#include "study/study_pages.h"
#include "study/study_state.h"
#include "study/tendency_log.h"
#include "support/test_support.h"
#include "units/unit_file.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray header(const QString& created = QStringLiteral("14.07.2002"),
                  const QString& lastTest = QStringLiteral("15.08.2003"))
{
    return UnitFile_Bytes({"\"v1.00\"", "\"i0;" + created + ";9;" + lastTest + "\"", "\"i1;Desc\"",
                           "\"i2;Hint one#Hint two\""});
}

QStringList fileLines(const QString& path) { return TextFile::readLines(path).lines; }

// A program with the user Anna logged in and the clock on a fixed day.
struct Fixture {
    TestProgram t;
    static inline const QString recordedUnit = QStringLiteral("Anna/English/Unit.lxu");
    Fixture()
    {
        UserRecord anna;
        anna.Name = QStringLiteral("Anna");
        t.logIn(anna);
        QDir().mkpath(t.p().UsersDir() + "/Anna/English");
        t.p().clock().setFixed(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
        // The one unit with success records; saving with new records drops them.
        studyState().tends.entries = {
            TendencyEntry{recordedUnit, {TendencyRecord{80, "01.03.26 10:00"}}}};
    }
    // The units whose success records are gone.
    QStringList deletedKeys() const
    {
        return Tends_FindUnit(recordedUnit) < 0 ? QStringList{recordedUnit} : QStringList();
    }
    QString unitPath(const QString& name = QStringLiteral("Unit.lxu"))
    {
        return t.p().UsersDir() + "/Anna/English/" + name;
    }
    QString write(const QString& name, const QByteArray& bytes)
    {
        return t.writeFile("Users/Anna/English/" + name, bytes);
    }
    // An editor unit with two filled main rows and one sub entry.
    void fillEditor()
    {
        EntryList& e = studyState().entries;
        e.reset();
        e.items[0].Foreign = "one";
        e.items[0].Native = "eins";
        e.items[0].SubItems[0] = {"first", "erste", "", ""};
        e.items[1].Foreign = "two";
        e.items[1].Native = "zwei";
        editorList().fillFromEntries(e);
        editorUnit().props = {"Desc", "Hints", "01.01.2020", "05.05.2021"};
        editorUnit().EditorUnitPath = "Anna/English/Old.lxu";
        editorUnit().EditorUnitChanged = true;
    }
};

int countSubs(const EntryList& e)
{
    int n = 0;
    for (const MainVoc& m : e.items)
        for (const SubItem& s : m.SubItems)
            if (!s.isFree())
                ++n;
    return n;
}

} // namespace

class TestUnitFile : public QObject {
    Q_OBJECT
private slots:
    void sampleUnits_data();
    void sampleUnits();
    void sampleSavedBackByteForByte();
    void gapsInNumbering();
    void propertiesRoundTrip();
    void unitWithoutHeaderReadsBackAfterWrite();
    void oneEntryKeepsTwoSlots();
    void subBeforeFirstMainReported();
    void newerVersionRefused();
    void notFound();
    void readPurposes();
    void loadForEditorAndLearning();
    void malformedLines_data();
    void malformedLines();
    void parseLineContent_data();
    void parseLineContent();
    void declinedOverwriteChangesNothing();
    void readOnlyTargetSaved();
    void tendencyModes_data();
    void tendencyModes();
    void textOutside1252BecomesUtf8();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void headerReaders();
    void relativeDir_data();
    void relativeDir();
};

void TestUnitFile::sampleUnits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("subs");
    QTest::addColumn<QString>("headerCount");
    QTest::addRow("E001") << "E001" << 7 << 35 << "42";
    QTest::addRow("E002") << "E002" << 32 << 36 << "68";
    QTest::addRow("E003") << "E003" << 12 << 39 << "51";
    QTest::addRow("E004_count_differs") << "E004" << 14 << 84 << "26";
    QTest::addRow("E005") << "E005" << 8 << 57 << "65";
    QTest::addRow("E006") << "E006" << 7 << 33 << "40";
    QTest::addRow("E007") << "E007" << 6 << 50 << "56";
}

void TestUnitFile::sampleUnits()
{
    QFETCH(QString, name);
    QFETCH(int, mains);
    QFETCH(int, subs);
    QFETCH(QString, headerCount);
    Fixture f;
    const QString path = f.write(name + ".lxu", Resource_Bytes(name));
    QCOMPARE(Study_LoadUnit(path), UnitLoadResult::Loaded);
    QCOMPARE(studyState().entries.countMain(), mains);
    QCOMPARE(countSubs(studyState().entries), subs);
    QCOMPARE(Files_ParseHeaderLine(fileLines(path).value(1)).Count, headerCount);
    QCOMPARE(FileLXU_GetFormatVersion(path), QString("1.00"));
    QVERIFY(!FileLXU_GetPropDescription(path).isEmpty());
    QCOMPARE(studyState().studySettings.UnitProps.Description, FileLXU_GetPropDescription(path));
    QVERIFY(f.t.ui().shown().isEmpty());
}

void TestUnitFile::sampleSavedBackByteForByte()
{
    for (const QString name : {"E001", "E006"}) {
        Fixture f;
        const QByteArray original = Resource_Bytes(name);
        const QString path = f.write("Sample.lxu", original);
        QCOMPARE(Files_LoadUnitIntoEditor(path), UnitLoadResult::Loaded);
        QVERIFY(Files_SaveUnit(path, false, OverWriteTendDataMode::Keep));
        QCOMPARE(File_Bytes(path), original);
    }
}

void TestUnitFile::gapsInNumbering()
{
    Fixture f;
    EntryList& e = studyState().entries;
    e.items.resize(4);
    e.items[2].SubItems[0] = {"lost", "verloren", "", ""}; // belongs to the empty row 3
    e.items[3].SubItems = {{"x", "y", "p", "c"}, {}, {"z", "", "", ""}};
    EditorListModel& rows = editorList();
    rows.fillFromEntries(e);
    rows.setText(0, EditorListModel::Foreign, "a");
    rows.setText(1, EditorListModel::Comments, "only a comment");
    rows.setText(3, EditorListModel::Native, "d");
    e.items[0].Foreign = "stale"; // the list, not memory, is the master copy of main texts
    editorUnit().props = {QString(), QString(), "01.02.2003", "00.00.0000"};

    QCOMPARE(Editor_CountVocs(), 5);
    QVERIFY(Files_SaveUnit(f.unitPath(), true, OverWriteTendDataMode::StartNew));
    QCOMPARE(fileLines(f.unitPath()), (QStringList{
                                          "\"v1.00\"",
                                          "\"i0;01.02.2003;5;00.00.0000\"",
                                          "\"i1;\"",
                                          "\"i2;\"",
                                          "\"1<;>M<;>a<;><;><;>\"",
                                          "\"2<;>M<;><;><;><;>only a comment\"",
                                          "\"4<;>M<;><;>d<;><;>\"",
                                          "\"4.0<;>S<;>x<;>y<;>p<;>c\"",
                                          "\"4.2<;>S<;>z<;><;><;>\"",
                                      }));
    QVERIFY(f.deletedKeys().isEmpty()); // a new file has no records to drop
    QCOMPARE(editorUnit().EditorUnitPath, QString("Anna/English/Unit.lxu"));

    QCOMPARE(Study_LoadUnit(f.unitPath()), UnitLoadResult::Loaded);
    QCOMPARE(e.items.size(), 3);
    QCOMPARE(e.items[2].Native, QString("d"));
    QCOMPARE(e.items[2].SubItems.size(), 2);
    QCOMPARE(e.items[2].SubItems[1].Foreign, QString("z"));
}

void TestUnitFile::propertiesRoundTrip()
{
    Fixture f;
    f.fillEditor();
    editorUnit().props.Hints = "first line\nsecond line";
    QVERIFY(Files_SaveUnit(f.unitPath(), false, OverWriteTendDataMode::Keep));
    QCOMPARE(fileLines(f.unitPath()).value(3), QString("\"i2;first line#second line\""));
    QCOMPARE(FileLXU_GetPropIntro(f.unitPath()), QString("first line#second line"));
    QCOMPARE(FileLXU_GetPropDescription(f.unitPath()), QString("Desc"));

    editorUnit() = EditorUnit();
    QCOMPARE(Files_LoadUnitIntoEditor(f.unitPath()), UnitLoadResult::Loaded);
    const UnitProperties& p = editorUnit().props;
    QCOMPARE(p.Description, QString("Desc"));
    QCOMPARE(p.Hints, QString("first line\nsecond line"));
    QCOMPARE(p.Created, QString("01.01.2020"));
    QCOMPARE(p.LastTest, QString("05.05.2021"));
}

void TestUnitFile::unitWithoutHeaderReadsBackAfterWrite()
{
    Fixture f;
    const QString path = f.t.writeFile("Users/Anna/bare.lxu", "\"1<;>M<;>a<;>b<;><;>\"\r\n");
    const UnitReadResult bare = Unit_Read(path);
    QCOMPARE(bare.result, UnitLoadResult::Loaded);
    QVERIFY(Unit_Write(path, bare.unit).ok);
    QCOMPARE(fileLines(path).value(1), QString("\"i0;00.00.0000;1;00.00.0000\""));
    const UnitReadResult once = Unit_Read(path);
    QVERIFY(Unit_Write(path, once.unit).ok);
    const UnitReadResult twice = Unit_Read(path);
    QCOMPARE(twice.unit.props.Created, QString("00.00.0000"));
    QCOMPARE(twice.unit.props.LastTest, once.unit.props.LastTest);
    QCOMPARE(twice.unit.entries.items.first().Foreign, QString("a"));
}

void TestUnitFile::oneEntryKeepsTwoSlots()
{
    Fixture f;
    const QString path =
        f.write("One.lxu", header() + UnitFile_Bytes({"\"1<;>M<;>cat<;>Katze<;><;>\""}));
    QCOMPARE(Files_LoadUnitIntoEditor(path), UnitLoadResult::Loaded);
    const EntryList& e = studyState().entries;
    QCOMPARE(e.items.size(), 2);
    QVERIFY(e.items[1].isFree());
    QCOMPARE(e.items[0].SubItems.size(), 2);
    QCOMPARE(editorList().rowCount(), 2);
    QVERIFY(Files_SaveUnit(path, false, OverWriteTendDataMode::Keep));
    const QStringList lines = fileLines(path);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[1], QString("\"i0;14.07.2002;1;15.08.2003\""));
    QCOMPARE(lines[4], QString("\"1<;>M<;>cat<;>Katze<;><;>\""));
}

void TestUnitFile::subBeforeFirstMainReported()
{
    Fixture f;
    const QString path = f.write("Bad.lxu", header() + UnitFile_Bytes({"\"1.0<;>S<;>x<;>y<;><;>\"",
                                                                       "\"1<;>M<;>a<;>b<;><;>\""}));
    studyState().studySettings.UnitProps.Description = "unchanged";
    f.t.ui().expectError(ErrorAnswer::Continue,
                         "An error occurred while loading a file into an array!");
    QCOMPARE(Study_LoadUnit(path), UnitLoadResult::Failed);
    const QString entry = f.t.ui().shownOfKind("error").value(0).text;
    QVERIFY(entry.contains("frmFileHandler.Files_LoadUnitToArray()"));
    QVERIFY(entry.contains("Error #9: Subscript out of range\nFile: " + path));
    QVERIFY(!f.t.ui().shownOfKind("error").value(0).fatal);
    // A unit that failed gives the run neither its properties nor its path.
    QCOMPARE(studyState().studySettings.UnitProps.Description, QString("unchanged"));
    QCOMPARE(studyState().studySettings.UnitPath, QString());
}

void TestUnitFile::newerVersionRefused()
{
    Fixture f;
    const QString path =
        f.write("New.lxu", UnitFile_Bytes({"\"v1.50\"", "\"i0;01.01.2030;1;00.00.0000\"",
                                           "\"i1;Future\"", "\"i2;\"", "\"1<;>M<;>a<;>b<;><;>\""}));
    f.t.ui().expectMessage(MsgAnswer::Ok, LangText(565));
    QCOMPARE(Files_LoadUnitIntoEditor(path), UnitLoadResult::TooNew);
    QCOMPARE(f.t.ui().shownOfKind("message").value(0).icon, MsgIcon::Information);
    QCOMPARE(editorUnit().EditorUnitPath, QString());
    QCOMPARE(studyState().entries.countMain(), 0);
    QCOMPARE(FileLXU_GetFormatVersion(path), QString("1.50"));
    QCOMPARE(FileLXU_GetPropDescription(path), QString());
    QCOMPARE(FileLXU_GetPropIntro(path), QString());
}

void TestUnitFile::notFound()
{
    Fixture f;
    const QString path = f.unitPath("Gone.lxu");
    f.t.ui().expectMessage(MsgAnswer::Ok);
    QCOMPARE(Files_LoadUnitIntoEditor(path), UnitLoadResult::NotFound);
    const auto shown = f.t.ui().shownOfKind("message").value(0);
    QCOMPARE(shown.text, "The following file could not be found:\n" + path);
    QCOMPARE(shown.icon, MsgIcon::Warning);
}

void TestUnitFile::readPurposes()
{
    Fixture f;
    const QString path =
        f.write("Unit.lxu", header() + UnitFile_Bytes({"\"1<;>M<;>a<;>b<;><;>\""}));

    StatusCapture capture;
    const QStringList& status = capture.lines;
    QCOMPARE(Editor_ImportUnit(path), UnitLoadResult::Loaded);
    QCOMPARE(status, (QStringList{LangText(564), QString()}));
    const UnitProperties& ed = editorUnit().props;
    QCOMPARE(ed.Description, QString("Desc"));
    QCOMPARE(ed.Hints, QString("Hint one\nHint two"));
    QCOMPARE(ed.Created, QString("14.03.2026"));
    QCOMPARE(ed.LastTest, QString("00.00.0000"));
    QCOMPARE(editorUnit().EditorUnitPath, QString());

    QCOMPARE(Study_LoadUnit(path), UnitLoadResult::Loaded);
    QCOMPARE(studyState().studySettings.UnitPath, QString("Anna/English/Unit.lxu"));
    QCOMPARE(studyState().studySettings.UnitProps.Created, QString("14.07.2002"));
    QCOMPARE(studyState().studySettings.UnitProps.LastTest, QString("15.08.2003"));
}

void TestUnitFile::loadForEditorAndLearning()
{
    Fixture f;
    f.write("Unit 1.lxu",
            header() + UnitFile_Bytes({"\"1<;>M<;>a<;>A<;><;>\"", "\"2<;>M<;>b<;>B<;><;>\"",
                                       "\"2.0<;>S<;>bs<;>BS<;><;>\"", "\"3<;>M<;>c<;>C<;><;>\""}));
    f.write("Unit 1.lx1", header() + UnitFile_Bytes({"\"1<;>M<;>b<;>B<;><;>\""}));
    f.t.p().user(1).Fonts[1].Name = "Courier New";
    editorUnit().EditorUnitChanged = true;
    QCOMPARE(Files_LoadUnitForEditor("Anna\\English", "Unit 1.lxu"), UnitLoadResult::Loaded);
    const EditorListModel& rows = editorList();
    QCOMPARE(studyState().entries.items.size(), 3);
    QCOMPARE(rows.rowCount(), 3);
    QCOMPARE(rows.text(2, EditorListModel::Native), QString("C"));
    QCOMPARE(rows.headerData(2, Qt::Vertical).toString(), QString("3"));
    QCOMPARE(rows.data(rows.index(0, 1), Qt::FontRole).value<QFont>().family(),
             QString("Courier New"));
    QCOMPARE(editorUnit().EditorUnitPath, QString("Anna/English/Unit 1.lxu"));
    QCOMPARE(editorUnit().props.Description, QString("Desc"));
    QVERIFY(!editorUnit().EditorUnitChanged);

    QCOMPARE(Files_LoadUnitForLearning("Anna/English", "Unit 1", true), UnitLoadResult::Loaded);
    QCOMPARE(studyState().LearnUnit.Path, f.unitPath("Unit 1.lx1"));
    QVERIFY(studyState().LearnUnit.OnlyUnknown);
    QCOMPARE(studyState().studySettings.UnitPath, QString("Anna/English/Unit 1.lx1"));
    QCOMPARE(studyState().entries.countMain(), 1);
    QCOMPARE(Files_LoadUnitForLearning("Anna/English", "Unit 1", false), UnitLoadResult::Loaded);
    QCOMPARE(studyState().LearnUnit.Path, f.unitPath("Unit 1.lxu"));
    QCOMPARE(studyState().entries.countMain(), 3);
}

void TestUnitFile::malformedLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mains");
    QTest::addColumn<QString>("foreign");
    QTest::addColumn<QString>("native");
    const QByteArray good = "\"1<;>M<;>a<;>b<;><;>\"\r\n";
    QByteArray junk;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b)
            junk.append(char(b));

    QTest::addRow("short_header_lines")
        << QByteArray(
               "\"\r\n\"v\r\n\"v1\r\n\"i\r\n\"i0\r\n\"i0;\r\n\"i0;01.0\"\r\n\"i1\r\n\"i2\"\r\n") +
               good
        << 1 << "a"
        << "b";
    QTest::addRow("missing_quotes") << QByteArray("1<;>M<;>a<;>b\r\n") << 1 << "a"
                                    << "b";
    QTest::addRow("missing_closing_quote") << QByteArray("\"1<;>M<;>a<;>b\r\n") << 1 << "a"
                                           << "b";
    QTest::addRow("missing_trailing_fields") << QByteArray("\"1<;>M<;>a\"\r\n") << 1 << "a"
                                             << "";
    QTest::addRow("kind_only") << QByteArray("\"1<;>M\"\r\n\"<;>\"\r\n") << 0 << ""
                               << "";
    QTest::addRow("text_after_sixth_field_ignored")
        << QByteArray("\"1<;>M<;>a<;>b<;>p<;>c<;>more<;>still\"\r\n") << 1 << "a"
        << "b";
    QTest::addRow("other_kinds_ignored")
        << QByteArray("\"1<;>m<;>x<;>y\"\r\n\"1<;>X<;>x<;>y\"\r\n\"plain\"\r\n") + good << 1 << "a"
        << "b";
    QTest::addRow("huge_line") << "\"1<;>M<;>" + QByteArray(3'000'000, 'w') + "<;>b\"\r\n"
                               << 1 << QString(3'000'000, 'w') << "b";
    QTest::addRow("binary_junk") << junk + "\r\n" + good << 1 << "a"
                                 << "b";
    QTest::addRow("nul_inside") << QByteArray("\"1<;>M<;>a\0z<;>b\"\r\n", 19) << 1
                                << QString("a") + QChar(0) + "z"
                                << "b";
    QTest::addRow("nuls_after_last_line") << QByteArray("\"1<;>M<;>a<;>b\"\0\0\0", 18) << 1 << "a"
                                          << "b";
    QTest::addRow("lf_only") << QByteArray("\"v1.00\"\n\"1<;>M<;>a<;>b\"\n") << 1 << "a"
                             << "b";
    QTest::addRow("utf8_bom") << QByteArray("\xEF\xBB\xBF\"1<;>M<;>\xC5\x81\xC3\xB3<;>b\"\r\n") << 1
                              << QString::fromUtf8("\xC5\x81\xC3\xB3") << "b";
    QTest::addRow("empty_file") << QByteArray() << 0 << ""
                                << "";
}

void TestUnitFile::malformedLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, mains);
    QFETCH(QString, foreign);
    QFETCH(QString, native);
    Fixture f;
    const QString path = f.write("Odd.lxu", bytes);
    QCOMPARE(Study_LoadUnit(path), UnitLoadResult::Loaded);
    QCOMPARE(studyState().entries.countMain(), mains);
    QVERIFY(studyState().entries.items.size() >= 2);
    QCOMPARE(studyState().entries.items[0].Foreign, foreign);
    QCOMPARE(studyState().entries.items[0].Native, native);
}

void TestUnitFile::parseLineContent_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::addRow("quoted") << "\"1.0<;>S<;>simile<;>Vergleich<;><;>'as', 'like'\""
                            << QStringList{"1.0", "S", "simile", "Vergleich", "", "'as', 'like'"};
    QTest::addRow("unquoted") << "2<;>M<;>f<;>n<;>p<;>c"
                              << QStringList{"2", "M", "f", "n", "p", "c"};
    QTest::addRow("missing_trailing") << "\"2<;>M<;>f\"" << QStringList{"2", "M", "f", "", "", ""};
    QTest::addRow("seventh_ignored")
        << "1<;>M<;>f<;>n<;>p<;>c<;>x<;>y" << QStringList{"1", "M", "f", "n", "p", "c"};
    QTest::addRow("no_separator") << "\"just text\"" << QStringList{"", "", "", "", "", ""};
    QTest::addRow("lone_quote") << "\"" << QStringList{"", "", "", "", "", ""};
}

void TestUnitFile::parseLineContent()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    TestProgram t;
    const UnitLineFields got = Files_ParseLineContent(line);
    QCOMPARE(QStringList(got.begin(), got.end()), fields);
}

void TestUnitFile::declinedOverwriteChangesNothing()
{
    Fixture f;
    f.fillEditor();
    const QByteArray old = header();
    const QString path = f.write("Unit.lxu", old);
    f.t.ui().expectMessage(MsgAnswer::No);
    QVERIFY(!Files_SaveUnit(path, true, OverWriteTendDataMode::StartNew));
    const auto shown = f.t.ui().shownOfKind("message").value(0);
    QCOMPARE(shown.text, LangText(561) + " \"" + path + "\" " + LangText(562));
    QCOMPARE(shown.icon, MsgIcon::Warning);
    QCOMPARE(shown.buttons, MsgButtons::YesNo);
    QCOMPARE(File_Bytes(path), old);
    QCOMPARE(editorUnit().EditorUnitPath, QString("Anna/English/Old.lxu"));
    QVERIFY(editorUnit().EditorUnitChanged);
    QVERIFY(f.deletedKeys().isEmpty());
}

void TestUnitFile::readOnlyTargetSaved()
{
    Fixture f;
    f.fillEditor();
    const QString path = f.write("Unit.lxu", header());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    QVERIFY(File_IsReadOnly(path));
    QVERIFY(Files_SaveUnit(path, false, OverWriteTendDataMode::Keep));
    QVERIFY(!File_IsReadOnly(path));
    QCOMPARE(fileLines(path).value(4), QString("\"1<;>M<;>one<;>eins<;><;>\""));
    QVERIFY(!editorUnit().EditorUnitChanged);
}

void TestUnitFile::tendencyModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("newRecords");
    QTest::addRow("mode2_yes") << 2 << true << true << true;
    QTest::addRow("mode2_no") << 2 << true << false << false;
    QTest::addRow("mode0") << 0 << false << false << true;
    QTest::addRow("mode1_keeps") << 1 << false << false << false;
}

void TestUnitFile::tendencyModes()
{
    QFETCH(int, mode);
    QFETCH(bool, asked);
    QFETCH(bool, answerYes);
    QFETCH(bool, newRecords);
    Fixture f;
    f.fillEditor();
    const QString path = f.write("Unit.lxu", header());
    if (asked)
        f.t.ui().expectMessage(answerYes ? MsgAnswer::Yes : MsgAnswer::No, LangText(563));
    QVERIFY(Files_SaveUnit(path, false, OverWriteTendDataMode(mode)));
    QVERIFY(f.t.ui().allAnswersUsed());
    QCOMPARE(f.t.ui().shownOfKind("message").size(), asked ? 1 : 0);
    const UnitProperties& p = editorUnit().props;
    QCOMPARE(p.Created, QString(newRecords ? "14.03.2026" : "01.01.2020"));
    QCOMPARE(p.LastTest, QString(newRecords ? "00.00.0000" : "05.05.2021"));
    QCOMPARE(fileLines(path).value(1), "\"i0;" + p.Created + ";3;" + p.LastTest + "\"");
    QCOMPARE(f.deletedKeys(), newRecords ? QStringList{"Anna/English/Unit.lxu"} : QStringList());
    QCOMPARE(editorUnit().EditorUnitPath, QString("Anna/English/Unit.lxu"));
    QVERIFY(!editorUnit().EditorUnitChanged);
}

void TestUnitFile::textOutside1252BecomesUtf8()
{
    Fixture f;
    f.fillEditor();
    editorList().setText(0, EditorListModel::Native,
                         QString::fromUtf8("\xC5\x81\xC3\xB3\x64\xC5\xBA"));
    QVERIFY(Files_SaveUnit(f.unitPath(), false, OverWriteTendDataMode::Keep));
    QVERIFY(File_Bytes(f.unitPath()).startsWith("\xEF\xBB\xBF\"v1.00\"\r\n"));
    QCOMPARE(Study_LoadUnit(f.unitPath()), UnitLoadResult::Loaded);
    QCOMPARE(studyState().entries.items[0].Native,
             QString::fromUtf8("\xC5\x81\xC3\xB3\x64\xC5\xBA"));
    QCOMPARE(FileLXU_GetFormatVersion(f.unitPath()), QString("1.00"));
}

void TestUnitFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("folder_gone") << "folder_gone";
    QTest::addRow("path_is_folder") << "path_is_folder";
    QTest::addRow("write_fails") << "write_fails";
    QTest::addRow("folder_not_writable") << "folder_not_writable";
}

void TestUnitFile::failedSaveKeepsOldFile()
{
    QFETCH(QString, kind);
#ifdef Q_OS_UNIX
    if (kind == "folder_not_writable" && geteuid() == 0)
        QSKIP("permissions do not bind root");
#endif
    Fixture f;
    f.fillEditor();
    QString path = f.unitPath();
    QByteArray old;
    if (kind == "folder_gone") {
        path = f.t.p().UsersDir() + "/Anna/Gone/Unit.lxu";
    } else if (kind == "path_is_folder") {
        QDir().mkpath(path);
    } else {
        old = header();
        f.write("Unit.lxu", old);
    }
    f.t.ui().expectError(ErrorAnswer::Continue, "An error occurred while saving a file.");

    bool saved = true;
    if (kind == "write_fails") {
        // A file-size limit makes the new file's write fail even for root.
        editorList().setText(0, EditorListModel::Comments, QString(20000, 'x'));
        const WritesFail limited(4096);
        saved = Files_SaveUnit(path, false, OverWriteTendDataMode::StartNew);
    } else if (kind == "folder_not_writable") {
        if (geteuid() == 0)
            QSKIP("permissions do not bind root");
        QFile::setPermissions(QFileInfo(path).absolutePath(),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        saved = Files_SaveUnit(path, false, OverWriteTendDataMode::StartNew);
        QFile::setPermissions(QFileInfo(path).absolutePath(), QFileDevice::ReadOwner |
                                                                  QFileDevice::WriteOwner |
                                                                  QFileDevice::ExeOwner);
    } else {
        saved = Files_SaveUnit(path, false, OverWriteTendDataMode::StartNew);
    }

    QVERIFY(!saved);
    const auto errors = f.t.ui().shownOfKind("error");
    QCOMPARE(errors.size(), 1);
    QVERIFY(f.t.ui().shownOfKind("message").isEmpty());
    QVERIFY(errors[0].text.contains("frmFileHandler.Files_SaveUnit()"));
    QVERIFY(errors[0].text.contains("Error #"));
    QVERIFY(errors[0].text.contains("\nFile: " + path));
    QVERIFY(!errors[0].fatal);
    QVERIFY(editorUnit().EditorUnitChanged);
    QCOMPARE(editorUnit().EditorUnitPath, QString("Anna/English/Old.lxu"));
    QCOMPARE(editorUnit().props.Created, QString("01.01.2020"));
    QVERIFY(f.deletedKeys().isEmpty());
    if (!old.isEmpty())
        QCOMPARE(File_Bytes(path), old);
    if (kind == "path_is_folder")
        QVERIFY(QFileInfo(path).isDir());
}

void TestUnitFile::headerReaders()
{
    Fixture f;
    const QString missing = f.unitPath("Missing.lxu");
    f.t.ui().expectError(ErrorAnswer::Continue,
                         "An error occurred while trying to receive file format information.");
    QCOMPARE(FileLXU_GetFormatVersion(missing), QString());
    QString entry = f.t.ui().shownOfKind("error").value(0).text;
    QVERIFY(entry.contains("Module1_FileLXU_GetFormatVersion(" + missing + ")"));
    QVERIFY(entry.contains("The file \"" + missing +
                           "\" is defect or contains an unsupported file format.\n"
                           "Error #53: File not found."));

    f.t.ui().clearShown();
    const QString empty = f.write("Empty.lxu", QByteArray());
    f.t.ui().expectError(ErrorAnswer::Continue, "Error #62: Input past end of file.");
    QCOMPARE(FileLXU_GetFormatVersion(empty), QString());

    const QString old = f.write("Old.lxu", "\"1\",\"cat\",\"Katze\"\r\n");
    QCOMPARE(FileLXU_GetFormatVersion(old), QString("0.00"));
    QCOMPARE(FileLXU_GetPropDescription(old), QString()); // no report: another version

    f.t.ui().clearShown();
    const QString cut =
        f.write("Cut.lxu", "\"v1.00\"\r\n\"i0;01.01.2020;0;00.00.0000\"\r\n\"i1;D\"\r\n");
    QCOMPARE(FileLXU_GetPropDescription(cut), QString("D"));
    f.t.ui().expectError(ErrorAnswer::Continue,
                         "An error occurred while reading file information.");
    QCOMPARE(FileLXU_GetPropIntro(cut), QString());
    entry = f.t.ui().shownOfKind("error").value(0).text;
    QVERIFY(entry.contains("Module1_FileLXU_GetPropIntro(" + cut + ")"));
    QVERIFY(entry.contains("Error #62: Input past end of file"));
    QVERIFY(f.t.ui().allAnswersUsed());

    const UnitHeaderLine h = Files_ParseHeaderLine("\"i0;14.07.2002;42;15.08.2003\"");
    QCOMPARE(h.Created, QString("14.07.2002"));
    QCOMPARE(h.Count, QString("42"));
    QCOMPARE(h.LastTest, QString("15.08.2003"));
}

void TestUnitFile::relativeDir_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("relative");
    QTest::addRow("below_users") << "$/Anna/English/Unit 1.lxu"
                                 << "Anna/English/Unit 1.lxu";
    QTest::addRow("already_relative") << "Anna\\English\\x.lxu"
                                      << "Anna/English/x.lxu";
    QTest::addRow("users_dir_itself") << "$"
                                      << "";
    QTest::addRow("too_short") << "Ann"
                               << "";
    QTest::addRow("outside_users") << "/elsewhere/Unit.lxu"
                                   << "";
}

void TestUnitFile::relativeDir()
{
    QFETCH(QString, path);
    QFETCH(QString, relative);
    Fixture f;
    path.replace("$", f.t.p().UsersDir());
    QCOMPARE(Files_GetRelativeDir(path), relative);
}

QTEST_MAIN(TestUnitFile)
#include "tst_unit_file.moc"
