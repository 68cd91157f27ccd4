#include "units/hand_over.h"

#include <QStringList>
#include <algorithm>

namespace {

struct TakenGroups {
    QString rest;       // the line without the groups taken
    QStringList values; // each group's text between keyword and "|", in order
};

// Takes the groups of one keyword out of the line as searching the shrinking line from its
// start again and again would, but in one pass: the text kept so far holds no whole
// keyword, so a new one can only start in its last characters, where it joins the rest.
TakenGroups takeGroups(QStringView line, QStringView keyword, bool once)
{
    TakenGroups taken;
    QString& kept = taken.rest;
    kept.reserve(line.size());
    const qsizetype k = keyword.size();
    qsizetype pos = 0; // line[pos...] has not been looked at
    while (true) {
        qsizetype keptStart = -1; // where a keyword starts in the kept text
        qsizetype valueStart = 0;
        const qsizetype tail = std::min(kept.size(), k - 1);
        if (tail > 0) {
            QString joint = kept.right(tail);
            joint.append(line.mid(pos, k - 1));
            const qsizetype j = joint.indexOf(keyword);
            if (j >= 0 && j < tail) {
                keptStart = kept.size() - tail + j;
                valueStart = pos + k - (tail - j);
            }
        }
        qsizetype lineStart = -1; // where a keyword starts in the rest of the line
        if (keptStart < 0) {
            lineStart = line.indexOf(keyword, pos);
            if (lineStart < 0)
                break;
            valueStart = lineStart + k;
        }
        const qsizetype bar = line.indexOf(u'|', valueStart);
        if (bar < 0)
            break;
        taken.values.append(line.mid(valueStart, bar - valueStart).toString());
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

QList<HandOverTask> tasksOf(const QStringList& values)
{
    QList<HandOverTask> tasks;
    for (const QString& value : values) {
        const qsizetype mark = value.indexOf(u'?');
        if (mark >= 0)
            tasks.append({value.left(mark), value.mid(mark + 1)});
    }
    return tasks;
}

} // namespace

HandOver HandOver_Parse(QStringView line)
{
    HandOver h;
    const TakenGroups user = takeGroups(line, u"-user:", true);
    if (!user.values.isEmpty()) {
        const QString& value = user.values.first();
        if (const qsizetype mark = value.indexOf(u'?'); mark >= 0) {
            h.userName = value.left(mark);
            h.passwordDigest = value.mid(mark + 1);
        }
    }
    const TakenGroups learn = takeGroups(user.rest, u"-start_learning:", false);
    h.learnTasks = tasksOf(learn.values);
    const TakenGroups test = takeGroups(learn.rest, u"-start_test:", false);
    h.testTasks = tasksOf(test.values);
    return h;
}
