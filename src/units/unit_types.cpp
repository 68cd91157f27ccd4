#include "units/unit_types.h"

int EntryList::countMain() const
{
    int n = 0;
    for (const MainVoc& m : items)
        if (!m.isFree())
            ++n;
    return n;
}

QList<SubItem> SubItems_TwoFree()
{
    static const QList<SubItem> two{SubItem(), SubItem()};
    return two;
}
