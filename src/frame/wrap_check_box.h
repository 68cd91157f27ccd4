#pragma once
// A check box whose caption wraps onto further lines within its width, for captions that
// a translation makes longer than the box.

#include <QCheckBox>

class WrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrapCheckBox(QWidget* parent = nullptr);
    // The room the caption has beside the indicator.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
};
