#include "frame/error_report.h"

#include "frame/clock.h"
#include "frame/file_utils.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/registered.h"
#include "frame/text_file.h"

#include <QLocale>

QString ErrorReport_BuildEntry(const QString& message, const QString& procedure,
                               const QString& details, const QDateTime& when)
{
    QString id;
    if (when.isValid()) {
        const QString date = QLocale::system().toString(when.date(), QLocale::ShortFormat);
        id = QStringLiteral("Error(") + date + QLatin1Char(' ') +
             when.time().toString(QStringLiteral("HH-mm-ss")) + QLatin1Char(')');
    }
    Program& p = prog();
    const ErrorLogStyle& style = p.errorLogStyle;
    QStringList lines{
        QStringLiteral("ID: ") + id,
        message,
        LangText(476) + style.moduleSeparator + procedure,
        LangText(477) + QLatin1Char(' ') + details,
        LangText(478) + QLatin1Char(' ') + p.ProgramVersion(),
        LangText(479) + QLatin1Char(' ') + p.UnitFormatVersion(),
    };
    for (const auto& [label, value] : style.extraVersionLines)
        lines.append(LangText(label) + QLatin1Char(' ') + value);
    lines.append(LangText(480) + QLatin1Char(' ') + System_GetLocaleInfo_LanguageName());
    return lines.join(QLatin1Char('\n'));
}

QString ErrorReport_Record(const QString& entry)
{
    QString crlf = entry;
    crlf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return QLatin1Char('"') + crlf + QLatin1String("\r\n\r\n\"\r\n");
}

static QString ErrorLog_Write(const QString& message, const QString& procedure,
                              const QString& details)
{
    Program& p = prog();
    QString entry = ErrorReport_BuildEntry(message, procedure, details, p.clock().now());
    if (Dir_Exists(p.ErrorFilesDir()))
        TextFile::appendText(p.ErrorFilesDir() + QLatin1Char('/') + p.errorLogName(),
                             ErrorReport_Record(entry));
    return entry;
}

void ErrorLog_Append(const QString& message, const QString& procedure, const QString& details)
{
    ErrorLog_Write(message, procedure, details);
}

void ErrorReport(const QString& message, const QString& procedure, const QString& details,
                 bool fatal)
{
    Program& p = prog();
    const QString entry = ErrorLog_Write(message, procedure, details);
    if (p.records())
        p.records()->errorDialogOpening();
    if (p.ui().errorDialog(entry, fatal) == ErrorAnswer::Quit || fatal)
        p.ui().endProgram(1);
}

void Interface_ReportMissing(const char* name)
{
    Q_ASSERT_X(false, "Interface_Require", name);
    ErrorReport(QStringLiteral("A part of the program was not connected."),
                QStringLiteral("Interface_Require"),
                QStringLiteral("Missing: ") + QString::fromLatin1(name), false);
}
