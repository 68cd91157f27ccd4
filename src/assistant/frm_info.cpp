#include "assistant/frm_info.h"

#include "assistant/assistant_state.h"
#include "assistant/frm_main.h"
#include "assistant/window_placement.h"
#include "frame/addresses.h"
#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace assistant {

frmInfo::frmInfo(frmMain* main) : QDialog(main), main_(main)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twSize(5400, 2700));
    setWindowTitle(LangText(994));

    imgLogo = new QLabel(this);
    imgLogo->setGeometry(twRect(240, 240, 720, 720));
    imgLogo->setPixmap(QIcon(QStringLiteral(":/images/assist_tray.svg")).pixmap(tw(720), tw(720)));
    imgLogo->setAccessibleName(assistState().Title);

    for (QLabel*& label : lblInfo) {
        label = new QLabel(this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    lblInfo[0]->setGeometry(twRect(1140, 240, 4020, 300));
    QFont bold = lblInfo[0]->font();
    bold.setBold(true);
    lblInfo[0]->setFont(bold);
    lblInfo[0]->setText(assistState().Title);
    lblInfo[1]->setGeometry(twRect(1140, 600, 4020, 540));
    lblInfo[1]->setText(LangText(996));
    lblInfo[2]->setGeometry(twRect(1140, 1170, 4020, 540));
    lblInfo[2]->setText(LangText(995));

    lblWeb = new QLabel(this);
    lblWeb->setGeometry(twRect(1140, 1740, 4020, 300));
    lblWeb->setText(Address_HomePage());
    lblWeb->setTextInteractionFlags(Qt::TextSelectableByMouse);

    cmdOK = new QPushButton(LangText(997), this);
    cmdOK->setGeometry(twRect(3960, 2160, 1200, 390));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    Form_Centre(this);
    Window_ShowOnTop(main_, false);
    main_->Menues_ChangeMode(false);
}

frmInfo::~frmInfo() { main_->Menues_ChangeMode(true); }

} // namespace assistant
