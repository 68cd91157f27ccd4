#include "units/hand_over.h"

#include "frame/text_file.h"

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

namespace {

bool holdsKeyword(const QString& value)
{
    return value.contains(QLatin1String("-user:")) ||
           value.contains(QLatin1String("-start_learning:")) ||
           value.contains(QLatin1String("-start_test:"));
}

// A value the reader would give back unchanged: no group end, no keyword, and (before
// the first "?" of its group) no "?".
bool readsBack(const QString& value, bool beforeQuestionMark)
{
    return !value.contains(QLatin1Char('|')) && !holdsKeyword(value) &&
           !(beforeQuestionMark && value.contains(QLatin1Char('?')));
}

} // namespace

QString HandOver_Write(const QString& userName, const QString& passwordDigest,
                       const QList<HandOverUnit>& units, QString* refused)
{
    const auto refuse = [refused](const QString& value) {
        if (refused)
            *refused = value;
        return QString();
    };
    // The name comes before the group's "?" and the digest after it; a digest keeps no
    // "?" either, so that the two stay apart however a reader splits them.
    if (userName.isEmpty() || !readsBack(userName, true))
        return refuse(userName);
    if (!readsBack(passwordDigest, true))
        return refuse(passwordDigest);
    QString line = QStringLiteral(" -user:") + userName + QLatin1Char('?') + passwordDigest +
                   QStringLiteral("| ");
    for (const HandOverUnit& u : units) {
        const bool learn = u.testType == QLatin1String("0");
        if (!learn && u.testType != QLatin1String("1"))
            continue;
        if (u.file.isEmpty() || !readsBack(u.file, true))
            return refuse(u.file);
        if (!readsBack(u.sheet, false))
            return refuse(u.sheet);
        line += learn ? QStringLiteral("-start_learning:") : QStringLiteral("-start_test:");
        line += u.file + QLatin1Char('?') + u.sheet + QStringLiteral("| ");
    }
    return line;
}

bool HandOverFile_Write(const QString& path, const QString& line, QString* error)
{
    const TextFile::WriteResult w = TextFile::writeLines(path, {line}, true);
    if (!w.ok && error)
        *error = w.error;
    return w.ok;
}
