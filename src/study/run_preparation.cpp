#include "study/run_preparation.h"

#include "frame/clock.h"
#include "frame/program.h"
#include "study/study_state.h"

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

QuestionEntry question(const PreListEntry& e)
{
    if (e.Sub)
        return {e.Sub->Foreign, e.Sub->Native, e.Sub->Pronunciation, e.Sub->Comments};
    return {e.Main->Foreign, e.Main->Native, e.Main->Pronunciation, e.Main->Comments};
}

const QString& answerSide(const PreListEntry& e, int direction)
{
    if (e.Sub)
        return direction == 0 ? e.Sub->Foreign : e.Sub->Native;
    return direction == 0 ? e.Main->Foreign : e.Main->Native;
}

// The live entries of groups counted in a binary indexed tree: finding the group that
// holds the n-th live entry and removing a group take O(log n) each.
class GroupTree {
public:
    explicit GroupTree(const QList<int>& sizes) : tree_(sizes.size() + 1, 0)
    {
        const int count = int(sizes.size());
        for (int i = 1; i <= count; ++i) {
            tree_[i] += sizes.at(i - 1);
            const int parent = i + (i & -i);
            if (parent <= count)
                tree_[parent] += tree_[i];
        }
        while (topBit_ * 2 <= count)
            topBit_ *= 2;
    }
    // The group holding the live entry at `index` (0-based, in unit order).
    int groupOf(int index) const
    {
        const int count = int(tree_.size()) - 1;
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
    void remove(int group, int size)
    {
        for (int i = group + 1; i < tree_.size(); i += i & -i)
            tree_[i] -= size;
    }

private:
    QList<int> tree_; // 1-based
    int topBit_ = 1;
};

// The entry numbers of the pre-list in the order of the run.
QList<int> drawOrder(ArrayVocsPreFinal& pre, int wordOrder, bool subItemsFollow,
                     RandomSource& random)
{
    QList<int> order;
    order.reserve(pre.size());
    if (wordOrder != 0) {
        for (int i = 0; i < pre.size(); ++i)
            order.append(pre.at(i));
    } else if (subItemsFollow) {
        // A main entry and the sub entries after it are a group; sub entries with no main
        // entry before them form a group of their own at the start. A position is drawn
        // among the entries left and its whole group is taken, so that a group's chance is
        // proportional to its size and the rest keeps its order.
        QList<int> starts;
        for (int number = 0; number < pre.count(); ++number)
            if (number == 0 || pre.entry(number).IsMain)
                starts.append(number);
        starts.append(pre.count());
        QList<int> sizes(starts.size() - 1);
        for (int g = 0; g < sizes.size(); ++g)
            sizes[g] = starts.at(g + 1) - starts.at(g);
        GroupTree groups(sizes);
        for (int left = pre.count(); left > 0;) {
            const int g = groups.groupOf(random.bounded(left));
            for (int number = starts.at(g); number < starts.at(g + 1); ++number)
                order.append(number);
            groups.remove(g, sizes.at(g));
            left -= sizes.at(g);
        }
    } else {
        while (!pre.isEmpty()) {
            const int r = random.bounded(pre.size());
            order.append(pre.at(r));
            ArrayVocsPreFinal_TransferAndDeleteItem(pre, r);
        }
    }
    return order;
}

// The entries that `keep` accepts in the order of the run. The draws do not depend on
// what is kept. The texts are copied in one pass in unit order, each to its place.
template <typename Keep>
QuestionList drawQuestions(const EntryList& entries, int wordOrder, bool subItemsFollow,
                           RandomSource& random, const StudyStatus& status, Keep keep)
{
    if (status)
        status(353);
    ArrayVocsPreFinal pre(entries);
    if (status)
        status(354);
    const int count = pre.count();
    QList<int> place(count, -1);
    int kept = 0;
    {
        QList<bool> keeps(count);
        for (int number = 0; number < count; ++number)
            keeps[number] = keep(pre.entry(number));
        for (const int number : drawOrder(pre, wordOrder, subItemsFollow, random))
            if (keeps.at(number))
                place[number] = kept++;
    }
    QuestionList list(kept);
    for (int number = 0; number < count; ++number)
        if (place.at(number) >= 0)
            list[place.at(number)] = question(pre.entry(number));
    return list;
}

} // namespace

ArrayVocsPreFinal::ArrayVocsPreFinal(const EntryList& entries)
{
    qsizetype count = 0;
    for (const MainVoc& m : entries.items)
        count += 1 + m.SubItems.size();
    entries_.reserve(count);
    for (const MainVoc& m : entries.items) {
        if (!m.isFree())
            entries_.append({&m, nullptr, true});
        for (const SubItem& s : m.SubItems)
            if (!s.isFree())
                entries_.append({&m, &s, false});
    }
    live_ = int(entries_.size());
    slots_.resize(live_);
    for (int i = 0; i < live_; ++i)
        slots_[i] = i;
}

void ArrayVocsPreFinal_TransferAndDeleteItem(ArrayVocsPreFinal& list, int destItemIndex)
{
    if (destItemIndex < 0 || destItemIndex >= list.size())
        return;
    const int last = list.live_ - 1;
    list.slots_[destItemIndex] = list.slots_[last];
    --list.live_;
}

QuestionList Study_ConvertVocs(const EntryList& entries, int wordOrder, bool subItemsFollow,
                               RandomSource& random, const StudyStatus& status)
{
    QuestionList list = drawQuestions(entries, wordOrder, subItemsFollow, random, status,
                                      [](const PreListEntry&) { return true; });
    if (list.isEmpty())
        list.append(QuestionEntry());
    return list;
}

StudyRun Study_Start(const StudyStatus& status)
{
    Program& p = prog();
    const StudySettings& s = studyState().studySettings;
    StudyRun run;
    // An entry whose answer side holds no meaning cannot be asked; left in, it would end
    // the run at that entry and drop every answer given before it.
    run.Questions = drawQuestions(
        studyState().entries, s.WordOrder, s.SubItemsFollow, p.random(), status,
        [&s](const PreListEntry& e) { return hasMeaning(answerSide(e, s.Direction)); });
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
    // One pass: a comma stays inside a meaning when the last bracket before it (since the
    // last cut) is a "(" and a ")" follows somewhere after it.
    QStringList pieces;
    const QStringView all(text);
    const qsizetype lastClose = all.lastIndexOf(u')');
    qsizetype start = 0;
    bool open = false;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QChar c = all.at(i);
        if (c == u'(') {
            open = true;
        } else if (c == u')') {
            open = false;
        } else if (c == u',' && !(open && lastClose > i)) {
            appendPiece(pieces, all.sliced(start, i - start));
            start = i + 1;
            open = false;
        }
    }
    appendPiece(pieces, all.sliced(start));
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
