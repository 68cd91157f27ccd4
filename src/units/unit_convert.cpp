#include "units/unit_convert.h"

#include "frame/clock.h"
#include "frame/date_format.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/program.h"
#include "frame/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {
// The error number of a failed read, as the error log names it: the file is opened once
// more to tell a missing or forbidden file from one that failed while it was read.
SystemError readError(const TextFile::ReadResult& result, const QString& path)
{
    if (result.notFound)
        return notFoundError();
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return fileSystemError(probe);
    return {57, result.error};
}

// Folders are listed with hidden ones; linked folders are not followed, so a link can
// neither loop nor pull outside data into the walk.
QFileInfoList subFolders(const QString& folder)
{
    return QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
}

// Only ordinary files: a pipe or device named like a unit would block the copy or read.
QFileInfoList filesIn(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkdir(to))
        return false;
    for (const QFileInfo& file : filesIn(from))
        if (!QFile::copy(file.absoluteFilePath(), to + QLatin1Char('/') + file.fileName()))
            return false;
    for (const QFileInfo& sub : subFolders(from))
        if (!copyTree(sub.absoluteFilePath(), to + QLatin1Char('/') + sub.fileName()))
            return false;
    return true;
}
} // namespace

ConvertOutcome FileLXU_ConvertToRecentVersion(const QString& path,
                                              const ConvertStatusPrint& statusPrint)
{
    const TextFile::ReadResult file = TextFile::readLines(path);
    if (!file.ok) {
        ErrorReport(QStringLiteral("Converting failed."),
                    QStringLiteral("Module1_FileLXU_ConvertToRecentVersion(%1)").arg(path),
                    QStringLiteral("Converting the file \"%1\" failed.\n").arg(path) +
                        readError(file, path).details() + QLatin1Char('.'),
                    false);
        return ConvertOutcome::Failed;
    }
    QStringList lines = file.lines;
    qsizetype firstFilled = 0;
    while (firstFilled < lines.size() && lines[firstFilled].isEmpty())
        ++firstFilled;
    lines.remove(0, firstFilled);
    const QString first = lines.value(0);
    if (first.size() >= 2 && first[1] == QLatin1Char('v'))
        return ConvertOutcome::Current;
    return FileLXU_ConvertFrom000(lines, path, statusPrint);
}

ConvertOutcome FileLXU_ConvertFrom000(const QStringList& lines, const QString& path,
                                      const ConvertStatusPrint& statusPrint)
{
    Program& p = prog();
    // The helper passes over hidden files; one it leaves protected is not touched either.
    if (!File_DeactivateReadOnly(path) || File_IsReadOnly(path)) {
        if (statusPrint)
            statusPrint(
                QStringLiteral("Cannot deactivate file protection in file \"%1\"").arg(path));
        return ConvertOutcome::Protected;
    }
    QStringList out;
    out.reserve(lines.size() + 4);
    out << TextFile::quoteRecord(QLatin1Char('v') + p.UnitFormatVersion())
        << TextFile::quoteRecord(QStringLiteral("i0;") + Date_Stored(p.clock().today()) +
                                 QLatin1Char(';') + QString::number(lines.size()) +
                                 QStringLiteral(";00.00.0000"))
        << TextFile::quoteRecord(QStringLiteral("i1;"))
        << TextFile::quoteRecord(QStringLiteral("i2;"));
    for (const QString& line : lines)
        if (line.size() > 3)
            out << TextFile::quoteRecord(line.mid(1, line.size() - 2));
    // Written through a new file and a rename: a failed write leaves the old unit whole.
    const TextFile::WriteResult written = TextFile::writeLines(path, out);
    if (!written.ok) {
        ErrorReport(QStringLiteral("An error occurred while converting from file version 0.00."),
                    QStringLiteral("Module1_FileLXU_ConvertFrom000(%1)").arg(path),
                    SystemError{75, written.error}.details(), false);
        return ConvertOutcome::Failed;
    }
    ++p.convertedFiles;
    return ConvertOutcome::Converted;
}

QString Backup_FolderName(const QDateTime& when)
{
    return QStringLiteral("Backup [") + when.toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" - ") + when.toString(QStringLiteral("hh.mm.ss")) + QLatin1Char(']');
}

UnitConversionBatch::UnitConversionBatch(ConvertStatusPrint statusPrint, Progress progress)
    : statusPrint_(statusPrint ? std::move(statusPrint) : [](const QString&) {}),
      progress_(progress ? std::move(progress) : [](int, int, const QString&) {})
{
}

void UnitConversionBatch::run()
{
    Program& p = prog();
    File_CreateBackup();
    statusPrint_(LangText(458));
    FileSearch_Start();
    if (!files_.isEmpty())
        statusPrint_(QString::number(files_.size()) + QLatin1Char(' ') + LangText(465));
    else
        statusPrint_(LangText(464));
    LXUFiles_Convert();
    statusPrint_(QString::number(p.convertedFiles) + QLatin1Char(' ') + LangText(459));
    p.convertedFiles = 0;
}

QString UnitConversionBatch::File_CreateBackup()
{
    Program& p = prog();
    QString backup = p.ProgramDir() + QLatin1Char('/') + Backup_FolderName(p.clock().now());
    // The copies of every user's folder are as private as the folders themselves.
    bool ok = QDir().mkdir(backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
    if (ok) {
        for (const QFileInfo& user : subFolders(p.UsersDir())) {
            if (!copyTree(user.absoluteFilePath(), backup + QLatin1Char('/') + user.fileName())) {
                ok = false;
                break;
            }
        }
    }
    if (!ok) {
        statusPrint_(LangText(462));
        return {};
    }
    statusPrint_(LangText(461) + QStringLiteral(" \"") + backup + QStringLiteral("\"!"));
    return backup;
}

void UnitConversionBatch::FileSearch_Start()
{
    files_.clear();
    // UsersDir holds only the users' folders; the walk starts in each of them.
    for (const QFileInfo& user : subFolders(prog().UsersDir()))
        searchFolder(user.absoluteFilePath());
    progress_(0, 1, QString());
}

void UnitConversionBatch::searchFolder(const QString& folder)
{
    Files_Count(folder);
    for (const QFileInfo& sub : subFolders(folder))
        searchFolder(sub.absoluteFilePath());
}

void UnitConversionBatch::Files_Count(const QString& folder)
{
    // A linked file is no unit of this user: rewriting it would change whatever it points to.
    const QFileInfoList units = QDir(folder).entryInfoList(
        {QStringLiteral("*.lxu")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& file : units)
        files_.append(file.absoluteFilePath());
}

void UnitConversionBatch::LXUFiles_Convert()
{
    Program& p = prog();
    p.convertedFiles = 0;
    const int maximum = int(files_.size());
    for (int i = 0; i < maximum; ++i) {
        const int before = p.convertedFiles;
        FileLXU_ConvertToRecentVersion(files_[i], statusPrint_);
        if (p.convertedFiles > before)
            statusPrint_(Path_GetUserRelative(files_[i]));
        // std::lrint rounds halves to the even neighbour.
        const long percent = std::lrint((i + 1) * 100.0 / maximum);
        progress_(i + 1, maximum, QString::number(percent) + QStringLiteral("% ") + LangText(454));
    }
    progress_(maximum, maximum, QStringLiteral("100%"));
}
