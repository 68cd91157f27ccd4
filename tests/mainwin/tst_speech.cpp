// Spoken words: the voice of the foreign words on the Settings page, and the speech key in
// the editor and the learn run, never in a test, and without an engine nothing at all.
#include "editor/editor_unit.h"
#include "editor/frm_editor_page.h"
#include "frame/settings_store.h"
#include "mainwin/frm_main.h"
#include "mainwin/frm_settings_page.h"
#include "study/frm_study_main.h"
#include "study/study_state.h"
#include "support/fake_speech.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(FakeSpeech::Said)

namespace {
using Said = FakeSpeech::Said;
using SaidList = QList<Said>;

// Anna with this voice for her foreign words, and the English pack chosen.
UserRecord annaWithVoice(const QString& locale)
{
    prog().LangPackPath = QStringLiteral("english.lng");
    UserRecord anna = UserRecord::newUser(QStringLiteral("Anna"));
    anna.SpeechLocale = locale;
    return anna;
}

QStringList comboTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The main window on the Editor page with a new unit of one main entry and one sub entry.
struct EditorWithUnit {
    explicit EditorWithUnit(TestProgram& t, const QString& voice = "fr_FR")
    {
        t.logIn(annaWithVoice(voice));
        QVERIFY(MainWindow_ShowEditorPage(m));
        page = static_cast<EditorPage*>(m.page(FRMMain::PageEditor));
        page->tbButton[EditorPage::New]->click();
        editorList().setText(0, 0, "arbre");
        editorList().setText(0, 1, "tree");
        page->subList().setText(0, 0, "feuille");
        page->subList().setText(0, 1, "leaf");
    }
    FRMMain m;
    EditorPage* page = nullptr;
};

MainVoc card(const QString& foreign, const QString& native)
{
    MainVoc m;
    m.Foreign = foreign;
    m.Native = native;
    return m;
}

// A run over two entries, the native word asked, as the study page would start it.
void useUnit(TestProgram& t, const QString& path = "anna/nature.lxu")
{
    studyState().entries.items = {card("arbre", "tree"), card("feuille", "leaf")};
    StudySettings& s = studyState().studySettings;
    s.WordOrder = 1;
    s.Direction = 0;
    s.Requirement = 1;
    s.UnitPath = path;
    t.writeFile("Users/" + path,
                "\"v1.00\"\r\n\"i0;01.01.2026;1;00.00.0000\"\r\n\"i1;\"\r\n\"i2;\"\r\n");
}

void press(frmStudyMain& w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* target =
        w.TXTTrans->isEnabled() && w.TXTTrans->isVisible() ? static_cast<QWidget*>(w.TXTTrans) : &w;
    QTest::keyClick(target, key, mods);
}
} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void voiceOnTheSettingsPage_data();
    void voiceOnTheSettingsPage();
    void noEngineKeepsTheChoice();
    void editorKey_data();
    void editorKey();
    void editorKeyWithoutEngine();
    void learnRunKey_data();
    void learnRunKey();
    void neverInATest();
};

void TestSpeech::voiceOnTheSettingsPage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("shown");  // the list entry shown, -1 none
    QTest::addColumn<int>("picked"); // the entry the user picks, -1 none
    QTest::addColumn<QString>("kept");
    QTest::addRow("first_choice") << "" << -1 << 2 << "fr_FR";
    QTest::addRow("stored_choice_shown") << "de_DE" << 1 << -1 << "de_DE";
    QTest::addRow("changed") << "de_DE" << 1 << 0 << "en_GB";
    // A voice the engine no longer has is kept until the user picks another.
    QTest::addRow("voice_gone") << "it_IT" << -1 << -1 << "it_IT";
}

void TestSpeech::voiceOnTheSettingsPage()
{
    QFETCH(QString, stored);
    QFETCH(int, shown);
    QFETCH(int, picked);
    QFETCH(QString, kept);
    TestProgram t;
    Speech_InstallFake(t.p());
    t.logIn(annaWithVoice(stored));
    FRMMain main;
    MainWindow_LogIn(main);
    main.Mode_Switch(FRMMain::ModeSettings);
    QComboBox* box = main.settingsPage->cmbSpeechLocale;
    QVERIFY(box->isEnabled());
    QVERIFY(main.settingsPage->lblSpeechKeys->isVisible());
    // Sorted by what the user reads, each language in its own words.
    QCOMPARE(comboTexts(box),
             QStringList({"British English (United Kingdom) - en_GB",
                          "Deutsch (Deutschland) - de_DE", "français (France) - fr_FR"}));
    QCOMPARE(box->currentIndex(), shown);
    if (picked >= 0)
        box->setCurrentIndex(picked);
    main.Mode_Switch(FRMMain::ModeEditor);
    QCOMPARE(t.p().currentUser()->SpeechLocale, kept);

    // Stored with the user's other settings, and read back at the next start.
    Settings_SaveAll(t.p());
    QCOMPARE(t.p().settings().GetSetting("Users", UserKey(1, "SpeechLocale"), "-"), kept);
    t.p().UserTable.clear();
    Settings_LoadUserTable(t.p());
    QCOMPARE(t.p().user(1).SpeechLocale, kept);
}

void TestSpeech::noEngineKeepsTheChoice()
{
    TestProgram t;
    Speech_InstallFake(t.p(), false);
    t.logIn(annaWithVoice("fr_FR"));
    FRMMain main;
    MainWindow_LogIn(main);
    main.Mode_Switch(FRMMain::ModeSettings);
    QComboBox* box = main.settingsPage->cmbSpeechLocale;
    QVERIFY(!box->isEnabled());
    QCOMPARE(comboTexts(box), QStringList({"no speech engine found"}));
    QVERIFY(!main.settingsPage->lblSpeechKeys->isVisible());
    main.Mode_Switch(FRMMain::ModeEditor);
    QCOMPARE(t.p().currentUser()->SpeechLocale, QString("fr_FR"));
}

void TestSpeech::editorKey_data()
{
    QTest::addColumn<bool>("subList");
    QTest::addColumn<bool>("entryMode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<SaidList>("said");
    const int shift = int(Qt::ShiftModifier);
    QTest::addRow("foreign") << false << false << "" << 0 << SaidList{{"arbre", "fr_FR"}};
    // The native word in the language of the pack: English here.
    QTest::addRow("native") << false << false << "" << shift << SaidList{{"tree", "en_US"}};
    QTest::addRow("sub_entry") << true << false << "" << 0 << SaidList{{"feuille", "fr_FR"}};
    QTest::addRow("sub_native") << true << false << "" << shift << SaidList{{"leaf", "en_US"}};
    // In entry mode the word as typed so far.
    QTest::addRow("typed_so_far") << false << true << "s" << 0 << SaidList{{"arbres", "fr_FR"}};
    QTest::addRow("ctrl_is_not_the_key")
        << false << false << "" << int(Qt::ControlModifier) << SaidList{};
}

void TestSpeech::editorKey()
{
    QFETCH(bool, subList);
    QFETCH(bool, entryMode);
    QFETCH(QString, typed);
    QFETCH(int, modifiers);
    QFETCH(SaidList, said);
    TestProgram t;
    FakeSpeech& speech = Speech_InstallFake(t.p());
    EditorWithUnit w(t);
    QVERIFY(w.page->picSpeechKey->isVisible());
    QCOMPARE(w.page->lblSpeechKey->text(), LangText(1083));
    QWidget* target = w.page->FGList[0];
    if (subList) {
        QTest::keyClick(target, Qt::Key_Tab, Qt::ShiftModifier);
        target = w.page->FGList[1];
    }
    if (entryMode) {
        QTest::keyClick(target, Qt::Key_F2);
        target = w.page->TXTInput[0];
        QTest::keyClicks(target, typed);
    }
    QTest::keyClick(target, Qt::Key_F4, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(speech.said, said);
    // Speaking changes nothing in the unit.
    QCOMPARE(editorList().text(0, 0), QString("arbre"));
    QVERIFY(!editorUnit().EditorUnitChanged);
}

void TestSpeech::editorKeyWithoutEngine()
{
    TestProgram t;
    FakeSpeech& speech = Speech_InstallFake(t.p(), false);
    EditorWithUnit w(t);
    // The key is not offered, and does nothing.
    QVERIFY(!w.page->picSpeechKey->isVisible());
    QVERIFY(!w.page->lblSpeechKey->isVisible());
    QTest::keyClick(w.page->FGList[0], Qt::Key_F4);
    QVERIFY(speech.said.isEmpty());
    QCOMPARE(editorList().text(0, 0), QString("arbre"));
}

void TestSpeech::learnRunKey_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Said>("said");
    const QString unit = "anna/nature.lxu";
    QTest::addRow("foreign") << unit << "fr_FR" << 0 << Said{"feuille", "fr_FR"};
    QTest::addRow("native") << unit << "fr_FR" << int(Qt::ShiftModifier) << Said{"leaf", "en_US"};
    // No voice chosen yet: the engine's own.
    QTest::addRow("no_voice_chosen") << unit << "" << 0 << Said{"feuille", "C"};
    // The words a test left unknown are learnt from their own list.
    QTest::addRow("unknown_words") << "anna/nature.lx1"
                                   << "fr_FR" << 0 << Said{"feuille", "fr_FR"};
}

void TestSpeech::learnRunKey()
{
    QFETCH(QString, unit);
    QFETCH(QString, voice);
    QFETCH(int, modifiers);
    QFETCH(Said, said);
    TestProgram t;
    FakeSpeech& speech = Speech_InstallFake(t.p());
    t.logIn(annaWithVoice(voice));
    useUnit(t, unit);
    frmStudyMain w(StudyMode::Learn);
    w.show();
    w.Form_Activate();
    // The key takes the hint's place in the key help of a learn run.
    QVERIFY(w.imgKeyHelp[2]->isVisible());
    QCOMPARE(w.imgKeyHelp[2]->accessibleName(), QString("F4"));
    QCOMPARE(w.lblKeyHelp[2]->text(), LangText(1083));
    press(w, Qt::Key_Return); // the second card
    QCOMPARE(w.LBLCard[1]->text(), QString("feuille"));
    press(w, Qt::Key_F4, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(speech.said, SaidList{said});
    QVERIFY(w.isVisible());
}

void TestSpeech::neverInATest()
{
    TestProgram t;
    FakeSpeech& speech = Speech_InstallFake(t.p());
    t.logIn(annaWithVoice("fr_FR"));
    useUnit(t);
    frmStudyMain w(StudyMode::Test);
    w.show();
    w.Form_Activate();
    QCOMPARE(w.imgKeyHelp[2]->accessibleName(), QString("F1"));
    QCOMPARE(w.lblKeyHelp[2]->text(), LangText(301));
    QCOMPARE(w.session().phase(), StudySession::Phase::Asking);
    // Asked for "tree": the spoken "arbre" would be the answer.
    press(w, Qt::Key_F4);
    press(w, Qt::Key_F4, Qt::ShiftModifier);
    QTest::keyClicks(w.TXTTrans, "arbre");
    press(w, Qt::Key_Return);
    QCOMPARE(w.session().phase(), StudySession::Phase::Answered);
    press(w, Qt::Key_F4);
    QVERIFY(speech.said.isEmpty());
    QCOMPARE(w.TXTTrans->text(), QString("arbre"));
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
