#pragma once
// The learning diary: the appointments, their file, their display forms, the diary list's
// sort keys and the check for an appointment that falls due.

#include "units/hand_over.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct AppointUnit {
    QString File; // the unit's full path, with a trailing "*" for its unknown words
    QString OptionFile;
    QString TestType; // "0" learn, "1" test
    bool operator==(const AppointUnit&) const = default;
};

struct Appoint {
    int Active = 0;
    QString Desc;
    int Option = 0;  // 0 once-only, 1 regular
    QString Date;    // once-only: dd.mm.yyyy
    QString Time;    // once-only: hh:mm
    int DayCode = 0; // regular: 0-6 Monday to Sunday, 7-37 day 1-31 of the month
    QString RegularTime;
    QList<AppointUnit> Units;
    bool operator==(const Appoint&) const = default;
};

using Diary = QList<Appoint>;

// The file's lines, read tolerantly: quoted lines lose their quotes, unknown lines are
// skipped, and fields before the appointment or unit they belong to are ignored.
Diary Diary_FromLines(const QStringList& lines);
QStringList Diary_ToLines(const Diary& diary);

// Replaces the diary by the file's content; a missing file gives an empty diary, a file
// that cannot be read is reported (non-fatal) and gives an empty diary as well.
Diary AppointmentsFile_Load(const QString& path);
// False when the diary was not written; the user has been told why.
bool AppointmentsFile_Save(const QString& path, const Diary& diary);

enum class DateTimeKind { Date = 0, Time = 1, DateAndTime = 2 };
// A stored dd.mm.yyyy, hh:mm or "dd.mm.yyyy hh:mm:ss" in the form of the time format;
// text that cannot be taken apart comes back unchanged.
QString DateTime_Format(const QString& text, DateTimeKind kind, int timeFormatId);
QString DateTime_Format(const QString& text, DateTimeKind kind);

// A regular appointment's date column: "Mo." to "Su." (weekdayNames[0..6]) or the day of
// the month followed by ".", a blank and the time.
QString Appoint_GetDateAndTime(int dayCode, const QString& time, const QStringList& weekdayNames,
                               int timeFormatId);
QString Appoint_GetDateAndTime(int dayCode, const QString& time);

// The number after the last "#" of a list item's key; 0 without one.
int Appoints_GetIndexFromKey(const QString& key);

// Whole minutes from the minute of `now` to the appointment's minute; nullopt when the
// date or time cannot be read.
std::optional<qint64> Appoint_MinutesFrom(const QDateTime& now, const QString& date,
                                          const QString& time);

// The diary list's hidden sort column: past once-only ones first ("0" and the minute
// count), then the coming ones in time order ("1" and the count), then the regular ("2").
QString Appoint_SortKey(const Appoint& a, const QDateTime& now);

struct DueAppoint {
    int index = 0;      // from 1, as the diary numbers them
    qint64 minutes = 0; // 0 due now, negative missed
};
// The first active appointment that falls due at `now`: its minute has come, or a
// once-only one's minute has passed.
std::optional<DueAppoint> Appointments_FindDue(const Diary& diary, const QDateTime& now);

// A unit path for the notification: longer than 50 characters, "..." and its last 47.
QString Appoint_ShortPath(const QString& path);

// The hand-over units of an appointment, in its order.
QList<HandOverUnit> Appoint_HandOverUnits(const Appoint& a);

// What the notification shows for a due appointment.
struct AppointNotice {
    QString heading; // LangText 948 due now, 949 missed
    QString when;    // date " - " time in display form
    QString desc;
    QStringList units; // shortened paths
    bool canStart = false;
    bool removeShown = false; // once-only appointments offer to leave the diary, ticked
};
// The notice for the due appointment, which becomes inactive so that it is not reported
// again until the user ticks or edits it. A regular one is shown with `today`.
AppointNotice Appoint_TakeNotice(Appoint& a, qint64 minutes, const QDate& today);
