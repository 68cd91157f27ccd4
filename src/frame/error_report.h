#pragma once
// One routine for every unexpected failure: a record in the error log, the error
// dialog, and the user's choice to go on or to quit.

#include <QDateTime>
#include <QString>

// The seven-line entry (lines joined by "\n").
QString ErrorReport_BuildEntry(const QString& message, const QString& procedure,
                               const QString& details, const QDateTime& when);
// The record appended to the log: a quote, the entry with CR LF line ends, CR LF, CR LF,
// a quote, CR LF.
QString ErrorReport_Record(const QString& entry);

// Appends the entry to the error log only, for a failure the user need not answer.
void ErrorLog_Append(const QString& message, const QString& procedure, const QString& details);

// Returns when the user chose Continue; ends the program at once on Quit.
void ErrorReport(const QString& message, const QString& procedure, const QString& details,
                 bool fatal);
