#include "assistant/appointment_edit.h"

#include "frame/text_file.h"

#include <QDir>
#include <QRegularExpression>

QStringList TimeList_Entries(int timeFormatId)
{
    QStringList entries;
    for (int hour = 0; hour < 24; ++hour) {
        if (timeFormatId != 2)
            entries << QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
        else if (hour < 12)
            entries << QStringLiteral("%1:00 AM").arg(hour);
        else
            entries << QStringLiteral("%1:00 PM").arg(hour == 12 ? 12 : hour - 12);
    }
    return entries;
}

QString TimeList_Noon(int timeFormatId)
{
    return timeFormatId == 2 ? QStringLiteral("12:00 PM") : QStringLiteral("12:00");
}

TimeParse Time_Parse(const QString& text, int timeFormatId)
{
    const QString t = text.trimmed();
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (timeFormatId != 2) {
        static const QRegularExpression form(QStringLiteral("^(\\d\\d):(\\d\\d)$"));
        const auto m = form.match(t);
        if (m.hasMatch() && m.captured(1).toInt() <= 23 && m.captured(2).toInt() <= 59)
            return {t, 0};
        return {QString(), 860};
    }
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d\\d) (AM|PM)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(t);
    if (!m.hasMatch())
        return {QString(), 875};
    const int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const bool pm = m.captured(3).compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
    const bool oneDigit = m.captured(1).size() == 1;
    if (minute > 59)
        return {QString(), 875};
    // Half past midnight is 0:30 AM; 12 AM and a two-digit hour below 10 PM are refused.
    if (!pm && (oneDigit || hour <= 11))
        return {two(hour) + QLatin1Char(':') + two(minute), 0};
    if (pm && oneDigit && hour >= 1)
        return {two(hour + 12) + QLatin1Char(':') + two(minute), 0};
    if (pm && !oneDigit && hour >= 10 && hour <= 12)
        return {two(hour == 12 ? 12 : hour + 12) + QLatin1Char(':') + two(minute), 0};
    return {QString(), 875};
}

PlanMonth Plan_Month(int month, int year)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    return {first.dayOfWeek() - 1, first.daysInMonth()};
}

int Appoint_TakeInput(Appoint& work, const AppointInput& in, int editedIndex, const Diary& diary,
                      const QDateTime& now, int timeFormatId)
{
    if (in.desc.trimmed().isEmpty())
        return 859;
    const TimeParse time = Time_Parse(in.timeText, timeFormatId);
    if (time.errorText)
        return time.errorText;
    if (!in.regular) {
        const auto minutes = Appoint_MinutesFrom(now, in.pickedDay, time.time);
        if (!minutes || *minutes < 1)
            return 861;
    }
    if (editedIndex == 0) {
        for (const Appoint& a : diary) {
            const bool same =
                in.regular ? a.Option == 1 && a.DayCode == in.dayCode && a.RegularTime == time.time
                           : a.Option == 0 && a.Date == in.pickedDay && a.Time == time.time;
            if (same)
                return 862;
        }
    }
    work.Desc = in.desc;
    if (in.regular) {
        work.Option = 1;
        work.DayCode = in.dayCode;
        work.RegularTime = time.time;
    } else {
        work.Option = 0;
        work.Date = in.pickedDay;
        work.Time = time.time;
    }
    return 0;
}

void Appoint_Store(Diary& diary, const Appoint& work, int editedIndex)
{
    if (editedIndex >= 1 && editedIndex <= diary.size())
        diary[editedIndex - 1] = work;
    else
        diary.append(work);
}

Appoint Appoint_NewWork(const QDate& today)
{
    Appoint a;
    a.Active = 1;
    a.Option = 0;
    a.Date = today.toString(QStringLiteral("dd.MM.yyyy"));
    a.Time = QStringLiteral("12:00");
    return a;
}

Appoint Appoint_EditWork(const Appoint& stored)
{
    Appoint a = stored;
    a.Active = 1;
    return a;
}

QString AppointUnit_ShownFile(const QString& file, const QString& usersDir)
{
    QString shown = file;
    const QString prefix = usersDir + QLatin1Char('/');
    if (!usersDir.isEmpty() && file.startsWith(prefix))
        shown = file.mid(usersDir.size());
    shown = QDir::toNativeSeparators(shown);
    return shown.size() > 45 ? QStringLiteral("...") + shown.right(42) : shown;
}

QStringList OptionSheet_Names(const QString& optionsDir, bool testMode)
{
    const QString ending = testMode ? QStringLiteral(".lxo1") : QStringLiteral(".lxo2");
    QStringList names;
    const QStringList files = QDir(optionsDir).entryList(QDir::Files, QDir::Name);
    for (const QString& f : files) {
        if (TextFile::isTemporaryName(f) || !f.endsWith(ending, Qt::CaseInsensitive))
            continue;
        names << f.chopped(ending.size());
    }
    return names;
}
