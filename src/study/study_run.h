#pragma once
// One unit's run in the study window, without the window: what Enter, Esc, F1, F2 and the
// two timers do in a test or a learn run. The window passes its keys and timer ticks to a
// StudySession and shows what the session tells it through StudyFrontEnd.

#include "study/answer_check.h"
#include "study/run_preparation.h"
#include "users/user_record.h"

#include <QString>

enum class StudyMode { Learn, Test };

// Font types of the status line: DefaultFont, or the user's FontSlot 0 to 3.
namespace StatusFont {
constexpr int Default = 0;
constexpr int Foreign = 1;
constexpr int Native = 2;
constexpr int Pronunciation = 3;
constexpr int Comments = 4;
} // namespace StatusFont

// Colours of the status line: red (255, 0, 0), green (0, 255, 0), light blue
// (140, 173, 227); anything else is white.
namespace StatusColor {
constexpr int White = 0;
constexpr int Red = 1;
constexpr int Green = 2;
constexpr int LightBlue = 3;
} // namespace StatusColor

// TimerStudy: the time limit, once a second. TimerRemark: the blink of the remark, 600 ms.
enum class StudyTimer { Time, Remark };

// The progress and success gauges with their captions.
struct StudyStats {
    QString ProgressCaption;
    int Progress = 0;
    QString SuccessCaption;
    int Success = 0;
};

// What the run asks of the window.
class StudyFrontEnd {
public:
    virtual ~StudyFrontEnd() = default;
    // Empties the card for the next entry and opens the answer box (Study_ClearScreen).
    virtual void Study_ClearScreen() = 0;
    // 0 the question label, 1 the answer label, each with its scroll bar.
    virtual void LBLCard_SetText(int index, const QString& text) = 0;
    virtual void Pronun_Show(const QString& text) = 0;
    // The comments box; it and its picture are shown only when the text is not blank.
    virtual void Notes_Show(const QString& text) = 0;
    // After a check: the answer box closed with this text, the keyboard hidden, the result
    // picture of the outcome; `outcome` says it in words (right, incomplete, time out...).
    virtual void Outcome_Show(bool allRight, const QString& outcome,
                              const QString& answerBoxText) = 0;
    virtual QString TXTTrans_Text() const = 0;
    virtual void TXTTrans_Focus() = 0;
    virtual void Status_PrintOut(const QString& msg, int fontType, int msgColor) = 0;
    // One step of the remark's blink: white with the comments font's bold inverted, or
    // light blue in the font's own look.
    virtual void Status_Blink(bool white) = 0;
    virtual void Stats_Show(const StudyStats& stats) = 0;
    virtual void TimeGauge_Set(int value) = 0;
    virtual void Timer_Start(StudyTimer timer) = 0;
    virtual void Timer_Stop(StudyTimer timer) = 0;
    virtual bool Timer_IsActive(StudyTimer timer) const = 0;
    virtual void RepeatMarker_Show(bool visible) = 0;
    virtual void Settings_SetFont() = 0;
    // The unit's hints over the card; the answer box stays closed meanwhile.
    virtual void Hints_Show(const QString& hints) = 0;
    virtual void Hints_Hide() = 0;
    // F2: the on-screen keyboard on or off.
    virtual void Keys_Toggle() = 0;
    // The run is over without a result: the window closes.
    virtual void Run_Close() = 0;
    // A test has ended: the result view, then the next unit's run or the window closes.
    virtual void Run_Finish() = 0;
};

class StudySession {
public:
    // Idle before the start and after the end; Hints while the unit's hints are shown;
    // Asking while a test waits for the answer; Answered after its check; Card while a
    // learn run shows a card.
    enum class Phase { Idle, Hints, Asking, Answered, Card };

    StudySession(StudyMode mode, StudyFrontEnd& frontEnd);

    StudyMode mode() const { return mode_; }
    Phase phase() const { return phase_; }
    const StudyRun& run() const { return run_; }
    bool UserGotHelp() const { return userGotHelp_; }
    int RemarkLoopNo() const { return remarkLoopNo_; }

    // A fresh run over studyState().entries with studyState().studySettings: the hints or the first
    // entry.
    void Study_Start();
    // The button of the hints panel: the first entry.
    void Hints_Done();
    // Shows the entry at vocIndex, or the next one for -1; an entry without an answer
    // ends the run unrated with LangText 352.
    void Study_GoToNextVoc(int vocIndex);

    void Key_Enter();
    void Key_Escape();
    void Key_Help();     // F1
    void Key_Keyboard(); // F2
    // The entry whose card a learn run shows, for the speech key; none between cards and
    // none in a test, where a spoken word would give the answer away.
    const QuestionEntry* Card_Current() const;
    void TimerStudy_Timer();
    void TimerRemark_Timer();

private:
    StudySettings entrySettings() const;
    void Study_QuestionFormPrintAccToSettings();
    void Study_ShowVocTranslation();
    void Study_CheckInput();
    void Study_RepeatUnknownVocs();
    void Study_StatsRefresh();
    void Run_End();
    void Run_Empty();
    void Timers_Stop();

    StudyMode mode_;
    StudyFrontEnd& ui_;
    StudyRun run_;
    Phase phase_ = Phase::Idle;
    bool userGotHelp_ = false;
    int remarkLoopNo_ = 0;
};

// The title: the unit's path without its extension, "[unknown]" after a list of unknown words.
QString Study_Title(const QString& unitPath);
// The instruction before an answer, by Requirement and the number of answer forms.
QString Study_Instruction(int requirement, int formCount);
// Progress and success of the run: "Progress (3 of 20)", "Success (2 correct words)".
StudyStats Study_Stats(const RunState& state);
// The time gauge with secondsLeft of timeLimit seconds left.
int Study_TimeGauge(int timeLimit, int secondsLeft);
// The comments of a learn card: the remark after "#", an empty line, the note before it.
QString Study_LearnNotesText(const QString& comments);
// The time gauge applies only with a time limit and ShowTimeBar.
bool Study_TimeBarShown(const StudySettings& settings);
// The scroll range of a card label taller than its box (both in twips); 0 when it fits.
int LBLCard_ScrollMax(int labelHeight, int boxHeight);

// The logged-in user's record, or the defaults when nobody is logged in.
UserRecord Study_User();
