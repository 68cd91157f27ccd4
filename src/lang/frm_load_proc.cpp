#include "lang/frm_load_proc.h"

#include "frame/forms.h"
#include "frame/gauge_strip.h"
#include "frame/twips.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QTimer>

namespace {
QPixmap animPicture(int frame)
{
    return QIcon(QStringLiteral(":/images/load_anim%1.svg").arg(frame)).pixmap(tw(720), tw(720));
}
} // namespace

frmLoadProc::frmLoadProc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLoadProc"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::Tool);
    setWindowTitle(QStringLiteral("Lexmera"));
    setFixedSize(twSize(6600, 1500));

    imgAnimation = new QLabel(this);
    imgAnimation->setGeometry(twRect(240, 240, 720, 720));
    imgAnimation->setPixmap(animPicture(1));
    imgAnimation->setAccessibleName(QStringLiteral("Animation"));

    lblLoading = new QLabel(this);
    lblLoading->setGeometry(twRect(1140, 300, 5220, 300));
    lblLoading->setText(QStringLiteral("Loading Language Pack: "));

    gauge = new GaugeStrip(this);
    gauge->setGeometry(twRect(1140, 700, 5220, 260));
    gauge->setAccessibleName(QStringLiteral("Progress"));

    TimerAnim = new QTimer(this);
    TimerAnim->setInterval(1000);
    connect(TimerAnim, &QTimer::timeout, this, &frmLoadProc::TimerAnim_Timer);
}

void frmLoadProc::opened(const QString& id)
{
    lblLoading->setText(QStringLiteral("Loading Language Pack: ") + id);
    lblLoading->setAccessibleName(lblLoading->text());
    gauge->setBackColor(QColor(0, 0, 128));
    gauge->setForeColor(QColor(97, 147, 233));
    swapped_ = false;
    AnimFrame = 1;
    imgAnimation->setPixmap(animPicture(AnimFrame));
    Form_Centre(this);
    show();
    TimerAnim->start();
}

void frmLoadProc::progress(int value, bool colorsSwapped)
{
    if (colorsSwapped != swapped_) {
        swapped_ = colorsSwapped;
        const QColor back = gauge->BackColor();
        gauge->setBackColor(gauge->ForeColor());
        gauge->setForeColor(back);
    }
    gauge->setValue(value);
}

void frmLoadProc::finished()
{
    TimerAnim->stop();
    hide();
}

void frmLoadProc::processEvents() { QApplication::processEvents(); }

void frmLoadProc::TimerAnim_Timer()
{
    QApplication::processEvents();
    AnimFrame = AnimFrame == 1 ? 2 : 1;
    imgAnimation->setPixmap(animPicture(AnimFrame));
}
