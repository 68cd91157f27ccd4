#pragma once
// Stored dates (DD.MM.YYYY, DD.MM.YY HH:MM, DD.MM) shown in the user's chosen format.

#include <QDate>
#include <QDateTime>
#include <QString>

enum class DateKind { Date = 0, DateTime = 1, DayMonth = 2 };

// timeFormatId: 0 German, 1 British, 2 American; anything else gives an empty text.
QString Date_Format(const QString& text, DateKind kind, int timeFormatId);
// The same with the program's TimeFormatID.
QString Date_Format(const QString& text, DateKind kind);

// The stored forms.
QString Date_Stored(const QDate& date);         // DD.MM.YYYY
QString DateTime_Stored(const QDateTime& when); // DD.MM.YY HH:MM
