#include "mainwin/frm_info_page.h"

#include "frame/addresses.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "mainwin/frm_main.h"
#include "mainwin/main_window_parts.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr int PageWidth = 10215;
const QColor LinkGreen(0, 192, 0);
} // namespace

InfoPage::InfoPage(FRMMain* main, QWidget* page) : QObject(page), main_(main)
{
    setObjectName(QStringLiteral("InfoPage"));
    imgInfoLogo = new QLabel(page);
    imgInfoLogo->setObjectName(QStringLiteral("imgInfoLogo"));
    imgInfoLogo->setGeometry(twRect(1957, 1080, 6300, 1800));
    imgInfoLogo->setPixmap(
        QIcon(QStringLiteral(":/images/info_logo.svg")).pixmap(imgInfoLogo->size()));
    imgInfoLogo->setAccessibleName(prog().ProgramTitle());

    lblInfoTitle = MainWindow_Label(page, MainWindow_Arial(13.5, true), Qt::white, Qt::AlignCenter);
    lblInfoTitle->setObjectName(QStringLiteral("lblInfoTitle"));
    lblInfoTitle->setGeometry(twRect(0, 3240, PageWidth, 420));

    lblVersion =
        MainWindow_Label(page, MainWindow_Arial(9.75), QColor(158, 192, 245), Qt::AlignCenter);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twRect(0, 3660, PageWidth, 300));

    lblInfoText = MainWindow_Label(page, MainWindow_Arial(9.75), Qt::white, Qt::AlignCenter);
    lblInfoText->setObjectName(QStringLiteral("lblInfoText"));
    lblInfoText->setGeometry(twRect(1200, 4920, 7815, 600));
    lblInfoText->setWordWrap(true);

    imgInfoGlobe = new QLabel(page);
    imgInfoGlobe->setObjectName(QStringLiteral("imgInfoGlobe"));
    imgInfoGlobe->setGeometry(twRect(4748, 5640, 720, 720));
    imgInfoGlobe->setPixmap(
        QIcon(QStringLiteral(":/images/globe.svg")).pixmap(imgInfoGlobe->size()));

    lblLink = MainWindow_Label(page, MainWindow_Arial(9.75, true), LinkGreen, Qt::AlignCenter);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setGeometry(twRect(1200, 6420, 7815, 330));
    lblLink->setCursor(Qt::PointingHandCursor);
    QFont linkFont = lblLink->font();
    linkFont.setUnderline(true);
    lblLink->setFont(linkFont);
    lblLink->installEventFilter(this);
    Info_GUIInitialize();
}

void InfoPage::Info_GUIInitialize()
{
    lblVersion->setText(LangText(2) + QLatin1Char(' ') + prog().ProgramVersion());
    lblInfoTitle->setText(prog().ProgramTitle());
    lblInfoText->setText(LangText(92));
    lblLink->setText(Address_HomePage());
}

void InfoPage::Page_Texts() { imgInfoGlobe->setAccessibleName(LangText(320)); }

void InfoPage::Page_Enter(bool) { Info_GUIInitialize(); }

bool InfoPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblLink && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        main_->WebPage_Open();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
