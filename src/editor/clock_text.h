#pragma once
// The text of the main window's clock.

#include <QDateTime>
#include <QString>

// The weekday from the language pack, ", ", then the date and time as the locale writes
// them (short date, long time without the time zone). Without the dots the time's
// separators are blanks, so that they blink from one tick to the next.
QString Clock_Text(const QDateTime& now, bool showDots);
