#pragma once
// The study records of the main program: the unit being run or edited, the run's options,
// the chosen units, the user's success records and the assistant's hand-over.

#include "study/study_types.h"
#include "study/tendency_log.h"
#include "units/hand_over.h"
#include "units/unit_types.h"

class QWidget;

// The unit library as the study pages reach it; the library registers it at start-up.
class UnitLibraryAccess {
public:
    virtual ~UnitLibraryAccess() = default;
    // Opens the library for a purpose and returns when it has closed.
    virtual void openLibrary(LibraryPurpose purpose, QWidget* parent) = 0;
    // Hides the library if it is open (a test starts over it).
    virtual void hideOpenLibrary() = 0;
    // A user logged in: the library starts with its properties panel closed.
    virtual void resetForLogin() = 0;
    // Whether a unit's path lies inside the logged-in user's folder (links resolved).
    virtual bool isInsideUserFolder(const QString& path) const = 0;
};

struct StudyState {
    // The unit being run, or the sub entries of the unit being edited.
    EntryList entries;
    StudySettings studySettings;
    TestUnitListType TestUnitList;
    StudyUnitEntry LearnUnit;
    TendencyLog tends; // the logged-in user's, loaded at login
    HandOver handOver;
    // Set while a page takes the values of an option sheet or the defaults, so that its
    // controls' change handlers leave the sheet selector alone.
    bool OptionsSheetsDoNotChange = false;
    UnitLibraryAccess* library = nullptr;
};

// The running main program's study records.
StudyState& studyState();
// The registered library; reported when nobody registered one.
UnitLibraryAccess* Study_Library();
