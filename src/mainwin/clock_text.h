#pragma once
// The text of the main window's clock.

#include <QDateTime>
#include <QString>

// The full weekday name in the system language, ", ", then the date and time as the
// locale writes them (short date, long time without the time zone).
QString Clock_Text(const QDateTime& now);
