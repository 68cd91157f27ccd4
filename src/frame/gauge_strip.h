#pragma once

#include <QColor>
#include <QWidget>

// A horizontal percentage gauge: the filled share in ForeColor over BackColor.
class GaugeStrip : public QWidget {
    Q_OBJECT
public:
    explicit GaugeStrip(QWidget* parent = nullptr);

    int Value() const { return value_; }
    void setValue(int value); // clamped to 0..100, redraws at once
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);
    QColor ForeColor() const { return fore_; }
    void setForeColor(const QColor& c);
    // Writes the value as "NN %" in the middle of the strip.
    void setShowText(bool show);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int value_ = 0;
    QColor back_{0, 0, 128};
    QColor fore_{97, 147, 233};
    bool showText_ = true;
};
