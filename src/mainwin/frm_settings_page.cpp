#include "mainwin/frm_settings_page.h"

#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "lang/frm_lang_selection.h"
#include "mainwin/frm_main.h"
#include "mainwin/main_window_parts.h"
#include "users/accounts.h"
#include "users/frm_new_password.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

SettingsPage::SettingsPage(FRMMain* main, QWidget* page) : QObject(page), main_(main)
{
    setObjectName(QStringLiteral("SettingsPage"));
    const auto group = [page](int left, int top, int width, int height) {
        auto* g = new QGroupBox(page);
        g->setGeometry(twRect(left, top, width, height));
        g->setStyleSheet(QStringLiteral("QGroupBox { color: white; border: 1px solid #6080c0; "
                                        "margin-top: 8px; } QGroupBox::title { left: 8px; "
                                        "subcontrol-origin: margin; }"));
        return g;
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
}
