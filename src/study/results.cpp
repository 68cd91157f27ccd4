#include "study/results.h"

#include "frame/clock.h"
#include "frame/date_format.h"
#include "frame/error_report.h"
#include "frame/file_utils.h"
#include "frame/program.h"
#include "frame/text_file.h"
#include "frame/user_files.h"
#include "study/round_half_even.h"
#include "study/study_pages.h"
#include "study/study_state.h"
#include "units/unit_file.h"
#include "units/unit_last_test.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <array>

namespace {

const QString kUnitExtension = QStringLiteral(".lxu");
const QString kUnknownExtension = QStringLiteral(".lx1");

// The upper bound of each mark's range of percentages, from LangText 758 on.
constexpr std::array<int, 18> kMarkUpperBounds{10, 20, 28, 36, 44, 49, 55, 60, 65,
                                               70, 75, 79, 83, 87, 91, 94, 98, 100};
constexpr int kFirstMarkText = 758;

bool isUnit(const QString& path) { return path.endsWith(kUnitExtension, Qt::CaseInsensitive); }
bool isUnknownList(const QString& path)
{
    return path.endsWith(kUnknownExtension, Qt::CaseInsensitive);
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

void reportUnknownVocs(const SystemError& error)
{
    ErrorReport(QStringLiteral("An error occurred while creating a file (unknown words)"),
                QStringLiteral("frmResult_Files_SaveUnknownVocs()"), error.details(), false);
}

// Frees the log entry of a list of unknown words, if it has one (the log is saved then).
void dropRecords(const QString& listKey)
{
    if (Tends_FindUnit(listKey) >= 0)
        Tends_DeleteUnit(listKey);
}

} // namespace

int Result_Percent(int correct, int total) { return Round_HalfEven(100 * qint64(correct), total); }

int Result_MarkTextNumber(int percent)
{
    for (int i = 0; i < int(kMarkUpperBounds.size()); ++i)
        if (percent <= kMarkUpperBounds[i])
            return kFirstMarkText + i;
    return kFirstMarkText + int(kMarkUpperBounds.size()) - 1;
}

QString Result_UnitText(const QString& unitPath)
{
    QString text = shown(unitPath);
    if (text.size() > 40)
        text = QStringLiteral("...") + text.right(37);
    if (isUnit(text)) {
        text.chop(kUnitExtension.size());
    } else if (isUnknownList(text)) {
        text.chop(kUnknownExtension.size());
        text += QLatin1Char('*');
    }
    return text;
}

int Trend_Y(int percent) { return 1800 - 16 * percent; }

TrendDrawing Trend_Build(const QList<TendencyRecord>& records)
{
    TrendDrawing drawing;
    const int c = int(qMin(records.size(), qsizetype(TendsMaxRecords)));
    if (c > 0) {
        const int d = Round_HalfEven(TrendAreaWidth - TrendLeft, c);
        int previousY = Trend_Y(records[c - 1].Percent);
        qint64 sum = 0;
        // k counts from the oldest drawn record; records are kept newest first.
        for (int k = 0; k < c; ++k) {
            const TendencyRecord& record = records[c - 1 - k];
            const int x = TrendLeft + d * k;
            const int y = Trend_Y(record.Percent);
            drawing.segments.append(QLine(x, previousY, x + d, y));
            drawing.dates.append(
                {QPoint(x, 1800), Date_Format(record.When.left(6), DateKind::DayMonth)});
            previousY = y;
            sum += record.Percent;
        }
        const int g = Round_HalfEven(sum, c);
        if (g > 10 && g < 90) {
            drawing.averageLine = QLine(TrendLeft, Trend_Y(g), TrendAreaWidth, Trend_Y(g));
            drawing.averageLabel =
                TrendLabel{QPoint(50, Trend_Y(g) - 100), QString::number(g) + QLatin1Char('%')};
        }
    }
    drawing.scale = {TrendLabel{QPoint(50, 1700), QStringLiteral("0%")},
                     TrendLabel{QPoint(0, 100), QStringLiteral("100%")}};
    return drawing;
}

TrendDrawing GUI_Tendencies_GetAndSaveNew(const QString& unitPath, int percent,
                                          const QString& dateNow)
{
    Program& p = prog();
    if (unitPath.isEmpty())
        return Trend_Build({});
    Tends_AddRecord(unitPath, percent, dateNow);
    const int i = Tends_FindUnit(unitPath);
    TrendDrawing drawing =
        Trend_Build(i >= 0 ? studyState().tends.entries[i].Records : QList<TendencyRecord>());
    Tends_Save();
    FileLXU_ChangePropLastTest(p.UsersDir() + QLatin1Char('/') + unitPath,
                               Date_Stored(p.clock().today()));
    return drawing;
}

std::optional<ResultOverview> GUI_PrintResultsWithoutSavingNew(const QString& unitKey)
{
    const int i = Tends_FindUnit(unitKey);
    if (i < 0 || studyState().tends.entries[i].Records.isEmpty())
        return std::nullopt;
    const QList<TendencyRecord>& records = studyState().tends.entries[i].Records;
    ResultOverview overview;
    overview.unitText = shown(unitKey);
    if (isUnit(overview.unitText))
        overview.unitText.chop(kUnitExtension.size());
    overview.percent = records.first().Percent;
    overview.dateText = Date_Format(records.first().When, DateKind::DateTime);
    overview.trend = Trend_Build(records);
    return overview;
}

QString Result_UnknownListPath(const QString& unitFullPath)
{
    if (!isUnit(unitFullPath))
        return {};
    return unitFullPath.left(unitFullPath.size() - kUnitExtension.size()) + kUnknownExtension;
}

bool Files_SaveUnknownVocs(const QString& unitPath, const UnknownList& unknown,
                           const UnitProperties& props)
{
    Program& p = prog();
    const QString list = Result_UnknownListPath(p.UsersDir() + QLatin1Char('/') + unitPath);
    if (list.isEmpty())
        return true;
    const QString listKey = Files_GetRelativeDir(list);
    if (const auto refused = UserFile_Check(list)) {
        reportUnknownVocs(*refused);
        return false;
    }

    if (unknown.isEmpty()) {
        if (File_Exists(list)) {
            File_DeactivateReadOnly(list);
            QFile file(list);
            if (!file.remove()) {
                reportUnknownVocs(fileSystemError(file));
                return false;
            }
        }
        dropRecords(listKey);
        return true;
    }

    // The new list replaces the old one only when it is complete, so a failure keeps the
    // old list, and with it its records.
    if (File_Exists(list) && !File_DeactivateReadOnly(list)) {
        reportUnknownVocs(SystemError{75, QStringLiteral("The file is read-only.")});
        return false;
    }
    const QString today = Date_Stored(p.clock().today());
    QStringList lines{QLatin1Char('v') + p.UnitFormatVersion(),
                      QStringLiteral("i0;") + today + QLatin1Char(';') +
                          QString::number(unknown.size()) + QLatin1Char(';') + today,
                      QStringLiteral("i1;") + props.Description,
                      QStringLiteral("i2;") + Text_EncodeBreaks(props.Hints)};
    const QString sep = QStringLiteral("<;>");
    for (int i = 0; i < unknown.size(); ++i) {
        const QuestionEntry& e = unknown[i];
        lines.append(QString::number(i + 1) + sep + QLatin1Char('M') + sep + e.Foreign + sep +
                     e.Native + sep + e.Pronunciation + sep + e.Comments);
    }
    for (QString& line : lines)
        line = TextFile::quoteRecord(line);
    const TextFile::WriteResult written = TextFile::writeLines(list, lines);
    if (!written.ok) {
        reportUnknownVocs(SystemError{75, written.error});
        return false;
    }
    // The old list's trend no longer fits the new list.
    dropRecords(listKey);
    return true;
}

ResultCloseStep Result_CloseTest(const StudyRun& run)
{
    StudySettings& s = studyState().studySettings;
    if (isUnit(s.UnitPath))
        Files_SaveUnknownVocs(s.UnitPath, run.Unknown, s.UnitProps);

    const QList<StudyUnitEntry>& units = studyState().TestUnitList.entries;
    const int next = s.UnitIndex + 1;
    if (next < 1 || next >= units.size() || units[next].Path.isEmpty())
        return ResultCloseStep::RunOver;
    s.UnitIndex = next;
    const QString path = units[next].Path;
    s.UnitPath = Files_GetRelativeDir(path);
    if (!File_Exists(path))
        return ResultCloseStep::RunOver;
    const UnitLoadResult loaded = Study_LoadUnit(path);
    return loaded == UnitLoadResult::Loaded ? ResultCloseStep::NextUnit : ResultCloseStep::RunOver;
}
