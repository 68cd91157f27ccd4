#include "study/tasks.h"

#include "frame/clock.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "study/study_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
// A hand-over is written the moment the assistant starts the program; one older than this
// was left behind and must not log anybody in any more.
constexpr qint64 HandOverMaxAgeSeconds = qint64(10) * 60;
constexpr int ShownUnitLimit = 25;

QString procedure() { return QStringLiteral("Module1.Prog_GetParams()"); }

bool ownedByThisUser(const QFileInfo& fi)
{
#ifdef Q_OS_UNIX
    return fi.ownerId() == uint(::geteuid());
#else
    Q_UNUSED(fi);
    return true;
#endif
}

// The list and place of a task key ("T1", "L2"), or none.
struct TaskPlace {
    bool test = false;
    qsizetype index = -1;
};
std::optional<TaskPlace> Task_Place(const HandOver& h, const QString& key)
{
    if (key.size() < 2 || (key.front() != u'T' && key.front() != u'L'))
        return std::nullopt;
    const bool test = key.front() == u'T';
    const QString digits = key.mid(1);
    bool number = false;
    const qlonglong position = digits.toLongLong(&number);
    const qsizetype count = test ? h.testTasks.size() : h.learnTasks.size();
    if (!number || position < 1 || position > count || digits != QString::number(position))
        return std::nullopt;
    return TaskPlace{test, qsizetype(position - 1)};
}
} // namespace

HandOverTake HandOverFile_Take(const QString& path, const QDateTime& now)
{
    HandOverTake taken;
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink())
        return taken;
    if (fi.isSymLink() || !ownedByThisUser(fi)) {
        taken.state = HandOverTake::State::Foreign;
    } else if (!fi.isFile()) {
        // A folder or a pipe of that name: never opened, so the start cannot hang on it.
        taken.state = HandOverTake::State::Failed;
    } else if (const qint64 age = fi.lastModified().secsTo(now);
               age > HandOverMaxAgeSeconds || age < -HandOverMaxAgeSeconds) {
        taken.state = HandOverTake::State::Stale;
    } else {
        QFile f(path);
        taken.state = HandOverTake::State::Failed;
        if (f.open(QIODevice::ReadOnly)) {
            QByteArray bytes = f.readLine();
            const bool read = f.error() == QFileDevice::NoError;
            f.close();
            if (bytes.endsWith('\n'))
                bytes.chop(1);
            if (bytes.endsWith('\r'))
                bytes.chop(1);
            if (read) {
                taken.state = HandOverTake::State::Taken;
                taken.line = TextFile::decode(bytes);
            }
        }
    }
    taken.deleted = QFile::remove(path);
    // A hand-over that stays on disk would log the user in again at the next start.
    if (!taken.deleted && taken.state == HandOverTake::State::Taken) {
        taken.state = HandOverTake::State::Failed;
        taken.line.clear();
    }
    return taken;
}

void Prog_GetParams()
{
    Program& p = prog();
    HandOver& h = studyState().handOver;
    h = HandOver();
    const HandOverTake taken = HandOverFile_Take(p.HandOverFile(), p.clock().now());
    QString details = QStringLiteral("File: ") + QDir::toNativeSeparators(p.HandOverFile());
    if (!taken.deleted)
        details += QStringLiteral("\nThe file could not be deleted.");
    switch (taken.state) {
    case HandOverTake::State::Missing:
        break;
    case HandOverTake::State::Stale:
        ErrorLog_Append(QStringLiteral("The assistant's hand-over file was older than ten minutes "
                                       "and has been ignored."),
                        procedure(), details);
        break;
    case HandOverTake::State::Foreign:
        ErrorLog_Append(QStringLiteral("The assistant's hand-over file did not belong to this "
                                       "user and has been ignored."),
                        procedure(), details);
        break;
    case HandOverTake::State::Failed:
        p.ui().message(QStringLiteral("An error occurred while trying to read assistant file "
                                      "[Module1.Prog_GetParams()]"),
                       MsgIcon::Warning, MsgButtons::Ok);
        break;
    case HandOverTake::State::Taken:
        h = HandOver_Parse(taken.line);
        break;
    }
}

TaskUnitChoice Task_UnitChoice(const QString& unit)
{
    TaskUnitChoice c;
    QString path = Path_FromStoredKey(unit);
    if (path.endsWith(u'*')) {
        path.chop(1);
        if (!path.endsWith(QLatin1String(".lxu")))
            return c;
        path.chop(3);
        path += QStringLiteral("lx1");
        c.onlyUnknown = true;
    }
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return c;
    c.ok = true;
    c.path = path;
    return c;
}

QString Task_ShownUnit(const QString& unit)
{
    const QString relative = Path_GetUserRelative(Path_FromStoredKey(unit));
    QString text = relative.isEmpty() ? QDir::toNativeSeparators(Path_FromStoredKey(unit))
                                      : QDir::toNativeSeparators(relative);
    if (text.size() > ShownUnitLimit)
        return QStringLiteral("...") + text.right(ShownUnitLimit);
    return text;
}

QList<TaskRow> Tasks_Rows(const HandOver& handOver)
{
    QList<TaskRow> rows;
    const auto add = [&rows](const QList<HandOverTask>& tasks, QChar letter, int kindText) {
        for (qsizetype i = 0; i < tasks.size(); ++i)
            rows.append({letter + QString::number(i + 1), Task_ShownUnit(tasks[i].unit),
                         LangText(kindText), tasks[i].sheet});
    };
    add(handOver.testTasks, u'T', 828);
    add(handOver.learnTasks, u'L', 829);
    return rows;
}

const HandOverTask* Task_Find(const HandOver& handOver, const QString& key)
{
    const std::optional<TaskPlace> place = Task_Place(handOver, key);
    if (!place)
        return nullptr;
    return &(place->test ? handOver.testTasks : handOver.learnTasks).at(place->index);
}

bool Task_Remove(HandOver& handOver, const QString& key)
{
    const std::optional<TaskPlace> place = Task_Place(handOver, key);
    if (!place)
        return false;
    (place->test ? handOver.testTasks : handOver.learnTasks).removeAt(place->index);
    return true;
}

bool Task_UnitAllowed(const HandOverTask& task)
{
    const TaskUnitChoice c = Task_UnitChoice(task.unit);
    UnitLibraryAccess* library = c.ok ? Study_Library() : nullptr;
    return library && library->isInsideUserFolder(c.path);
}

void Tasks_ReportDropped(const QStringList& units)
{
    QStringList files;
    for (const QString& unit : units)
        files.append(QStringLiteral("File: ") + QDir::toNativeSeparators(Path_FromStoredKey(unit)));
    ErrorReport(QStringLiteral("Tasks of the assistant were dropped: their units do not lie in "
                               "the user's folder."),
                QStringLiteral("Tasks_CheckUnits()"), files.join(QLatin1Char('\n')), false);
}

bool Tasks_CheckUnits(HandOver& handOver)
{
    QStringList dropped;
    const auto check = [&dropped](QList<HandOverTask>& tasks) {
        tasks.removeIf([&dropped](const HandOverTask& task) {
            if (Task_UnitAllowed(task))
                return false;
            dropped.append(task.unit);
            return true;
        });
    };
    check(handOver.testTasks);
    check(handOver.learnTasks);
    if (dropped.isEmpty())
        return false;
    Tasks_ReportDropped(dropped);
    return true;
}
