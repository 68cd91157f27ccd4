#include "frame/file_utils.h"
#include "frame/text_file.h"
#include "lang/lang_text.h"
#include "support/test_support.h"

#include <QMap>
#include <QTest>

namespace {
// For every text number, the comment line heading the block it stands in.
QMap<int, QString> headings(const QString& resource)
{
    QMap<int, QString> out;
    QString current;
    for (const QString& line : TextFile::splitLines(TextFile::decode(Resource_Bytes(resource)))) {
        if (line.startsWith("//"))
            current = line.mid(2).trimmed();
        else if (line.size() >= 5 && line[4] == '=' && line[0].isDigit())
            out.insert(line.left(4).toInt(), current);
    }
    return out;
}
} // namespace

class TestBuiltinPacks : public QObject {
    Q_OBJECT
private slots:
    void complete_data();
    void complete();
    void sampleTexts_data();
    void sampleTexts();
    void germanEndsWithNul();
    void groupsHeadTheirNumbers_data();
    void groupsHeadTheirNumbers();
};

void TestBuiltinPacks::complete_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("id");
    QTest::addRow("english") << "LP_ENGLISH"
                             << "English (international)";
    QTest::addRow("german") << "LP_GERMAN"
                            << "Deutsch";
}

void TestBuiltinPacks::complete()
{
    QFETCH(QString, resource);
    QFETCH(QString, id);
    TestProgram t(false);
    LangTable table;
    LoadBuiltInPack(resource, table);
    QCOMPARE(table.size(), 1101);
    QCOMPARE(table.ID, id);
    QCOMPARE(table.Compatibility, QString("1.03"));
    QVERIFY(!table.Copyright.isEmpty());
    // Every number stands once, in ascending order.
    const QMap<int, QString> numbers = headings(resource);
    QCOMPARE(numbers.size(), 1101);
    QCOMPARE(numbers.firstKey(), 0);
    QCOMPARE(numbers.lastKey(), 1100);
    QVERIFY(TextFile::canEncode1252(TextFile::decode(Resource_Bytes(resource))));
}

void TestBuiltinPacks::sampleTexts_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::addRow("ok") << 0 << "&OK"
                        << "&OK";
    QTest::addRow("exit") << 7 << "&Exit"
                          << "&Beenden";
    QTest::addRow("invalid_name_doubled_quotes")
        << 12 << "This name contains one or more invalid characters:\n/ \\ * \"\" ? | < > :"
        << "Dieser Name enthält ein oder mehrere ungültige Zeichen:\n/ \\ * \"\" ? | < > :";
    QTest::addRow("second_instance") << 14 << "Another instance of Lexmera is already running!"
                                     << "Eine andere Instanz von Lexmera wird bereits ausgeführt!";
    QTest::addRow("converting") << 22 << "Converting existing files"
                                << "Konvertierung vorhandener Dateien";
    QTest::addRow("login") << 30 << "Login"
                           << "Anmeldung";
    QTest::addRow("wrong_password") << 37 << "The password is incorrect!"
                                    << "Das Passwort ist falsch!";
    QTest::addRow("short_password")
        << 60 << "Your password must consist of at least three characters!"
        << "Ihr Passwort muss aus mindestens drei Zeichen bestehen!";
    QTest::addRow("default_sheet") << 140 << "<default>"
                                   << "<Standard>";
    QTest::addRow("primary_words") << 191 << "Primary Words"
                                   << "Hauptvokabeln";
    QTest::addRow("change_password") << 264 << "Change &password..."
                                     << "&Passwort ändern...";
    QTest::addRow("quit_session") << 356 << "Do you really want to quit your learning session?"
                                  << "Wollen Sie den aktuellen Vorgang beenden?";
    QTest::addRow("hotkey") << 436 << "Ctrl + Alt + :, u"
                            << "Strg + Alt + :, u";
    QTest::addRow("files_found") << 465 << "files found."
                                 << "Dateien gefunden.";
    QTest::addRow("proceed") << 472 << "&Proceed"
                             << "&Weiter";
    QTest::addRow("quit") << 473 << "&Quit"
                          << "&Ende";
    QTest::addRow("newer_format")
        << 565
        << "A vocabulary file could not be loaded due to its file format. Your version of Lexmera "
           "is outdated, please update your software!"
        << "Eine Vokabeldatei konnte aufgrund ihres Dateiformats nicht geladen werden. Ihre "
           "Lexmera-Version ist veraltet, bitte aktualisieren Sie Ihre Software!";
    QTest::addRow("unit_no_name") << 605 << "Unit >> No Name"
                                  << "Lektion >> Kein Name";
    QTest::addRow("sheet1") << 657 << "Sheet1"
                            << "Tabelle1";
    QTest::addRow("no_printer")
        << 743 << "There is no printer installed on this system!\nPlease install a printer first!"
        << "Auf diesem System ist kein Drucker installiert!\nBitte installieren Sie zuerst einen "
           "Drucker!";
    QTest::addRow("grade_b") << 771 << "B"
                             << "gut (2)";
    QTest::addRow("find") << 787 << "&Find"
                          << "&Suchen";
    QTest::addRow("month_day") << 857 << ". of a month"
                               << ". des Monats";
    QTest::addRow("no_name") << 934 << "[No Name]"
                             << "[Kein Name]";
    QTest::addRow("odd_spelling") << 1060 << "The Wave-File you sepcified is invalid!"
                                  << "Die angegebene Wave-Datei ist ungültig!";
}

void TestBuiltinPacks::sampleTexts()
{
    QFETCH(int, number);
    QFETCH(QString, english);
    QFETCH(QString, german);
    TestProgram t(false);
    LangTable en;
    LangTable de;
    LoadBuiltInPack("LP_ENGLISH", en);
    LoadBuiltInPack("LP_GERMAN", de);
    QCOMPARE(en.text(number), english);
    QCOMPARE(de.text(number), german);
}

void TestBuiltinPacks::germanEndsWithNul()
{
    TestProgram t(false);
    const QByteArray bytes = Resource_Bytes("LP_GERMAN");
    QVERIFY(bytes.endsWith(QByteArray("\r\n1100=\0", 8)));
    LangTable de;
    LoadBuiltInPack("LP_GERMAN", de);
    QCOMPARE(de.text(1100), QString(QChar(0)));
    QVERIFY(Resource_Bytes("LP_ENGLISH").endsWith("\r\n1100=\r\n"));
}

void TestBuiltinPacks::groupsHeadTheirNumbers_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("heading");
    const struct {
        int first, last;
        const char* heading;
    } groups[] = {
        {0, 20, "General expressions"},
        {21, 28, "Intro"},
        {29, 39, "Login dialog"},
        {60, 69, "New password dialog"},
        {89, 99, "Info page"},
        {100, 149, "Test page"},
        {150, 189, "Learning Session page"},
        {190, 239, "Editor page"},
        {240, 289, "Settings page"},
        {290, 309, "Key-help bars of the editor and of learn and test runs"},
        {310, 339, "Overview labels and tooltips of the mode buttons"},
        {340, 369, "Test window"},
        {370, 449, "Special-character window"},
        {450, 469, "Conversion window"},
        {470, 489, "Error window"},
        {490, 521, "File exchange window"},
        {522, 535, "HTML export"},
        {536, 589, "Unit library dialog"},
        {590, 604, "Font settings window"},
        {605, 609, "Further texts of the main window"},
        {610, 639, "Tips window and the collection of tips"},
        {640, 654, "Vocabulary database window"},
        {655, 689, "Spreadsheet import window"},
        {700, 709, "Change-password window"},
        {710, 719, "Option sheet window"},
        {720, 729, "Path request window"},
        {730, 749, "Print window"},
        {750, 779, "Test results window"},
        {780, 799, "Find window"},
        {800, 819, "Start dialog"},
        {820, 832, "Task window"},
        {833, 876, "Assistant: appointment window"},
        {877, 899, "Unit library (further texts)"},
        {900, 905, "General texts"},
        {906, 925, "Tool bar"},
        {926, 955, "Main window"},
        {956, 965, "Weekday names"},
        {966, 993, "Unit library (further texts)"},
        {994, 999, "Assistant: software information window"},
        {1000, 1008, "Assistant: notification window"},
        {1009, 1019, "Assistant: appointment-file settings"},
        {1020, 1029, "Assistant: appointment window"},
        {1030, 1062, "Assistant: settings window"},
        {1063, 1069, "General texts"},
        {1070, 1100, "Assistant: menu items"},
    };
    for (const auto& g : groups)
        QTest::addRow("%d_%d", g.first, g.last) << g.first << g.last << QString(g.heading);
}

void TestBuiltinPacks::groupsHeadTheirNumbers()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, heading);
    TestProgram t(false);
    const QMap<int, QString> en = headings("LP_ENGLISH");
    const QMap<int, QString> de = headings("LP_GERMAN");
    for (int n = first; n <= last; ++n) {
        QCOMPARE(en.value(n), heading);
        QVERIFY2(!de.value(n).isEmpty(), qPrintable(QString::number(n)));
    }
    // The German pack heads the same numbers with a block of its own, at the same places.
    QCOMPARE(de.value(first), de.value(last));
}

QTEST_MAIN(TestBuiltinPacks)
#include "tst_builtin_packs.moc"
