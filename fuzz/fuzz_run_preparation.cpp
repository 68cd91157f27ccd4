// Any entry list through the run's preparation in each of its orders: the question list
// holds every entry once, in unit order as it stands, and with sub entries following
// their main entry as whole groups.
#include "frame/clock.h"
#include "fuzz_support.h"
#include "study/run_preparation.h"
#include "study/study_state.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QHash>

namespace {

QString textOf(FuzzedDataProvider& in)
{
    const std::string bytes = in.ConsumeRandomLengthString(64);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

QString key(const QuestionEntry& e)
{
    return QStringList{e.Foreign, e.Native, e.Pronunciation, e.Comments}.join(QChar(0));
}

QStringList sortedKeys(const QuestionList& list)
{
    QStringList keys;
    for (const QuestionEntry& e : list)
        keys << key(e);
    keys.sort();
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Program& p = Fuzz_Program();
    FuzzedDataProvider in(data, size);
    EntryList entries;
    entries.items.clear();
    QuestionList inOrder; // the live entries, main then its subs
    QList<int> groupOf;   // for each of them, the main entry's number (-1 before any)
    int mains = -1;
    int number = 0;
    while (in.remaining_bytes() > 0 && entries.items.size() < 200) {
        MainVoc m;
        m.Foreign = textOf(in);
        m.Native = textOf(in);
        m.Pronunciation = textOf(in);
        // A number of its own makes every entry unique, so the order can be checked.
        m.Comments = QString::number(number++);
        m.SubItems.clear();
        const int subs = in.ConsumeIntegralInRange(0, 3);
        for (int s = 0; s < subs; ++s)
            m.SubItems.append({textOf(in), textOf(in), textOf(in), QString::number(number++)});
        if (!m.isFree()) {
            ++mains;
            inOrder.append({m.Foreign, m.Native, m.Pronunciation, m.Comments});
            groupOf.append(mains);
        }
        for (const SubItem& s : m.SubItems) {
            if (s.isFree())
                continue;
            inOrder.append({s.Foreign, s.Native, s.Pronunciation, s.Comments});
            groupOf.append(mains);
        }
        entries.items.append(m);
    }
    const QuestionList expected = inOrder.isEmpty() ? QuestionList{QuestionEntry()} : inOrder;

    p.random().seed(int(size));
    const QuestionList unitOrder = Study_ConvertVocs(entries, 1, false, p.random());
    Fuzz_Check(unitOrder == expected, "unit order keeps the entries as they stand");
    const QuestionList random = Study_ConvertVocs(entries, 0, false, p.random());
    Fuzz_Check(sortedKeys(random) == sortedKeys(expected), "a random order holds every entry once");
    const QuestionList groups = Study_ConvertVocs(entries, 0, true, p.random());
    Fuzz_Check(sortedKeys(groups) == sortedKeys(expected), "a group order holds every entry once");

    // Whole groups: each main entry comes with all its sub entries right behind it.
    if (!inOrder.isEmpty()) {
        QHash<QString, qsizetype> position;
        for (qsizetype i = 0; i < inOrder.size(); ++i)
            position.insert(key(inOrder.at(i)), i);
        qsizetype at = 0;
        while (at < groups.size()) {
            const qsizetype start = position.value(key(groups.at(at)), -1);
            Fuzz_Check(start >= 0 && (start == 0 || groupOf.at(start - 1) != groupOf.at(start)),
                       "a group starts with its first entry");
            qsizetype end = start + 1;
            while (end < inOrder.size() && groupOf.at(end) == groupOf.at(start))
                ++end;
            for (qsizetype i = start; i < end; ++i, ++at)
                Fuzz_Check(at < groups.size() && groups.at(at) == inOrder.at(i),
                           "a group's entries follow each other unbroken");
        }
    }

    studyState().entries = entries;
    studyState().studySettings.Direction = in.ConsumeIntegralInRange(0, 1);
    const StudyRun run = Study_Start();
    Fuzz_Check(run.State.Total == run.Questions.size() && run.State.Total >= 1,
               "a run counts its questions");
    return 0;
}
