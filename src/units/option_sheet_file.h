#pragma once
// The option-sheet file format: named, saved sets of the options of the test page
// (".lxo1") or the learn page (".lxo2"), kept in the user's "options" folder. A sheet's
// name is its file name without the extension. Both programs read them.

#include "frame/file_utils.h"

#include <QString>
#include <QStringList>
#include <optional>

enum class SheetKind { Test, Learn };

// The range of a page slider; the pages build their sliders from the same constants.
struct SliderRange {
    int min;
    int max;
    int defaultValue;
    constexpr bool contains(int v) const { return v >= min && v <= max; }
};
constexpr SliderRange ToleranceRange{10, 100, 80}; // test page, Slider(0), percent
constexpr SliderRange TimeLimitRange{2, 120, 20};  // test page, Slider(1), seconds
constexpr SliderRange PaceRange{2, 120, 20};       // learn page, Slider(2), seconds
constexpr int SliderSingleStep = 1;                // arrow keys
constexpr int SliderPageStep = 5;                  // page keys

// The selector's two fixed entries come first.
constexpr int OptionSheetDefaultIndex = 0;     // LangText 140 "<default>"
constexpr int OptionSheetUserDefinedIndex = 1; // LangText 141 "<user defined>"

// The values of one page's option controls. Each group of option buttons is one choice,
// so a group can never have none or two buttons on.
struct OptionSheet {
    SheetKind kind = SheetKind::Test;

    // Both pages
    int Direction = 0; // 0 native → foreign (OPTOption(0)), 1 foreign → native (OPTOption(1))
    int MeaningDisplay = 0;      // 0 all (OPTOption(2)), 1 only the first (3), 2 one at random (4)
    int WordOrder = 0;           // 0 random order, 1 strict order
    bool SubItemsFollow = false; // test chkCheck(0), learn chkCheck2(1)
    bool HintsAtStart = true;    // test chkCheck(6), learn chkCheck2(4)
    bool ShowTimeBar = false;    // test chkCheck(7), learn chkCheck2(5)

    // Test page only
    int Requirement = 0; // 0 all meanings (OPTOption(8)), 1 one meaning (5), 2 set tolerance (9)
    bool TimeLimitActive = false;                // chkCheck(2)
    bool RepeatUnknown = true;                   // chkCheck(3)
    bool ToOptional = true;                      // chkCheck(4)
    bool BracketsOptional = true;                // chkCheck(5)
    bool AcousticSignal = true;                  // chkCheck(1)
    int Tolerance = ToleranceRange.defaultValue; // Slider(0)
    int TimeLimit = TimeLimitRange.defaultValue; // Slider(1)

    // Learn page only
    int Advance = 0; // 0 with Enter (OPTOption2(8)), 1 automatically (OPTOption2(7))
    int Pace = PaceRange.defaultValue; // Slider(2)

    // The values a page shows on entry and for "<default>".
    static OptionSheet defaults(SheetKind kind);
    bool operator==(const OptionSheet&) const = default;
};

// "lxo1" or "lxo2".
QString OptionSheet_Extension(SheetKind kind);
// The current user's "options" folder; empty when nobody is logged in.
QString OptionSheets_Dir();
// The file of a sheet in the options folder; nullopt when the name could leave the folder
// or is refused as a file name (Name_IsValidForPath), or nobody is logged in.
std::optional<QString> OptionSheet_Path(SheetKind kind, const QString& name);

// The name without a trailing ".lxo1"/".lxo2" of the kind (in any case).
QString OptionSheet_NameWithoutExtension(const QString& name, SheetKind kind);

// The one line of a sheet file (without the line end).
QString OptionSheet_Line(const OptionSheet& sheet);

struct SheetParse {
    OptionSheet values;
    bool ok = true;
    SystemError error; // 13 unreadable value, 380 value out of a slider's range, or the file's
};
// Applies the fields of a sheet line, in order, to `current`. A missing field takes its
// default on reading. The first unreadable or out-of-range value stops the reading, so
// the fields from there on keep their current values.
SheetParse OptionSheet_Parse(SheetKind kind, const QString& line, const OptionSheet& current);

// Writes the sheet file: the line of `sheet` in place of any old file. On failure the old
// file stays whole and the system's description is returned.
std::optional<QString> OptionSheet_Write(const QString& path, const OptionSheet& sheet);

// The names of the page kind's sheets in the options folder, sorted without regard to case.
QStringList OptionSheets_Names(SheetKind kind);
