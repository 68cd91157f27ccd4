#pragma once
// The unit file format: reading and writing a whole unit, and the small header readers
// the library uses. Every unit file passes through here; what a program does with the
// unit it read is its own business.

#include "frame/file_utils.h"
#include "units/unit_types.h"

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

// A unit in memory: its entries and properties.
struct Unit {
    EntryList entries;
    UnitProperties props;
};

struct UnitReadResult {
    UnitLoadResult result = UnitLoadResult::Failed;
    Unit unit;         // what was read; the entries read so far when it Failed
    SystemError error; // why it Failed or was NotFound
};
// Reads the unit at the full path. Tells nobody anything. A user's file is read only when
// UserFile_Check passes (Failed, with its reason, otherwise); so is one written.
UnitReadResult Unit_Read(const QString& path);
// Reads the unit at the full path into `unit` as every program does: the status line
// shows the reading, a missing file or a newer format is told to the user, a failure is
// reported. The properties are set only when it Loaded.
UnitLoadResult Unit_Load(const QString& path, Unit& unit);

// The number of data lines Unit_Write writes: main entries with any text, and their sub
// entries with a foreign or a native text. Main entries keep their list number.
int Unit_CountRecords(const EntryList& entries);
struct UnitWriteResult {
    bool ok = false;
    SystemError error;
};
// Writes the unit in place of any file at the path; on failure the old file stays whole.
UnitWriteResult Unit_Write(const QString& path, const Unit& unit);

// Where the next field separator "<;>" of a record starts, or -1.
qsizetype Record_FindSeparator(QStringView line);
// Splits a data line (with or without its quotes) into its six fields.
UnitLineFields Files_ParseLineContent(const QString& LineContent);
UnitHeaderLine Files_ParseHeaderLine(const QString& line);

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
// The same unit to study: its file, or with onlyUnknown its list of unknown words (".lx1").
QString Files_LibraryStudyPath(const QString& selectedFolder, const QString& fileName,
                               bool onlyUnknown);
