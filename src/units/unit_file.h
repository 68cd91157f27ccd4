#pragma once
// Reading units into the entry list, writing the editor's unit, and the small header
// readers the library uses. All unit files of the main program pass through here.

#include "frame/file_utils.h"

#include <QString>
#include <QStringList>
#include <array>

// How a read ended. The callers act on TooNew: the editor closes without a question
// and the library dialog closes.
enum class UnitLoadResult { Loaded, NotFound, TooNew, Failed };

// The six fields of a data line: index, kind, Foreign, Native, Pronunciation, Comments.
using UnitLineFields = std::array<QString, 6>;

// The "i0;" header line taken apart (content as in the file, with its quotes).
struct UnitHeaderLine {
    QString Created;
    QString Count;
    QString LastTest;
};

// Reads the unit at the full path into the entry list; the properties go where
// prog().libraryPurpose says. Failures are told to the user or reported.
UnitLoadResult Files_LoadUnitToArray(const QString& FileName);
// Splits a data line (with or without its quotes) into its six fields.
UnitLineFields Files_ParseLineContent(const QString& LineContent);
UnitHeaderLine Files_ParseHeaderLine(const QString& line);

// Writes the editor's unit (main entries from prog().editorList, sub entries from the
// entry list). OverWriteTendDataMode: 0 start new success records, 2 ask, else keep.
// True when the file was written.
bool Files_SaveUnit(const QString& FileName, bool OverWriteQuestion, int OverWriteTendDataMode);
// The number of data lines Files_SaveUnit writes.
int Editor_CountVocs();

// "1.00", "0.00" for the old format, empty after a reported failure.
QString FileLXU_GetFormatVersion(const QString& Path);
// The version a unit's first line names: the four characters after "v", else "0.00".
QString FileLXU_VersionOfFirstLine(const QString& line);

// The first `count` lines of a unit, decoded as the reader does (Windows-1252, or UTF-8
// after a byte-order mark). Fewer lines than asked is a failure (Error #62).
struct UnitHeadLines {
    bool ok = false;
    SystemError error;
    QStringList lines;
};
UnitHeadLines FileLXU_ReadHeadLines(const QString& path, int count);
// The description, and the hints still with "#" for line breaks; empty for other
// versions and after failures.
QString FileLXU_GetPropDescription(const QString& Path);
QString FileLXU_GetPropIntro(const QString& Path);
// The path relative to UsersDir, '/' separated; empty for a path outside it.
QString Files_GetRelativeDir(const QString& Path);

// The full path of a unit chosen in the library: the selected folder (relative to
// UsersDir) and the file name box, a trailing ".lxu" (exact case) allowed.
QString Files_LibraryUnitPath(const QString& selectedFolder, const QString& fileName);
// The data half of opening an empty editor: no path, the properties of a new unit,
// nothing changed, a cleared main list. The entry list is left as it is.
void EditorUnit_New();
// EditorUnit_New, reading the unit at the full path, filling the main list from the
// entry list (with the user's column fonts) and clearing the changed flag.
UnitLoadResult Files_LoadUnitIntoEditor(const QString& FileName);
// Library entry points (set prog().libraryPurpose to 2 or 4 first).
UnitLoadResult Files_LoadUnitForEditor(const QString& selectedFolder, const QString& fileName);
UnitLoadResult Files_LoadUnitForLearning(const QString& selectedFolder, const QString& fileName,
                                         bool onlyUnknown);
