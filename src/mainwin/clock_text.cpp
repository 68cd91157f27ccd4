#include "mainwin/clock_text.h"

#include <QLocale>
#include <QRegularExpression>

QString Clock_Text(const QDateTime& now)
{
    const QLocale locale;
    // The long form names the time zone, which the clock leaves out.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    const QString time = locale.toString(now.time(), timeFormat.trimmed());
    return locale.dayName(now.date().dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ") +
           locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') + time;
}
