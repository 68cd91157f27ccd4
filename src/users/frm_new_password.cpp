#include "users/frm_new_password.h"

#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/settings_store.h"
#include "frame/twips.h"
#include "users/accounts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 5400;
constexpr int ButtonTop = 1920;
constexpr int DialogHeight = 2740;
constexpr int ConfirmButtonTop = 1080;
constexpr int ConfirmHeight = 1900;
} // namespace

frmNewPassword::frmNewPassword(Tag tag, QWidget* parent) : QDialog(parent), tag_(tag)
{
    setObjectName(QStringLiteral("frmNewPassword"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    for (int i = 0; i < 2; ++i) {
        Label[i] = new QLabel(this);
        Label[i]->setWordWrap(true);
        Label[i]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        txtPassword[i] = new QLineEdit(this);
        txtPassword[i]->setEchoMode(QLineEdit::Password);
        txtPassword[i]->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        txtPassword[i]->setContextMenuPolicy(Qt::NoContextMenu);
        Label[i]->setBuddy(txtPassword[i]);
        cmdButton[i] = new QPushButton(this);
    }
    // Labels have room for a second line: translations run longer than English.
    Label[0]->setGeometry(twRect(120, 120, 5160, 420));
    txtPassword[0]->setGeometry(twRect(120, 570, 5160, 315));
    Label[1]->setGeometry(twRect(120, 1020, 5160, 420));
    txtPassword[1]->setGeometry(twRect(120, 1470, 5160, 315));
    cmdButton[0]->setDefault(true);
    // Password, Tab, password, Enter: both boxes come before the buttons.
    setTabOrder(txtPassword[0], txtPassword[1]);
    setTabOrder(txtPassword[1], cmdButton[0]);
    setTabOrder(cmdButton[0], cmdButton[1]);

    setWindowTitle(LangText(700));
    Label[0]->setText(LangText(701));
    Label[1]->setText(LangText(702));
    cmdButton[0]->setText(LangText(703));
    cmdButton[1]->setText(LangText(704));

    int buttonTop = ButtonTop;
    int height = DialogHeight;
    if (isConfirmation()) {
        Label[1]->hide();
        txtPassword[1]->hide();
        buttonTop = ConfirmButtonTop;
        height = ConfirmHeight;
    }
    // Wide enough for "Übernehmen" with room to its edges.
    cmdButton[0]->setGeometry(twRect(2400, buttonTop, 1410, 390));
    cmdButton[1]->setGeometry(twRect(3870, buttonTop, 1410, 390));
    setFixedSize(twSize(DialogWidth, height));
    for (int i = 0; i < 2; ++i) {
        txtPassword[i]->setAccessibleName(Label[i]->text());
        cmdButton[i]->setAccessibleName(Caption_Plain(cmdButton[i]->text()));
        connect(cmdButton[i], &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
    }
    txtPassword[0]->setFocus();
    Form_Centre(this);
}

void frmNewPassword::setConfirmationTexts(const QString& caption, const QString& label,
                                          const QString& apply, const QString& cancel)
{
    setWindowTitle(caption);
    Label[0]->setText(label);
    txtPassword[0]->setAccessibleName(label);
    cmdButton[0]->setText(apply);
    cmdButton[0]->setAccessibleName(Caption_Plain(apply));
    cmdButton[1]->setText(cancel);
    cmdButton[1]->setAccessibleName(Caption_Plain(cancel));
}

void frmNewPassword::cmdButton_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    if (isConfirmation())
        accept();
    else
        applyChange();
}

void frmNewPassword::reject()
{
    // A cancelled confirmation leaves nothing for the login to read.
    if (isConfirmation())
        txtPassword[0]->clear();
    QDialog::reject();
}

void frmNewPassword::applyChange()
{
    Program& p = prog();
    const QString first = txtPassword[0]->text();
    if (first.size() < 3) {
        p.ui().message(LangText(60), MsgIcon::Critical, MsgButtons::Ok);
        txtPassword[0]->setFocus();
        return;
    }
    if (first != txtPassword[1]->text()) {
        p.ui().message(LangText(61), MsgIcon::Critical, MsgButtons::Ok);
        txtPassword[0]->clear();
        txtPassword[1]->clear();
        txtPassword[0]->setFocus();
        return;
    }
    if (!User_SetPassword(p, p.CurrentUser, first))
        return;
    Settings_SaveAll(p);
    p.ui().message(LangText(705), MsgIcon::Information, MsgButtons::Ok);
    accept();
}

void NewPassword_Change(QWidget* parent)
{
    frmNewPassword dlg(frmNewPassword::Tag::Change, parent);
    prog().ui().showModal(&dlg);
}
