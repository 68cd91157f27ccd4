#pragma once
// Judging the typed answer against the answer forms of the entry shown, the texts that
// follow an outcome, and the hint. The check is exact: enough meanings, never a nearly
// right spelling.

#include "study/run_preparation.h"

#include <QString>
#include <optional>

enum class CheckOutcome { AllRight, Incomplete, Wrong };

struct CheckResult {
    CheckOutcome Outcome = CheckOutcome::Wrong;
    QString Missing;       // incomplete: the forms not given, joined with ", "
    QString Mistake;       // wrong: the pieces that matched no form, joined with ", "
    QString AnswerBoxText; // what the answer box shows afterwards
    QString AnswerText;    // every form of the entry, joined with ", " (the answer label)
    int MessageNumber = 0; // LangText of the outcome: 357, 359 (green); 360, 361, 362 (red)
    bool Beep = false;     // AcousticSignal on an incomplete or wrong answer
};

// The meanings an answer needs out of formCount: all for requirement 0, one for 1, else
// that percentage rounded with halves to even, at least one.
int Study_NeededMeanings(int formCount, int requirement);

// Judges `input` against run.AnswerForms under settings.Requirement and books the outcome:
// a point for a right answer without help outside the repeat phase, otherwise the entry at
// CurrentIndex goes to the repeat list and the unknown list (Study_VocAddToRepeat). The
// caller shows the result and LangText 358 under the message, then refreshes the gauges.
CheckResult Study_CheckInput(StudyRun& run, const QString& input, bool userGotHelp,
                             const StudySettings& settings);

// The comments box after the answer: the text before the first "#" without trailing
// spaces, or all of it. The box is shown only when this is not blank.
QString Study_NotesText(const QString& comments);
// The remark shown before the answer: the text after the first "#" without leading
// spaces; none when the comments hold no "#" (then the instruction line is shown).
std::optional<QString> Study_RemarkText(const QString& comments);
// The pronunciation as shown: bare in a font of its own, else between "[" and "]".
QString Study_PronunText(const QString& pronunciation, const QString& pronunFontName,
                         const QString& defaultFontName);

struct HelpText {
    QString Hint;      // the masked answer
    QString Shown;     // the status line text
    bool InAnswerFont; // Shown is written in the answer font, else in DefaultFont
};

// The hint for the answer side (F1): after the first comma every letter is masked; before
// it each word keeps its first three characters. Brackets, commas and spaces stay. In the
// answer font it is shown bare, otherwise as LangText 355 with the hint in double quotes.
HelpText Study_GiveHelp(const QString& answerSide, const QString& answerFontName,
                        const QString& defaultFontName);
