// Every writer and reader of a user's files, against links and paths that another account
// could plant in the user's folder: each refuses with a report and touches nothing.

#include "editor/editor_unit.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "library/library_ops.h"
#include "library_fixture.h"
#include "study/option_sheets.h"
#include "study/results.h"
#include "study/study_pages.h"
#include "units/unit_last_test.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

struct Accounts : LibraryFixture {
    Accounts()
    {
        unit("Anna/U.lxu", "anna's");
        write("Bert/Secret.lxu",
              unitBytes("01.01.2020", "00.00.0000", "Bert's secret", "", "bert"));
        write("Bert/options/DataTends.dat",
              "v1.00\r\n[Unit:Bert\\Secret.lxu]\r\n#90,01.03.26 10:00\r\n");
        write("Bert/options/Sheet.lxo1", "bert's sheet\r\n");
        QFile::setPermissions(abs("Bert/Secret.lxu"), QFileDevice::ReadOwner);
        before = snapshot();
    }
    void link(const QString& target, const QString& key)
    {
        QVERIFY(QFile::link(abs(target), abs(key)));
    }
    // Every file of Bert's, with its bytes and whether it is read-only.
    QStringList snapshot() const
    {
        QStringList out;
        QDir bert(abs("Bert"));
        for (const QString& file :
             {QString("Secret.lxu"), QString("Secret.lx1"), QString("options/DataTends.dat"),
              QString("options/Sheet.lxo1")})
            if (QFileInfo::exists(bert.filePath(file)))
                out.append(file + ':' + read("Bert/" + file) +
                           (File_IsReadOnly(bert.filePath(file)) ? ":ro" : ""));
        out.append(QString::number(bert.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size()));
        return out;
    }
    QStringList before;
};

UnknownList oneUnknown() { return {QuestionEntry{"word", "Wort", {}, {}}}; }

} // namespace

class TestPlantedLinks : public QObject {
    Q_OBJECT
private slots:
    void refusedWithReport_data();
    void refusedWithReport();
};

void TestPlantedLinks::refusedWithReport_data()
{
    QTest::addColumn<QString>("plant");
    QTest::addColumn<QStringList>("reports");
    QTest::addRow("tendency_log_linked")
        << "log" << QStringList{"reading the success records", "saving the success records"};
    QTest::addRow("options_folder_linked")
        << "options"
        << QStringList{"reading the success records", "Configuration file could not be saved!"};
    QTest::addRow("sheet_linked") << "sheet"
                                  << QStringList{"Configuration file could not be saved!",
                                                 "Configuration files could not be loaded!"};
    QTest::addRow("unknown_words_linked")
        << "lx1" << QStringList{"creating a file (unknown words)"};
    QTest::addRow("unknown_words_dangling")
        << "lx1_dangling" << QStringList{"creating a file (unknown words)"};
    QTest::addRow("tested_unit_linked") << "last_test" << QStringList{"trying to update a file"};
    QTest::addRow("saved_unit_linked") << "save" << QStringList{"saving a file"};
    // A file made outside the program, named "x\..\..\Bert\Secret.lxu": its key reads back
    // as a path into Bert's folder.
    QTest::addRow("key_with_backslashes")
        << "backslash" << QStringList{"trying to update a file", "creating a file (unknown words)"};
    QTest::addRow("loaders_given_dot_dot")
        << "loaders"
        << QStringList{"loading a file into an array", "loading a file into an array",
                       "file format information", "file format information"};
}

void TestPlantedLinks::refusedWithReport()
{
    QFETCH(QString, plant);
    QFETCH(QStringList, reports);
    Accounts f;
    for (const QString& report : reports)
        f.t.ui().expectError(ErrorAnswer::Continue, report);
    const UnitProperties props{"d", "", "01.01.2020", "00.00.0000"};

    if (plant == "log") {
        f.link("Bert/options/DataTends.dat", "Anna/options/DataTends.dat");
        Tends_Load();
        QVERIFY(studyState().tends.isEmpty());
        Tends_AddRecord("Anna/U.lxu", 10, "14.03.26 10:00");
        QVERIFY(!Tends_Save());
    } else if (plant == "options") {
        QVERIFY(QDir(f.abs("Anna/options")).removeRecursively());
        f.link("Bert/options", "Anna/options");
        Tends_Load();
        QVERIFY(studyState().tends.isEmpty());
        QCOMPARE(OptionFile_Save("Mine", OptionSheet::defaults(SheetKind::Test)).status,
                 SheetSaveStatus::Failed);
        QVERIFY(OptionSheets_Names(SheetKind::Test).isEmpty());
    } else if (plant == "sheet") {
        f.link("Bert/options/Sheet.lxo1", "Anna/options/Sheet.lxo1");
        // Refused before the question whether to overwrite it.
        QCOMPARE(OptionFile_Save("Sheet", OptionSheet::defaults(SheetKind::Test)).status,
                 SheetSaveStatus::Failed);
        QVERIFY(
            !OptionSheet_Load(SheetKind::Test, "Sheet", OptionSheet::defaults(SheetKind::Test)).ok);
    } else if (plant == "lx1") {
        f.link("Bert/Secret.lxu", "Anna/U.lx1");
        QVERIFY(!Files_SaveUnknownVocs("Anna/U.lxu", oneUnknown(), props));
    } else if (plant == "lx1_dangling") {
        f.link("Bert/Secret.lx1", "Anna/U.lx1");
        QVERIFY(!Files_SaveUnknownVocs("Anna/U.lxu", oneUnknown(), props));
        QVERIFY(QFileInfo(f.abs("Anna/U.lx1")).isSymLink());
    } else if (plant == "last_test") {
        f.link("Bert/Secret.lxu", "Anna/Linked.lxu");
        GUI_Tendencies_GetAndSaveNew("Anna/Linked.lxu", 50, "14.03.26 10:00");
    } else if (plant == "save") {
        f.link("Bert/Secret.lxu", "Anna/Linked.lxu");
        QVERIFY(!Files_SaveUnit(f.abs("Anna/Linked.lxu"), false, OverWriteTendDataMode::Keep));
    } else if (plant == "backslash") {
        f.unit("Anna/x\\..\\..\\Bert\\Secret.lxu", "planted");
        QCOMPARE(Study_LoadUnit(f.abs("Anna/x\\..\\..\\Bert\\Secret.lxu")), UnitLoadResult::Loaded);
        const QString key = studyState().studySettings.UnitPath;
        GUI_Tendencies_GetAndSaveNew(key, 50, "14.03.26 10:00");
        QVERIFY(!Files_SaveUnknownVocs(key, oneUnknown(), props));
    } else if (plant == "loaders") {
        QCOMPARE(Files_LoadUnitForEditor("Anna", "../Bert/Secret"), UnitLoadResult::Failed);
        QCOMPARE(Files_LoadUnitForLearning("Anna", "../Bert/Secret", false),
                 UnitLoadResult::Failed);
        const UnitPropertyTexts shown = FileLXU_ShowProperties("Anna", "../Bert/Secret");
        QCOMPARE(shown.Description, LangText(572));
        QCOMPARE(shown.Hints, LangText(573));
        QVERIFY(!FileLXU_CheckIfLX1Available(f.abs("Anna"), "../Bert/Secret"));
        for (const MainVoc& m : studyState().entries.items)
            QVERIFY(m.Foreign != "bert");
    }
    QVERIFY2(f.t.ui().allAnswersUsed(), qPrintable(f.t.ui().unusedAnswers().join("; ")));
    QCOMPARE(f.t.ui().shownOfKind("error").size(), reports.size());
    for (const auto& shown : f.t.ui().shownOfKind("error"))
        QVERIFY(shown.text.contains("outside the user's folder or passes through a link"));
    QCOMPARE(f.snapshot(), f.before);
}

QTEST_MAIN(TestPlantedLinks)
#include "tst_planted_links.moc"
