#pragma once
// The appointment editor's logic without its window: the time lists and their parsing,
// the calendar's month table, the checks before an appointment is stored, and the unit
// entries as the editor lists them.

#include "assistant/diary.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The 24 entries of a time list: every full hour in the time format.
QStringList TimeList_Entries(int timeFormatId);
// The entry preselected in a time list: noon.
QString TimeList_Noon(int timeFormatId);

// A typed time as hh:mm on the 24-hour clock; `errorText` is the LangText number of the
// warning (860 for the 24-hour formats, 875 for AM/PM) when it is not a time.
struct TimeParse {
    QString time;
    int errorText = 0;
};
TimeParse Time_Parse(const QString& text, int timeFormatId);

// One month of the calendar: the column (Monday 0) of its first day and its length.
struct PlanMonth {
    int offset = 0;
    int days = 0;
};
PlanMonth Plan_Month(int month, int year);
constexpr int PlanDayButtons = 42;

// What the editor's controls hold when OK is pressed.
struct AppointInput {
    bool regular = false;
    QString pickedDay; // dd.mm.yyyy
    int dayCode = 0;
    QString timeText; // as typed or chosen
    QString desc;
};

// Checks the input against the diary for the appointment `editedIndex` (from 1; 0 for a
// new one). On success the working copy takes the input and 0 is returned; otherwise the
// LangText number of the warning (859 no description, 860/875 no time, 861 passed, 862
// a new one at the time of another) and the working copy is unchanged.
int Appoint_TakeInput(Appoint& work, const AppointInput& in, int editedIndex, const Diary& diary,
                      const QDateTime& now, int timeFormatId);
// Puts the checked working copy into the diary: appended, or in place of `editedIndex`.
void Appoint_Store(Diary& diary, const Appoint& work, int editedIndex);

// The working copy of the New command: active, once-only, today at noon, no units.
Appoint Appoint_NewWork(const QDate& today);
// The working copy of the Edit command. Editing makes the appointment active again, so
// that one already reported reminds again at its new time.
Appoint Appoint_EditWork(const Appoint& stored);

// A unit entry's file as the editor's list shows it: inside the users folder without it
// (starting with the separator and the user's name), longer than 45 characters "..."
// and its last 42.
QString AppointUnit_ShownFile(const QString& file, const QString& usersDir);

// The names of the user's option sheets of one kind (test "lxo1", learn "lxo2") in the
// options folder, without their extension.
QStringList OptionSheet_Names(const QString& optionsDir, bool testMode);
