#include "frame/gauge_strip.h"
#include "frame/interaction.h"
#include "lang/frm_load_proc.h"
#include "lang/lang_text.h"
#include "lang/pack_loader.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {
class Recorder : public PackLoadObserver {
public:
    QString id;
    QList<int> values;
    QList<bool> swaps;
    bool done = false;
    void opened(const QString& i) override { id = i; }
    void progress(int v, bool s) override
    {
        values.append(v);
        swaps.append(s);
    }
    void finished() override { done = true; }
};

QByteArray pack(const QByteArray& body)
{
    return "// test pack\r\nID=Test  \r\nCOMPATIBILITY=1.03\r\nCOPYRIGHT=Us \r\nREGION=1\r\n" +
           body;
}
} // namespace

class TestPackLoader : public QObject {
    Q_OBJECT
private slots:
    void builtInEnglish();
    void texts_data();
    void texts();
    void lowerNumberShrinks();
    void gaugeSwapsEvery100Lines();
    void loadingWindowSwapsColours();
    void badNumberFails();
    void missingFileIsFatal();
    void packLanguage_data();
    void packLanguage();
    void qtTextsFollowThePack();
};

void TestPackLoader::builtInEnglish()
{
    LangTable table;
    LoadBuiltInPack("LP_ENGLISH", table);
    QCOMPARE(table.size(), 1101);
    QCOMPARE(table.text(0), QString("&OK"));
    QCOMPARE(table.text(2), QString("Version"));
    QCOMPARE(table.ID, QString("English (international)"));
    QCOMPARE(table.Compatibility, QString("1.03"));
    QCOMPARE(table.text(5000), QString());
}

void TestPackLoader::texts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addRow("break") << QByteArray("0005=one$br;two\r\n") << 5 << "one\ntwo";
    QTest::addRow("capitals_unchanged") << QByteArray("0005=one$BR;two\r\n") << 5 << "one$BR;two";
    QTest::addRow("empty_text") << QByteArray("0017=\r\n") << 17 << "";
    QTest::addRow("trailing_blanks") << QByteArray("0003=  lead   \r\n") << 3 << "  lead";
    QTest::addRow("lf_only") << QByteArray("0001=a\n0002=b") << 2 << "b";
    QTest::addRow("nul_ending") << QByteArray("0010=x\r\n1100=\0", 14) << 1100 << QString(QChar(0));
    QTest::addRow("gap_is_empty") << QByteArray("0001=a\r\n0009=b\r\n") << 5 << "";
    QTest::addRow("quotes_plain") << QByteArray("0012=\"\" and <>\r\n") << 12 << "\"\" and <>";
    QTest::addRow("cp1252") << QByteArray("0004=Gr\xFC\xDF"
                                          "e\r\n")
                            << 4 << "Grüße";
    QTest::addRow("nul_filler_after_last_line")
        << QByteArray("0001=a\r\n0002=b\r\n\0\0\0", 19) << 2 << "b";
    QTest::addRow("blank_line_skipped") << QByteArray("0001=a\r\n   \r\n0002=b\r\n") << 2 << "b";
}

void TestPackLoader::texts()
{
    QFETCH(QByteArray, body);
    QFETCH(int, number);
    QFETCH(QString, text);
    TestProgram t(false);
    const QString path = t.writeFile("t.lng", pack(body));
    LangTable table;
    QVERIFY(LanguagePack_Read(path, table, nullptr).ok);
    QCOMPARE(table.text(number), text);
    QCOMPARE(table.ID, QString("Test"));
    QCOMPARE(table.Copyright, QString("Us"));
}

void TestPackLoader::lowerNumberShrinks()
{
    TestProgram t(false);
    const QString path = t.writeFile("t.lng", pack("0001=a\r\n0009=b\r\n0004=c\r\n"));
    LangTable table;
    QVERIFY(LanguagePack_Read(path, table, nullptr).ok);
    QCOMPARE(table.size(), 5);
    QCOMPARE(table.text(1), QString("a"));
    QCOMPARE(table.text(9), QString());
}

void TestPackLoader::gaugeSwapsEvery100Lines()
{
    TestProgram t(false);
    QByteArray body;
    for (int n = 0; n < 250; ++n)
        body += QByteArray::number(n).rightJustified(4, '0') + "=x\r\n";
    const QString path = t.writeFile("t.lng", pack(body));
    LangTable table;
    Recorder r;
    QVERIFY(LanguagePack_Read(path, table, &r).ok);
    QCOMPARE(r.id, QString("Test"));
    QVERIFY(r.done);
    QCOMPARE(r.values.size(), 250);
    QCOMPARE(r.values[99], 100);
    QCOMPARE(r.values[100], 0);
    QVERIFY(!r.swaps[99]);
    QVERIFY(r.swaps[100]);
    QCOMPARE(r.values[201], 0);
    QVERIFY(!r.swaps[201]);
}

void TestPackLoader::loadingWindowSwapsColours()
{
    TestProgram t(false);
    frmLoadProc window;
    window.opened("Deutsch");
    QCOMPARE(window.lblLoading->text(), QString("Loading Language Pack: Deutsch"));
    QCOMPARE(window.gauge->BackColor(), QColor(0, 0, 128));
    QCOMPARE(window.gauge->ForeColor(), QColor(97, 147, 233));
    QVERIFY(window.TimerAnim->isActive());
    QCOMPARE(window.TimerAnim->interval(), 1000);
    window.progress(100, false);
    QCOMPARE(window.gauge->Value(), 100);
    window.progress(0, true);
    QCOMPARE(window.gauge->Value(), 0);
    QCOMPARE(window.gauge->BackColor(), QColor(97, 147, 233));
    QCOMPARE(window.gauge->ForeColor(), QColor(0, 0, 128));
    window.progress(1, true);
    QCOMPARE(window.gauge->BackColor(), QColor(97, 147, 233));
    window.progress(0, false);
    QCOMPARE(window.gauge->BackColor(), QColor(0, 0, 128));
    QCOMPARE(window.gauge->accessibleName(), QString("Progress"));
    QCOMPARE(window.AnimFrame, 1);
    window.TimerAnim_Timer();
    QCOMPARE(window.AnimFrame, 2);
    window.finished();
    QVERIFY(!window.isVisible());
    QVERIFY(!window.TimerAnim->isActive());
}

void TestPackLoader::badNumberFails()
{
    TestProgram t(false);
    const QString path = t.writeFile("t.lng", pack("0001=a\r\nab12=b\r\n"));
    LangTable table;
    QVERIFY(!LanguagePack_Read(path, table, nullptr).ok);
}

void TestPackLoader::missingFileIsFatal()
{
    TestProgram t(false);
    t.p().LangPackPath = t.dir() + "/none.lng";
    t.ui().expectError(ErrorAnswer::Quit, "An error occurred while loading a language pack.");
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, LanguagePack_Load());
    const auto errors = t.ui().shownOfKind("error");
    QVERIFY(errors.first().fatal);
    QVERIFY(errors.first().text.contains("LangPack: " + t.dir() + "/none.lng"));
    QVERIFY(errors.first().text.contains("(support@lexmera.org)!"));
}

void TestPackLoader::packLanguage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("language");
    QTest::addRow("file_name") << "/p/german.lng"
                               << "" << int(QLocale::German);
    QTest::addRow("file_name_any_case") << "/p/French.lng"
                                        << "" << int(QLocale::French);
    QTest::addRow("own_name_as_id") << "/p/pack2.lng"
                                    << "Deutsch" << int(QLocale::German);
    QTest::addRow("english") << "/p/english.lng"
                             << "English (international)" << int(QLocale::English);
    QTest::addRow("unknown") << "/p/mine.lng"
                             << "Custom" << int(QLocale::AnyLanguage);
}

void TestPackLoader::packLanguage()
{
    QFETCH(QString, path);
    QFETCH(QString, id);
    QFETCH(int, language);
    QCOMPARE(LangPack_Language(path, id), language);
}

void TestPackLoader::qtTextsFollowThePack()
{
    TestProgram t(false);
    for (const char* name : {"LP_GERMAN", "LP_ENGLISH"}) {
        QFile res(QString(":/res/") + name);
        QVERIFY(res.open(QIODevice::ReadOnly));
        t.writeFile(name == QLatin1String("LP_GERMAN") ? "german.lng" : "english.lng",
                    res.readAll());
    }
    const auto buttons = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return QStringList{box.button(QMessageBox::Yes)->text(),
                           box.button(QMessageBox::No)->text(),
                           box.button(QMessageBox::Cancel)->text()};
    };
    t.p().LangPackPath = t.p().ProgramDir() + "/german.lng";
    LanguagePack_Load();
    QCOMPARE(buttons(), (QStringList{"&Ja", "&Nein", "Abbrechen"}));
    // Back to the English pack, Qt's texts are English again.
    t.p().LangPackPath = t.p().ProgramDir() + "/english.lng";
    LanguagePack_Load();
    QCOMPARE(buttons(), (QStringList{"&Yes", "&No", "Cancel"}));
}

QTEST_MAIN(TestPackLoader)
#include "tst_pack_loader.moc"
