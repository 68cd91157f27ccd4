#pragma once
// The learn and test pages without their widgets: which controls a page's values enable,
// how the chosen units are shown, and what Start reads from a page. The page window
// (frm_study_pages) keeps its values in an OptionSheet and calls these.

#include "study/option_sheets.h"
#include "study/study_types.h"
#include "units/unit_file.h"

#include <QString>

// What a page enables for its values and its unit choice.
struct StudyPageEnabling {
    bool tolerance = false;      // test page: Slider(0)
    bool subItemsFollow = false; // the box for sub entries following their main entry
    bool timeSlider = false;     // test page: Slider(1); learn page: Slider(2)
    bool timeBar = false;        // show available time
    bool start = false;
    bool remove = false; // test page only
    bool operator==(const StudyPageEnabling&) const = default;
};
// unitsChosen: the test list holds units, or the learn unit is set; lineSelected: a line of
// the test list was picked since it was last drawn.
StudyPageEnabling StudyPage_Enabling(const OptionSheet& values, bool unitsChosen,
                                     bool lineSelected);

// Choosing a word order (0 random, 1 strict): strict order turns the box for sub entries
// following their main entry on; random order leaves it as it is.
void StudyPage_ChooseWordOrder(OptionSheet& values, int order);

// The label beside a slider: the tolerance with " %", the seconds as a bare number.
QString StudyPage_SliderText(int slider, int value);

// A chosen unit as the pages show it: its path below UsersDir ("..." and the last 37
// characters when longer than 40), without the extension, "*" for only unknown words.
QString Settings_UnitText(const StudyUnitEntry& unit);

// Removes entry `index`; the entries after it move up, and the only one leaves the list empty.
void TestUnitList_Remove(TestUnitListType& list, int index);

// Fills the run's options from a page's values. UnitIndex, UnitPath and UnitProps stay;
// a learn page also leaves AcousticSignal as it was.
void Study_GetSettings(const OptionSheet& page, StudySettings& settings);

// Reads a unit to run into the entry list; once it is read, its path (relative to
// UsersDir) and properties become the study settings' UnitPath and UnitProps. Failures
// are told to the user or reported.
UnitLoadResult Study_LoadUnit(const QString& path);

// The test's first unit: UnitIndex 0, UnitPath, and the unit read (Study_LoadUnit).
// False when the list is empty or the unit could not be read.
bool Study_LoadFirstTestUnit();

// The library's entry point for the learn page: the unit chosen by folder (relative to
// UsersDir) and name, or its list of unknown words (".lx1"), becomes the learn unit and
// is read.
UnitLoadResult Files_LoadUnitForLearning(const QString& selectedFolder, const QString& fileName,
                                         bool onlyUnknown);
