#include "frame/gauge_strip.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {
// A screen reader meets the gauge as a progress bar with its value.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(GaugeStrip* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar)
    {
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return QStringLiteral("%1 %").arg(gauge()->Value());
        return QAccessibleWidget::text(type);
    }
    QVariant currentValue() const override { return gauge()->Value(); }
    void setCurrentValue(const QVariant&) override {} // the program sets it, not the user
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    GaugeStrip* gauge() const { return static_cast<GaugeStrip*>(widget()); }
};

QAccessibleInterface* gaugeAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("GaugeStrip") && object && object->isWidgetType())
        return new GaugeAccessible(static_cast<GaugeStrip*>(object));
    return nullptr;
}
} // namespace

GaugeStrip::GaugeStrip(QWidget* parent) : QWidget(parent)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    f.setStyleHint(QFont::SansSerif);
    setFont(f);
    // Installing again is a no-op; the window names the gauge (a buddy label, its frame).
    QAccessible::installFactory(gaugeAccessible);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GaugeStrip::setValue(int value)
{
    value = std::clamp(value, 0, 100);
    if (value == value_)
        return;
    value_ = value;
    QAccessibleValueChangeEvent event(this, value_);
    QAccessible::updateAccessibility(&event);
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
