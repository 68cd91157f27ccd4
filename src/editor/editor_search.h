#pragma once
// The search walk over the unit open in the editor: the main list's cells as shown and
// the sub entries in memory, from where the last hit left off.

#include "editor/editor_list_model.h"
#include "units/unit_types.h"

#include <QString>

// Where the next search step starts.
struct SearchPosition {
    bool running = false;
    int r = 0;          // main row (model row)
    int c = 0;          // column of the main row, 0 to 3
    int s = 0;          // sub entry of main entry r
    int u = 0;          // column of the sub entry, 0 to 3
    bool inSub = false; // the position lies in the sub entries of row r
};

struct SearchQuery {
    QString text; // trimmed by the caller
    bool wholeWords = false;
    bool matchCase = false;
    int range = 0; // 0 all columns, k column k - 1 alone
};

struct SearchHit {
    enum class Kind { None, Main, Sub };
    Kind kind = Kind::None;
    int row = 0;    // main row
    int column = 0; // column of the main row or of the sub entry
    int sub = 0;    // sub entry, for a hit there
};

// True when the text occurs in the cell with a space added before and after it; with
// whole words it must stand between spaces (or the cell's ends).
bool Search_CellMatches(QStringView cell, QStringView text, bool wholeWords,
                        Qt::CaseSensitivity cs);

// One step: the next hit after the position, which then lies one column after the hit.
// No hit: the search is no longer running and the next step starts from the top.
SearchHit Search_Start(SearchPosition& pos, const SearchQuery& query,
                       const EditorListModel& mainList, const EntryList& entries);
