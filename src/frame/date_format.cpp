#include "frame/date_format.h"

#include "frame/program.h"

QString Date_Format(const QString& text, DateKind kind, int timeFormatId)
{
    if (timeFormatId < 0 || timeFormatId > 2)
        return {};
    // Parts are taken by position; a text too short for its kind comes back unchanged.
    const qsizetype needed = kind == DateKind::Date ? 10 : kind == DateKind::DateTime ? 14 : 5;
    if (text.size() < needed)
        return text;
    const QString day = text.mid(0, 2);
    const QString month = text.mid(3, 2);
    QString year;
    QString hour;
    QString minutes;
    if (kind == DateKind::Date) {
        year = text.right(4);
    } else if (kind == DateKind::DateTime) {
        year = text.mid(6, 2);
        hour = text.mid(9, 2);
        minutes = text.right(2);
    }
    switch (timeFormatId) {
    case 0:
        if (kind == DateKind::Date)
            return day + QLatin1Char('.') + month + QLatin1Char('.') + year;
        return text;
    case 1: {
        QString out = day + QLatin1Char('/') + month;
        if (kind != DateKind::DayMonth)
            out += QLatin1Char('/') + year;
        if (kind == DateKind::DateTime)
            out += QLatin1Char(' ') + hour + QLatin1Char(':') + minutes;
        return out;
    }
    default: {
        bool okM = false;
        bool okD = false;
        const int m = month.toInt(&okM);
        const int d = day.toInt(&okD);
        if (!okM || !okD)
            return text;
        QString out = QString::number(m) + QLatin1Char('/') + QString::number(d);
        if (kind != DateKind::DayMonth)
            out += QLatin1Char('/') + year;
        if (kind == DateKind::DateTime) {
            bool okH = false;
            int h = hour.toInt(&okH);
            if (!okH)
                return text;
            const bool pm = h >= 12;
            if (h > 12)
                h -= 12;
            out += QLatin1Char(' ') + QString::number(h) + QLatin1Char(':') + minutes +
                   (pm ? QLatin1String(" PM") : QLatin1String(" AM"));
        }
        return out;
    }
    }
}

QString Date_Format(const QString& text, DateKind kind)
{
    return Date_Format(text, kind, prog().TimeFormatID);
}

QString Date_Stored(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

QString DateTime_Stored(const QDateTime& when)
{
    return when.toString(QStringLiteral("dd.MM.yy hh:mm"));
}
