// The tips window and the start dialog: which tip shows, where links and steps lead,
// and the flags their boxes set.
#include "frame/clock.h"
#include "frame/program.h"
#include "frame/wrap_check_box.h"
#include "main/main_state.h"
#include "mainwin/frm_hints.h"
#include "mainwin/frm_main.h"
#include "mainwin/frm_settings_page.h"
#include "mainwin/frm_start_screen.h"
#include "mainwin/hints.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// A logged-in main window with its pages and the windows' wiring, as at start-up.
struct Session {
    explicit Session(TestProgram& t, const char* pack = nullptr)
    {
        if (pack)
            LoadBuiltInPack(pack, t.p().lang());
        t.logIn();
        MainWindow_BuildPages(main);
        MainWindow_LogIn(main);
    }
    FRMMain main;
};
} // namespace

class TestStartWindows : public QObject {
    Q_OBJECT
private slots:
    void nextAfterTheLastIsTheFirst_data();
    void nextAfterTheLastIsTheFirst();
    void randomTipNeverRepeatsNorShowsTheLast();
    void linkOfATip_data();
    void linkOfATip();
    void helpPageByPack_data();
    void helpPageByPack();
    void manualFromSharedFolder_data();
    void manualFromSharedFolder();
    void tipsWindowShowsATip();
    void followingTheLinkKeepsTheStartDialogAway();
    void tipsBoxFollowsTheSettingsPage();
    void startDialogBoxSetsTheFlag();
    void faqInThePacksLanguage_data();
    void faqInThePacksLanguage();
    void manualForwardsToItsDocument();
    void newUnitAndTestSteps();
};

void TestStartWindows::nextAfterTheLastIsTheFirst_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("next");
    QTest::addRow("before_the_first") << -1 << 0;
    QTest::addRow("middle") << 7 << 8;
    QTest::addRow("to_the_last") << 14 << 15;
    QTest::addRow("after_the_last") << 15 << 0;
}

void TestStartWindows::nextAfterTheLastIsTheFirst()
{
    QFETCH(int, shown);
    QFETCH(int, next);
    QCOMPARE(Hint_Next(shown), next);
}

void TestStartWindows::randomTipNeverRepeatsNorShowsTheLast()
{
    RandomSource random;
    random.seed(16);
    QSet<int> seen;
    int shown = -1;
    for (int i = 0; i < 2000; ++i) {
        const int tip = Hint_DrawRandom(random, shown);
        QVERIFY(tip != shown);
        QVERIFY(tip >= 0 && tip < HintCount - 1);
        seen.insert(tip);
        shown = tip;
    }
    QCOMPARE(seen.size(), HintCount - 1);
    // From the last tip, which only Next reaches, any other may follow.
    QVERIFY(Hint_DrawRandom(random, 15) < 15);
}

void TestStartWindows::linkOfATip_data()
{
    QTest::addColumn<int>("tip");
    QTest::addColumn<int>("text");
    QTest::addRow("homepage_tip") << 0 << 614;
    QTest::addRow("archive_tip") << 1 << 615;
    QTest::addRow("editor_keys_tip") << 2 << 614;
    QTest::addRow("last_tip") << 15 << 614;
}

void TestStartWindows::linkOfATip()
{
    QFETCH(int, tip);
    QFETCH(int, text);
    QCOMPARE(Hint_LinkText(Hint_LinkKind(tip)), text);
}

void TestStartWindows::helpPageByPack_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("faq");
    QTest::addColumn<QString>("manual");
    QTest::addRow("german") << "Deutsch"
                            << "lx_faq_german.htm"
                            << "lx_handbuch.htm";
    QTest::addRow("german_capitals") << "DEUTSCH"
                                     << "lx_faq_german.htm"
                                     << "lx_handbuch.htm";
    QTest::addRow("english") << "English (international)"
                             << "lx_faq_english.htm"
                             << "lx_manual.htm";
    QTest::addRow("other_german_variant") << "Deutsch (Schweiz)"
                                          << "lx_faq_english.htm"
                                          << "lx_manual.htm";
}

void TestStartWindows::helpPageByPack()
{
    QFETCH(QString, id);
    QFETCH(QString, faq);
    QFETCH(QString, manual);
    QCOMPARE(Help_FaqPage(id).fileName, faq);
    QCOMPARE(Help_ManualPage(id).fileName, manual);
    QVERIFY(!Resource_Bytes(Help_FaqPage(id).resource).isEmpty());
    QVERIFY(!Resource_Bytes(Help_ManualPage(id).resource).isEmpty());
}

void TestStartWindows::manualFromSharedFolder_data()
{
    // What ProgramDir and the installed shared folder hold before, what ProgramDir after.
    QTest::addColumn<QByteArray>("inProgramDir");
    QTest::addColumn<QByteArray>("inShared");
    QTest::addColumn<QByteArray>("expected");
    QTest::addRow("copied_once") << QByteArray() << QByteArray("shared") << QByteArray("shared");
    QTest::addRow("own_copy_kept")
        << QByteArray("own") << QByteArray("shared") << QByteArray("own");
    QTest::addRow("not_installed") << QByteArray() << QByteArray() << QByteArray();
}

void TestStartWindows::manualFromSharedFolder()
{
    QFETCH(QByteArray, inProgramDir);
    QFETCH(QByteArray, inShared);
    QFETCH(QByteArray, expected);
    QTemporaryDir tmp;
    QVERIFY(QDir(tmp.path()).mkpath("bin") && QDir(tmp.path()).mkpath("share/lexmera") &&
            QDir(tmp.path()).mkpath("data"));
    const QString document = Help_ManualPage("Deutsch").document;
    QCOMPARE(document, QString("lexmera_handbuch_deutsch.html"));
    auto place = [&](const QString& folder, const QByteArray& bytes) {
        QFile f(tmp.path() + "/" + folder + "/" + document);
        return bytes.isEmpty() || (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    };
    QVERIFY(place("data", inProgramDir) && place("share/lexmera", inShared));
    Help_ProvideDocument(tmp.path() + "/data", Program_SharedDir(tmp.path() + "/bin"), document);
    QFile f(tmp.path() + "/data/" + document);
    QCOMPARE(f.exists(), !expected.isEmpty());
    QVERIFY(expected.isEmpty() || (f.open(QIODevice::ReadOnly) && f.readAll() == expected));
}

void TestStartWindows::tipsWindowShowsATip()
{
    TestProgram t;
    Session s(t);
    t.p().random().seed(3);
    frmHints dlg(&s.main);
    const int first = dlg.shownHint();
    QVERIFY(first >= 0 && first < 15);
    QCOMPARE(dlg.txtHint->toPlainText(), LangText(620 + first));
    QVERIFY(dlg.chkCheck->isChecked()); // a new user sees the tips
    dlg.Hint_Show(15);
    dlg.cmdAction[1]->click();
    QCOMPARE(dlg.shownHint(), 0);
    QCOMPARE(dlg.txtHint->toPlainText(), LangText(620));
    dlg.cmdAction[1]->click();
    QCOMPARE(dlg.lblLink->text(), LangText(615));
}

void TestStartWindows::followingTheLinkKeepsTheStartDialogAway()
{
    TestProgram t;
    Session s(t);
    t.ui().onModal("frmHints", [](QDialog* d) {
        auto* dlg = static_cast<frmHints*>(d);
        dlg->Hint_Show(1);
        dlg->lblLink_Click();
        return dlg->result();
    });
    s.main.NewUser_Check();
    QVERIFY(s.main.RejectStartDialogue);
    QVERIFY(s.main.isMinimized());
    const auto opened = t.ui().shownOfKind("shell");
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().text, QString("https://www.lexmera.org/vocabulary"));
    const auto modals = t.ui().shownOfKind("modal");
    QCOMPARE(modals.size(), 1); // no start dialog after the tips
}

void TestStartWindows::tipsBoxFollowsTheSettingsPage()
{
    TestProgram t;
    Session s(t);
    s.main.Mode_Switch(FRMMain::ModeSettings);
    WrapCheckBox* pageBox = s.main.settingsPage->chkCheck2[CheckVocHints];
    pageBox->setChecked(false); // not yet in the record
    t.ui().onModal("frmHints", [](QDialog* d) {
        auto* dlg = static_cast<frmHints*>(d);
        if (dlg->chkCheck->isChecked())
            return -1; // the window must show the page's box
        dlg->chkCheck->setChecked(true);
        dlg->cmdAction[0]->click();
        return dlg->result();
    });
    emit s.main.hintsRequested();
    QVERIFY(pageBox->isChecked());
    QCOMPARE(t.p().currentUser()->ShowVocHints, 1);

    t.ui().onModal("frmHints", [](QDialog* d) {
        auto* dlg = static_cast<frmHints*>(d);
        dlg->chkCheck->setChecked(false);
        dlg->reject();
        return dlg->result();
    });
    emit s.main.hintsRequested();
    QVERIFY(!pageBox->isChecked());
    QCOMPARE(t.p().currentUser()->ShowVocHints, 0);
}

void TestStartWindows::startDialogBoxSetsTheFlag()
{
    TestProgram t;
    Session s(t);
    t.ui().onModal("frmStartScreen", [](QDialog* d) {
        auto* dlg = static_cast<frmStartScreen*>(d);
        if (!dlg->Check->isChecked())
            return -1;
        dlg->Check->setChecked(false);
        dlg->cmdClose->click();
        return dlg->result();
    });
    emit s.main.startDialogRequested();
    QCOMPARE(t.p().currentUser()->ShowStartDialogue, 0);
    QVERIFY(t.ui().shownOfKind("shell").isEmpty());
}

void TestStartWindows::faqInThePacksLanguage_data()
{
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("says");
    QTest::addRow("german") << "LP_GERMAN"
                            << "lx_faq_german.htm"
                            << "Häufig gestellte Fragen";
    QTest::addRow("english") << "LP_ENGLISH"
                             << "lx_faq_english.htm"
                             << "Frequently Asked Questions";
}

void TestStartWindows::faqInThePacksLanguage()
{
    QFETCH(QString, pack);
    QFETCH(QString, file);
    QFETCH(QString, says);
    TestProgram t(false);
    Session s(t, qPrintable(pack));
    frmStartScreen dlg(&s.main, nullptr);
    dlg.cmdPicture[5]->click();
    const QString path = t.p().ProgramDir() + "/" + file;
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(written.readAll()).contains(says));
    const auto opened = t.ui().shownOfKind("shell");
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().text, path);
    QVERIFY(s.main.isMinimized());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TestStartWindows::manualForwardsToItsDocument()
{
    TestProgram t;
    Session s(t);
    frmStartScreen dlg(&s.main, nullptr);
    dlg.cmdPicture[6]->click();
    QFile written(t.p().ProgramDir() + "/lx_manual.htm");
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch forward =
        QRegularExpression("url=([^\"]+)\"").match(QString::fromUtf8(written.readAll()));
    QVERIFY(forward.hasMatch());
    // The document it forwards to is the one the build places beside the program.
    const QString docs = qEnvironmentVariable("LEXMERA_SOURCE_DIR") + "/docs/";
    QVERIFY2(QFile::exists(docs + forward.captured(1)), qPrintable(forward.captured(1)));
}

void TestStartWindows::newUnitAndTestSteps()
{
    TestProgram t;
    Session s(t);
    editorUnit().EditorUnitPath = "Anna/old.lxu";
    t.ui().onModal("frmStartScreen", [](QDialog* d) {
        static_cast<frmStartScreen*>(d)->cmdPicture[0]->click();
        return 1;
    });
    emit s.main.startDialogRequested();
    QCOMPARE(s.main.CurrentMode, int(FRMMain::ModeEditor));
    QVERIFY(editorUnit().EditorUnitOpen);
    QVERIFY(editorUnit().EditorUnitPath.isEmpty());

    editorUnit().EditorUnitOpen = false;
    t.ui().onModal("frmStartScreen", [](QDialog* d) {
        static_cast<frmStartScreen*>(d)->cmdPicture[1]->click();
        return 1;
    });
    t.ui().onModal("frmFileHandler", [](QDialog*) { return 0; });
    emit s.main.startDialogRequested();
    QCOMPARE(s.main.CurrentMode, int(FRMMain::ModeTest));
    QCOMPARE(t.ui().shownOfKind("modal").last().text, QString("frmFileHandler"));
}

QTEST_MAIN(TestStartWindows)
#include "tst_start_windows.moc"
