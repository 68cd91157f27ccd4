#pragma once
// The end of a test without the window: percentage and mark, the trend of a unit's last
// results as drawing data, recording a result, the list of unknown words beside the unit,
// and what Close does next in a test over several units.

#include "study/run_preparation.h"
#include "study/tendency_log.h"
#include "units/unit_types.h"

#include <QLine>
#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

// The trend's drawing area, in twips.
constexpr int TrendAreaWidth = 5550;
constexpr int TrendAreaHeight = 2000;
// Left of this the scale labels stand; the trend starts here.
constexpr int TrendLeft = 400;
// The height one text line of the trend takes, in twips.
constexpr int TrendTextHeight = 200;

// 100 / total x correct, rounded with halves to the even neighbour; 0 without entries.
int Result_Percent(int correct, int total);
// The LangText number of the mark for a rounded percentage (758 to 775).
int Result_MarkTextNumber(int percent);
// The unit as the result frame's caption shows it: a path longer than 40 characters as
// "..." and its last 37, then without ".lxu", or without ".lx1" and followed by "*".
QString Result_UnitText(const QString& unitPath);

// A text printed in the trend area; `pos` is its top left corner, in twips.
struct TrendLabel {
    QPoint pos;
    QString text;
    bool operator==(const TrendLabel&) const = default;
};

// Everything the trend shows, in twips, so that the painter only draws it.
struct TrendDrawing {
    // Black, 2 pixels wide, oldest first; the first one is flat.
    QList<QLine> segments;
    // The day and month of each drawn record, below its segment's start.
    QList<TrendLabel> dates;
    // The red average line (1 pixel wide) and its label, only for an average between
    // 10 and 90 (both excluded).
    std::optional<QLine> averageLine;
    std::optional<TrendLabel> averageLabel;
    // "0%" and "100%".
    QList<TrendLabel> scale;
};

// y(v) = 1800 - 16 v: 0 % at 1800, 100 % at 200.
int Trend_Y(int percent);
// The trend of a unit's records (newest first, as the log keeps them): the newest ten at
// most, the oldest on the left. Dates shown per the program's time format.
TrendDrawing Trend_Build(const QList<TendencyRecord>& records);

// Records the test of the unit at unitPath (relative to UsersDir, ".lxu" or ".lx1"):
// a new record {percent, dateNow} at the front of its entry in the tendency log, the log
// saved, and the unit file's last-test date set to today. Returns the unit's new trend.
// A failed save or rewrite is reported and keeps the old file; the record stays in memory.
TrendDrawing GUI_Tendencies_GetAndSaveNew(const QString& unitPath, int percent,
                                          const QString& dateNow);

// What the library's overview shows for a unit.
struct ResultOverview {
    QString unitText; // the key without its extension, as shown
    int percent = 0;  // of the newest record
    QString dateText; // its date, shown per the time format
    TrendDrawing trend;
};
// The overview of the unit with this key (relative to UsersDir, with ".lxu"); nullopt when
// the log has no record of it. Writes nothing.
std::optional<ResultOverview> GUI_PrintResultsWithoutSavingNew(const QString& unitKey);

// The full path of a unit's list of unknown words: ".lx1" for ".lxu"; empty for others.
QString Result_UnknownListPath(const QString& unitFullPath);
// Writes the entries not known in the test of the unit at unitPath (relative to UsersDir,
// ".lxu") as its list of unknown words, replacing an old list and dropping that list's
// success records; with no entries the old list and its records are removed. Does nothing
// for other units. False (after an error report) when writing or removing failed; the old
// list and its records then stay.
bool Files_SaveUnknownVocs(const QString& unitPath, const UnknownList& unknown,
                           const UnitProperties& props);

// Close after a test: the unknown words are saved (for a ".lxu" unit), then the next unit
// of TestUnitList, if any, becomes the study unit and is read into the entry list.
// NextUnit: it was read and its run is to start; RunOver: no next unit, or its file has
// gone or could not be read.
enum class ResultCloseStep { NextUnit, RunOver };
ResultCloseStep Result_CloseTest(const StudyRun& run);
