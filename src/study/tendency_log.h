#pragma once
// The user's tendency log: every test result per unit, kept in memory while the user is
// logged in and stored in "DataTends.dat" in the user's options folder.
//
// A unit key is the unit's path relative to UsersDir with its extension (".lxu", or
// ".lx1" for its list of unknown words). In memory keys use '/', in the file '\'; the
// reader accepts both.

#include <QList>
#include <QString>

// The file keeps the newest ten records of each unit; the trend shows as many.
constexpr int TendsMaxRecords = 10;

struct TendencyRecord {
    qint16 Percent = 0; // 0..100
    QString When;       // DD.MM.YY HH:MM
};

struct TendencyEntry {
    QString UnitKey;               // empty: a free slot
    QList<TendencyRecord> Records; // newest first
    bool isFree() const { return UnitKey.isEmpty(); }
};

// An empty log is one free slot.
struct TendencyLog {
    QList<TendencyEntry> entries{TendencyEntry()};
    bool isEmpty() const { return entries.size() == 1 && entries.first().isFree(); }
    void clear() { entries = {TendencyEntry()}; }
};

// UsersDir/<current user>/options/DataTends.dat; empty while nobody is logged in.
QString Tends_FilePath();

// Reads the current user's log into studyState().tends. Entries of units that no longer exist
// are dropped; a file of another version stops the reading with a warning.
void Tends_Load();
// Replaces the log file; false (after telling the user) when it could not be written.
bool Tends_Save();

// The position of the first entry with exactly this key (either separator), or -1.
int Tends_FindUnit(const QString& unitKey);
// Puts a new record at the front of the unit's records (a new entry when it has none
// yet) and keeps the newest TendsMaxRecords. Does not save.
void Tends_AddRecord(const QString& unitKey, int percent, const QString& when);

// The library's maintenance; each also handles the ".lx1" twin and saves the log.
// Tends_DeleteUnit takes a key, the others absolute paths below UsersDir.
void Tends_DeleteUnit(const QString& unitKey);
void Tends_RenameUnit(const QString& oldPath, const QString& newPath);
void Tends_RenameFolder(const QString& oldPath, const QString& newPath);
void Tends_CopyUnit(const QString& oldPath, const QString& newPath);
void Tends_DeleteDir(const QString& folderPath);
