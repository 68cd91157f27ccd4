#include "frame/interaction.h"
#include "frame/settings_store.h"
#include "lang/frm_lang_selection.h"
#include "lang/lang_selection.h"
#include "support/test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TestLangSelection : public QObject {
    Q_OBJECT
private slots:
    void emptyFolderInstallsBuiltIns();
    void storedFormatOverridesRegion();
    void incompatiblePackRefused();
    void headerAfterBlankLineIsEmpty();
    void preview_data();
    void preview();
    void fromSettingsPage();
    void noLanguageChosen();
    void linkOpensDownloadPage();
    void keyboardStartsOnTheList();
    void noPackCanBeWritten();
};

void TestLangSelection::emptyFolderInstallsBuiltIns()
{
    TestProgram t(false);
    frmLangSelection dlg;
    QVERIFY(dlg.LanguagePacks_Load());
    QVERIFY(QFile::exists(t.p().ProgramDir() + "/english.lng"));
    QCOMPARE(dlg.cmbLanguages->count(), 2);
    QCOMPARE(dlg.cmbLanguages->itemText(0), QString("English (international)"));
    QCOMPARE(dlg.cmbLanguages->itemText(1), QString("Deutsch"));
    QCOMPARE(dlg.cmbLanguages->currentIndex(), 0);
    QCOMPARE(dlg.cmbDateFormat->currentIndex(), 1);
    QVERIFY(dlg.txtCopyright->toPlainText().startsWith("Version: 1.03\n"));
    dlg.cmbLanguages->setCurrentIndex(1);
    dlg.cmbLanguages_Click();
    QCOMPARE(dlg.cmbDateFormat->currentIndex(), 0);
    QVERIFY(dlg.txtDateFormat->toPlainText().startsWith("Zeit: HH:MM:SS"));
    dlg.cmdAction->click();
    QCOMPARE(t.p().LangPackPath, t.p().ProgramDir() + "/german.lng");
    QCOMPARE(t.p().TimeFormatID, 0);
}

void TestLangSelection::storedFormatOverridesRegion()
{
    TestProgram t(false);
    t.p().settings().SaveSetting("Settings", "TimeFormatID", 2);
    t.p().LangPackPath = t.p().ProgramDir() + "/german.lng";
    frmLangSelection dlg;
    QVERIFY(dlg.LanguagePacks_Load());
    QCOMPARE(dlg.cmbLanguages->currentText(), QString("Deutsch"));
    QCOMPARE(dlg.cmbDateFormat->currentIndex(), 2);
}

void TestLangSelection::incompatiblePackRefused()
{
    TestProgram t(false);
    t.writeFile("aaa.lng",
                "ID=Old\r\nCOMPATIBILITY=1.02\r\nCOPYRIGHT=x\r\nREGION=1\r\n0000=OK\r\n");
    frmLangSelection dlg;
    QVERIFY(dlg.LanguagePacks_Load());
    QCOMPARE(dlg.cmbLanguages->count(), 1); // a pack exists, so none are installed
    t.ui().expectMessage(MsgAnswer::Ok,
                         "compatible to Lexmera version 1.02.\nYou are using Lexmera 1.03.");
    dlg.cmdAction->click();
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(t.p().LangPackPath, QString("none.lng"));
    QVERIFY(t.ui().allAnswersUsed());
}

void TestLangSelection::headerAfterBlankLineIsEmpty()
{
    TestProgram t(false);
    const QString path =
        t.writeFile("x.lng", "// c\r\n\r\nID=Late\r\nCOMPATIBILITY=1.03\r\nREGION=2\r\n");
    const PackRecord r = LanguagePack_Add(path);
    QCOMPARE(r.ID, QString());
    QCOMPARE(r.Compatibility, QString());
    const PackRecord ok =
        LanguagePack_Add(t.writeFile("y.lng", "ID=A \r\n// c\r\nREGION= 2 \r\n0000=x\r\n"));
    QCOMPARE(ok.ID, QString("A"));
    QCOMPARE(ok.Region, 2);
}

void TestLangSelection::preview_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("first");
    QTest::addRow("german") << 0 << "Zeit: HH:MM:SS (Beispiel: 15:48:32)";
    QTest::addRow("british") << 1 << "Time: HH:MM:SS (Example: 15:48:32)";
    QTest::addRow("american") << 2 << "Time: H:MM:SS xx (Example: 3:48:32 PM)";
    QTest::addRow("other") << 5 << "";
}

void TestLangSelection::preview()
{
    QFETCH(int, id);
    QFETCH(QString, first);
    QCOMPARE(TimeFormat_ShowPreview(id).split('\n').first(), first);
}

void TestLangSelection::fromSettingsPage()
{
    TestProgram t;
    frmLangSelection probe;
    QVERIFY(probe.LanguagePacks_Load()); // installs the packs
    t.p().LangPackPath = t.p().ProgramDir() + "/english.lng";
    t.p().TimeFormatID = 1;
    t.p().settings().SaveSetting("Settings", "TimeFormatID", 1);
    t.ui().onModal("frmLangSelection", [](QDialog* d) {
        auto* dlg = static_cast<frmLangSelection*>(d);
        if (dlg->cmdAction->text() != "&OK")
            return 0;
        dlg->cmdAction->click();
        return dlg->result();
    });
    LangSelection_FromSettingsPage(nullptr);
    QVERIFY(t.ui().shownOfKind("message").isEmpty()); // unchanged: no restart message

    t.ui().onModal("frmLangSelection", [](QDialog* d) {
        auto* dlg = static_cast<frmLangSelection*>(d);
        dlg->cmbDateFormat->setCurrentIndex(2);
        dlg->cmdAction->click();
        return dlg->result();
    });
    t.ui().expectMessage(MsgAnswer::Ok, "please restart Lexmera!");
    LangSelection_FromSettingsPage(nullptr);
    QCOMPARE(t.p().TimeFormatID, 2);
}

void TestLangSelection::noLanguageChosen()
{
    TestProgram t(false);
    frmLangSelection dlg;
    QVERIFY(dlg.LanguagePacks_Load());
    dlg.cmbLanguages->setCurrentIndex(-1);
    t.ui().expectMessage(MsgAnswer::Ok,
                         "Please choose a language from the list!\nBitte wählen Sie");
    dlg.cmdAction->click();
    QCOMPARE(t.ui().shownOfKind("message").first().icon, MsgIcon::Critical);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(t.p().LangPackPath, QString("none.lng"));
}

void TestLangSelection::linkOpensDownloadPage()
{
    TestProgram t(false);
    frmLangSelection dlg;
    QCOMPARE(dlg.lblLabel[5]->text(), QString("https://www.lexmera.org/languages"));
    QTest::mouseClick(dlg.lblLabel[5], Qt::LeftButton);
    QTest::keyClick(dlg.lblLabel[5], Qt::Key_Space);
    const auto shells = t.ui().shownOfKind("shell");
    QCOMPARE(shells.size(), 2);
    QCOMPARE(shells.first().text, QString("https://www.lexmera.org/languages"));
}

void TestLangSelection::keyboardStartsOnTheList()
{
    TestProgram t(false);
    frmLangSelection dlg;
    QVERIFY(dlg.LanguagePacks_Load());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QCOMPARE(QApplication::focusWidget(), dlg.cmbLanguages);
    QVERIFY(dlg.cmdAction->isDefault());

    QList<QWidget*> chain{dlg.cmbLanguages};
    QImage linkUnfocused;
    for (int i = 0; i < 3; ++i) {
        if (i == 1)
            linkUnfocused = dlg.lblLabel[5]->grab().toImage();
        QTest::keyClick(chain.last(), Qt::Key_Tab);
        chain << QApplication::focusWidget();
        if (chain.last() == dlg.lblLabel[5])
            QVERIFY2(dlg.lblLabel[5]->grab().toImage() != linkUnfocused,
                     "the focused link shows no focus frame");
    }
    const QList<QWidget*> expected{dlg.cmbLanguages, dlg.cmbDateFormat, dlg.lblLabel[5],
                                   dlg.cmdAction};
    QCOMPARE(chain, expected);

    dlg.cmbLanguages->setFocus();
    QTest::keyClick(dlg.cmbLanguages, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(t.p().LangPackPath, t.p().ProgramDir() + "/english.lng");
    QVERIFY(t.ui().shownOfKind("shell").isEmpty());
}

void TestLangSelection::noPackCanBeWritten()
{
    // A program folder that is gone: both built-in packs fail to be written, then the
    // bilingual message ends the program.
    TestProgram t(false);
    t.p().setProgramDir(t.dir() + "/missing");
    t.ui().expectError(ErrorAnswer::Continue, "copy a resource file \"LP_ENGLISH\".");
    t.ui().expectError(ErrorAnswer::Continue, "copy a resource file \"LP_GERMAN\".");
    t.ui().expectMessage(MsgAnswer::Ok,
                         "There are no language packs available! Please download at least one "
                         "language pack (https://www.lexmera.org/languages) or consult the author "
                         "for more help (support@lexmera.org)!\n\nEs sind keine Sprachpakete");
    frmLangSelection dlg;
    QVERIFY(!dlg.LanguagePacks_Load());
    QCOMPARE(t.ui().shownOfKind("message").first().icon, MsgIcon::Critical);
    QVERIFY(t.ui().allAnswersUsed());
}

QTEST_MAIN(TestLangSelection)
#include "tst_lang_selection.moc"
