#include "mainwin/frm_hints.h"

#include "frame/addresses.h"
#include "frame/clock.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "frame/wrap_check_box.h"
#include "mainwin/environment_settings.h"
#include "mainwin/frm_main.h"
#include "mainwin/frm_settings_page.h"
#include "mainwin/main_window_parts.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr int DialogWidth = 5325;
constexpr int DialogHeight = 4485;
} // namespace

frmHints::frmHints(FRMMain* main) : QDialog(main), main_(main)
{
    setObjectName(QStringLiteral("frmHints"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twSize(DialogWidth, DialogHeight));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("picPanel"));
    panel->setGeometry(twRect(120, 120, 5085, 2880));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 235));
    panel->setPalette(pal);
    picHint = new QLabel(panel);
    picHint->setObjectName(QStringLiteral("picHint"));
    picHint->setGeometry(twRect(120, 120, 720, 720));
    picHint->setPixmap(QIcon(QStringLiteral(":/images/hint_bulb.svg")).pixmap(tw(720), tw(720)));
    txtHint = new QPlainTextEdit(panel);
    txtHint->setObjectName(QStringLiteral("txtHint"));
    txtHint->setGeometry(twRect(960, 120, 4005, 2640));
    txtHint->setReadOnly(true);
    txtHint->setFrameShape(QFrame::NoFrame);
    txtHint->setFont(MainWindow_Arial(10));
    QPalette textPal = txtHint->palette();
    textPal.setColor(QPalette::Base, QColor(255, 255, 235));
    txtHint->setPalette(textPal);

    lblLink = new QLabel(this);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    // The archive's address may need a second line.
    lblLink->setGeometry(twRect(120, 3060, 5085, 510));
    lblLink->setWordWrap(true);
    lblLink->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont linkFont = MainWindow_Arial(9.75, true);
    linkFont.setUnderline(true);
    lblLink->setFont(linkFont);
    QPalette linkPal = lblLink->palette();
    linkPal.setColor(QPalette::WindowText, QColor(0, 0, 224));
    lblLink->setPalette(linkPal);
    lblLink->setCursor(Qt::PointingHandCursor);
    lblLink->setFocusPolicy(Qt::TabFocus);
    lblLink->installEventFilter(this);

    chkCheck = new QCheckBox(this);
    chkCheck->setObjectName(QStringLiteral("chkCheck"));
    chkCheck->setGeometry(twRect(120, 3960, 2700, 330));
    for (int i = 0; i < 2; ++i) {
        cmdAction[i] = new QPushButton(this);
        cmdAction[i]->setObjectName(QStringLiteral("cmdAction%1").arg(i));
    }
    cmdAction[1]->setGeometry(twRect(2880, 3930, 1095, 390));
    cmdAction[0]->setGeometry(twRect(4110, 3930, 1095, 390));
    cmdAction[0]->setDefault(true);
    cmdAction[1]->setAutoDefault(false);
    connect(cmdAction[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAction[1], &QPushButton::clicked, this, &frmHints::Hint_ShowNext);
    connect(this, &QDialog::finished, this, &frmHints::Hints_Closed);
    GUI_Initialize();
}

void frmHints::GUI_Initialize()
{
    shown_ = -1;
    Form_Centre(this);
    const UserRecord* user = prog().currentUser();
    if (main_ && main_->CurrentMode == FRMMain::ModeSettings && main_->settingsPage)
        chkCheck->setChecked(main_->settingsPage->chkCheck2[CheckVocHints]->isChecked());
    else
        chkCheck->setChecked(user && user->ShowVocHints == 1);
    setWindowTitle(LangText(610));
    cmdAction[0]->setText(LangText(612));
    cmdAction[1]->setText(LangText(611));
    chkCheck->setText(LangText(613));
    txtHint->setAccessibleName(LangText(610));
    Hints_Load();
    Hint_ShowRandom();
}

void frmHints::Hints_Load()
{
    hints_.clear();
    for (int i = 0; i < HintCount; ++i)
        hints_ << LangText(FirstHintText + i);
}

void frmHints::Hint_ShowRandom() { Hint_Show(Hint_DrawRandom(prog().random(), shown_)); }

void frmHints::Hint_ShowNext() { Hint_Show(Hint_Next(shown_)); }

void frmHints::Hint_Show(int tip)
{
    shown_ = tip;
    Load_Link(Hint_LinkKind(tip));
    txtHint->setPlainText(hints_.value(tip));
}

void frmHints::Load_Link(HintLink kind)
{
    link_ = kind;
    lblLink->setText(LangText(Hint_LinkText(kind)));
    lblLink->setAccessibleName(lblLink->text());
}

void frmHints::lblLink_Click()
{
    const QString address = link_ == HintLink::OnlineArchive ? Help_ArchiveAddress(prog().lang().ID)
                                                             : Address_HomePage();
    hide();
    if (main_) {
        main_->Window_Minimize();
        main_->RejectStartDialogue = true;
    }
    prog().ui().shellOpen(address);
    done(QDialog::Rejected);
}

void frmHints::Hints_Closed()
{
    UserRecord* user = prog().currentUser();
    if (user)
        user->ShowVocHints = chkCheck->isChecked() ? 1 : 0;
    if (main_ && main_->CurrentMode == FRMMain::ModeSettings && main_->settingsPage)
        main_->settingsPage->chkCheck2[CheckVocHints]->setChecked(chkCheck->isChecked());
}

// The link label answers a click, and Enter or Space while it has the focus.
bool frmHints::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblLink) {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            lblLink_Click();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                lblLink_Click();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Hints_Show(FRMMain* main)
{
    if (!prog().currentUser())
        return;
    frmHints dlg(main);
    prog().ui().showModal(&dlg);
}
