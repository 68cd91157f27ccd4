#include "users/frm_login.h"

#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "frame/typed_text.h"
#include "lang/pack_loader.h"
#include "units/hand_over.h"
#include "users/accounts.h"
#include "users/frm_new_password.h"
#include "users/login_host.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Stands in the password box for a saved password. It is never compared with anything:
// whether it is shown is kept apart, and any edit replaces it.
const QString SavedPasswordPlaceholder = QStringLiteral("********");

} // namespace

FRMLogin::FRMLogin(LoginHost* host, QWidget* parent) : LoginFrame(true, parent), host_(host)
{
    // Room for three lines of the new-user hint in either pack.
    lblLabels[2]->setGeometry(twRect(120, 1800, 3660, 720));

    cmbUser->setInsertPolicy(QComboBox::NoInsert);
    // Names compare exactly, so no completion may turn "anna" into "Anna".
    cmbUser->setCompleter(nullptr);
    cmbUser->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // The combo box has the focus and hands its keys straight to the line edit, past any
    // filter there; keys sent to the line edit itself come through its own filter.
    cmbUser->installEventFilter(this);
    cmbUser->lineEdit()->installEventFilter(this);

    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    txtPassword->installEventFilter(this);

    chkPassword = new QCheckBox(this);
    chkPassword->setGeometry(twRect(1440, 1500, 2325, 285));

    connect(cmbUser, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!loading_)
            Users_LoadUserSettings(Users_GetIndex(text));
    });
    connect(txtPassword, &QLineEdit::textChanged, this, [this] { Input_Check(); });
    // Any other edit of the placeholder (the keys are handled in the filter) drops it.
    connect(txtPassword, &QLineEdit::textEdited, this, [this] {
        if (placeholderFor_ != 0)
            clearPassword();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

void FRMLogin::Form_Load()
{
    Program& p = prog();
    Form_Centre(this);
    loading_ = true;
    cmbUser->clear();
    for (const UserRecord& user : p.UserTable)
        cmbUser->addItem(user.Name);
    cmbUser->setCurrentIndex(-1);
    cmbUser->setEditText(QString());
    loading_ = false;
    if (p.LastUser >= 1 && p.LastUser <= p.userCount()) {
        Users_LoadUserSettings(p.LastUser);
        // The last user only has to type the password.
        txtPassword->setFocus();
    } else {
        Users_LoadUserSettings(0);
        cmbUser->setFocus();
    }

    if (!LangPack_IsGermanChosen(p))
        ImgLogo->setPixmap(IMGListLogin.first());

    setWindowTitle(LangText(30));
    lblLabels[0]->setText(LangText(31));
    lblLabels[1]->setText(LangText(32));
    chkPassword->setText(LangText(33));
    lblLabels[2]->setText(LangText(34));
    Caption_Fit(lblLabels[2]);
    cmdOK->setText(LangText(0));
    cmdClose->setText(LangText(7));
    cmbUser->setAccessibleName(Caption_Plain(LangText(31)));
    txtPassword->setAccessibleName(Caption_Plain(LangText(32)));
    chkPassword->setAccessibleName(Caption_Plain(LangText(33)));
    cmdOK->setAccessibleName(Caption_Plain(LangText(0)));
    cmdClose->setAccessibleName(Caption_Plain(LangText(7)));

    host_->Login_Prepare();
}

bool FRMLogin::HandOver_Login()
{
    HandOver* given = host_->Login_HandOver();
    if (!given || given->userName.isEmpty())
        return false;
    HandOver& handOver = *given;
    const QString name = handOver.userName;
    // The digest is only held for this one attempt and never shown.
    handOverDigest_ = handOver.passwordDigest;
    handOver.userName.clear();
    handOver.passwordDigest.clear();

    cmbUser->setEditText(name);
    clearPassword();
    const bool valid = User_Valid();
    handOverDigest_.reset();
    if (valid)
        Login_Complete();
    return completed_;
}

void FRMLogin::Users_LoadUserSettings(int userNumber)
{
    Program& p = prog();
    if (userNumber >= 1 && userNumber <= p.userCount()) {
        const UserRecord& user = p.user(userNumber);
        if (cmbUser->currentText() != user.Name) {
            loading_ = true;
            if (cmbUser->itemText(userNumber - 1) == user.Name)
                cmbUser->setCurrentIndex(userNumber - 1);
            else
                cmbUser->setEditText(user.Name);
            loading_ = false;
        }
        chkPassword->setChecked(user.SavePassword == 1);
        if (user.SavePassword == 1)
            showPlaceholder(userNumber);
        else
            clearPassword();
    } else {
        chkPassword->setChecked(false);
        clearPassword();
    }
    Input_Check();
}

void FRMLogin::Input_Check()
{
    cmdOK->setEnabled(!cmbUser->currentText().isEmpty() && !txtPassword->text().isEmpty());
}

bool FRMLogin::User_Valid()
{
    LoginCredential credential;
    if (handOverDigest_) {
        credential.kind = LoginCredential::Kind::HandOver;
        credential.secret = *handOverDigest_;
    } else if (placeholderFor_ != 0) {
        credential.kind = LoginCredential::Kind::SavedPassword;
        credential.savedFor = placeholderFor_;
    } else {
        credential.secret = txtPassword->text();
    }
    return ::User_Valid(prog(), cmbUser->currentText(), credential, chkPassword->isChecked(),
                        [this] { return askConfirmation(); });
}

bool FRMLogin::Users_CreateDir() { return ::Users_CreateDir(prog()); }

void FRMLogin::cmdOK_Click()
{
    if (User_Valid())
        Login_Complete();
}

void FRMLogin::reject()
{
    if (prog().ui().message(LangText(35), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    exitChosen_ = true;
    QDialog::reject();
}

bool FRMLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);

    if (watched == cmbUser || watched == cmbUser->lineEdit()) {
        // No text may be pasted into the name, so the clipboard goes before every key.
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->clear();
        // A user name becomes the name of his folder.
        if (!TypedText_Name(key->text()).accepted) {
            prog().ui().beep();
            return true;
        }
    } else if (watched == txtPassword && placeholderFor_ != 0) {
        // The first edit replaces the placeholder instead of changing it.
        const bool erases = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                            key->matches(QKeySequence::Cut);
        const bool types = (!key->text().isEmpty() && key->text().at(0).isPrint()) ||
                           key->matches(QKeySequence::Paste);
        if (erases || types) {
            clearPassword();
            return erases;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FRMLogin::showPlaceholder(int userNumber)
{
    placeholderFor_ = userNumber;
    txtPassword->setText(SavedPasswordPlaceholder);
}

void FRMLogin::clearPassword()
{
    placeholderFor_ = 0;
    txtPassword->clear();
}

QString FRMLogin::askConfirmation()
{
    frmNewPassword dlg(frmNewPassword::Tag::Confirm, this);
    dlg.setConfirmationTexts(LangText(38), LangText(39), LangText(13), LangText(1));
    prog().ui().showModal(&dlg);
    return dlg.txtPassword[0]->text();
}

void FRMLogin::Login_Complete()
{
    Program& p = prog();
    p.LastUser = p.CurrentUser;
    host_->Login_ApplyUser();
    if (!Users_CreateDir())
        return;
    host_->Login_UserFoldersReady();
    host_->Login_StartSession();
    completed_ = true;
    accept();
}

void Login_Show(LoginHost* host, QWidget* parent)
{
    FRMLogin dlg(host, parent);
    dlg.Form_Load();
    if (!dlg.HandOver_Login())
        prog().ui().showModal(&dlg);
    if (dlg.completed()) {
        host->NewUser_Check();
        return;
    }
    if (dlg.exitChosen())
        host->Login_HostClose();
}
