#include "study/study_run.h"

#include "frame/clock.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "study/round_half_even.h"
#include "study/study_state.h"

StudySession::StudySession(StudyMode mode, StudyFrontEnd& frontEnd) : mode_(mode), ui_(frontEnd) {}

StudySettings StudySession::entrySettings() const
{
    StudySettings s = studyState().studySettings;
    if (mode_ == StudyMode::Learn) {
        // A card shows the answer side as written; nothing is checked against variants.
        s.ToOptional = false;
        s.BracketsOptional = false;
    }
    return s;
}

void StudySession::Timers_Stop()
{
    ui_.Timer_Stop(StudyTimer::Time);
    ui_.Timer_Stop(StudyTimer::Remark);
}

void StudySession::Study_Start()
{
    Timers_Stop();
    phase_ = Phase::Idle;
    userGotHelp_ = false;
    remarkLoopNo_ = 0;
    run_ = ::Study_Start([this](int langText) {
        ui_.Status_PrintOut(LangText(langText), StatusFont::Default, StatusColor::White);
    });
    ui_.Status_PrintOut(QString(), StatusFont::Default, StatusColor::White);
    ui_.RepeatMarker_Show(false);
    Study_StatsRefresh();
    ui_.Settings_SetFont();
    const StudySettings& s = studyState().studySettings;
    if (Study_ShowsHintsFirst(s)) {
        ui_.Study_ClearScreen();
        phase_ = Phase::Hints;
        ui_.Hints_Show(s.UnitProps.Hints);
        return;
    }
    Study_GoToNextVoc(-1);
}

void StudySession::Hints_Done()
{
    if (phase_ != Phase::Hints)
        return;
    ui_.Hints_Hide();
    Study_GoToNextVoc(-1);
}

void StudySession::Study_GoToNextVoc(int vocIndex)
{
    ui_.Study_ClearScreen();
    userGotHelp_ = false;
    if (!StudyRun_GoToVoc(run_, vocIndex, entrySettings())) {
        Run_Empty();
        return;
    }
    Study_QuestionFormPrintAccToSettings();
}

void StudySession::Study_QuestionFormPrintAccToSettings()
{
    const StudySettings& s = studyState().studySettings;
    ui_.LBLCard_SetText(0,
                        Study_QuestionText(run_.QuestionForms, s.MeaningDisplay, prog().random()));
    if (s.TimeLimit > 0) {
        run_.State.TimeOver = false;
        run_.State.SecondsLeft = s.TimeLimit;
        ui_.Timer_Start(StudyTimer::Time);
    }
    if (mode_ == StudyMode::Learn) {
        phase_ = Phase::Card;
        Study_ShowVocTranslation();
        return;
    }
    phase_ = Phase::Asking;
    ui_.TXTTrans_Focus();
    const QuestionEntry& e = run_.Questions.at(run_.State.CurrentIndex);
    if (const std::optional<QString> remark = Study_RemarkText(e.Comments)) {
        ui_.Status_PrintOut(*remark, StatusFont::Comments, StatusColor::LightBlue);
        remarkLoopNo_ = 0;
        ui_.Timer_Start(StudyTimer::Remark);
        return;
    }
    ui_.Status_PrintOut(Study_Instruction(s.Requirement, int(run_.AnswerForms.size())),
                        StatusFont::Native, StatusColor::LightBlue);
}

void StudySession::Study_ShowVocTranslation()
{
    QStringList forms;
    for (const AnswerForm& f : run_.AnswerForms)
        forms.append(f.Text);
    ui_.LBLCard_SetText(1, forms.join(QStringLiteral(", ")));
    const QuestionEntry& e = run_.Questions.at(run_.State.CurrentIndex);
    const UserRecord user = Study_User();
    ui_.Pronun_Show(
        Study_PronunText(e.Pronunciation, user.Fonts[2].Name, prog().DefaultFont.family()));
    ui_.Notes_Show(Study_LearnNotesText(e.Comments));
}

void StudySession::Study_CheckInput()
{
    const StudySettings& s = studyState().studySettings;
    const CheckResult r = ::Study_CheckInput(run_, ui_.TXTTrans_Text(), userGotHelp_, s);
    phase_ = Phase::Answered;
    if (r.Beep)
        prog().ui().beep();
    const bool allRight = r.Outcome == CheckOutcome::AllRight;
    ui_.Outcome_Show(allRight, LangText(r.MessageNumber), r.AnswerBoxText);
    ui_.LBLCard_SetText(1, r.AnswerText);
    const QuestionEntry& e = run_.Questions.at(run_.State.CurrentIndex);
    if (!e.Pronunciation.isEmpty())
        ui_.Pronun_Show(Study_PronunText(e.Pronunciation, Study_User().Fonts[2].Name,
                                         prog().DefaultFont.family()));
    if (!e.Comments.isEmpty())
        ui_.Notes_Show(Study_NotesText(e.Comments));
    ui_.Status_PrintOut(LangText(r.MessageNumber) + QLatin1Char('\n') + LangText(358),
                        StatusFont::Default, allRight ? StatusColor::Green : StatusColor::Red);
    Study_StatsRefresh();
}

void StudySession::Study_RepeatUnknownVocs()
{
    const int position = ::Study_RepeatUnknownVocs(run_);
    ui_.RepeatMarker_Show(true);
    if (position >= 0)
        Study_GoToNextVoc(position);
}

void StudySession::Study_StatsRefresh()
{
    if (run_.State.RepeatPhase)
        return;
    ui_.Stats_Show(Study_Stats(run_.State));
}

void StudySession::Run_End()
{
    Timers_Stop();
    phase_ = Phase::Idle;
    ui_.Run_Finish();
}

void StudySession::Run_Empty()
{
    Timers_Stop();
    phase_ = Phase::Idle;
    prog().ui().message(LangText(352), MsgIcon::Information, MsgButtons::Ok);
    ui_.Run_Close();
}

void StudySession::Key_Enter()
{
    switch (phase_) {
    case Phase::Idle:
        return;
    case Phase::Hints:
        Hints_Done();
        return;
    case Phase::Asking:
        Timers_Stop();
        Study_CheckInput();
        return;
    case Phase::Answered:
        switch (Study_NextStep(run_.State, studyState().studySettings.RepeatUnknown)) {
        case RunStep::NextVoc:
            Study_GoToNextVoc(-1);
            return;
        case RunStep::RepeatVoc:
            Study_RepeatUnknownVocs();
            return;
        case RunStep::End:
            Run_End();
            return;
        }
        return;
    case Phase::Card:
        if (run_.State.CurrentIndex >= run_.State.Total - 1) {
            Timers_Stop();
            phase_ = Phase::Idle;
            ui_.Run_Close();
            return;
        }
        Study_StatsRefresh();
        Study_GoToNextVoc(-1);
        return;
    }
}

void StudySession::Key_Escape()
{
    if (phase_ == Phase::Idle)
        return;
    const bool timeRan = ui_.Timer_IsActive(StudyTimer::Time);
    ui_.Timer_Stop(StudyTimer::Time);
    if (prog().ui().message(LangText(356), MsgIcon::Question, MsgButtons::YesNo) !=
        MsgAnswer::Yes) {
        if (timeRan)
            ui_.Timer_Start(StudyTimer::Time);
        return;
    }
    if (run_.State.RepeatPhase) {
        Run_End();
        return;
    }
    Timers_Stop();
    phase_ = Phase::Idle;
    ui_.Run_Close();
}

void StudySession::Key_Help()
{
    if (mode_ != StudyMode::Test || phase_ != Phase::Asking)
        return;
    userGotHelp_ = true;
    const int direction = studyState().studySettings.Direction;
    const QuestionEntry& e = run_.Questions.at(run_.State.CurrentIndex);
    const int answerSlot = direction == 0 ? 0 : 1;
    const HelpText h =
        Study_GiveHelp(Study_AnswerSide(e, direction), Study_User().Fonts[answerSlot].Name,
                       prog().DefaultFont.family());
    const int font = h.InAnswerFont ? (direction == 0 ? StatusFont::Foreign : StatusFont::Native)
                                    : StatusFont::Default;
    ui_.Status_PrintOut(h.Shown, font, StatusColor::LightBlue);
}

void StudySession::Key_Keyboard()
{
    if (mode_ != StudyMode::Test || phase_ != Phase::Asking)
        return;
    ui_.Keys_Toggle();
}

const QuestionEntry* StudySession::Card_Current() const
{
    const int index = run_.State.CurrentIndex;
    if (mode_ != StudyMode::Learn || phase_ != Phase::Card || index < 0 ||
        index >= run_.Questions.size())
        return nullptr;
    return &run_.Questions[index];
}

void StudySession::TimerStudy_Timer()
{
    if (phase_ != Phase::Asking && phase_ != Phase::Card) {
        ui_.Timer_Stop(StudyTimer::Time);
        return;
    }
    RunState& st = run_.State;
    const int limit = studyState().studySettings.TimeLimit;
    if (st.SecondsLeft > 1) {
        --st.SecondsLeft;
        ui_.TimeGauge_Set(Study_TimeGauge(limit, st.SecondsLeft));
        return;
    }
    ui_.TimeGauge_Set(100);
    st.TimeOver = true;
    ui_.Timer_Stop(StudyTimer::Time);
    Key_Enter();
}

void StudySession::TimerRemark_Timer()
{
    if (phase_ != Phase::Asking) {
        ui_.Timer_Stop(StudyTimer::Remark);
        return;
    }
    ++remarkLoopNo_;
    ui_.Status_Blink(remarkLoopNo_ % 2 == 1);
    if (remarkLoopNo_ >= 4) {
        remarkLoopNo_ = 0;
        ui_.Timer_Stop(StudyTimer::Remark);
    }
}

QString Study_Title(const QString& unitPath)
{
    QString title = unitPath;
    title.chop(qMin<qsizetype>(4, title.size()));
    if (unitPath.endsWith(QStringLiteral(".lx1"), Qt::CaseInsensitive))
        title += QLatin1Char(' ') + LangText(343);
    return title;
}

QString Study_Instruction(int requirement, int formCount)
{
    const QChar space(u' ');
    switch (requirement) {
    case 0:
        if (formCount == 1)
            return LangText(344);
        return LangText(345) + space + QString::number(formCount) + space + LangText(346);
    case 1:
        return LangText(347);
    default:
        return LangText(348) + space +
               QString::number(Study_NeededMeanings(formCount, requirement)) + space +
               LangText(349);
    }
}

StudyStats Study_Stats(const RunState& state)
{
    StudyStats s;
    const int passed = state.CurrentIndex + 1;
    s.ProgressCaption = QStringLiteral("%1 (%2 %3 %4)")
                            .arg(LangText(341))
                            .arg(passed)
                            .arg(LangText(350))
                            .arg(state.Total);
    s.Progress = Round_HalfEven(qint64(100) * passed, state.Total);
    s.SuccessCaption =
        QStringLiteral("%1 (%2 %3)").arg(LangText(342)).arg(state.CorrectCount).arg(LangText(351));
    s.Success = Round_HalfEven(qint64(100) * state.CorrectCount, state.Total);
    return s;
}

int Study_TimeGauge(int timeLimit, int secondsLeft)
{
    return Round_HalfEven(qint64(100) * (timeLimit - secondsLeft), timeLimit);
}

QString Study_LearnNotesText(const QString& comments)
{
    const std::optional<QString> remark = Study_RemarkText(comments);
    if (!remark)
        return comments;
    return *remark + QStringLiteral("\n\n") + Study_NotesText(comments);
}

bool Study_TimeBarShown(const StudySettings& settings)
{
    return settings.TimeLimit > 0 && settings.ShowTimeBar;
}

int LBLCard_ScrollMax(int labelHeight, int boxHeight)
{
    if (labelHeight <= boxHeight)
        return 0;
    return Round_HalfEven(labelHeight - boxHeight, 50);
}

UserRecord Study_User()
{
    Program& p = prog();
    if (p.CurrentUser < 1 || p.CurrentUser > p.userCount())
        return UserRecord();
    return p.user(p.CurrentUser);
}
