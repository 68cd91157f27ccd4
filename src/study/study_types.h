#pragma once
// The records a run reads: the chosen units and the options of the page it started from.

#include "units/unit_types.h"

#include <QList>
#include <QString>

// Why the unit library is open: saving or opening the editor's unit, adding a unit to
// the test list, choosing the unit to learn.
enum class LibraryPurpose { None = 0, Save = 1, OpenForEditor = 2, Test = 3, Learn = 4 };

// A chosen unit: its absolute path (".lx1" when only the unknown words are run).
struct StudyUnitEntry {
    QString Path;
    bool OnlyUnknown = false;
};

// An empty list is one entry with an empty Path.
struct TestUnitListType {
    QList<StudyUnitEntry> entries{StudyUnitEntry()};
    bool isEmpty() const { return entries.size() == 1 && entries.first().Path.isEmpty(); }
    void clear() { entries = {StudyUnitEntry()}; }
    void append(const StudyUnitEntry& e)
    {
        if (isEmpty())
            entries.first() = e;
        else
            entries.append(e);
    }
};

struct StudySettings {
    int UnitIndex = 0;
    QString UnitPath; // relative to UsersDir
    UnitProperties UnitProps;
    int Direction = 0;
    int MeaningDisplay = 0;
    int WordOrder = 0;
    bool SubItemsFollow = false;
    int Requirement = 0;
    int TimeLimit = 0;
    bool ShowTimeBar = false;
    bool RepeatUnknown = false;
    bool ToOptional = false;
    bool BracketsOptional = false;
    bool ShowHintsAtStart = false;
    bool AcousticSignal = false;
};
