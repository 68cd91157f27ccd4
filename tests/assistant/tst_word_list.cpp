// The word list: its entry rules, its file, its export as a unit, and the text rules of
// the capture fields and of words taken from the clipboard.
#include "assistant/word_list.h"
#include "assistant_fixture.h"
#include "frame/text_file.h"

#include <QFile>
#include <QTest>

namespace {

WordListEntry entry(const QString& foreign, const QString& native = QStringLiteral("n"),
                    const QString& pron = {}, const QString& comments = {})
{
    return {foreign, native, pron, comments};
}

QStringList foreigns(const WordList& list)
{
    QStringList out;
    for (const WordListEntry& e : list.entries)
        out.append(e.Foreign);
    return out;
}

} // namespace

class TestWordList : public QObject {
    Q_OBJECT
private slots:
    void saveNewEntry_data();
    void saveNewEntry();
    void editingNeverRefusesAsDuplicate();
    void warnsPastFifty_data();
    void warnsPastFifty();
    void deleteMiddleOfThree();
    void deleteOnlyEntryLeavesEmptyList();
    void listBoxSkipsEmptyForeign();
    void fileRoundTrip();
    void fileLinesSplit_data();
    void fileLinesSplit();
    void fileFailures();
    void userFileChecked();
    void fileTextOutside1252();
    void documentKeepsSessionInStep();
    void extensionAdded_data();
    void extensionAdded();
    void exportReadBack();
    void exportEmptyList();
    void exportTarget_data();
    void exportTarget();
    void acceptable_data();
    void acceptable();
    void captureRemembersLastText();
    void captureRefusesHugeText();
    void textForms();
};

void TestWordList::saveNewEntry_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<WordListEntry>("second");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("stored");
    using R = WordList::SaveResult;
    QTest::addRow("appended") << "house" << entry(QStringLiteral("tree")) << int(R::Saved)
                              << QStringList{"house", "tree"};
    QTest::addRow("same_case_refused")
        << "house" << entry(QStringLiteral("house")) << int(R::Duplicate) << QStringList{"house"};
    QTest::addRow("other_case_accepted") << "house" << entry(QStringLiteral("House"))
                                         << int(R::Saved) << QStringList{"house", "House"};
    QTest::addRow("no_native") << "house" << entry(QStringLiteral("tree"), QStringLiteral("  "))
                               << int(R::Invalid) << QStringList{"house"};
    QTest::addRow("blank_foreign")
        << "house" << entry(QStringLiteral(" ")) << int(R::Invalid) << QStringList{"house"};
    QTest::addRow("brackets_made_round")
        << "house" << entry(QStringLiteral("<a>")) << int(R::Saved) << QStringList{"house", "(a)"};
}

void TestWordList::saveNewEntry()
{
    QFETCH(QString, first);
    QFETCH(WordListEntry, second);
    QFETCH(int, result);
    QFETCH(QStringList, stored);
    WordList list;
    QCOMPARE(list.Entry_Save(entry(first), true), WordList::SaveResult::Saved);
    QCOMPARE(foreigns(list), QStringList{first}); // the empty list's slot was taken
    list.changed = false;
    QCOMPARE(int(list.Entry_Save(second, true)), result);
    QCOMPARE(foreigns(list), stored);
    QCOMPARE(list.changed, result == int(WordList::SaveResult::Saved));
    QCOMPARE(list.currentEntry, -1);
}

void TestWordList::editingNeverRefusesAsDuplicate()
{
    WordList list;
    list.Entry_Save(entry(QStringLiteral("house")), true);
    list.Entry_Save(entry(QStringLiteral("tree")), true);
    list.currentEntry = 1;
    QCOMPARE(list.Entry_Save(
                 entry(QStringLiteral("house"), QStringLiteral("Haus"), {}, QStringLiteral("x<y")),
                 true),
             WordList::SaveResult::Saved);
    QCOMPARE(foreigns(list), (QStringList{"house", "house"}));
    QCOMPARE(list.entries[1].Native, QStringLiteral("Haus"));
    QCOMPARE(list.entries[1].Comments, QStringLiteral("x(y"));
}

void TestWordList::warnsPastFifty_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("warningOn");
    QTest::addColumn<bool>("warned");
    QTest::addRow("fiftieth") << 50 << true << false;
    QTest::addRow("fifty_first") << 51 << true << true;
    QTest::addRow("fifty_first_warning_off") << 51 << false << false;
}

void TestWordList::warnsPastFifty()
{
    QFETCH(int, count);
    QFETCH(bool, warningOn);
    QFETCH(bool, warned);
    WordList list;
    for (int i = 1; i < count; ++i)
        QCOMPARE(list.Entry_Save(entry(QString::number(i)), warningOn),
                 WordList::SaveResult::Saved);
    const auto last = list.Entry_Save(entry(QStringLiteral("last")), warningOn);
    QCOMPARE(last == WordList::SaveResult::SavedOverFifty, warned);
    QCOMPARE(list.entries.size(), count);
}

void TestWordList::deleteMiddleOfThree()
{
    WordList list;
    list.Entry_Save(entry(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("p1")), true);
    list.Entry_Save(entry(QStringLiteral("b"), QStringLiteral("2")), true);
    list.Entry_Save(entry(QStringLiteral("c"), QStringLiteral("3"), {}, QStringLiteral("c3")),
                    true);
    list.changed = false;
    QVERIFY(!list.Entry_Delete()); // no entry chosen
    list.currentEntry = 1;
    QVERIFY(list.Entry_Delete());
    QCOMPARE(foreigns(list), (QStringList{"a", "c"}));
    QCOMPARE(list.entries[0].Pronunciation, QStringLiteral("p1"));
    QCOMPARE(list.entries[1].Native, QStringLiteral("3"));
    QCOMPARE(list.entries[1].Comments, QStringLiteral("c3"));
    QCOMPARE(list.currentEntry, -1);
    QVERIFY(!list.changed);
}

void TestWordList::deleteOnlyEntryLeavesEmptyList()
{
    WordList list;
    list.Entry_Save(entry(QStringLiteral("a")), true);
    QCOMPARE(list.shownCount(), 1);
    list.currentEntry = 0;
    QVERIFY(list.Entry_Delete());
    QVERIFY(list.isEmpty());
    QCOMPARE(list.entries.size(), 1);
    QCOMPARE(list.shownCount(), 0);
    QVERIFY(list.listedEntries().isEmpty());
}

void TestWordList::listBoxSkipsEmptyForeign()
{
    AssistantProgram t;
    const QString path = t.writeFile(QStringLiteral("gaps.lxa"),
                                     "\"v1.00\"\r\n\"a<;>1\"\r\n\r\n\"<;>x\"\r\n\"b<;>2\"\r\n");
    WordList list;
    QVERIFY(WordList_Read(path, list, ListName_NoName()).ok);
    QCOMPARE(foreigns(list), (QStringList{"a", "", "", "b"}));
    QCOMPARE(list.listedEntries(), (QList<int>{0, 3}));
    QCOMPARE(list.shownCount(), 4);
    // A new entry goes after the hidden ones, and the file keeps them.
    list.Entry_Save(entry(QStringLiteral("c")), true);
    QCOMPARE(list.listedEntries(), (QList<int>{0, 3, 4}));
    QCOMPARE(WordList_FileLines(list).size(), 6);
}

void TestWordList::fileRoundTrip()
{
    AssistantProgram t;
    WordList list;
    list.Entry_Save(entry(QStringLiteral("house"), QStringLiteral("Haus")), true);
    list.Entry_Save(entry(QStringLiteral("café"), QStringLiteral("Café"), QStringLiteral("ka'fe"),
                          QStringLiteral("m")),
                    true);
    const QString path = t.dir() + QStringLiteral("/words.lxa");
    QVERIFY(WordList_Write(path, list).ok);
    QCOMPARE(list.name, path);
    QVERIFY(!list.changed);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\"v1.00\"\r\n\"house<;>Haus<;><;>\"\r\n"
                                     "\"caf\xe9<;>Caf\xe9<;>ka'fe<;>m\"\r\n"));
    WordList back;
    back.changed = true;
    back.description = QStringLiteral("old");
    QVERIFY(WordList_Read(path, back, ListName_NoName()).ok);
    QCOMPARE(foreigns(back), foreigns(list));
    QCOMPARE(back.entries[1].Pronunciation, QStringLiteral("ka'fe"));
    QCOMPARE(back.entries[1].Comments, QStringLiteral("m"));
    QCOMPARE(back.name, path);
    QVERIFY(!back.changed);
    QVERIFY(back.description.isEmpty());

    // The empty list: the version line and the three separators.
    WordList empty;
    QCOMPARE(WordList_FileLines(empty), (QStringList{"\"v1.00\"", "\"<;><;><;>\""}));
}

void TestWordList::fileLinesSplit_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::addRow("five_pieces") << QByteArray("\"a<;>b<;>c<;>d<;>e\"")
                                 << QStringList{"a", "b", "c", "d"};
    QTest::addRow("two_pieces") << QByteArray("\"a<;>b\"") << QStringList{"a", "b", "", ""};
    QTest::addRow("unquoted") << QByteArray("a<;>b<;>c") << QStringList{"a", "b", "c", ""};
    QTest::addRow("empty_line") << QByteArray() << QStringList{"", "", "", ""};
}

void TestWordList::fileLinesSplit()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, fields);
    AssistantProgram t;
    // Without a version line the first line is an entry as well.
    const QString path = t.writeFile(QStringLiteral("l.lxa"), line + "\r\n\"x<;>y\"\r\n");
    WordList list;
    QVERIFY(WordList_Read(path, list, ListName_NoName()).ok);
    QCOMPARE(list.entries.size(), 2);
    const WordListEntry& e = list.entries[0];
    QCOMPARE((QStringList{e.Foreign, e.Native, e.Pronunciation, e.Comments}), fields);
}

void TestWordList::fileFailures()
{
    AssistantProgram t;
    WordList list;
    list.Entry_Save(entry(QStringLiteral("a")), true);
    WordListFileResult r =
        WordList_Read(t.dir() + QStringLiteral("/missing.lxa"), list, ListName_NoName());
    QVERIFY(!r.ok);
    QCOMPARE(r.error.number, 53);
    QVERIFY(list.isEmpty());
    QCOMPARE(list.name, ListName_NoName());
    QVERIFY(!list.changed);

    // A failed write leaves the list's name and changed flag.
    list.Entry_Save(entry(QStringLiteral("a")), true);
    r = WordList_Write(t.dir() + QStringLiteral("/no/such/folder/x.lxa"), list);
    QVERIFY(!r.ok);
    QVERIFY(!r.error.description.isEmpty());
    QCOMPARE(list.name, ListName_NoName());
    QVERIFY(list.changed);
}

void TestWordList::userFileChecked()
{
    AssistantProgram t;
    t.logInAnna();
    QDir().mkpath(t.p().UsersDir() + QStringLiteral("/Bob"));
    WordList list;
    list.Entry_Save(entry(QStringLiteral("a")), true);
    const QString other = t.p().UsersDir() + QStringLiteral("/Bob/x.lxa");
    QVERIFY(!WordList_Write(other, list).ok);
    QVERIFY(!QFile::exists(other));
    const QString own = t.p().UsersDir() + QStringLiteral("/Anna/x.lxa");
    QVERIFY(WordList_Write(own, list).ok);
    QVERIFY(QFile::link(own, other));
    QVERIFY(!WordList_Read(other, list, ListName_NoName()).ok);
}

void TestWordList::fileTextOutside1252()
{
    AssistantProgram t;
    WordList list;
    list.Entry_Save(entry(QStringLiteral("дом"), QStringLiteral("Haus")), true);
    const QString path = t.dir() + QStringLiteral("/ru.lxa");
    QVERIFY(WordList_Write(path, list).ok);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("\xef\xbb\xbf\"v1.00\""));
    WordList back;
    QVERIFY(WordList_Read(path, back, ListName_NoName()).ok);
    QCOMPARE(back.entries[0].Foreign, QStringLiteral("дом"));
}

void TestWordList::documentKeepsSessionInStep()
{
    AssistantProgram t;
    t.logInAnna();
    AssistantState& a = assistState();
    AssistUserSettings& s = *a.currentSettings();
    WordListFile doc;
    doc.list.Entry_Save(entry(QStringLiteral("a")), true);
    const QString base = t.p().UsersDir() + QStringLiteral("/Anna/words");
    QVERIFY(doc.File_SaveLXA(base));
    QCOMPARE(a.ListName, base + QStringLiteral(".lxa"));
    QVERIFY(!a.ListChanged);
    QCOMPARE(s.LastLXAFile, base + QStringLiteral(".lxa"));

    doc.File_New(true);
    QCOMPARE(a.ListName, ListName_NoName());
    QCOMPARE(s.LastLXAFile, base + QStringLiteral(".lxa"));
    QVERIFY(doc.File_LoadLXA(base + QStringLiteral(".lxa")));
    QCOMPARE(foreigns(doc.list), QStringList{"a"});
    QCOMPARE(a.ListName, base + QStringLiteral(".lxa"));

    // Failures are reported; a failed open leaves the empty unnamed list.
    const QString missing = t.dir() + QStringLiteral("/gone.lxa");
    t.ui().expectError(ErrorAnswer::Continue, QStringLiteral("File \"") + missing +
                                                  QStringLiteral("\"could not be opened!"));
    QVERIFY(!doc.File_LoadLXA(missing));
    QVERIFY(doc.list.isEmpty());
    QCOMPARE(a.ListName, ListName_NoName());
    QCOMPARE(s.LastLXAFile, ListName_NoName());

    doc.list.Entry_Save(entry(QStringLiteral("b")), true);
    t.ui().expectError(ErrorAnswer::Continue, QStringLiteral("File_SaveLXA()"));
    QVERIFY(!doc.File_SaveLXA(t.p().UsersDir() + QStringLiteral("/Bob/x")));
    QVERIFY(doc.list.changed);
    QCOMPARE(a.ListName, ListName_NoName());
}

void TestWordList::extensionAdded_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("path");
    QTest::addRow("none") << "/d/Verbs"
                          << "/d/Verbs.lxa";
    QTest::addRow("lower") << "/d/Verbs.lxa"
                           << "/d/Verbs.lxa";
    QTest::addRow("capitals_kept") << "/d/Verbs.LXA"
                                   << "/d/Verbs.LXA";
    QTest::addRow("other") << "/d/Verbs.txt"
                           << "/d/Verbs.txt.lxa";
    QTest::addRow("short") << "lxa"
                           << "lxa.lxa";
}

void TestWordList::extensionAdded()
{
    QFETCH(QString, typed);
    QFETCH(QString, path);
    QCOMPARE(WordList_PathWithExtension(typed), path);
}

void TestWordList::exportReadBack()
{
    AssistantProgram t;
    t.logInAnna();
    WordList list;
    list.Entry_Save(entry(QStringLiteral("go"), QStringLiteral("gehen"), QStringLiteral("g"),
                          QStringLiteral("c")),
                    true);
    list.Entry_Save(entry(QStringLiteral("see"), QStringLiteral("sehen")), true);
    list.Entry_Save(entry(QStringLiteral("run"), QStringLiteral("laufen")), true);
    list.entries.insert(1, WordListEntry{QString(), QStringLiteral("hidden"), {}, {}});
    list.name = QStringLiteral("/x/list.lxa");
    list.changed = true;
    const QString folder = t.p().UsersDir() + QStringLiteral("/Anna");
    const QString path = WordList_ExportPath(folder, QStringLiteral("Verbs"));
    QCOMPARE(path, folder + QStringLiteral("/Verbs.lxu"));
    QCOMPARE(WordList_ExportPath(folder, QStringLiteral("Verbs.LXU")),
             folder + QStringLiteral("/Verbs.LXU"));

    QVERIFY(WordList_Export(path, list, QStringLiteral("Say \"hi\""),
                            QStringLiteral("one\r\ntwo \"2\""), QDate(2026, 12, 24))
                .ok);
    QCOMPARE(list.description, QStringLiteral("Say 'hi'"));
    QCOMPARE(list.hints, QStringLiteral("one\ntwo '2'"));
    QCOMPARE(list.name, QStringLiteral("/x/list.lxa"));
    QVERIFY(list.changed);

    const TextFile::ReadResult lines = TextFile::readLines(path);
    QVERIFY(lines.ok);
    QCOMPARE(lines.lines.mid(0, 4), (QStringList{"\"v1.00\"", "\"i0;24.12.2026;3;00.00.0000\"",
                                                 "\"i1;Say 'hi'\"", "\"i2;one#two '2'\""}));
    // The empty Foreign entry is left out without renumbering the later ones.
    QCOMPARE(lines.lines.mid(4),
             (QStringList{"\"1<;>M<;>go<;>gehen<;>g<;>c\"", "\"3<;>M<;>see<;>sehen<;><;>\"",
                          "\"4<;>M<;>run<;>laufen<;><;>\""}));

    const UnitReadResult unit = Unit_Read(path);
    QCOMPARE(unit.result, UnitLoadResult::Loaded);
    QCOMPARE(unit.unit.entries.countMain(), 3);
    QCOMPARE(unit.unit.entries.items[0].Foreign, QStringLiteral("go"));
    QCOMPARE(unit.unit.entries.items[2].Native, QStringLiteral("laufen"));
    QCOMPARE(unit.unit.props.Description, QStringLiteral("Say 'hi'"));
    QCOMPARE(unit.unit.props.Hints, QStringLiteral("one\ntwo '2'"));
    QCOMPARE(unit.unit.props.Created, QStringLiteral("24.12.2026"));
}

void TestWordList::exportEmptyList()
{
    AssistantProgram t;
    WordList list;
    const QString path = WordList_ExportPath(t.dir(), QStringLiteral("Empty"));
    QVERIFY(WordList_Export(path, list, {}, {}, QDate(2026, 1, 2)).ok);
    const TextFile::ReadResult lines = TextFile::readLines(path);
    QCOMPARE(lines.lines,
             (QStringList{"\"v1.00\"", "\"i0;02.01.2026;0;00.00.0000\"", "\"i1;\"", "\"i2;\""}));
}

void TestWordList::exportTarget_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("target");
    QTest::addRow("new_in_user_folder") << "Users/Anna/new.lxu" << false << int(ExportTarget::Free);
    QTest::addRow("existing_in_user_folder")
        << "Users/Anna/sub/old.lxu" << true << int(ExportTarget::InUserFolder);
    QTest::addRow("existing_elsewhere")
        << "other/old.lxu" << true << int(ExportTarget::AskOverwrite);
    QTest::addRow("existing_beside_user_folder")
        << "Users/Anna2/old.lxu" << true << int(ExportTarget::AskOverwrite);
}

void TestWordList::exportTarget()
{
    QFETCH(QString, relative);
    QFETCH(bool, exists);
    QFETCH(int, target);
    AssistantProgram t;
    const QString base = t.p().ProgramDir() + QLatin1Char('/');
    if (exists)
        t.writeFile(relative, "x");
    QCOMPARE(int(WordList_ExportTarget(base + relative, base + QStringLiteral("Users/Anna"))),
             target);
}

void TestWordList::acceptable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ignoreNewLines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("limits"); // the check boxes in front of the two limits
    const QString tenWords = QStringLiteral("a b c d e f g h i j");
    QTest::addRow("term_five_letters") << 0 << false << "house" << true << true;
    QTest::addRow("term_two_words") << 0 << false << "big house" << false << true;
    QTest::addRow("term_fifteen") << 0 << false << QString(15, u'x') << true << true;
    QTest::addRow("term_sixteen") << 0 << false << QString(16, u'x') << false << true;
    QTest::addRow("term_line_break") << 0 << false << "a\nb" << false << true;
    QTest::addRow("phrase_ten_words") << 1 << false << tenWords << true << true;
    QTest::addRow("phrase_eleven_words")
        << 1 << false << tenWords + QStringLiteral(" k") << false << true;
    QTest::addRow("phrase_double_blank_counts_three")
        << 1 << false << "a b c d e f g h i  j" << false << true;
    QTest::addRow("phrase_two_lines") << 1 << false << "big\r\nhouse" << true << true;
    QTest::addRow("phrase_two_lines_ignored") << 1 << true << "big\nhouse" << false << true;
    QTest::addRow("phrase_350") << 1 << false << QString(350, u'x') << true << true;
    QTest::addRow("phrase_351") << 1 << false << QString(351, u'x') << false << true;
    QTest::addRow("term_sixteen_length_box_cleared")
        << 0 << false << QString(16, u'x') << true << false;
    QTest::addRow("phrase_eleven_count_box_cleared")
        << 1 << false << tenWords + QStringLiteral(" k") << true << false;
    QTest::addRow("binary_nul") << 1 << false
                                << QStringLiteral("ab") + QChar(0) + QStringLiteral("c") << false
                                << true;
    QTest::addRow("binary_undecodable")
        << 0 << false << QString::fromUtf8("\xff\xfe\x01") << false << true;
    QTest::addRow("tab") << 0 << false << "a\tb" << false << true;
    QTest::addRow("accented_term") << 0 << false << QStringLiteral("déjà") << true << true;
}

void TestWordList::acceptable()
{
    QFETCH(int, type);
    QFETCH(bool, ignoreNewLines);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(bool, limits);
    AutoInsertRules rules;
    rules.type = type;
    rules.ignoreNewLines = ignoreNewLines;
    rules.limitLength = limits;
    rules.limitCount = limits;
    QCOMPARE(AutoInsert_TextAcceptable(text, rules), accepted);
}

void TestWordList::captureRemembersLastText()
{
    AutoInsertRules rules; // terms and phrases
    ClipboardCapture capture;
    capture.disableFor(QStringLiteral(" already there "));
    QCOMPARE(capture.take(QStringLiteral("already there"), rules), QString());
    QCOMPARE(capture.take(QStringLiteral("  big\n<house> \"x\" "), rules),
             QStringLiteral("big(house) 'x'"));
    QCOMPARE(capture.take(QStringLiteral("big\n<house> \"x\""), rules), QString()); // twice
    // A refused text is remembered too, and the same text is not tested again.
    QCOMPARE(capture.take(QString(400, u'x'), rules), QString());
    QCOMPARE(capture.last(), QString(400, u'x'));
    QCOMPARE(capture.take(QStringLiteral("tree"), rules), QStringLiteral("tree"));
    QCOMPARE(capture.take(QStringLiteral("   "), rules), QString());
}

void TestWordList::captureRefusesHugeText()
{
    AutoInsertRules rules;
    ClipboardCapture capture;
    capture.disableFor(QStringLiteral("word"));
    const QString huge = QString(5000, u' ') + QStringLiteral("word");
    QCOMPARE(capture.take(huge, rules), QString());
    QCOMPARE(capture.last(), QStringLiteral("word"));
    capture.disableFor(huge);
    QCOMPARE(capture.last(), QStringLiteral("word"));
}

void TestWordList::textForms()
{
    const QString raw = QStringLiteral("a\r\n<b>\n\"c\"\r");
    QCOMPARE(String_RemoveNewLines(raw), QStringLiteral("a(b)'c'"));
    QCOMPARE(Text_PasteForm(raw), QStringLiteral("a<b>'c'"));
    QCOMPARE(Input_TypedChar(u'"'), QChar(u'\''));
    QCOMPARE(Input_TypedChar(u'<'), QChar(u'('));
    QCOMPARE(Input_TypedChar(u'>'), QChar(u')'));
    QCOMPARE(Input_TypedChar(u'x'), QChar(u'x'));
}

QTEST_GUILESS_MAIN(TestWordList)
#include "tst_word_list.moc"
