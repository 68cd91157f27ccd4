// Any entry text and any typed answer through showing an entry and checking the answer,
// under every combination of the options. The answer side typed as it stands is always
// right, and an outcome agrees with the pieces the answer was cut into.
#include "fuzz_support.h"
#include "study/answer_check.h"
#include "study/run_preparation.h"

#include <QSet>

#include <fuzzer/FuzzedDataProvider.h>

namespace {

QString textOf(FuzzedDataProvider& in)
{
    const std::string bytes = in.ConsumeRandomLengthString(4096);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

bool piecesAreTrimmed(const QStringList& pieces)
{
    for (const QString& piece : pieces)
        if (piece.isEmpty() || piece.startsWith(u' ') || piece.endsWith(u' '))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Program();
    FuzzedDataProvider in(data, size);
    StudySettings settings;
    settings.UnitPath = QStringLiteral("Anna/A.lxu");
    settings.Direction = in.ConsumeIntegralInRange(0, 1);
    settings.Requirement = in.ConsumeIntegralInRange(0, 100);
    settings.ToOptional = in.ConsumeBool();
    settings.BracketsOptional = in.ConsumeBool();
    const bool helped = in.ConsumeBool();
    const QString answerSide = textOf(in);
    const QString questionSide = textOf(in);
    const QString typed = QString::fromStdString(in.ConsumeRemainingBytesAsString());

    StudyRun run;
    const QuestionEntry entry = settings.Direction == 0
                                    ? QuestionEntry{answerSide, questionSide, {}, {}}
                                    : QuestionEntry{questionSide, answerSide, {}, {}};
    run.Questions = {entry};
    run.State.Total = 1;
    const bool shown = StudyRun_GoToVoc(run, 0, settings);
    Fuzz_Check(piecesAreTrimmed(run.QuestionForms), "a meaning is trimmed and not empty");
    QStringList answerTexts;
    for (const AnswerForm& f : run.AnswerForms)
        answerTexts << f.Text;
    Fuzz_Check(piecesAreTrimmed(answerTexts), "an answer form is trimmed and not empty");
    Fuzz_Check(shown == !answerTexts.isEmpty(), "an entry is shown when it has a meaning");
    if (!shown)
        return 0;
    Study_GiveHelp(answerSide, QStringLiteral("Arial"), QStringLiteral("Arial"));

    // Each piece takes the first form it matches, so a meaning repeated, or another's
    // variant, can leave a form unmarked; with distinct forms and no variants it is right.
    StudyRun same = run;
    const CheckResult asIs = Study_CheckInput(same, answerSide, false, settings);
    Fuzz_Check(asIs.Outcome != CheckOutcome::Wrong, "the answer side typed as it stands fits");
    const bool distinct =
        QSet<QString>(answerTexts.begin(), answerTexts.end()).size() == answerTexts.size();
    if (distinct && !settings.ToOptional && !settings.BracketsOptional) {
        Fuzz_Check(asIs.Outcome == CheckOutcome::AllRight && asIs.Missing.isEmpty(),
                   "the answer side typed as it stands is right");
        Fuzz_Check(same.State.CorrectCount == 1 && same.State.RepeatList.isEmpty(),
                   "a right answer without help gives a point");
    }

    const QStringList pieces = Study_FormsGetAll(typed);
    Fuzz_Check(piecesAreTrimmed(pieces), "a typed piece is trimmed and not empty");
    const CheckResult r = Study_CheckInput(run, typed, helped, settings);
    const bool rightOrHelped = r.Outcome == CheckOutcome::AllRight;
    Fuzz_Check((r.Outcome == CheckOutcome::Wrong) == !r.Mistake.isEmpty() || pieces.isEmpty(),
               "a wrong answer names the pieces that matched nothing");
    Fuzz_Check(run.State.CorrectCount == (rightOrHelped && !helped ? 1 : 0),
               "only a right answer without help gives a point");
    Fuzz_Check(run.State.RepeatList.isEmpty() == (rightOrHelped && !helped),
               "every other answer goes to the repeat list");
    return 0;
}
