#pragma once

#include "lang/pack_loader.h"

#include <QDialog>

class QLabel;
class QTimer;
class GaugeStrip;

// The small window shown while a language pack is read.
class frmLoadProc : public QDialog, public PackLoadObserver {
    Q_OBJECT
public:
    explicit frmLoadProc(QWidget* parent = nullptr);

    void opened(const QString& id) override;
    void progress(int value, bool colorsSwapped) override;
    void finished() override;
    void processEvents() override;

    // One animation step: lets events run, then shows the other picture.
    void TimerAnim_Timer();

    QLabel* lblLoading = nullptr;
    QLabel* imgAnimation = nullptr;
    GaugeStrip* gauge = nullptr;
    QTimer* TimerAnim = nullptr;
    int AnimFrame = 1;

private:
    bool swapped_ = false;
};
