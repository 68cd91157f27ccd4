#pragma once
// The assistant's tasks without their window: taking the hand-over file at start-up, the
// task list's rows, removing a task, and the unit a task runs.

#include "units/hand_over.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What became of the hand-over file. Whatever it was, the file is gone afterwards (as far
// as it could be deleted), so it cannot log anybody in a second time.
struct HandOverTake {
    enum class State {
        Missing, // no file
        Taken,   // line holds its first line
        Stale,   // written more than ten minutes before (or after) now: left unread
        Foreign, // a link, or owned by another account: left unread
        Failed,  // not a plain file, or it could not be read or deleted
    };
    State state = State::Missing;
    QString line;
    bool deleted = false;
};
HandOverTake HandOverFile_Take(const QString& path, const QDateTime& now);

// Start-up: empties the hand-over record, then reads, deletes and parses HandOverFile
// into it. A stale or foreign file is written into the error log and ignored; a file that
// cannot be read gives the warning and leaves no user and no task.
void Prog_GetParams();

// The unit a task runs: its path with "/" (a "\" written by the assistant is turned), and
// for a unit ending in "*" its list of unknown words (".lxu" becomes ".lx1"). Not ok for
// a relative path, or a "*" after anything but ".lxu".
struct TaskUnitChoice {
    bool ok = false;
    QString path;
    bool onlyUnknown = false;
};
TaskUnitChoice Task_UnitChoice(const QString& unit);

// A task as the list shows it.
struct TaskRow {
    QString key;  // "T1", "L1", ...
    QString unit; // relative to UsersDir, "..." and its last 25 characters when longer
    QString kind; // LangText 828 or 829
    QString sheet;
    bool operator==(const TaskRow&) const = default;
};
QString Task_ShownUnit(const QString& unit);
// Every test task, then every learn task, in their order.
QList<TaskRow> Tasks_Rows(const HandOver& handOver);

// The task of a key, or none.
const HandOverTask* Task_Find(const HandOver& handOver, const QString& key);
// Removes the task of that key; the tasks after it move up one place. False when there is
// no such task.
bool Task_Remove(HandOver& handOver, const QString& key);

// Whether a task may run its unit: a usable path inside the logged-in user's folder.
bool Task_UnitAllowed(const HandOverTask& task);
// Tells (through the error routine) which tasks' units were dropped.
void Tasks_ReportDropped(const QStringList& units);
// After a login: drops every task whose unit does not lie inside the logged-in user's
// folder (a hand-over must not run another account's unit or write its records), and
// reports those dropped. True when a task was dropped.
bool Tasks_CheckUnits(HandOver& handOver);
