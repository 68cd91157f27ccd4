#include "editor/editor_lists.h"
#include "editor/editor_unit.h"
#include "exchange/format_import.h"
#include "exchange/kvtml.h"
#include "lang/lang_text.h"
#include "study/study_state.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

Q_DECLARE_METATYPE(KvtmlStatus)
Q_DECLARE_METATYPE(QList<MainVoc>)

namespace {

// The texts of a unit as its writers see them: main entries with any text, sub entries
// with a foreign or native text.
QStringList texts(const EntryList& entries)
{
    QStringList out;
    for (const MainVoc& m : entries.items) {
        if (m.Foreign.isEmpty() && m.Native.isEmpty() && m.Pronunciation.isEmpty() &&
            m.Comments.isEmpty())
            continue;
        out << "M|" + m.Foreign + "|" + m.Native + "|" + m.Pronunciation + "|" + m.Comments;
        for (const SubItem& s : m.SubItems)
            if (!s.isFree())
                out << "S|" + s.Foreign + "|" + s.Native + "|" + s.Pronunciation + "|" + s.Comments;
    }
    return out;
}

Unit unitOf(const QList<MainVoc>& mains, const QString& description = {}, const QString& hints = {})
{
    Unit u;
    u.entries.items = mains;
    while (u.entries.items.size() < 2)
        u.entries.items.append(MainVoc());
    u.props.Description = description;
    u.props.Hints = hints;
    return u;
}

KvtmlImport reimport(const Unit& unit)
{
    const KvtmlReadResult read = Kvtml_Parse(Kvtml_Write(unit, "Foreign", "Native", "Lesson"));
    if (read.status != KvtmlStatus::Read)
        return {};
    return Kvtml_ToUnit(read.doc, KvtmlChoice());
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

#ifdef LEXMERA_KVTML_PEER
const bool kPeer = true;
const char* const kPeerPath = LEXMERA_KVTML_PEER;
#else
const bool kPeer = false;
const char* const kPeerPath = "";
#endif

QString unescaped(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const QChar next = text[++i];
        out += next == u't' ? QChar(u'\t') : next == u'n' ? QChar(u'\n') : next;
    }
    return out;
}

QString escaped(QString text)
{
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n");
}

// What KDE's library reads from a file: one list of fields a line, unescaped.
QList<QStringList> peerDump(const QString& path)
{
    QProcess peer;
    peer.start(kPeerPath, {"dump", path});
    if (!peer.waitForFinished(30000) || peer.exitCode() != 0)
        return {};
    QList<QStringList> out;
    for (const QString& line : QString::fromUtf8(peer.readAllStandardOutput()).split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList fields;
        for (const QString& f : line.split('\t'))
            fields << unescaped(f);
        out << fields;
    }
    return out;
}

QList<QStringList> peerLines(const QList<QStringList>& dump, const QString& kind)
{
    QList<QStringList> out;
    for (const QStringList& line : dump)
        if (line.value(0) == kind)
            out << line.mid(1);
    return out;
}

// A file made by KDE's library from a description (see tests/peer/kvtml_peer.cpp).
bool peerWrite(const QString& path, const QList<QStringList>& description)
{
    QByteArray input;
    for (const QStringList& line : description) {
        QStringList fields;
        for (const QString& f : line)
            fields << escaped(f);
        input += fields.join('\t').toUtf8() + '\n';
    }
    QProcess peer;
    peer.start(kPeerPath, {"write", path});
    peer.write(input);
    peer.closeWriteChannel();
    return peer.waitForFinished(30000) && peer.exitCode() == 0;
}

// Real files of KDE's trainers, by path at test time.
const QString kKdeFiles = "/usr/share/apps/kvtml";

} // namespace

class TestKvtml : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void propertiesRoundTrip();
    void ourFileAsKdeReadsIt();
    void kdeFileImported();
    void lessonChosen();
    void languageChosen_data();
    void languageChosen();
    void pastedTextRule();
    void kdeDataFiles_data();
    void kdeDataFiles();
    void hostile_data();
    void hostile();
    void intoEditor();
    void refusedFileTold_data();
    void refusedFileTold();
};

void TestKvtml::roundTrip_data()
{
    QTest::addColumn<QList<MainVoc>>("mains");
    const SubItem sub{"puppy", "Welpe", "PUP-ee", "young#dog"};
    QTest::addRow("plain") << QList<MainVoc>{MainVoc_Make("dog", "Hund")};
    QTest::addRow("all_columns") << QList<MainVoc>{
        {"figurative language", "bildliche; übertragene Sprache", "FIG-yur", "a#b", {sub, sub}}};
    QTest::addRow("more_than_two_subs") << QList<MainVoc>{
        MainVoc_Make("dog", "Hund", {sub, sub, sub}), MainVoc_Make("cat", "Katze")};
    QTest::addRow("free_sub_slot_between")
        << QList<MainVoc>{MainVoc_Make("dog", "Hund", {SubItem(), sub})};
    QTest::addRow("only_a_comment") << QList<MainVoc>{{"", "", "", "remark", {}}};
    QTest::addRow("xml_characters") << QList<MainVoc>{MainVoc_Make("a & b's ]]&gt; c", "x;y&amp;")};
    QTest::addRow("spaces_kept") << QList<MainVoc>{MainVoc_Make("  two  ", " one")};
    QTest::addRow("beyond_1252") << QList<MainVoc>{MainVoc_Make("Łódź 東京 😀", "ü€")};
    QTest::addRow("empty_main_skipped")
        << QList<MainVoc>{MainVoc(), MainVoc_Make("dog", "Hund"), MainVoc()};
}

void TestKvtml::roundTrip()
{
    QFETCH(QList<MainVoc>, mains);
    const Unit unit = unitOf(mains);
    const KvtmlImport back = reimport(unit);
    QCOMPARE(texts(back.unit.entries), texts(unit.entries));
    QCOMPARE(back.changedFields, 0);
    QVERIFY(back.unit.entries.items.size() >= 2);
}

void TestKvtml::propertiesRoundTrip()
{
    const KvtmlImport back =
        reimport(unitOf({MainVoc_Make("a", "b")}, "Animals & more", "Line one\nLine two"));
    QCOMPARE(back.unit.props.Description, QString("Animals & more"));
    QCOMPARE(back.unit.props.Hints, QString("Line one\nLine two"));
}

void TestKvtml::ourFileAsKdeReadsIt()
{
    if (!kPeer)
        QSKIP("KDE's vocabulary library (libkeduvocdocument-dev) is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath("ours.kvtml");
    const SubItem sub{"puppy", "Welpe", "PUP-ee", "young"};
    const Unit unit =
        unitOf({MainVoc_Make("dog", "Hund", {sub}), {"cat & <", "Katze", "", "x", {}}}, "Title",
               "Hint one\nHint two");
    writeFile(path, Kvtml_Write(unit, "English", "German", "My lesson"));
    const QList<QStringList> dump = peerDump(path);
    QCOMPARE(peerLines(dump, "title"), (QList<QStringList>{{"Title"}}));
    QCOMPARE(peerLines(dump, "comment"), (QList<QStringList>{{"Hint one\nHint two"}}));
    QCOMPARE(peerLines(dump, "identifier"), (QList<QStringList>{{"English", ""}, {"German", ""}}));
    QCOMPARE(peerLines(dump, "lesson"), (QList<QStringList>{{"0", "My lesson", "3"}}));
    // KDE's library keeps a sub entry as an entry of its own.
    QCOMPARE(peerLines(dump, "entry"), (QList<QStringList>{
                                           {"dog", "", "", "Hund", "", ""},
                                           {"puppy", "PUP-ee", "young", "Welpe", "", ""},
                                           {"cat & <", "", "x", "Katze", "", ""},
                                       }));
}

void TestKvtml::kdeFileImported()
{
    if (!kPeer)
        QSKIP("KDE's vocabulary library (libkeduvocdocument-dev) is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath("kde.kvtml");
    QVERIFY(peerWrite(path, {{"title", "Animals"},
                             {"comment", "From KDE\nsecond line"},
                             {"identifier", "English", "en"},
                             {"identifier", "German", "de"},
                             {"lesson", "0", "One"},
                             {"entry", "dog", "dOg", "a pet", "Hund", "", "der"},
                             {"entry", "bird", "", "", "Vogel", "", ""},
                             {"lesson", "0", "Two"},
                             {"entry", "cat", "", "", "Katze", "", ""}}));
    const KvtmlReadResult read = Kvtml_ReadFile(path);
    QCOMPARE(read.status, KvtmlStatus::Read);
    const KvtmlImport imported = Kvtml_ToUnit(read.doc, KvtmlChoice());
    QCOMPARE(texts(imported.unit.entries),
             QStringList({"M|dog|Hund|dOg|a pet", "M|bird|Vogel||", "M|cat|Katze||"}));
    QCOMPARE(imported.unit.props.Description, QString("Animals"));
    QCOMPARE(imported.unit.props.Hints, QString("From KDE\nsecond line"));
    // The same entries as KDE's library reads them.
    QCOMPARE(peerLines(peerDump(path), "entry").size(), 3);
}

void TestKvtml::lessonChosen()
{
    TestProgram t;
    const QByteArray file = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0"><identifiers><identifier id="0"/><identifier id="1"/></identifiers>
<entries>
 <entry id="0"><translation id="0"><text>a</text></translation><translation id="1"><text>A</text></translation></entry>
 <entry id="1"><translation id="0"><text>b</text></translation><translation id="1"><text>B</text></translation></entry>
 <entry id="2"><translation id="0"><text>c</text></translation><translation id="1"><text>C</text></translation></entry>
</entries>
<lessons>
 <container><name>Top</name><entry id="2"/>
  <container><name>Inner</name><entry id="0"/><entry id="2"/><entry id="9"/></container>
 </container>
 <container><name>Other</name><entry id="1"/></container>
</lessons></kvtml>)";
    const KvtmlReadResult read = Kvtml_Parse(file);
    QCOMPARE(read.status, KvtmlStatus::Read);
    QCOMPARE(Import_KvtmlLessons(read.doc),
             QStringList({LangText(47), "  Top", "      Inner", "  Other"}));
    const auto foreignOf = [&](int lesson) {
        QStringList out;
        const Unit u = Kvtml_ToUnit(read.doc, Import_KvtmlChoice(read.doc, 0, lesson)).unit;
        for (const MainVoc& m : u.entries.items)
            if (!m.isFree())
                out << m.Foreign + m.Native;
        return out;
    };
    QCOMPARE(foreignOf(-1), QStringList({"aA", "bB", "cC"}));
    // A lesson brings the lessons below it, each entry once; unknown ids are dropped.
    QCOMPARE(foreignOf(0), QStringList({"cC", "aA"}));
    QCOMPARE(foreignOf(1), QStringList({"aA", "cC"}));
    QCOMPARE(foreignOf(2), QStringList({"bB"}));
}

void TestKvtml::languageChosen_data()
{
    QTest::addColumn<QByteArray>("identifiers");
    QTest::addColumn<QByteArray>("translations");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("entry"); // foreign|native
    TestProgram t;
    const QByteArray three = "<identifier id=\"0\"><name>English</name></identifier>"
                             "<identifier id=\"1\"><locale>de</locale></identifier>"
                             "<identifier id=\"2\"><name>French</name></identifier>";
    const QByteArray threeTexts = "<translation id=\"0\"><text>dog</text></translation>"
                                  "<translation id=\"1\"><text>Hund</text></translation>"
                                  "<translation id=\"2\"><text>chien</text></translation>";
    const QStringList threeNames{"English", "de", "French"};
    QTest::addRow("first_two") << three << threeTexts << 0 << threeNames << "dog|Hund";
    QTest::addRow("third_foreign") << three << threeTexts << 2 << threeNames << "chien|dog";
    QTest::addRow("second_foreign") << three << threeTexts << 1 << threeNames << "Hund|dog";
    const QByteArray one = "<identifier id=\"0\"><locale>nn</locale></identifier>";
    const QByteArray oneText = "<translation id=\"0\"><text>bjørn</text></translation>";
    const QStringList oneNames{"nn", LangText(50)};
    QTest::addRow("one_as_foreign") << one << oneText << 0 << oneNames << "bjørn|";
    QTest::addRow("one_as_native") << one << oneText << 1 << oneNames << "|bjørn";
}

void TestKvtml::languageChosen()
{
    TestProgram t;
    QFETCH(QByteArray, identifiers);
    QFETCH(QByteArray, translations);
    QFETCH(int, language);
    QFETCH(QStringList, languages);
    QFETCH(QString, entry);
    const KvtmlReadResult read = Kvtml_Parse("<kvtml version=\"2.0\"><identifiers>" + identifiers +
                                             "</identifiers><entries><entry id=\"0\">" +
                                             translations + "</entry></entries></kvtml>");
    QCOMPARE(read.status, KvtmlStatus::Read);
    QCOMPARE(Import_KvtmlLanguages(read.doc), languages);
    const Unit u = Kvtml_ToUnit(read.doc, Import_KvtmlChoice(read.doc, language, -1)).unit;
    QCOMPARE(u.entries.items[0].Foreign + "|" + u.entries.items[0].Native, entry);
}

void TestKvtml::pastedTextRule()
{
    const KvtmlReadResult read = Kvtml_Parse(R"(<kvtml version="2.0"><entries>
<entry id="0"><translation id="0"><text>say "hi" &lt;b&gt;</text><comment>a|b</comment></translation>
<translation id="1"><text>first
second</text></translation></entry>
<entry id="1"><translation id="0"><text>plain</text></translation><translation id="1"><text>ok</text></translation></entry>
</entries></kvtml>)");
    QCOMPARE(read.status, KvtmlStatus::Read);
    const KvtmlImport imported = Kvtml_ToUnit(read.doc, KvtmlChoice());
    QCOMPARE(texts(imported.unit.entries),
             QStringList({"M|say 'hi' (b)|first||a b", "M|plain|ok||"}));
    QCOMPARE(imported.changedFields, 3);
}

void TestKvtml::kdeDataFiles_data()
{
    QTest::addColumn<QString>("file");
    // Two languages with hints, one language only, lessons of an older Parley, a file in
    // Latin-1 that declares UTF-8, and one of the first version of the format.
    for (const char* f : {"de/animals.kvtml", "en/numbers.kvtml", "nn/animals.kvtml",
                          "nn/medium.kvtml", "sv/animals.kvtml", "nb/animals.kvtml"})
        QTest::newRow(f) << QString(f);
}

void TestKvtml::kdeDataFiles()
{
    QFETCH(QString, file);
    const QString path = kKdeFiles + "/" + file;
    if (!QFile::exists(path))
        QSKIP("kdeedu-kvtml-data is not installed");
    if (!kPeer)
        QSKIP("KDE's vocabulary library (libkeduvocdocument-dev) is not installed");
    const KvtmlReadResult read = Kvtml_ReadFile(path);
    QCOMPARE(read.status, KvtmlStatus::Read);
    // These are word lists of one language: a second translation is a hint, no meaning.
    KvtmlChoice choice;
    choice.native = -1;
    const KvtmlImport imported = Kvtml_ToUnit(read.doc, choice);
    QStringList ours;
    for (const MainVoc& m : imported.unit.entries.items)
        if (!m.isFree())
            ours << m.Foreign;
    QStringList kde;
    bool replaced = false;
    for (const QStringList& e : peerLines(peerDump(path), "entry")) {
        if (e.value(0).isEmpty() && e.value(1).isEmpty() && e.value(2).isEmpty())
            continue;
        kde << Input_PasteText(e.value(0));
        replaced = replaced || e.value(0).contains(QChar::ReplacementCharacter);
    }
    QVERIFY(!kde.isEmpty());
    ours.sort();
    kde.sort();
    QCOMPARE(ours.size(), kde.size());
    // Where KDE's library could not decode a file we read its code page instead.
    if (!replaced)
        QCOMPARE(ours, kde);
}

void TestKvtml::hostile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<KvtmlStatus>("status");
    QTest::addRow("billion_laughs") << QByteArray(R"(<?xml version="1.0"?>
<!DOCTYPE kvtml [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">]>
<kvtml version="2.0"><information><title>&d;&d;&d;</title></information></kvtml>)")
                                    << KvtmlStatus::Damaged;
    QTest::addRow("external_entity") << QByteArray(R"(<?xml version="1.0"?>
<!DOCTYPE kvtml [<!ENTITY x SYSTEM "file:///etc/passwd">]>
<kvtml version="2.0"><information><title>&x;</title></information></kvtml>)")
                                     << KvtmlStatus::Damaged;
    QTest::addRow("undeclared_entity")
        << QByteArray(
               R"(<kvtml version="2.0"><information><title>&x;</title></information></kvtml>)")
        << KvtmlStatus::Damaged;
    QTest::addRow("other_xml") << QByteArray("<html><body>hello</body></html>")
                               << KvtmlStatus::NotKvtml;
    QTest::addRow("plain_text") << QByteArray("dog\tHund\n") << KvtmlStatus::NotKvtml;
    QTest::addRow("empty") << QByteArray() << KvtmlStatus::NotKvtml;
    QTest::addRow("truncated")
        << QByteArray(R"(<kvtml version="2.0"><entries><entry id="0"><translation id="0"><te)")
        << KvtmlStatus::Damaged;
    QTest::addRow("unclosed_root")
        << QByteArray(R"(<kvtml version="2.0"><entries></entries>)") << KvtmlStatus::Damaged;
}

void TestKvtml::hostile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(KvtmlStatus, status);
    const KvtmlReadResult read = Kvtml_Parse(bytes);
    QCOMPARE(read.status, status);
    QVERIFY(read.doc.title.size() < 100);
    if (status == KvtmlStatus::Damaged)
        QVERIFY(!read.error.isEmpty());
}

void TestKvtml::intoEditor()
{
    TestProgram t;
    t.logIn();
    editorUnit().EditorUnitPath = "Anna/old.lxu";
    const KvtmlReadResult read = Kvtml_Parse(
        Kvtml_Write(unitOf({MainVoc_Make("a\"b", "x"), MainVoc_Make("c", "d")}, "Desc", "Hints"),
                    "F", "N", "L"));
    t.ui().expectMessage(MsgAnswer::Ok, LangText(49) + " 1");
    QVERIFY(Import_BeginProcessKVTML(read.doc, KvtmlChoice()));
    const EditorUnit& e = editorUnit();
    QCOMPARE(e.EditorUnitPath, QString());
    QVERIFY(!e.EditorUnitChanged);
    QCOMPARE(e.props.Description, QString("Desc"));
    QCOMPARE(e.props.Hints, QString("Hints"));
    QCOMPARE(texts(Editor_UnitData().entries), QStringList({"M|a'b|x||", "M|c|d||"}));
}

void TestKvtml::refusedFileTold_data()
{
    TestProgram t;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addRow("not_kvtml") << QByteArray("<html/>") << LangText(44);
    QTest::addRow("damaged") << QByteArray("<kvtml version=\"2.0\"><entries>") << LangText(45);
}

void TestKvtml::refusedFileTold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    TestProgram t;
    t.logIn();
    const QString path = t.writeFile("x.kvtml", bytes);
    t.ui().expectMessage(MsgAnswer::Ok, message);
    QVERIFY(Import_ReadKVTML(path).status != KvtmlStatus::Read);
}

QTEST_GUILESS_MAIN(TestKvtml)
#include "tst_kvtml.moc"
