#include "assistant/diary.h"

#include "assistant/assistant_state.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/text_file.h"

namespace {

bool isDigits(QStringView s)
{
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !s.isEmpty();
}

bool isStoredDate(QStringView s)
{
    return s.size() == 10 && isDigits(s.mid(0, 2)) && s[2] == QLatin1Char('.') &&
           isDigits(s.mid(3, 2)) && s[5] == QLatin1Char('.') && isDigits(s.mid(6, 4));
}

// The leading number of a text, as a number field of the file is read: 0 when none.
int leadingNumber(QStringView s)
{
    qsizetype end = 0;
    if (end < s.size() && (s[end] == QLatin1Char('-') || s[end] == QLatin1Char('+')))
        ++end;
    while (end < s.size() && s[end].isDigit() && end < 10)
        ++end;
    bool ok = false;
    const int value = s.left(end).toInt(&ok);
    return ok ? value : 0;
}

// The value of a run of digits (isDigits checked by the caller).
int digitsValue(QStringView s)
{
    int value = 0;
    for (const QChar c : s)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

// The minute of the day of a stored hh:mm; nullopt when it is not one.
std::optional<int> storedMinuteOfDay(QStringView time)
{
    if (time.size() != 5 || time[2] != QLatin1Char(':') || !isDigits(time.left(2)) ||
        !isDigits(time.right(2)))
        return std::nullopt;
    const int hour = digitsValue(time.left(2));
    const int minute = digitsValue(time.right(2));
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return hour * 60 + minute;
}

// The day of a stored dd.mm.yyyy; an invalid date when it is not one.
QDate storedDate(QStringView date)
{
    if (!isStoredDate(date))
        return {};
    return QDate(digitsValue(date.mid(6, 4)), digitsValue(date.mid(3, 2)),
                 digitsValue(date.left(2)));
}

// Minutes counted on the wall clock, so that a change of daylight saving time moves no
// appointment.
qint64 wallMinutes(const QDateTime& when)
{
    return when.date().toJulianDay() * 1440 + when.time().hour() * 60 + when.time().minute();
}

} // namespace

Diary Diary_FromLines(const QStringList& lines)
{
    Diary diary;
    for (QString line : lines) {
        if (line.startsWith(QLatin1Char('"'))) {
            line.remove(0, 1);
            if (line.endsWith(QLatin1Char('"')))
                line.chop(1);
        }
        QString v;
        const auto take = [&line, &v](QLatin1String prefix) {
            if (!line.startsWith(prefix))
                return false;
            v = line.mid(prefix.size());
            return true;
        };
        if (line.startsWith(QLatin1String("[Date #"))) {
            diary.append(Appoint());
            continue;
        }
        if (line.startsWith(QLatin1Char('v')) || diary.isEmpty())
            continue;
        Appoint& a = diary.last();
        if (take(QLatin1String("Active="))) {
            a.Active = leadingNumber(v);
        } else if (take(QLatin1String("Desc="))) {
            a.Desc = v;
        } else if (take(QLatin1String("Option="))) {
            a.Option = v.isEmpty() ? 0 : leadingNumber(v.right(1));
        } else if (take(QLatin1String("Date="))) {
            if (isStoredDate(v))
                a.Date = v;
            else
                a.DayCode = leadingNumber(v);
        } else if (take(QLatin1String("Time="))) {
            if (a.Option == 0)
                a.Time = v;
            else if (a.Option == 1)
                a.RegularTime = v;
        } else if (take(QLatin1String("File="))) {
            a.Units.append({v, QString(), QString()});
        } else if (take(QLatin1String("OptionFile="))) {
            if (!a.Units.isEmpty())
                a.Units.last().OptionFile = v;
        } else if (take(QLatin1String("TestType="))) {
            if (!a.Units.isEmpty())
                a.Units.last().TestType = v;
        }
    }
    return diary;
}

QStringList Diary_ToLines(const Diary& diary)
{
    QStringList lines;
    lines.reserve(1 + diary.size() * 9);
    lines << QLatin1Char('v') + AssistantState::FormatVersion();
    for (qsizetype n = 0; n < diary.size(); ++n) {
        const Appoint& a = diary[n];
        lines << QStringLiteral("[Date #%1]").arg(n);
        lines << QStringLiteral("Active=%1").arg(a.Active);
        lines << QStringLiteral("Desc=") + a.Desc;
        lines << QStringLiteral("Option=%1").arg(a.Option);
        if (a.Option == 1) {
            lines << QStringLiteral("Date=%1").arg(a.DayCode);
            lines << QStringLiteral("Time=") + a.RegularTime;
        } else {
            lines << QStringLiteral("Date=") + a.Date;
            lines << QStringLiteral("Time=") + a.Time;
        }
        for (const AppointUnit& u : a.Units) {
            lines << QStringLiteral("File=") + u.File;
            lines << QStringLiteral("OptionFile=") + u.OptionFile;
            lines << QStringLiteral("TestType=") + u.TestType;
        }
    }
    return lines;
}

Diary AppointmentsFile_Load(const QString& path)
{
    const TextFile::ReadResult r = TextFile::readLines(path);
    if (r.notFound)
        return {};
    if (!r.ok) {
        ErrorReport(QStringLiteral("An error occurred while loading diary data."),
                    QStringLiteral("Module1_AppointmentsFile_Load()"),
                    SystemError{75, r.error}.details(), false);
        return {};
    }
    return Diary_FromLines(r.lines);
}

bool AppointmentsFile_Save(const QString& path, const Diary& diary)
{
    // The old file is replaced in one step rather than deleted first, so that a failed
    // write keeps the diary saved last time.
    if (File_Exists(path) && !File_DeactivateReadOnly(path)) {
        prog().ui().message(LangText(1065), MsgIcon::Warning, MsgButtons::Ok);
        return false;
    }
    const TextFile::WriteResult w = TextFile::writeLines(path, Diary_ToLines(diary));
    if (!w.ok) {
        ErrorReport(QStringLiteral("An error occurred while saving diary data."),
                    QStringLiteral("Module1_AppointmentsFile_Save()"),
                    SystemError{75, w.error}.details(), false);
        return false;
    }
    return true;
}

QString DateTime_Format(const QString& text, DateTimeKind kind, int timeFormatId)
{
    if (timeFormatId == 0)
        return text;
    const auto date = [timeFormatId](QStringView d) -> std::optional<QString> {
        if (!isStoredDate(d))
            return std::nullopt;
        if (timeFormatId == 1)
            return d.left(2).toString() + QLatin1Char('/') + d.mid(3, 2).toString() +
                   QLatin1Char('/') + d.mid(6, 4).toString();
        return QString::number(d.mid(3, 2).toInt()) + QLatin1Char('/') +
               QString::number(d.left(2).toInt()) + QLatin1Char('/') + d.mid(6, 4).toString();
    };
    switch (kind) {
    case DateTimeKind::Date:
        return date(text).value_or(text);
    case DateTimeKind::Time: {
        if (timeFormatId != 2)
            return text;
        if (text.size() != 5 || text[2] != QLatin1Char(':') ||
            !isDigits(QStringView(text).left(2)) || !isDigits(QStringView(text).right(2)))
            return text;
        int hour = text.left(2).toInt();
        const bool pm = hour >= 12;
        if (hour > 12)
            hour -= 12;
        return QString::number(hour) + QLatin1Char(':') + text.right(2) +
               (pm ? QLatin1String(" PM") : QLatin1String(" AM"));
    }
    case DateTimeKind::DateAndTime: {
        if (text.size() < 11 || text[10] != QLatin1Char(' '))
            return text;
        const auto d = date(QStringView(text).left(10));
        return d ? *d + text.mid(10) : text;
    }
    }
    return text;
}

QString DateTime_Format(const QString& text, DateTimeKind kind)
{
    return DateTime_Format(text, kind, prog().TimeFormatID);
}

QString Appoint_GetDateAndTime(int dayCode, const QString& time, const QStringList& weekdayNames,
                               int timeFormatId)
{
    const QString day = dayCode >= 0 && dayCode <= 6 && dayCode < weekdayNames.size()
                            ? weekdayNames[dayCode]
                            : QString::number(dayCode - 6) + QLatin1Char('.');
    return day + QLatin1Char(' ') + DateTime_Format(time, DateTimeKind::Time, timeFormatId);
}

QString Appoint_GetDateAndTime(int dayCode, const QString& time)
{
    QStringList names;
    for (int i = 0; i < 7; ++i)
        names << LangText(956 + i);
    return Appoint_GetDateAndTime(dayCode, time, names, prog().TimeFormatID);
}

int Appoints_GetIndexFromKey(const QString& key)
{
    const qsizetype hash = key.lastIndexOf(QLatin1Char('#'));
    if (hash < 0)
        return 0;
    return leadingNumber(QStringView(key).mid(hash + 1));
}

std::optional<qint64> Appoint_MinutesFrom(const QDateTime& now, const QString& date,
                                          const QString& time)
{
    const QDate day = storedDate(date);
    const auto minute = storedMinuteOfDay(time);
    if (!day.isValid() || !minute)
        return std::nullopt;
    return day.toJulianDay() * 1440 + *minute - wallMinutes(now);
}

QString Appoint_SortKey(const Appoint& a, const QDateTime& now)
{
    if (a.Option == 1)
        return QStringLiteral("2");
    // An unreadable date sorts with the past ones, where the user sees it first.
    const qint64 minutes = Appoint_MinutesFrom(now, a.Date, a.Time).value_or(0);
    const QString count =
        QStringLiteral("%1").arg(minutes < 0 ? -minutes : minutes, 10, 10, QLatin1Char('0'));
    if (minutes <= 0)
        return QLatin1Char('0') + (minutes < 0 ? QStringLiteral("-") : QString()) + count;
    return QLatin1Char('1') + count;
}

std::optional<DueAppoint> Appointments_FindDue(const Diary& diary, const QDateTime& now)
{
    const QDate today = now.date();
    const int weekday = today.dayOfWeek() - 1; // Monday 0
    const int monthDayCode = today.day() + 6;
    const qint64 nowMinute = wallMinutes(now);
    const qint64 todayStart = today.toJulianDay() * 1440;
    for (qsizetype i = 0; i < diary.size(); ++i) {
        const Appoint& a = diary[i];
        if (a.Active != 1)
            continue;
        if (a.Option == 1) {
            // Any other day counts as a date far ahead, which never falls due.
            const bool itsDay = (a.DayCode >= 0 && a.DayCode <= 6 && a.DayCode == weekday) ||
                                (a.DayCode >= 7 && a.DayCode == monthDayCode);
            const auto minute = storedMinuteOfDay(a.RegularTime);
            if (itsDay && minute && todayStart + *minute == nowMinute)
                return DueAppoint{int(i + 1), 0};
            continue;
        }
        const QDate day = storedDate(a.Date);
        const auto minute = storedMinuteOfDay(a.Time);
        if (!day.isValid() || !minute)
            continue;
        const qint64 minutes = day.toJulianDay() * 1440 + *minute - nowMinute;
        if (minutes <= 0)
            return DueAppoint{int(i + 1), minutes};
    }
    return std::nullopt;
}

QString Appoint_ShortPath(const QString& path)
{
    return path.size() > 50 ? QStringLiteral("...") + path.right(47) : path;
}

QList<HandOverUnit> Appoint_HandOverUnits(const Appoint& a)
{
    QList<HandOverUnit> units;
    units.reserve(a.Units.size());
    for (const AppointUnit& u : a.Units)
        units.append({u.File, u.OptionFile, u.TestType});
    return units;
}

AppointNotice Appoint_TakeNotice(Appoint& a, qint64 minutes, const QDate& today)
{
    AppointNotice n;
    const bool regular = a.Option == 1;
    n.heading = LangText(minutes == 0 ? 948 : 949);
    const QString date = regular ? today.toString(QStringLiteral("dd.MM.yyyy")) : a.Date;
    n.when = DateTime_Format(date, DateTimeKind::Date) + QStringLiteral(" - ") +
             DateTime_Format(regular ? a.RegularTime : a.Time, DateTimeKind::Time);
    n.desc = a.Desc;
    for (const AppointUnit& u : a.Units)
        n.units << Appoint_ShortPath(u.File);
    n.canStart = !a.Units.isEmpty();
    n.removeShown = !regular;
    a.Active = 0;
    return n;
}
