#pragma once

#include "study/results.h"

#include <QDialog>
#include <QWidget>
#include <array>

class GaugeStrip;
class QGroupBox;
class QLabel;
class QPushButton;

// The trend's drawing area: paints a TrendDrawing in twips, scaled to its size.
class TrendPicture : public QWidget {
public:
    explicit TrendPicture(QWidget* parent = nullptr);
    void setDrawing(const TrendDrawing& drawing);
    const TrendDrawing& drawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TrendDrawing drawing_;
};

// The result view: after a test it shows and records the result (Test); from the library
// it shows a unit's newest result and trend only (Overview).
class frmResult : public QDialog {
    Q_OBJECT
public:
    enum class Tag { Test, Overview };
    explicit frmResult(Tag tag, QWidget* parent = nullptr);

    // The run whose result the test role shows; the unit the library role shows.
    void setRun(const StudyRun* run) { run_ = run; }
    const StudyRun* run() const { return run_; }
    void setUnitKey(const QString& unitKey) { unitKey_ = unitKey; }
    const QString& unitKey() const { return unitKey_; }

    // Sets DateNow, centres the view, sets the captions and runs the role. False when the
    // view closed itself (the library role without a record).
    bool GUI_Initialize();
    void GUI_PrintResults();
    bool GUI_PrintResultsWithoutSavingNew();
    void cmdClose_Click();

    // True when Close read the next unit of the test list.
    bool nextUnitLoaded() const { return nextUnit_; }
    // Closing the view loaded the next unit of the test list, whose run is to start.
    void setNextUnitLoaded(bool loaded) { nextUnit_ = loaded; }

    const Tag tag;
    QString DateNow; // the moment the view opened, DD.MM.YY HH:MM

    QGroupBox* fraResult = nullptr;
    QGroupBox* fraTendency = nullptr;
    // 0 words, 1 correct, 2 mark: the captions and their values.
    std::array<QLabel*, 3> lblCaption{};
    std::array<QLabel*, 3> lblValue{};
    GaugeStrip* ggResult = nullptr;
    QLabel* lblPercent = nullptr;
    QLabel* lblDate = nullptr;
    TrendPicture* picTendency = nullptr;
    QPushButton* cmdClose = nullptr;

public slots:
    // Esc and the window's close box act as the Close button, so that no way out skips
    // saving the unknown words or the next unit.
    void reject() override;

private:
    const StudyRun* run_ = nullptr;
    QString unitKey_;
    bool nextUnit_ = false;
    bool closed_ = false;
};

// The test role over the study window: true when Close read the next unit of the test
// list (the study window then starts its run), false when the test is over.
bool Result_ShowTest(const StudyRun& run, QWidget* parent);
// The library's overview of a unit's success records (key relative to UsersDir, with
// ".lxu"); tells the user when there is none.
void Result_ShowOverview(const QString& unitKey, QWidget* parent);
