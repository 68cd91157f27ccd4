#include "frame/gauge_strip.h"

#include <QPainter>

GaugeStrip::GaugeStrip(QWidget* parent) : QWidget(parent)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    f.setStyleHint(QFont::SansSerif);
    setFont(f);
    // The window names the gauge; its value is the description.
    setAccessibleDescription(QStringLiteral("0 %"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GaugeStrip::setValue(int value)
{
    value = std::clamp(value, 0, 100);
    if (value == value_)
        return;
    value_ = value;
    setAccessibleDescription(QStringLiteral("%1 %").arg(value_));
    repaint();
}

void GaugeStrip::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}

void GaugeStrip::setForeColor(const QColor& c)
{
    fore_ = c;
    update();
}

void GaugeStrip::setShowText(bool show)
{
    showText_ = show;
    update();
}

void GaugeStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back_);
    const int filled = r.width() * value_ / 100;
    p.fillRect(QRect(r.left(), r.top(), filled, r.height()), fore_);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (showText_ && r.height() >= fontMetrics().height()) {
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("%1 %").arg(value_));
    }
}
