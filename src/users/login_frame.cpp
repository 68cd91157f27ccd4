#include "users/login_frame.h"

#include "frame/twips.h"

#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LoginFrame::LoginFrame(bool editableName, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMLogin"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(twSize(3870, 3165));

    const QSize logoSize = twSize(3750, 600);
    ImgLogo = new QLabel(this);
    ImgLogo->setGeometry(twRect(60, 60, 3750, 600));
    ImgLogo->setPixmap(QIcon(QStringLiteral(":/images/login_logo.svg")).pixmap(logoSize));
    ImgLogo->setAccessibleName(QStringLiteral("Lexmera"));
    IMGListLogin.append(QIcon(QStringLiteral(":/images/login_logo_alt.svg")).pixmap(logoSize));

    for (QLabel*& label : lblLabels)
        label = new QLabel(this);
    lblLabels[0]->setGeometry(twRect(240, 795, 1140, 285));
    lblLabels[1]->setGeometry(twRect(240, 1170, 1140, 285));
    lblLabels[2]->setWordWrap(true);
    lblLabels[2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmbUser = new QComboBox(this);
    cmbUser->setEditable(editableName);
    cmbUser->setGeometry(twRect(1440, 780, 2320, 315));
    lblLabels[0]->setBuddy(cmbUser);

    txtPassword = new QLineEdit(this);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setContextMenuPolicy(Qt::NoContextMenu);
    txtPassword->setGeometry(twRect(1440, 1140, 2325, 315));
    lblLabels[1]->setBuddy(txtPassword);

    linSeparator = new QFrame(this);
    linSeparator->setFrameShape(QFrame::HLine);
    linSeparator->setFrameShadow(QFrame::Sunken);
    linSeparator->setGeometry(twRect(0, 2565, 3870, 30));

    cmdOK = new QPushButton(this);
    cmdOK->setGeometry(twRect(1440, 2700, 1140, 390));
    cmdOK->setDefault(true);
    cmdOK->setEnabled(false);
    cmdClose = new QPushButton(this);
    cmdClose->setGeometry(twRect(2640, 2700, 1140, 390));
    cmdClose->setAutoDefault(false);
}
