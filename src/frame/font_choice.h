#pragma once
// The choices of the font dialog as data: the size entries, finding an entry, and what
// the dialog selects for a font and makes of a selection.

#include "users/user_record.h"

#include <QString>
#include <QStringList>

// "06", "08", "10" and so on up to "36".
QStringList FontSizes_List();
// The index of the entry equal to the text; 0 when there is none.
int CMBList_GetListIndex(const QStringList& list, const QString& text);

struct FontSelection {
    int nameIndex = 0;
    int sizeIndex = 0;
    bool bold = false;
    bool italic = false;
};
// The entries that show `font`: its name (the first font when it is not listed), its size
// written with two digits (the first size when not listed, as for an odd size).
FontSelection FontSelection_Of(const QStringList& fonts, const FontDescription& font);
// The font a selection stands for. With no fonts to choose from, the name stays.
FontDescription FontSelection_Apply(const QStringList& fonts, const FontSelection& selection,
                                    const FontDescription& before);
