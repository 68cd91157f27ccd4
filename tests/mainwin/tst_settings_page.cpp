// The Settings page's groups over the user's record: what the page shows and writes
// back, the font buttons, and what a click changes on the main window at once.
#include "frame/frm_font_settings.h"
#include "frame/wrap_check_box.h"
#include "mainwin/environment_settings.h"
#include "mainwin/frm_main.h"
#include "mainwin/frm_settings_page.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(SettingsCheck)

Q_DECLARE_METATYPE(UserRecord)

namespace {
// A record with this one of its six page flags on.
UserRecord onlyFlag(int UserRecord::*flag)
{
    UserRecord u;
    u.ShowStartDialogue = u.HelpTextsActive = u.ButtonHelpActive = 0;
    u.ShowTime = u.WindowSizeControl = u.ShowVocHints = 0;
    u.*flag = 1;
    return u;
}

QList<int> flags(const UserRecord& u)
{
    return {u.ShowStartDialogue, u.HelpTextsActive,   u.ButtonHelpActive,
            u.ShowTime,          u.WindowSizeControl, u.ShowVocHints};
}

FontDescription arial10() { return FontDescription(); }

// Anna logged in on a main window that shows the Settings page.
struct OnSettingsPage {
    explicit OnSettingsPage(TestProgram& t)
    {
        t.logIn();
        MainWindow_LogIn(main);
        main.Mode_Switch(FRMMain::ModeSettings);
    }
    FRMMain main;
    SettingsPage& page = *main.settingsPage;
};
} // namespace

class TestSettingsPage : public QObject {
    Q_OBJECT
private slots:
    void eachBoxShowsItsFlag_data();
    void eachBoxShowsItsFlag();
    void biggerFontEntry_data();
    void biggerFontEntry();
    void spreadsheetPathThatHasGone();
    void fontsChanged_data();
    void fontsChanged();
    void standardFontsAndFourPoints();
    void warningOnlyWhileFontsAreDefault();
    void endWritesTheBoxes();
    void clockAndMinimiseFollowAClick();
};

void TestSettingsPage::eachBoxShowsItsFlag_data()
{
    QTest::addColumn<SettingsCheck>("check");
    QTest::addColumn<UserRecord>("user");
    QTest::addRow("start_dialogue")
        << CheckStartDialogue << onlyFlag(&UserRecord::ShowStartDialogue);
    QTest::addRow("help_texts") << CheckHelpTexts << onlyFlag(&UserRecord::HelpTextsActive);
    QTest::addRow("button_help") << CheckButtonHelp << onlyFlag(&UserRecord::ButtonHelpActive);
    QTest::addRow("show_time") << CheckShowTime << onlyFlag(&UserRecord::ShowTime);
    QTest::addRow("window_size") << CheckWindowSize << onlyFlag(&UserRecord::WindowSizeControl);
    QTest::addRow("voc_hints") << CheckVocHints << onlyFlag(&UserRecord::ShowVocHints);
}

// One flag on and every other off: only its box is ticked, and it goes back alone.
void TestSettingsPage::eachBoxShowsItsFlag()
{
    QFETCH(SettingsCheck, check);
    QFETCH(UserRecord, user);
    QString path;
    const SettingsView view = Settings_LoadToGUI(user, path);
    for (SettingsCheck c : SettingsChecks)
        QCOMPARE(view.checks[c], c == check);

    UserRecord back;
    back.ShowStartDialogue = back.HelpTextsActive = back.ButtonHelpActive = 7;
    back.ShowTime = back.WindowSizeControl = back.ShowVocHints = 7;
    Settings_SaveFromGUI(view, back);
    QCOMPARE(flags(back), flags(user));
}

void TestSettingsPage::biggerFontEntry_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("index");
    QTest::addRow("none") << 0 << 0;
    QTest::addRow("four") << 4 << 2;
    QTest::addRow("fourteen") << 14 << 7;
    QTest::addRow("odd_takes_the_first") << 5 << 0;
    QTest::addRow("too_large_takes_the_first") << 40 << 0;
}

void TestSettingsPage::biggerFontEntry()
{
    QFETCH(int, points);
    QFETCH(int, index);
    UserRecord user;
    user.BiggerFont = points;
    QString path;
    const SettingsView view = Settings_LoadToGUI(user, path);
    QCOMPARE(view.biggerFontIndex, index);
    QCOMPARE(cmbBiggerFont_GetIndexOfEntry(BiggerFont_Entries(), " 12 "), 6);
    UserRecord back;
    Settings_SaveFromGUI(view, back);
    QCOMPARE(back.BiggerFont, index * 2);
}

void TestSettingsPage::spreadsheetPathThatHasGone()
{
    TestProgram t;
    const QString there = t.writeFile("calc.exe", "x");
    QString path = there;
    QVERIFY(Settings_LoadToGUI(UserRecord(), path).spreadsheetPathSet);
    QCOMPARE(path, there);
    QFile::remove(there);
    QVERIFY(!Settings_LoadToGUI(UserRecord(), path).spreadsheetPathSet);
    QCOMPARE(path, QString());
}

void TestSettingsPage::fontsChanged_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("changed");
    QTest::addRow("all_default") << 0 << "Arial" << 10 << false << false << false;
    QTest::addRow("name") << 1 << "Verdana" << 10 << false << false << true;
    QTest::addRow("size") << 2 << "Arial" << 11 << false << false << true;
    QTest::addRow("bold") << 3 << "Arial" << 10 << true << false << true;
    QTest::addRow("italic") << 0 << "Arial" << 10 << false << true << true;
}

void TestSettingsPage::fontsChanged()
{
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, changed);
    UserRecord user;
    user.Fonts[slot] = {name, bold, italic, size};
    QCOMPARE(Settings_Font_UserHasChanged(user, arial10()), changed);
}

void TestSettingsPage::standardFontsAndFourPoints()
{
    UserRecord user;
    user.BiggerFont = 12;
    user.Fonts[2] = {"Verdana", true, true, 20};
    Settings_Font_SetStandard(user, arial10());
    QCOMPARE(user.BiggerFont, 4);
    QVERIFY(!Settings_Font_UserHasChanged(user, arial10()));
}

void TestSettingsPage::warningOnlyWhileFontsAreDefault()
{
    TestProgram t;
    OnSettingsPage s(t);
    SettingsPage& page = s.page;
    t.ui().expectMessage(MsgAnswer::Ok, "Changing the font settings can cause problems");
    t.ui().onModal("frmFontSettings", [](QDialog* d) {
        auto* dlg = static_cast<frmFontSettings*>(d);
        dlg->CheckFont[0]->setChecked(true);
        dlg->Font_SetNew();
        return int(QDialog::Accepted);
    });
    page.cmdFontChange[1]->click();
    QVERIFY(t.p().currentUser()->Fonts[1].Bold);
    QVERIFY(page.CheckFonts[2]->isChecked());
    // Now a font differs: the next slot button opens the dialog at once.
    t.ui().onModal("frmFontSettings", [](QDialog*) { return int(QDialog::Rejected); });
    page.cmdFontChange[0]->click();
    QCOMPARE(t.ui().shownOfKind("message").size(), 1);

    t.p().currentUser()->BiggerFont = 10;
    page.cmdFontChange[4]->click();
    QVERIFY(!page.CheckFonts[2]->isChecked());
    QCOMPARE(t.p().currentUser()->BiggerFont, 4);
    QCOMPARE(page.cmbBiggerFont->currentText(), QString("4"));
}

void TestSettingsPage::endWritesTheBoxes()
{
    TestProgram t;
    OnSettingsPage s(t);
    FRMMain& m = s.main;
    SettingsPage& page = s.page;
    QVERIFY(page.chkCheck2[CheckButtonHelp]->isChecked());
    page.chkCheck2[CheckButtonHelp]->setChecked(false);
    page.cmbBiggerFont->setCurrentIndex(5);
    QCOMPARE(t.p().currentUser()->ButtonHelpActive, 1); // not before the page is left
    t.ui().onModal("FRMLogin", [](QDialog*) { return 0; });
    m.Mode_Switch(FRMMain::ModeEnd);
    QCOMPARE(t.p().user(1).ButtonHelpActive, 0);
    QCOMPARE(t.p().user(1).BiggerFont, 10);
}

void TestSettingsPage::clockAndMinimiseFollowAClick()
{
    TestProgram t;
    OnSettingsPage s(t);
    FRMMain& m = s.main;
    SettingsPage& page = s.page;
    QVERIFY(m.lblTime->isVisible());
    page.chkCheck2[CheckShowTime]->click();
    QVERIFY(!m.lblTime->isVisible());
    page.chkCheck2[CheckShowTime]->click();
    QVERIFY(m.lblTime->isVisible());
    // The offscreen screen is 800 pixels wide: too narrow for the minimise control.
    QCOMPARE(m.screen()->geometry().width(), 800);
    page.chkCheck2[CheckWindowSize]->click();
    page.chkCheck2[CheckWindowSize]->click();
    QVERIFY(page.chkCheck2[CheckWindowSize]->isChecked());
    QVERIFY(!m.imgWinControl->isVisible());
}

QTEST_MAIN(TestSettingsPage)
#include "tst_settings_page.moc"
