#include "study/run_preparation.h"

#include "frame/clock.h"
#include "frame/program.h"
#include "study/study_state.h"

#include <utility>

namespace {

// Only spaces count, as in the stored texts; other white space belongs to the meaning.
QStringView trimSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

// Whether splitting gives at least one piece: every character but a space or a comma
// ends up in a piece that is not blank.
bool hasMeaning(QStringView text)
{
    for (const QChar c : text)
        if (c != u' ' && c != u',')
            return true;
    return false;
}

void appendPiece(QStringList& pieces, QStringView piece)
{
    const QStringView trimmed = trimSpaces(piece);
    if (!trimmed.isEmpty())
        pieces.append(trimmed.toString());
}

// The form without its first bracketed part; an unclosed bracket runs to the end.
QString withoutBrackets(const QString& form)
{
    const qsizetype open = form.indexOf(u'(');
    QString rest = form.left(open);
    const qsizetype close = form.indexOf(u')', open + 1);
    if (close >= 0)
        rest += form.mid(close + 1);
    return trimSpaces(rest).toString();
}

// Moving leaves the texts where they are in memory; a unit drawn at random stays fast.
QuestionEntry takeQuestion(PreListEntry& e)
{
    return {std::move(e.Foreign), std::move(e.Native), std::move(e.Pronunciation),
            std::move(e.Comments)};
}

} // namespace

ArrayVocsPreFinal::ArrayVocsPreFinal(const EntryList& entries)
{
    for (const MainVoc& m : entries.items) {
        if (!m.isFree())
            slots_.append({m.Foreign, m.Native, m.Pronunciation, m.Comments, true});
        for (const SubItem& s : m.SubItems)
            if (!s.isFree())
                slots_.append({s.Foreign, s.Native, s.Pronunciation, s.Comments, false});
    }
    live_ = int(slots_.size());
    tree_.fill(0, live_ + 1);
    for (int i = 1; i <= live_; ++i) {
        tree_[i] += 1;
        const int parent = i + (i & -i);
        if (parent <= live_)
            tree_[parent] += tree_[i];
    }
    topBit_ = 1;
    while (topBit_ * 2 <= live_)
        topBit_ *= 2;
}

int ArrayVocsPreFinal::slotOf(int index) const
{
    Q_ASSERT(index >= 0 && index < live_);
    // The slot holding the (index + 1)-th live entry.
    const int count = int(slots_.size());
    int pos = 0;
    int remaining = index + 1;
    for (int step = topBit_; step > 0; step /= 2) {
        if (pos + step <= count && tree_[pos + step] < remaining) {
            pos += step;
            remaining -= tree_[pos];
        }
    }
    return pos;
}

void ArrayVocsPreFinal::drop(int slot)
{
    for (int i = slot + 1; i < tree_.size(); i += i & -i)
        tree_[i] -= 1;
    slots_[slot] = PreListEntry();
    --live_;
}

void ArrayVocsPreFinal_TransferAndDeleteItem(ArrayVocsPreFinal& list, int destItemIndex)
{
    if (destItemIndex < 0 || destItemIndex >= list.size())
        return;
    const int last = list.slotOf(list.size() - 1);
    const int dest = list.slotOf(destItemIndex);
    if (dest != last)
        list.slots_[dest] = std::move(list.slots_[last]);
    list.drop(last);
}

void ArrayVocsPreFinal_TransferAndDeleteItemByAllRows(ArrayVocsPreFinal& list, int index)
{
    if (index < 0 || index >= list.size())
        return;
    list.drop(list.slotOf(index));
}

QuestionList Study_ConvertVocs(const EntryList& entries, int wordOrder, bool subItemsFollow,
                               RandomSource& random, const StudyStatus& status)
{
    if (status)
        status(353);
    ArrayVocsPreFinal pre(entries);
    if (status)
        status(354);
    QuestionList list;
    list.reserve(pre.size());
    if (wordOrder != 0) {
        for (int i = 0; i < pre.size(); ++i)
            list.append(takeQuestion(pre.at(i)));
    } else if (subItemsFollow) {
        // A group is drawn with a chance proportional to its size. Sub entries with no
        // main entry before them form a group of their own at the start.
        while (!pre.isEmpty()) {
            int r = random.bounded(pre.size());
            while (r > 0 && !std::as_const(pre).at(r).IsMain)
                --r;
            list.append(takeQuestion(pre.at(r)));
            ArrayVocsPreFinal_TransferAndDeleteItemByAllRows(pre, r);
            while (r < pre.size() && !std::as_const(pre).at(r).IsMain) {
                list.append(takeQuestion(pre.at(r)));
                ArrayVocsPreFinal_TransferAndDeleteItemByAllRows(pre, r);
            }
        }
    } else {
        while (!pre.isEmpty()) {
            const int r = random.bounded(pre.size());
            list.append(takeQuestion(pre.at(r)));
            ArrayVocsPreFinal_TransferAndDeleteItem(pre, r);
        }
    }
    if (list.isEmpty())
        list.append(QuestionEntry());
    return list;
}

StudyRun Study_Start(const StudyStatus& status)
{
    Program& p = prog();
    const StudySettings& s = studyState().studySettings;
    StudyRun run;
    QuestionList all =
        Study_ConvertVocs(studyState().entries, s.WordOrder, s.SubItemsFollow, p.random(), status);
    // An entry whose answer side holds no meaning cannot be asked; left in, it would end
    // the run at that entry and drop every answer given before it.
    run.Questions.reserve(all.size());
    for (QuestionEntry& q : all)
        if (hasMeaning(s.Direction == 0 ? q.Foreign : q.Native))
            run.Questions.append(std::move(q));
    if (run.Questions.isEmpty())
        run.Questions.append(QuestionEntry()); // nothing to ask: the run says the unit is empty
    run.State.Total = int(run.Questions.size());
    return run;
}

bool Study_ShowsHintsFirst(const StudySettings& settings)
{
    return settings.ShowHintsAtStart && !settings.UnitProps.Hints.isEmpty();
}

bool Study_FormsGetAll_FoundPosInBrackets(QStringView formContent, qsizetype foundPos)
{
    if (foundPos < 0 || foundPos >= formContent.size())
        return false;
    const qsizetype open = formContent.lastIndexOf(u'(', foundPos);
    if (open < 0 || open >= foundPos)
        return false;
    return formContent.indexOf(u')', open + 1) > foundPos;
}

QStringList Study_FormsGetAll(const QString& text)
{
    QStringList pieces;
    QStringView rest(text);
    qsizetype from = 0;
    for (;;) {
        const qsizetype comma = rest.indexOf(u',', from);
        if (comma < 0)
            break;
        if (Study_FormsGetAll_FoundPosInBrackets(rest, comma)) {
            from = comma + 1;
            continue;
        }
        appendPiece(pieces, rest.first(comma));
        rest = rest.sliced(comma + 1);
        from = 0;
    }
    appendPiece(pieces, rest);
    return pieces;
}

QStringList Study_QuestionFormsGetAll(const QString& questionContent)
{
    return Study_FormsGetAll(questionContent);
}

QList<AnswerForm> Study_AnwserFormsGetAll(const QString& answerContent, bool toOptional,
                                          bool bracketsOptional)
{
    QList<AnswerForm> forms;
    for (const QString& piece : Study_FormsGetAll(answerContent)) {
        AnswerForm f;
        f.Text = piece;
        if (toOptional && piece.startsWith(QStringLiteral("to ")))
            f.ToLess = piece.mid(3);
        if (bracketsOptional) {
            for (const QString* source : {&f.Text, &f.ToLess}) {
                if (!source->contains(u'('))
                    continue;
                const QString variant = withoutBrackets(*source);
                if (!variant.isEmpty())
                    f.BracketLess.append(variant);
            }
        }
        forms.append(f);
    }
    return forms;
}

QString Study_QuestionText(const QStringList& questionForms, int meaningDisplay,
                           RandomSource& random)
{
    if (questionForms.isEmpty())
        return {};
    switch (meaningDisplay) {
    case 1:
        return questionForms.first();
    case 2:
        return questionForms.at(random.bounded(int(questionForms.size())));
    default:
        return questionForms.join(QStringLiteral(", "));
    }
}

QString Study_QuestionSide(const QuestionEntry& entry, int direction)
{
    return direction == 0 ? entry.Native : entry.Foreign;
}

QString Study_AnswerSide(const QuestionEntry& entry, int direction)
{
    return direction == 0 ? entry.Foreign : entry.Native;
}

bool StudyRun_GoToVoc(StudyRun& run, int vocIndex, const StudySettings& settings)
{
    const int index = vocIndex == -1 ? run.State.CurrentIndex + 1 : vocIndex;
    run.QuestionForms.clear();
    run.AnswerForms.clear();
    if (index < 0 || index >= run.Questions.size())
        return false;
    run.State.CurrentIndex = index;
    const QuestionEntry& e = run.Questions.at(index);
    run.QuestionForms = Study_QuestionFormsGetAll(Study_QuestionSide(e, settings.Direction));
    run.AnswerForms = Study_AnwserFormsGetAll(Study_AnswerSide(e, settings.Direction),
                                              settings.ToOptional, settings.BracketsOptional);
    return !run.AnswerForms.isEmpty();
}

void Study_VocAddToRepeat(StudyRun& run, int vocIndex, const QString& unitPath)
{
    if (vocIndex < 0 || vocIndex >= run.Questions.size())
        return;
    run.State.RepeatList.append(vocIndex);
    if (!unitPath.endsWith(QStringLiteral(".lxu"), Qt::CaseInsensitive))
        return;
    if (Check_VocIsInUnknownList(run, vocIndex))
        return;
    run.Unknown.append(run.Questions.at(vocIndex));
}

bool Check_VocIsInUnknownList(const StudyRun& run, int vocIndex)
{
    if (vocIndex < 0 || vocIndex >= run.Questions.size())
        return false;
    return run.Unknown.contains(run.Questions.at(vocIndex));
}

int Study_RepeatUnknownVocs(StudyRun& run)
{
    run.State.RepeatPhase = true;
    ++run.State.RepeatPos;
    return run.State.RepeatList.value(run.State.RepeatPos, -1);
}

RunStep Study_NextStep(const RunState& state, bool repeatUnknown)
{
    if (state.RepeatPhase)
        return state.RepeatPos < state.RepeatList.size() - 1 ? RunStep::RepeatVoc : RunStep::End;
    if (state.CurrentIndex < state.Total - 1)
        return RunStep::NextVoc;
    if (repeatUnknown && !state.RepeatList.isEmpty())
        return RunStep::RepeatVoc;
    return RunStep::End;
}
