#include "study/answer_check.h"

#include "frame/program.h"
#include "study/round_half_even.h"

#include <QHash>

namespace {

// Every text a form accepts, mapped to the first form that accepts it: each typed piece
// is then found in one look-up, however many meanings the entry has.
QHash<QString, qsizetype> acceptedTexts(const QList<AnswerForm>& forms)
{
    QHash<QString, qsizetype> accepted;
    accepted.reserve(forms.size());
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const auto add = [&](const QString& text) {
            if (!text.isEmpty() && !accepted.contains(text))
                accepted.insert(text, i);
        };
        const AnswerForm& form = forms.at(i);
        add(form.Text);
        for (const QString& variant : form.BracketLess)
            add(variant);
        add(form.ToLess);
    }
    return accepted;
}

bool keptInHint(QChar c) { return c == u'(' || c == u')' || c == u','; }

} // namespace

int Study_NeededMeanings(int formCount, int requirement)
{
    if (requirement == 0)
        return formCount;
    if (requirement == 1)
        return 1;
    const int needed = Round_HalfEven(qint64(formCount) * requirement, 100);
    return qBound(1, needed, qMax(1, formCount));
}

CheckResult Study_CheckInput(StudyRun& run, const QString& input, bool userGotHelp,
                             const StudySettings& settings)
{
    const QList<AnswerForm>& forms = run.AnswerForms;
    CheckResult r;
    QStringList shownForms;
    for (const AnswerForm& f : forms)
        shownForms.append(f.Text);
    r.AnswerText = shownForms.join(QStringLiteral(", "));

    QStringList pieces = Study_FormsGetAll(input);
    if (pieces.isEmpty())
        pieces.append(QString());

    const QHash<QString, qsizetype> accepted = acceptedTexts(forms);
    QList<bool> marked(forms.size(), false);
    QStringList unmatched;
    for (const QString& piece : pieces) {
        const auto match = accepted.constFind(piece);
        if (match == accepted.cend())
            unmatched.append(piece);
        else
            marked[*match] = true;
    }

    const int vocIndex = run.State.CurrentIndex;
    if (!unmatched.isEmpty()) {
        r.Outcome = CheckOutcome::Wrong;
        r.Mistake = unmatched.join(QStringLiteral(", "));
        r.AnswerBoxText = r.Mistake;
        r.MessageNumber = 362;
        r.Beep = settings.AcousticSignal;
        Study_VocAddToRepeat(run, vocIndex, settings.UnitPath);
        return r;
    }

    int k = 0;
    QStringList missing;
    for (qsizetype i = 0; i < forms.size(); ++i) {
        if (marked.at(i))
            ++k;
        else
            missing.append(forms.at(i).Text);
    }
    r.Missing = missing.join(QStringLiteral(", "));

    if (k >= Study_NeededMeanings(int(forms.size()), settings.Requirement)) {
        r.Outcome = CheckOutcome::AllRight;
        r.AnswerBoxText = input;
        if (userGotHelp) {
            Study_VocAddToRepeat(run, vocIndex, settings.UnitPath);
            r.MessageNumber = 357;
        } else {
            if (!run.State.RepeatPhase)
                ++run.State.CorrectCount;
            r.MessageNumber = 359;
        }
        return r;
    }

    r.Outcome = CheckOutcome::Incomplete;
    r.AnswerBoxText = input + QStringLiteral("   + [") + r.Missing + QLatin1Char(']');
    r.MessageNumber = run.State.TimeOver ? 360 : 361;
    r.Beep = settings.AcousticSignal;
    Study_VocAddToRepeat(run, vocIndex, settings.UnitPath);
    return r;
}

QString Study_NotesText(const QString& comments)
{
    const qsizetype hash = comments.indexOf(u'#');
    if (hash < 0)
        return comments;
    qsizetype end = hash;
    while (end > 0 && comments.at(end - 1) == u' ')
        --end;
    return comments.left(end);
}

std::optional<QString> Study_RemarkText(const QString& comments)
{
    const qsizetype hash = comments.indexOf(u'#');
    if (hash < 0)
        return std::nullopt;
    qsizetype begin = hash + 1;
    while (begin < comments.size() && comments.at(begin) == u' ')
        ++begin;
    return comments.mid(begin);
}

QString Study_PronunText(const QString& pronunciation, const QString& pronunFontName,
                         const QString& defaultFontName)
{
    if (pronunciation.isEmpty() || pronunFontName != defaultFontName)
        return pronunciation;
    return QLatin1Char('[') + pronunciation + QLatin1Char(']');
}

HelpText Study_GiveHelp(const QString& answerSide, const QString& answerFontName,
                        const QString& defaultFontName)
{
    const qsizetype comma = answerSide.indexOf(u',');
    const QString first = comma < 0 ? answerSide : answerSide.left(comma + 1);
    const QString rest = comma < 0 ? QString() : answerSide.mid(comma + 1);

    QString hint;
    hint.reserve(answerSide.size());
    int posInWord = 0;
    for (const QChar c : first) {
        if (c == u' ') {
            hint += c;
            posInWord = 0;
            continue;
        }
        hint += (posInWord < 3 || keptInHint(c)) ? c : QChar(u'*');
        ++posInWord;
    }
    for (const QChar c : rest)
        hint += (c == u' ' || keptInHint(c)) ? c : QChar(u'*');

    HelpText h;
    h.Hint = hint;
    h.InAnswerFont = answerFontName != defaultFontName;
    h.Shown =
        h.InAnswerFont ? hint : LangText(355) + QStringLiteral(" \"") + hint + QLatin1Char('"');
    return h;
}
