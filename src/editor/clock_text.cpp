#include "editor/clock_text.h"

#include "frame/program.h"

#include <QLocale>
#include <QRegularExpression>

QString Clock_Text(const QDateTime& now, bool showDots)
{
    const QLocale locale;
    // The long form names the time zone, which the clock leaves out.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    QString time = locale.toString(now.time(), timeFormat.trimmed());
    if (!showDots)
        time.replace(QLatin1Char(':'), QLatin1Char(' '));
    return LangText(955 + now.date().dayOfWeek()) + QStringLiteral(", ")
           + locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') + time;
}
