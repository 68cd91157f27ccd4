#include "units/hand_over.h"

#include <algorithm>

namespace {

struct TakenGroups {
    QString rest;              // the line without the groups taken
    QList<QStringView> values; // each group's text between keyword and "|", in the line
};

// Where a keyword starts in the last characters of the kept text and runs on into the rest
// of the line; -1 when it does not.
qsizetype jointStart(QStringView kept, QStringView rest, QStringView keyword)
{
    const qsizetype k = keyword.size();
    for (qsizetype from = std::max<qsizetype>(0, kept.size() - (k - 1)); from < kept.size();
         ++from) {
        const qsizetype inKept = kept.size() - from;
        if (rest.size() >= k - inKept && kept.mid(from) == keyword.left(inKept) &&
            rest.left(k - inKept) == keyword.mid(inKept))
            return from;
    }
    return -1;
}

// Takes the groups of one keyword out of the line as searching the shrinking line from its
// start again and again would, but in one pass: the text kept so far holds no whole
// keyword, so a new one can only start in its last characters, where it joins the rest.
TakenGroups takeGroups(QStringView line, QStringView keyword, bool once)
{
    TakenGroups taken;
    QString& kept = taken.rest;
    kept.reserve(line.size());
    qsizetype pos = 0; // line[pos...] has not been looked at
    while (true) {
        const qsizetype keptStart = jointStart(kept, line.mid(pos), keyword);
        qsizetype lineStart = -1; // where a keyword starts in the rest of the line
        qsizetype valueStart = 0;
        if (keptStart >= 0) {
            valueStart = pos + keyword.size() - (kept.size() - keptStart);
        } else {
            lineStart = line.indexOf(keyword, pos);
            if (lineStart < 0)
                break;
            valueStart = lineStart + keyword.size();
        }
        const qsizetype bar = line.indexOf(u'|', valueStart);
        if (bar < 0)
            break;
        taken.values.append(line.mid(valueStart, bar - valueStart));
        if (keptStart >= 0)
            kept.truncate(keptStart);
        else
            kept.append(line.mid(pos, lineStart - pos));
        pos = bar + 1;
        if (once)
            break;
    }
    kept.append(line.mid(pos));
    return taken;
}

QList<HandOverTask> tasksOf(const QList<QStringView>& values)
{
    QList<HandOverTask> tasks;
    tasks.reserve(values.size());
    for (const QStringView value : values) {
        const qsizetype mark = value.indexOf(u'?');
        if (mark >= 0)
            tasks.append({value.left(mark).toString(), value.mid(mark + 1).toString()});
    }
    return tasks;
}

} // namespace

HandOver HandOver_Parse(QStringView line)
{
    HandOver h;
    const TakenGroups user = takeGroups(line, u"-user:", true);
    if (!user.values.isEmpty()) {
        const QStringView value = user.values.first();
        if (const qsizetype mark = value.indexOf(u'?'); mark >= 0) {
            h.userName = value.left(mark).toString();
            h.passwordDigest = value.mid(mark + 1).toString();
        }
    }
    const TakenGroups learn = takeGroups(user.rest, u"-start_learning:", false);
    h.learnTasks = tasksOf(learn.values);
    const TakenGroups test = takeGroups(learn.rest, u"-start_test:", false);
    h.testTasks = tasksOf(test.values);
    return h;
}
