#include "assistant/frm_login.h"

#include "assistant/assistant_state.h"
#include "assistant/frm_main.h"
#include "assistant/window_placement.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "lang/pack_loader.h"
#include "users/accounts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace assistant {

namespace {
// Stands in the password box for a saved password; never compared with anything.
const QString SavedPasswordPlaceholder = QStringLiteral("********");
} // namespace

// A list to choose from: no account is made here.
FRMLogin::FRMLogin(frmMain* main, QWidget* parent) : LoginFrame(false, parent), main_(main)
{
    lblLabels[2]->setGeometry(twRect(120, 1560, 3660, 960));
    txtPassword->installEventFilter(this);

    connect(cmbUser, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!loading_)
            Users_LoadUserSettings(index + 1);
    });
    connect(txtPassword, &QLineEdit::textChanged, this, [this] { Input_Check(); });
    connect(txtPassword, &QLineEdit::textEdited, this, [this] {
        if (placeholderFor_ != 0) {
            placeholderFor_ = 0;
            txtPassword->clear();
        }
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

void FRMLogin::Form_Load()
{
    Program& p = prog();
    AssistantState& a = assistState();
    Form_Centre(this);
    main_->AutoInsert_Set(false);
    main_->setWindowTitle(a.Title);
    Window_ShowOnTop(main_, false);
    main_->Menues_ChangeMode(false);

    loading_ = true;
    cmbUser->clear();
    for (const UserRecord& user : p.UserTable)
        cmbUser->addItem(user.Name);
    cmbUser->setCurrentIndex(-1);
    loading_ = false;
    if (p.LastUser >= 1 && p.LastUser <= p.userCount())
        Users_LoadUserSettings(p.LastUser);
    else
        Input_Check();

    setWindowTitle(LangText(30));
    lblLabels[0]->setText(LangText(31));
    lblLabels[1]->setText(LangText(32));
    lblLabels[2]->setText(LangText(900));
    cmdOK->setText(LangText(0));
    cmdClose->setText(LangText(7));
    if (!LangPack_IsGermanChosen(p))
        ImgLogo->setPixmap(IMGListLogin.first());
    txtPassword->setFocus();
}

bool FRMLogin::CommandLine_Login()
{
    AssistantState& a = assistState();
    if (a.CmdUser.isEmpty())
        return false;
    const int number = Users_GetIndex(a.CmdUser);
    // The password is held only for this one attempt.
    const QString password = a.CmdPassword;
    a.CmdUser.clear();
    a.CmdPassword.clear();
    if (number == 0)
        return false;
    Users_LoadUserSettings(number);
    placeholderFor_ = 0;
    txtPassword->setText(password);
    cmdOK_Click();
    // A refused password from the command line does not stay behind in the box.
    if (!completed_)
        txtPassword->clear();
    return completed_;
}

void FRMLogin::Users_LoadUserSettings(int userNumber)
{
    Program& p = prog();
    placeholderFor_ = 0;
    txtPassword->clear();
    if (userNumber >= 1 && userNumber <= p.userCount()) {
        if (cmbUser->currentIndex() != userNumber - 1) {
            loading_ = true;
            cmbUser->setCurrentIndex(userNumber - 1);
            loading_ = false;
        }
        if (p.user(userNumber).SavePassword == 1) {
            txtPassword->setText(SavedPasswordPlaceholder);
            placeholderFor_ = userNumber;
        }
    }
    Input_Check();
}

void FRMLogin::Input_Check()
{
    cmdOK->setEnabled(!cmbUser->currentText().isEmpty() && !txtPassword->text().isEmpty());
}

bool FRMLogin::User_Valid(int number)
{
    Program& p = prog();
    bool accepted = false;
    if (number > 0) {
        const UserRecord& user = p.user(number);
        if (placeholderFor_ != 0)
            accepted = placeholderFor_ == number && user.SavePassword == 1;
        else
            // The stored value is only compared: rewriting it is the main program's job.
            accepted = Password_Matches(user.Password, txtPassword->text());
    }
    if (!accepted)
        p.ui().message(LangText(37), MsgIcon::Critical, MsgButtons::Ok);
    return accepted;
}

void FRMLogin::cmdOK_Click()
{
    const int number = Users_GetIndex(cmbUser->currentText().trimmed());
    if (User_Valid(number))
        Login_Complete(number);
}

void FRMLogin::Login_Complete(int number)
{
    Program& p = prog();
    AssistantState& a = assistState();
    p.CurrentUser = number;
    p.LastUser = number;
    a.Quitting = false;
    const QString name = p.user(number).Name;
    main_->setWindowTitle(a.Title + QStringLiteral(" (") + name + QLatin1Char(')'));
    main_->Menues_ChangeMode(true);
    main_->GUI_SetUserFonts();
    main_->List_New();
    main_->Mode_Change(frmMain::ModeWords);
    if (const AssistUserSettings* s = a.currentSettings()) {
        Form_MoveOnScreen(main_, QPoint(tw(s->WinPosX), tw(s->WinPosY)));
        a.CurrentFolder = s->LastFilePath;
    }
    a.FileDialogRole = 0;
    a.UserFolder = p.UsersDir() + QLatin1Char('/') + name + QLatin1Char('/');
    a.AppointmentsFile = p.UsersDir() + QLatin1Char('/') + name + QStringLiteral(".lxp");

    const QString folder = p.UsersDir() + QLatin1Char('/') + name;
    // As the main program makes them: for their owner alone.
    const bool ready = (QFileInfo(folder).isDir() || System_CreateDir(p.UsersDir(), name, true)) &&
                       (QFileInfo(folder + QStringLiteral("/options")).isDir() ||
                        System_CreateDir(folder, QStringLiteral("options"), true));
    if (!ready) {
        ErrorReport(QStringLiteral("Cannot create user directory."),
                    QStringLiteral("FRMLogin_Users_CreateDir()"), {}, false);
        return;
    }
    completed_ = true;
    accept();
}

void FRMLogin::reject()
{
    if (prog().ui().message(LangText(901), MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    QDialog::reject();
}

bool FRMLogin::eventFilter(QObject* watched, QEvent* event)
{
    // The first key in a saved password's placeholder replaces it.
    if (watched == txtPassword && placeholderFor_ != 0 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool erases = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        const bool types = !key->text().isEmpty() && key->text().at(0).isPrint();
        if (erases || types) {
            placeholderFor_ = 0;
            txtPassword->clear();
            return erases;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace assistant
