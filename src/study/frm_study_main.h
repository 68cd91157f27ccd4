#pragma once

#include "study/study_run.h"
#include "units/compose.h"

#include <QDialog>
#include <QWidget>
#include <array>
#include <memory>

class GaugeStrip;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QSvgRenderer;
class QTimer;

// A picture of the study window, drawn from our SVG artwork at any size.
class StudyPicture : public QWidget {
public:
    explicit StudyPicture(QWidget* parent = nullptr);
    ~StudyPicture() override;
    // A resource under ":/images/"; empty shows nothing.
    void setPicture(const QString& name);
    QString picture() const { return name_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    std::unique_ptr<QSvgRenderer> renderer_;
};

// The study window of a test or a learn run: full screen, black and borderless, with a
// panel of fixed size in its middle that holds the card, the gauges, the on-screen
// keyboard and the status line. The run itself is a StudySession; the window passes it
// the keys and timer ticks and shows what it is told.
class frmStudyMain : public QDialog, private StudyFrontEnd {
    Q_OBJECT
public:
    explicit frmStudyMain(StudyMode mode, QWidget* parent = nullptr);
    StudyMode mode() const { return mode_; }
    ~frmStudyMain() override;

    StudySession& session() { return session_; }

    // Each activation lays the window out; the first one starts the unit's run.
    void Form_Activate();
    // Places the panel, the title and the key help bar in the window.
    void Form_Resize();
    // The window sees every key before the focused control; true when the key was used.
    bool Form_KeyDown(QKeyEvent* event, QObject* target);
    // A button of the on-screen keyboard: its character into the open answer box.
    void cmdKeys_Click(int index);
    // The button of the hints panel.
    void cmdHintsStart_Click();
    // A card label's scroll bar moved: 0 question, 1 answer.
    void VScroll_Change(int index, int value);

    // The user switched the on-screen keyboard on; it stays on from entry to entry.
    bool KeysTableIsLoaded = false;

    QFrame* picPanel = nullptr;
    QLabel* lblTitle = nullptr;
    QFrame* picCard = nullptr;
    std::array<QFrame*, 2> picCardBox{}; // the boxes of the question and answer labels
    std::array<QLabel*, 2> LBLCard{};    // 0 question, 1 answer
    std::array<QScrollBar*, 2> VScroll{};
    QFrame* linSeparator = nullptr;
    QLabel* lblPronun = nullptr;
    QFrame* linAnswer = nullptr;
    QLineEdit* TXTTrans = nullptr;
    StudyPicture* imgResult = nullptr;
    StudyPicture* imgRepeat = nullptr;
    QPlainTextEdit* txtComments = nullptr;
    StudyPicture* imgComments = nullptr;
    QFrame* picKeys = nullptr;
    std::array<QPushButton*, SpecialCharCount> cmdKeys{};
    // 0 time, 1 progress, 2 success
    std::array<QLabel*, 3> lblGauge{};
    std::array<GaugeStrip*, 3> Gauge{};
    QLabel* lblStatus = nullptr;
    // The key help bar: Enter, Esc, F1, F2.
    QFrame* picButtonHelp = nullptr;
    std::array<StudyPicture*, 4> imgKeyHelp{};
    std::array<QLabel*, 4> lblKeyHelp{};
    // The unit's hints before the first entry.
    QFrame* fraHints = nullptr;
    QLabel* lblHintsTitle = nullptr;
    QPlainTextEdit* txtHints = nullptr;
    QPushButton* cmdHintsStart = nullptr;
    QTimer* TimerStudy = nullptr;
    QTimer* TimerRemark = nullptr;

    // The card and the status line; the run reaches them through StudyFrontEnd.
    void Study_ClearScreen() override;
    void LBLCard_SetText(int index, const QString& text) override;
    void Status_PrintOut(const QString& msg, int fontType, int msgColor) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    void reject() override;

private:
    void Controls_Build();
    void Card_Build();
    void Gauges_Build();
    void Keys_Build();
    void KeyHelp_Build();
    void Hints_Build();
    // The texts and the visibility of the elements for a unit's run.
    void Layout_Reset();
    void Status_Clear();
    void TXTTrans_Name();

    void Pronun_Show(const QString& text) override;
    void Notes_Show(const QString& text) override;
    void Outcome_Show(bool allRight, const QString& outcome, const QString& answerBoxText) override;
    QString TXTTrans_Text() const override;
    void TXTTrans_Focus() override;
    void Status_Blink(bool white) override;
    void Stats_Show(const StudyStats& stats) override;
    void TimeGauge_Set(int value) override;
    void Timer_Start(StudyTimer timer) override;
    void Timer_Stop(StudyTimer timer) override;
    bool Timer_IsActive(StudyTimer timer) const override;
    void RepeatMarker_Show(bool visible) override;
    void Settings_SetFont() override;
    void Hints_Show(const QString& hints) override;
    void Hints_Hide() override;
    void Keys_Toggle() override;
    void Run_Close() override;
    void Run_Finish() override;

    StudyMode mode_;
    StudySession session_;
    bool started_ = false;
    bool closing_ = false;
    bool remarkShown_ = false; // the status line shows the remark, which may blink
};
