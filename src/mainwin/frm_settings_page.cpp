#include "mainwin/frm_settings_page.h"

#include "frame/forms.h"
#include "frame/frm_font_settings.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/speech.h"
#include "frame/twips.h"
#include "frame/wrap_check_box.h"
#include "lang/frm_lang_selection.h"
#include "mainwin/frm_main.h"
#include "mainwin/main_window_parts.h"
#include "users/accounts.h"
#include "users/frm_new_password.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {
// The minimise control only on screens wider than this.
constexpr int NarrowScreen = 800;

QGroupBox* pageGroup(QWidget* page, int left, int top, int width, int height)
{
    auto* g = new QGroupBox(page);
    g->setGeometry(twRect(left, top, width, height));
    g->setStyleSheet(QStringLiteral("QGroupBox { color: white; border: 1px solid #6080c0; "
                                    "margin-top: 8px; } QGroupBox::title { left: 8px; "
                                    "subcontrol-origin: margin; }"));
    return g;
}

// White captions on the page; the boxes keep their own colours, so a tick stays visible.
void whiteCaption(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(200, 205, 230));
    w->setPalette(pal);
}

FontDescription standardFont()
{
    const QFont& f = prog().DefaultFont;
    FontDescription d;
    d.Name = f.family().isEmpty() ? QStringLiteral("Arial") : f.family();
    d.Size = f.pointSize() > 0 ? f.pointSize() : d.Size;
    d.Bold = f.bold();
    d.Italic = f.italic();
    return d;
}
} // namespace

SettingsPage::SettingsPage(FRMMain* main, QWidget* page) : QObject(page), main_(main)
{
    setObjectName(QStringLiteral("SettingsPage"));
    const auto group = [page](int left, int top, int width, int height) {
        return pageGroup(page, left, top, width, height);
    };
    fraUserAccount = group(5400, 5520, 4575, 1560);
    fraUserAccount->setObjectName(QStringLiteral("fraUserAccount"));
    QGroupBox* account = fraUserAccount;
    const std::array<int, 2> tops{300, 900};
    for (int i = 0; i < 2; ++i) {
        QLabel* hint = MainWindow_Label(account, MainWindow_Arial(9.75), Qt::white,
                                        Qt::AlignLeft | Qt::AlignVCenter);
        hint->setObjectName(QStringLiteral("lblAccount%1").arg(i));
        hint->setGeometry(twRect(180, tops[i], 2000, 450));
        hint->setWordWrap(true);
        lblAccount[i] = hint;
        cmdUserData[i] = new QPushButton(account);
        cmdUserData[i]->setObjectName(QStringLiteral("cmdUserData%1").arg(i));
        cmdUserData[i]->setGeometry(twRect(2220, tops[i] + 30, 2175, 390));
        hint->setBuddy(cmdUserData[i]);
        connect(cmdUserData[i], &QPushButton::clicked, this, [this, i] { cmdUserData_Click(i); });
    }
    auto* language = group(5400, 7200, 4575, 900);
    language->setObjectName(QStringLiteral("fraLanguage"));
    // This group keeps its two-language texts, whatever pack is loaded.
    language->setTitle(QStringLiteral("Sprachwahl / Language Selection"));
    cmdSetLanguage = new QPushButton(QStringLiteral("Sprache / Language..."), language);
    cmdSetLanguage->setObjectName(QStringLiteral("cmdSetLanguage"));
    cmdSetLanguage->setAccessibleName(QStringLiteral("Sprache / Language..."));
    cmdSetLanguage->setGeometry(twRect(2220, 330, 2175, 390));
    connect(cmdSetLanguage, &QPushButton::clicked, this,
            [this] { LangSelection_FromSettingsPage(main_); });
    Groups_Build(page);
    Speech_Build(page);
}

void SettingsPage::Speech_Build(QWidget* page)
{
    // The right column has room between the external programs and the account.
    fraSpeech = pageGroup(page, 5400, 3480, 4575, 1800);
    fraSpeech->setObjectName(QStringLiteral("fraSpeech"));
    lblSpeechLocale = MainWindow_Label(fraSpeech, MainWindow_Arial(9.75), Qt::white);
    lblSpeechLocale->setObjectName(QStringLiteral("lblSpeechLocale"));
    lblSpeechLocale->setGeometry(twRect(180, 330, 4215, 300));
    cmbSpeechLocale = new QComboBox(fraSpeech);
    cmbSpeechLocale->setObjectName(QStringLiteral("cmbSpeechLocale"));
    cmbSpeechLocale->setGeometry(twRect(180, 690, 4215, 330));
    // The engine offers a hundred languages or more: a list that scrolls, not one as high
    // as the screen.
    cmbSpeechLocale->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    cmbSpeechLocale->setMaxVisibleItems(20);
    lblSpeechLocale->setBuddy(cmbSpeechLocale);
    lblSpeechKeys = MainWindow_Label(fraSpeech, MainWindow_Arial(8.25), Qt::white);
    lblSpeechKeys->setObjectName(QStringLiteral("lblSpeechKeys"));
    lblSpeechKeys->setWordWrap(true);
    lblSpeechKeys->setGeometry(twRect(180, 1110, 4215, 540));
}

void SettingsPage::Speech_Fill()
{
    if (speechFilled_)
        return;
    speechFilled_ = true;
    cmbSpeechLocale->clear();
    Speech& speech = prog().speech();
    const bool engine = speech.available();
    if (engine) {
        for (const QLocale& locale : Speech_SortedLocales(speech))
            cmbSpeechLocale->addItem(Speech_LocaleCaption(locale), locale.name());
    }
    cmbSpeechLocale->setEnabled(engine && cmbSpeechLocale->count() > 0);
    // Without an engine the keys do nothing, so they are not offered.
    lblSpeechKeys->setVisible(cmbSpeechLocale->isEnabled());
    if (!cmbSpeechLocale->isEnabled()) {
        cmbSpeechLocale->clear();
        cmbSpeechLocale->addItem(LangText(1082));
    }
}

void SettingsPage::Speech_Texts()
{
    fraSpeech->setTitle(LangText(1080));
    lblSpeechLocale->setText(LangText(1081));
    lblSpeechKeys->setText(LangText(1084));
    if (speechFilled_ && !cmbSpeechLocale->isEnabled())
        cmbSpeechLocale->setItemText(0, LangText(1082));
    Caption_Fit(lblSpeechLocale);
}

void SettingsPage::Groups_Build(QWidget* page)
{
    fraGroup[0] = pageGroup(page, 240, 360, 4935, 2400);
    fraGroup[1] = pageGroup(page, 240, 2880, 4935, 4380);
    fraGroup[2] = pageGroup(page, 5400, 360, 4575, 1560);
    fraGroup[3] = pageGroup(page, 5400, 2040, 4575, 1320);
    const std::array<const char*, 4> names{"fraUserHelp", "fraFontSettings", "fraProgramSettings",
                                           "fraExternal"};
    for (std::size_t g = 0; g < fraGroup.size(); ++g)
        fraGroup[g]->setObjectName(QString::fromLatin1(names[g]));

    const auto check = [this](SettingsCheck index, QGroupBox* group, int top) {
        auto* box = new WrapCheckBox(group);
        box->setObjectName(QStringLiteral("chkCheck2_%1").arg(int(index)));
        box->setFont(MainWindow_Arial(9.75));
        whiteCaption(box);
        box->setGeometry(twRect(180, top, group->width() * 15 - 360, 480));
        connect(box, &QCheckBox::clicked, this, [this, index] { chkCheck2_Click(index); });
        chkCheck2[index] = box;
    };
    check(CheckHelpTexts, fraGroup[0], 300);
    check(CheckButtonHelp, fraGroup[0], 810);
    check(CheckStartDialogue, fraGroup[0], 1320);
    check(CheckVocHints, fraGroup[0], 1830);
    check(CheckWindowSize, fraGroup[2], 330);
    check(CheckShowTime, fraGroup[2], 900);

    QGroupBox* fonts = fraGroup[1];
    for (int k = 0; k < FontSlotCount; ++k) {
        const int top = 300 + 660 * k;
        QLabel* field = MainWindow_Label(fonts, MainWindow_Arial(9.75), Qt::white);
        field->setGeometry(twRect(180, top, 4560, 270));
        lblFont[4 + k] = field;
        QFont italic = MainWindow_Arial(9.75);
        italic.setItalic(true);
        QLabel* name = MainWindow_Label(fonts, italic, QColor(255, 255, 160));
        name->setGeometry(twRect(360, top + 300, 1950, 300));
        lblFont[k] = name;
        for (int b = 0; b < 2; ++b) {
            auto* box = new QCheckBox(fonts);
            box->setObjectName(QStringLiteral("CheckFonts%1").arg(2 * k + b));
            box->setFont(MainWindow_Arial(9.75));
            whiteCaption(box);
            box->setGeometry(twRect(2340 + 1005 * b, top + 300, 960, 300));
            box->setEnabled(false);
            CheckFonts[2 * k + b] = box;
        }
        cmdFontChange[k] = new QPushButton(QStringLiteral("..."), fonts);
        cmdFontChange[k]->setGeometry(twRect(4290, top + 270, 450, 330));
        field->setBuddy(cmdFontChange[k]);
    }
    for (int k = 0; k < 8; ++k)
        lblFont[k]->setObjectName(QStringLiteral("lblFont%1").arg(k));
    lblBiggerFont = MainWindow_Label(fonts, MainWindow_Arial(9.75), Qt::white);
    lblBiggerFont->setObjectName(QStringLiteral("lblBiggerFont"));
    lblBiggerFont->setWordWrap(true);
    lblBiggerFont->setGeometry(twRect(180, 2970, 3300, 480));
    cmbBiggerFont = new QComboBox(fonts);
    cmbBiggerFont->setObjectName(QStringLiteral("cmbBiggerFont"));
    cmbBiggerFont->setGeometry(twRect(3600, 3030, 1140, 330));
    cmbBiggerFont->addItems(BiggerFont_Entries());
    lblBiggerFont->setBuddy(cmbBiggerFont);
    cmdFontChange[4] = new QPushButton(fonts);
    cmdFontChange[4]->setGeometry(twRect(180, 3660, 2100, 390));
    for (int i = 0; i < int(cmdFontChange.size()); ++i) {
        cmdFontChange[i]->setObjectName(QStringLiteral("cmdFontChange%1").arg(i));
        connect(cmdFontChange[i], &QPushButton::clicked, this,
                [this, i] { cmdFontChange_Click(i); });
    }

    lblhelp9 = MainWindow_Label(fraGroup[3], MainWindow_Arial(9.75), Qt::white);
    lblhelp9->setObjectName(QStringLiteral("lblhelp9"));
    lblhelp9->setGeometry(twRect(180, 330, 4215, 300));
    // The spreadsheet path dialog comes with the spreadsheet import.
    cmdSetPath0 = new QPushButton(fraGroup[3]);
    cmdSetPath0->setObjectName(QStringLiteral("cmdSetPath0"));
    cmdSetPath0->setGeometry(twRect(180, 750, 2175, 390));
}

void SettingsPage::Groups_Texts()
{
    const std::array<int, 4> titles{241, 246, 255, 258};
    for (std::size_t g = 0; g < fraGroup.size(); ++g)
        fraGroup[g]->setTitle(LangText(titles[g]));
    const std::array<std::pair<SettingsCheck, int>, 6> checks{{{CheckHelpTexts, 242},
                                                               {CheckButtonHelp, 243},
                                                               {CheckStartDialogue, 244},
                                                               {CheckVocHints, 245},
                                                               {CheckWindowSize, 256},
                                                               {CheckShowTime, 257}}};
    for (const auto& [index, text] : checks) {
        chkCheck2[index]->setText(LangText(text));
        chkCheck2[index]->setAccessibleName(Caption_Plain(LangText(text)));
    }
    for (int k = 0; k < FontSlotCount; ++k) {
        const std::size_t bold = 2 * std::size_t(k);
        lblFont[4 + k]->setText(LangText(247 + k));
        CheckFonts[bold]->setText(LangText(251));
        CheckFonts[bold + 1]->setText(LangText(252));
        CheckFonts[bold]->setAccessibleName(LangText(247 + k) + QLatin1Char(' ') + LangText(251));
        CheckFonts[bold + 1]->setAccessibleName(LangText(247 + k) + QLatin1Char(' ') +
                                                LangText(252));
        cmdFontChange[k]->setAccessibleName(LangText(247 + k) + QStringLiteral(" ..."));
    }
    lblBiggerFont->setText(LangText(253));
    cmbBiggerFont->setAccessibleName(LangText(253));
    cmdFontChange[4]->setText(LangText(254));
    cmdFontChange[4]->setAccessibleName(Caption_Plain(LangText(254)));
    cmdSetPath0->setText(LangText(261));
    cmdSetPath0->setAccessibleName(Caption_Plain(LangText(261)));
}

void SettingsPage::Settings_LoadToGUI()
{
    Program& p = prog();
    const UserRecord* user = p.currentUser();
    if (!user)
        return;
    const SettingsView view = ::Settings_LoadToGUI(*user, p.ExcelPath);
    for (SettingsCheck index : SettingsChecks)
        chkCheck2[index]->setChecked(view.checks[index]);
    cmbBiggerFont->setCurrentIndex(view.biggerFontIndex);
    for (int k = 0; k < FontSlotCount; ++k) {
        const std::size_t bold = 2 * std::size_t(k);
        lblFont[k]->setText(view.fonts[k].Name);
        CheckFonts[bold]->setChecked(view.fonts[k].Bold);
        CheckFonts[bold + 1]->setChecked(view.fonts[k].Italic);
    }
    lblhelp9->setText(LangText(view.spreadsheetPathSet ? 260 : 259));
    Speech_Fill();
    if (cmbSpeechLocale->isEnabled())
        cmbSpeechLocale->setCurrentIndex(
            user->SpeechLocale.isEmpty() ? -1 : cmbSpeechLocale->findData(user->SpeechLocale));
}

void SettingsPage::Settings_SaveFromGUI()
{
    UserRecord* user = prog().currentUser();
    if (!user)
        return;
    SettingsView view;
    for (SettingsCheck index : SettingsChecks)
        view.checks[index] = chkCheck2[index]->isChecked();
    view.biggerFontIndex = cmbBiggerFont->currentIndex();
    ::Settings_SaveFromGUI(view, *user);
    // Without an engine, or with a voice the engine no longer has, the choice stays.
    if (cmbSpeechLocale->isEnabled() && cmbSpeechLocale->currentIndex() >= 0)
        user->SpeechLocale = cmbSpeechLocale->currentData().toString();
}

void SettingsPage::chkCheck2_Click(int index)
{
    const bool ticked = chkCheck2[index]->isChecked();
    if (index == CheckWindowSize) {
        const QScreen* screen = main_->screen();
        const bool wide = screen && screen->geometry().width() > NarrowScreen;
        main_->imgWinControl->setVisible(ticked && wide);
    } else if (index == CheckShowTime) {
        main_->lblTime->setVisible(ticked);
    }
}

void SettingsPage::cmdFontChange_Click(int index)
{
    Program& p = prog();
    UserRecord* user = p.currentUser();
    if (!user)
        return;
    if (index == 4) {
        Settings_Font_SetStandard(*user, standardFont());
    } else {
        if (!Settings_Font_UserHasChanged(*user, standardFont()))
            p.ui().message(LangText(279), MsgIcon::Warning, MsgButtons::Ok);
        frmFontSettings dlg(user->Fonts[index], main_);
        p.ui().showModal(&dlg);
    }
    // The check boxes keep what was clicked; the fonts show what the record now holds.
    Settings_SaveFromGUI();
    Settings_LoadToGUI();
}

void SettingsPage::cmdUserData_Click(int index)
{
    if (index == 0) {
        NewPassword_Change(main_);
        return;
    }
    if (User_Delete(prog()))
        main_->UnloadProcess_Begin();
}

void SettingsPage::Page_Texts()
{
    fraUserAccount->setTitle(LangText(262));
    for (int i = 0; i < 2; ++i) {
        lblAccount[i]->setText(LangText(263 + 2 * i));
        cmdUserData[i]->setText(LangText(264 + 2 * i));
        cmdUserData[i]->setAccessibleName(Caption_Plain(LangText(264 + 2 * i)));
        // The fixed places hold the English texts; longer translations are set smaller.
        Caption_Fit(lblAccount[i]);
        Caption_Fit(cmdUserData[i]);
    }
    Groups_Texts();
    Speech_Texts();
}
