#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "library/library_ops.h"
#include "library_fixture.h"
#include "study/frm_result.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <functional>

namespace {
// The tree's keys in display order, depth first.
QStringList shownKeys(const FolderTree& tree)
{
    QStringList out;
    const std::function<void(int)> walk = [&](int i) {
        out.append(tree.node(i).Key);
        for (int c : tree.node(i).Children)
            walk(c);
    };
    if (!tree.isEmpty())
        walk(0);
    return out;
}

QStringList rowTexts(const QList<UnitRow>& rows)
{
    QStringList out;
    for (const UnitRow& r : rows)
        out.append(QStringList{r.Name, r.Created, r.LastTest, r.Items}.join(QLatin1Char('|')));
    return out;
}
} // namespace

class TestLibraryOps : public QObject {
    Q_OBJECT
private slots:
    void treeContentsAndOrder();
    void renamedNodeKeepsKeysInStep();
    void listingConvertsOldUnits_data();
    void listingConvertsOldUnits();
    void cutPasteAcrossFolders();
    void cutPasteIntoSameFolder();
    void copyOverExistingUnit();
    void copyWithoutRecordsLeavesLogAlone();
    void folderOperationsAgainstLog_data();
    void folderOperationsAgainstLog();
    void deleteUnitWithTwin();
    void renameUnit_data();
    void renameUnit();
    void refusedNames_data();
    void refusedNames();
    void outsideUserFolderRefused_data();
    void outsideUserFolderRefused();
    void existingFolderNameRefused();
    void trendOverview();
    void backslashNamesLeftOut();
    void listingRemovesStaleTemporaries();
};

void TestLibraryOps::treeContentsAndOrder()
{
    LibraryFixture f;
    for (const char* key : {"Anna/English/Irregular", "Anna/English/options/Deep", "Anna/spanish",
                            "Anna/Art", "Anna/.hidden", "Anna/Art/Zeta", "Anna/Art/alpha"})
        f.folder(QString::fromLatin1(key));
    f.folder("Outside");
    QVERIFY(QFile::link(f.abs("Outside"), f.abs("Anna/Linked")));

    LibraryState s;
    FileStructure_Load(s);
    QCOMPARE(s.selectedNode, 0);
    QCOMPARE(s.tree.node(0).Text, QString("Anna"));
    QCOMPARE(shownKeys(s.tree), (QStringList{"Anna/", "Anna/.hidden/", "Anna/Art/",
                                             "Anna/Art/alpha/", "Anna/Art/Zeta/", "Anna/English/",
                                             "Anna/English/Irregular/", "Anna/spanish/"}));
    const int irregular = s.tree.findKey("Anna/English/Irregular/");
    QCOMPARE(s.tree.fullPath(irregular), QString("Anna/English/Irregular"));
    QCOMPARE(s.tree.folderPath(irregular), f.abs("Anna/English/Irregular"));
}

void TestLibraryOps::renamedNodeKeepsKeysInStep()
{
    LibraryFixture f;
    f.folder("Anna/Eng/Sub");
    LibraryState s = f.stateAt("Anna/Eng/");
    s.focusMemory = 0;
    f.t.ui().expectInput(QString("Englisch"));
    QCOMPARE(Files_RenameFileOrDir(s), LibraryOpResult::Done);
    QCOMPARE(shownKeys(s.tree), (QStringList{"Anna/", "Anna/Englisch/", "Anna/Englisch/Sub/"}));
    // A folder made below the renamed one finds its parent.
    s.selectedNode = s.tree.findKey("Anna/Englisch/Sub/");
    f.t.ui().expectInput(QString("Deeper"));
    QVERIFY(Files_CreateDir(s));
    QCOMPARE(s.tree.node(s.selectedNode).Key, QString("Anna/Englisch/Sub/Deeper/"));
    QVERIFY(QFileInfo(f.abs("Anna/Englisch/Sub/Deeper")).isDir());
}

void TestLibraryOps::listingConvertsOldUnits_data()
{
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<QStringList>("rows");
    QTest::addRow("german") << 0
                            << QStringList{"New|01.02.2020|05.06.2021|1",
                                           "Newer|07.07.2030|00.00.0000|9",
                                           "Old|14.03.2026|00.00.0000|3"};
    QTest::addRow("american") << 2
                              << QStringList{"New|2/1/2020|6/5/2021|1", "Newer|7/7/2030|0/0/0000|9",
                                             "Old|3/14/2026|0/0/0000|3"};
}

void TestLibraryOps::listingConvertsOldUnits()
{
    QFETCH(int, timeFormat);
    QFETCH(QStringList, rows);
    LibraryFixture f;
    f.t.p().TimeFormatID = timeFormat;
    const QByteArray old =
        "\"1<;>M<;>a<;>b<;><;>\"\r\n\"2<;>M<;>c<;>d<;><;>\"\r\n\"2.0<;>S<;>e<;>f<;><;>\"\r\n";
    f.write("Anna/E/Old.lxu", old);
    f.write("Anna/E/New.lxu", LibraryFixture::unitBytes("01.02.2020", "05.06.2021"));
    const QByteArray newer = "\"v2.00\"\r\n\"i0;07.07.2030;9;00.00.0000\"\r\n\"i1;x\"\r\n";
    f.write("Anna/E/Newer.lxu", newer);
    f.write("Anna/E/Notes.txt", "not a unit");
    f.write("Anna/E/.Hidden.lxu", old);
    StatusCapture capture;
    const QStringList& status = capture.lines;

    QCOMPARE(rowTexts(Files_UnitsGetAll(f.abs("Anna/E"))), rows);
    QVERIFY(status.contains(LangText(586)));
    QCOMPARE(status.last(), QString());
    QCOMPARE(f.t.p().convertedFiles, 1);
    QVERIFY(f.read("Anna/E/Old.lxu").startsWith("\"v1.00\"\r\n\"i0;14.03.2026;3;00.00.0000\"\r\n"));
    QCOMPARE(f.read("Anna/E/Newer.lxu"), newer);
    QCOMPARE(f.read("Anna/E/.Hidden.lxu"), old);
    // A newer unit shows the placeholders.
    const UnitPropertyTexts p = FileLXU_ShowProperties("Anna/E", "Newer");
    QCOMPARE(p.Description, LangText(572));
    QCOMPARE(p.Hints, LangText(573));
}

void TestLibraryOps::cutPasteAcrossFolders()
{
    LibraryFixture f;
    f.unit("Anna/English/Verbs.lxu", "mine");
    f.write("Anna/English/Verbs.lx1", "twin");
    f.unit("Anna/Spanish/Verbs.lxu", "theirs");
    f.write("Anna/Spanish/Verbs.lx1", "old twin");
    f.setLog({{"Anna/English/Verbs.lxu", 70},
              {"Anna/English/Verbs.lx1", 40},
              {"Anna/Spanish/Verbs.lxu", 10},
              {"Anna/Spanish/Verbs.lx1", 11}});

    LibraryState s = f.stateAt("Anna/English/");
    s.selectedUnit = "Verbs";
    Files_CutSelectedFile(s);
    QCOMPARE(s.clipboard.Path, QString("Anna/English/Verbs.lxu"));
    QCOMPARE(s.clipboard.Mode, ClipMode::Cut);

    s.selectedNode = s.tree.findKey("Anna/Spanish/");
    f.t.ui().expectMessage(MsgAnswer::Yes, LangText(583) + " \"Verbs\" " + LangText(584));
    QCOMPARE(Files_PasteSourceFile(s, {"Verbs"}), LibraryOpResult::Done);
    QVERIFY(!f.exists("Anna/English/Verbs.lxu"));
    QVERIFY(!f.exists("Anna/English/Verbs.lx1"));
    QVERIFY(f.read("Anna/Spanish/Verbs.lxu").contains("mine"));
    QCOMPARE(f.read("Anna/Spanish/Verbs.lx1"), QByteArray("twin"));
    QCOMPARE(QDir(f.abs("Anna/Spanish")).entryList(QDir::Files).size(), 2);
    QVERIFY(s.clipboard.isEmpty());
    QCOMPARE(f.log(), (QStringList{"Anna/Spanish/Verbs.lx1:40", "Anna/Spanish/Verbs.lxu:70"}));
    // The saved log carries the new keys, so the records still work after the next login.
    Tends_Load();
    QCOMPARE(f.log(), (QStringList{"Anna/Spanish/Verbs.lx1:40", "Anna/Spanish/Verbs.lxu:70"}));
}

void TestLibraryOps::cutPasteIntoSameFolder()
{
    LibraryFixture f;
    f.unit("Anna/English/Verbs.lxu", "mine");
    f.write("Anna/English/Verbs.lx1", "twin");
    f.setLog({{"Anna/English/Verbs.lxu", 70}});
    LibraryState s = f.stateAt("Anna/English/");
    s.selectedUnit = "Verbs";
    Files_CutSelectedFile(s);
    // The cut row is no longer listed, so nothing is asked.
    QCOMPARE(Files_PasteSourceFile(s, {}), LibraryOpResult::Done);
    QVERIFY(f.read("Anna/English/Verbs.lxu").contains("mine"));
    QCOMPARE(f.read("Anna/English/Verbs.lx1"), QByteArray("twin"));
    QCOMPARE(s.clipboard.Mode, ClipMode::Cut);
    QCOMPARE(f.log(), QStringList{"Anna/English/Verbs.lxu:70"});
}

void TestLibraryOps::copyOverExistingUnit()
{
    LibraryFixture f;
    f.unit("Anna/English/Verbs.lxu", "source");
    f.write("Anna/English/Verbs.lx1", "source twin");
    f.unit("Anna/Spanish/Verbs.lxu", "target");
    QFile::setPermissions(f.abs("Anna/Spanish/Verbs.lxu"), QFileDevice::ReadOwner);
    f.setLog({{"Anna/English/Verbs.lxu", 70},
              {"Anna/English/Verbs.lx1", 40},
              {"Anna/Spanish/Verbs.lxu", 10}});
    LibraryState s = f.stateAt("Anna/English/");
    s.selectedUnit = "Verbs";
    Files_CopySelectedFile(s);
    s.selectedNode = s.tree.findKey("Anna/Spanish/");

    f.t.ui().expectMessage(MsgAnswer::No, "\"Verbs\"");
    QCOMPARE(Files_PasteSourceFile(s, {"Verbs"}), LibraryOpResult::Stopped);
    QVERIFY(f.read("Anna/Spanish/Verbs.lxu").contains("target"));

    f.t.ui().expectMessage(MsgAnswer::Yes, "\"Verbs\"");
    QCOMPARE(Files_PasteSourceFile(s, {"Verbs"}), LibraryOpResult::Done);
    QCOMPARE(f.read("Anna/Spanish/Verbs.lxu"), f.read("Anna/English/Verbs.lxu"));
    QCOMPARE(f.read("Anna/Spanish/Verbs.lx1"), QByteArray("source twin"));
    QVERIFY(f.exists("Anna/English/Verbs.lx1"));
    QCOMPARE(QDir(f.abs("Anna/Spanish")).entryList(QDir::Files).size(), 2);
    QCOMPARE(s.clipboard.Mode, ClipMode::Copy);
    QCOMPARE(f.log(), (QStringList{"Anna/English/Verbs.lx1:40", "Anna/English/Verbs.lxu:70",
                                   "Anna/Spanish/Verbs.lx1:40", "Anna/Spanish/Verbs.lxu:70"}));
}

void TestLibraryOps::copyWithoutRecordsLeavesLogAlone()
{
    LibraryFixture f;
    f.unit("Anna/English/Verbs.lxu");
    f.folder("Anna/Spanish");
    f.setLog({{"Anna/English/Other.lxu", 5}});
    LibraryState s = f.stateAt("Anna/English/");
    s.selectedUnit = "Verbs";
    Files_CopySelectedFile(s);
    s.selectedNode = s.tree.findKey("Anna/Spanish/");
    QCOMPARE(Files_PasteSourceFile(s, {}), LibraryOpResult::Done);
    QCOMPARE(f.read("Anna/Spanish/Verbs.lxu"), f.read("Anna/English/Verbs.lxu"));
    QCOMPARE(f.log(), QStringList{"Anna/English/Other.lxu:5"});
}

void TestLibraryOps::folderOperationsAgainstLog_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QStringList>("log");
    QTest::addRow("delete") << false << QStringList{"Anna/Eng.lxu:4", "Anna/English/B.lxu:2"};
    QTest::addRow("rename") << true
                            << QStringList{"Anna/Eng.lxu:4", "Anna/English/B.lxu:2",
                                           "Anna/Words/A.lxu:1", "Anna/Words/Deep/C.lx1:3"};
}

void TestLibraryOps::folderOperationsAgainstLog()
{
    QFETCH(bool, rename);
    QFETCH(QStringList, log);
    LibraryFixture f;
    f.unit("Anna/Eng/A.lxu");
    f.unit("Anna/Eng/Deep/C.lxu");
    f.unit("Anna/English/B.lxu");
    f.unit("Anna/Eng.lxu");
    QFile::setPermissions(f.abs("Anna/Eng/A.lxu"), QFileDevice::ReadOwner);
    f.setLog({{"Anna/Eng/A.lxu", 1},
              {"Anna/English/B.lxu", 2},
              {"Anna/Eng/Deep/C.lx1", 3},
              {"Anna/Eng.lxu", 4}});
    LibraryState s = f.stateAt("Anna/Eng/");
    s.clipboard = {"Anna/English/B.lxu", ClipMode::Copy};
    s.focusMemory = 0;
    if (rename) {
        f.t.ui().expectInput(QString("  Words "), LangText(575) + "\n\"Eng\"");
        QCOMPARE(Files_RenameFileOrDir(s), LibraryOpResult::Done);
        QVERIFY(f.exists("Anna/Words/Deep/C.lxu"));
        QCOMPARE(s.tree.node(s.selectedNode).Text, QString("Words"));
    } else {
        f.t.ui().expectMessage(MsgAnswer::Yes, LangText(581) + "\nEng");
        QCOMPARE(Files_KillFileOrDir(s), LibraryOpResult::Done);
        QVERIFY(!f.exists("Anna/Eng"));
        QVERIFY(s.clipboard.isEmpty());
        QCOMPARE(s.selectedNode, 0);
        QCOMPARE(s.tree.findKey("Anna/Eng/"), -1);
    }
    QVERIFY(f.exists("Anna/English/B.lxu"));
    QCOMPARE(f.log(), log);
}

void TestLibraryOps::deleteUnitWithTwin()
{
    LibraryFixture f;
    f.unit("Anna/E/Verbs.lxu");
    f.write("Anna/E/Verbs.lx1", "twin");
    f.unit("Anna/E/Other.lxu");
    QFile::setPermissions(f.abs("Anna/E/Verbs.lxu"), QFileDevice::ReadOwner);
    f.setLog({{"Anna/E/Verbs.lxu", 1}, {"Anna/E/Verbs.lx1", 2}, {"Anna/E/Other.lxu", 3}});
    LibraryState s = f.stateAt("Anna/E/");
    s.focusMemory = 1;
    s.selectedUnit = "Verbs";
    s.clipboard = {"Anna/E/Other.lxu", ClipMode::Cut};

    f.t.ui().expectMessage(MsgAnswer::No, LangText(582) + "\nVerbs");
    QCOMPARE(Files_KillFileOrDir(s), LibraryOpResult::Stopped);
    QVERIFY(f.exists("Anna/E/Verbs.lxu"));
    QVERIFY(!s.clipboard.isEmpty());

    f.t.ui().expectMessage(MsgAnswer::Yes);
    QCOMPARE(Files_KillFileOrDir(s), LibraryOpResult::Done);
    QVERIFY(!f.exists("Anna/E/Verbs.lxu"));
    QVERIFY(!f.exists("Anna/E/Verbs.lx1"));
    QVERIFY(s.clipboard.isEmpty());
    QCOMPARE(f.log(), QStringList{"Anna/E/Other.lxu:3"});
}

void TestLibraryOps::renameUnit_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<int>("message"); // 0: renamed
    QTest::addRow("extension_in_capitals") << "Verbs.LXU"
                                           << "Verbs" << 0;
    QTest::addRow("trimmed") << "  Verbs  "
                             << "Verbs" << 0;
    QTest::addRow("existing_name") << "Other"
                                   << "" << 580;
    QTest::addRow("same_name") << "Old"
                               << "" << 580;
    QTest::addRow("letter_case_only") << "old"
                                      << "old" << -1;
}

void TestLibraryOps::renameUnit()
{
    QFETCH(QString, input);
    QFETCH(QString, newName);
    QFETCH(int, message);
    LibraryFixture f;
    f.unit("Anna/E/Old.lxu", "mine");
    f.write("Anna/E/Old.lx1", "twin");
    f.unit("Anna/E/Other.lxu");
    f.setLog({{"Anna/E/Old.lxu", 1}, {"Anna/E/Old.lx1", 2}, {"Anna/E/Other.lxu", 3}});
    LibraryState s = f.stateAt("Anna/E/");
    s.focusMemory = 1;
    s.selectedUnit = "Old";
    if (message < 0) {
        // Where names ignore case the file system already has that name.
        if (Folder_IgnoresCase(f.abs("Anna/E"))) {
            message = 580;
            newName.clear();
        } else {
            message = 0;
        }
    }
    f.t.ui().expectInput(input, LangText(578) + "\n\"Old\"");
    if (message)
        f.t.ui().expectMessage(MsgAnswer::Ok, LangText(message));
    const LibraryOpResult r = Files_RenameFileOrDir(s);
    QVERIFY(f.t.ui().allAnswersUsed());
    if (message) {
        QCOMPARE(r, LibraryOpResult::Stopped);
        QCOMPARE(f.t.ui().shownOfKind("message").last().icon, MsgIcon::Critical);
        QVERIFY(f.exists("Anna/E/Old.lxu"));
        QCOMPARE(s.selectedUnit, QString("Old"));
        return;
    }
    QCOMPARE(r, LibraryOpResult::Done);
    QCOMPARE(s.selectedUnit, newName);
    QStringList files = QDir(f.abs("Anna/E")).entryList(QDir::Files | QDir::Hidden);
    QStringList expected{newName + ".lx1", newName + ".lxu", "Other.lxu"};
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
    QVERIFY(f.read("Anna/E/" + newName + ".lxu").contains("mine"));
    expected = QStringList{"Anna/E/" + newName + ".lx1:2", "Anna/E/" + newName + ".lxu:1",
                           "Anna/E/Other.lxu:3"};
    expected.sort();
    QCOMPARE(f.log(), expected);
}

void TestLibraryOps::refusedNames_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("message");
    QTest::addColumn<MsgIcon>("icon");
    // A line end in a name would split the tendency log's records; a leading dot hides
    // the file from every listing.
    const std::pair<const char*, const char*> names[] = {{"colon", "A:B"},
                                                         {"slash", "a/b"},
                                                         {"dot_dot", ".."},
                                                         {"dot", "."},
                                                         {"line_feed", "x\nv9.99"},
                                                         {"carriage_return", "a\rb"},
                                                         {"tab", "a\tb"},
                                                         {"control", "a\x01"
                                                                     "b"},
                                                         {"delete", "a\x7f"
                                                                    "b"},
                                                         {"leading_dot", ".hidden"}};
    for (const auto& [label, name] : names) {
        QTest::addRow("create_%s", label) << "create" << name << 569 << MsgIcon::Warning;
        QTest::addRow("rename_folder_%s", label) << "folder" << name << 12 << MsgIcon::Critical;
        QTest::addRow("rename_unit_%s", label) << "unit" << name << 12 << MsgIcon::Critical;
        QTest::addRow("save_%s", label) << "save" << name << 12 << MsgIcon::Critical;
    }
    QTest::addRow("rename_unit_dot_extension") << "unit"
                                               << "..lxu" << 12 << MsgIcon::Critical;
    QTest::addRow("save_only_extension") << "save"
                                         << ".lxu" << 12 << MsgIcon::Critical;
}

void TestLibraryOps::refusedNames()
{
    QFETCH(QString, operation);
    QFETCH(QString, name);
    QFETCH(int, message);
    QFETCH(MsgIcon, icon);
    LibraryFixture f;
    f.unit("Anna/E/Sub/Unit.lxu");
    LibraryState s = f.stateAt("Anna/E/Sub/");
    s.selectedUnit = "Unit";
    const auto before = [&] {
        QStringList all;
        for (QDirIterator it(f.abs("Anna"), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            all.append(it.next());
        all.sort();
        return all;
    };
    const QStringList files = before();
    f.t.ui().expectMessage(MsgAnswer::Ok, LangText(message));
    if (operation == "save") {
        QCOMPARE(Library_SaveUnit(s, name, {}, {}, true), LibrarySaveResult::InvalidName);
    } else {
        f.t.ui().expectInput(name);
        if (operation == "create") {
            QVERIFY(!Files_CreateDir(s));
        } else {
            s.focusMemory = operation == "unit" ? 1 : 0;
            QCOMPARE(Files_RenameFileOrDir(s), LibraryOpResult::Stopped);
        }
    }
    QVERIFY(f.t.ui().allAnswersUsed());
    QCOMPARE(f.t.ui().shownOfKind("message").last().icon, icon);
    QCOMPARE(before(), files);
}

void TestLibraryOps::outsideUserFolderRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("report");
    QTest::addRow("delete_linked_unit") << "delete"
                                        << "A file or directory could not be deleted!";
    QTest::addRow("rename_linked_unit") << "rename"
                                        << "Unabled to rename file or directory!";
    QTest::addRow("paste_from_other_user") << "paste_in"
                                           << "File operation could not be finished!";
    QTest::addRow("paste_over_linked_unit") << "paste_over"
                                            << "File operation could not be finished!";
}

void TestLibraryOps::outsideUserFolderRefused()
{
    QFETCH(QString, operation);
    QFETCH(QString, report);
    LibraryFixture f;
    f.unit("Ben/Secret.lxu", "ben's");
    f.unit("Anna/E/Mine.lxu", "anna's");
    QVERIFY(QFile::link(f.abs("Ben/Secret.lxu"), f.abs("Anna/E/Link.lxu")));
    const QByteArray secret = f.read("Ben/Secret.lxu");
    LibraryState s = f.stateAt("Anna/E/");
    s.focusMemory = 1;
    s.selectedUnit = "Link";
    f.t.ui().expectError(ErrorAnswer::Continue, report);
    if (operation == "delete") {
        f.t.ui().expectMessage(MsgAnswer::Yes);
        QCOMPARE(Files_KillFileOrDir(s), LibraryOpResult::Failed);
    } else if (operation == "rename") {
        f.t.ui().expectInput(QString("Renamed"));
        QCOMPARE(Files_RenameFileOrDir(s), LibraryOpResult::Failed);
    } else if (operation == "paste_in") {
        s.clipboard = {"Ben/Secret.lxu", ClipMode::Cut};
        QCOMPARE(Files_PasteSourceFile(s, {}), LibraryOpResult::Failed);
    } else {
        f.folder("Anna/F");
        QVERIFY(QFile::link(f.abs("Ben/Secret.lxu"), f.abs("Anna/F/Mine.lxu")));
        s = f.stateAt("Anna/F/");
        s.clipboard = {"Anna/E/Mine.lxu", ClipMode::Copy};
        QCOMPARE(Files_PasteSourceFile(s, {}), LibraryOpResult::Failed);
    }
    QCOMPARE(f.t.ui().shownOfKind("error").size(), 1);
    QVERIFY(f.t.ui().shownOfKind("error").first().text.contains(report));
    // The delete report names only the path; the others say why.
    if (operation != "delete")
        QVERIFY(f.t.ui().shownOfKind("error").first().text.contains("outside the user's folder"));
    QCOMPARE(f.read("Ben/Secret.lxu"), secret);
    QVERIFY(QFileInfo(f.abs("Anna/E/Link.lxu")).isSymLink());
    QVERIFY(f.exists("Anna/E/Mine.lxu"));
}

void TestLibraryOps::existingFolderNameRefused()
{
    LibraryFixture f;
    f.folder("Anna/English");
    f.write("Anna/Notes", "a file");
    LibraryState s = f.stateAt("Anna/");
    for (const QString& name : {QString("English"), QString("Notes")}) {
        f.t.ui().expectInput(name);
        f.t.ui().expectMessage(MsgAnswer::Ok, LangText(570));
        QVERIFY(!Files_CreateDir(s));
    }
    f.t.ui().expectInput(std::nullopt);
    QVERIFY(!Files_CreateDir(s));
    f.t.ui().expectInput(QString(LangText(568)), LangText(566));
    QVERIFY(Files_CreateDir(s));
    QCOMPARE(s.tree.node(s.selectedNode).Key, "Anna/" + LangText(568) + "/");
    QCOMPARE(s.tree.node(0).Children.size(), 2);
    // A name that differs only in case is another folder where names keep their case.
    f.t.ui().expectInput(QString("english"));
    s.selectedNode = 0;
    if (Folder_IgnoresCase(f.abs("Anna"))) {
        f.t.ui().expectMessage(MsgAnswer::Ok, LangText(570));
        QVERIFY(!Files_CreateDir(s));
    } else {
        QVERIFY(Files_CreateDir(s));
        QVERIFY(QFileInfo(f.abs("Anna/english")).isDir());
    }
    QVERIFY(f.t.ui().allAnswersUsed());
}

void TestLibraryOps::trendOverview()
{
    LibraryFixture f;
    f.unit("Anna/E/Verbs.lxu");
    f.unit("Anna/E/Other.lxu");
    f.setLog({{"Anna/E/Verbs.lxu", 60}});
    LibraryState s = f.stateAt("Anna/E/");
    s.selectedUnit = "Other";
    f.t.ui().expectMessage(MsgAnswer::Ok, LangText(757));
    Tends_Show(s); // no record: the message
    QCOMPARE(f.t.ui().shownOfKind("message").last().icon, MsgIcon::Warning);
    QStringList shown;
    f.t.ui().onModal("frmResult", [&](QDialog* d) {
        shown.append(static_cast<frmResult*>(d)->unitKey());
        return 0;
    });
    s.selectedUnit = "Verbs";
    Tends_Show(s);
    QCOMPARE(shown, QStringList{"Anna/E/Verbs.lxu"});
}

void TestLibraryOps::backslashNamesLeftOut()
{
    LibraryFixture f;
    f.unit("Anna/E/Plain.lxu");
    f.unit("Anna/E/x\\..\\..\\Bert\\Secret.lxu");
    f.unit("Anna/E/a\\b/Inner.lxu");
    bool leftOut = false;
    const QList<UnitRow> rows = Files_UnitsGetAll(f.abs("Anna/E"), &leftOut);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().Name, QString("Plain"));
    QVERIFY(leftOut);
    // A folder of such a name would give its units such keys.
    QCOMPARE(shownKeys(f.stateAt("Anna/").tree), (QStringList{"Anna/", "Anna/E/"}));
    Files_UnitsGetAll(f.abs("Anna"), &leftOut);
    QVERIFY(!leftOut);
}

void TestLibraryOps::listingRemovesStaleTemporaries()
{
    LibraryFixture f;
    f.unit("Anna/E/Big.lxu");
    // What a killed save leaves: a temporary file of a process that is gone.
    const QString stale = "Anna/E/Big.lxu.lexmera-1073741823-Ab12Cd.tmp";
    const QString writing = QStringLiteral("Anna/E/Big.lxu.lexmera-%1-Ab12Cd.tmp")
                                .arg(QCoreApplication::applicationPid());
    f.write(stale, "\"v1.00\"\r\n\"i0;01");
    f.write(writing, "\"v1.00\"\r\n");
    QCOMPARE(Files_UnitsGetAll(f.abs("Anna/E")).size(), 1);
    QVERIFY(!f.exists(stale));
    QVERIFY(f.exists(writing));
    QVERIFY(f.exists("Anna/E/Big.lxu"));
}

QTEST_MAIN(TestLibraryOps)
#include "tst_library_ops.moc"
