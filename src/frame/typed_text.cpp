#include "frame/typed_text.h"

TypedText TypedText_UnitField(const QString& typed)
{
    if (typed.contains(QLatin1Char('#')))
        return {false, {}};
    return {true, QString(typed).replace(QLatin1Char('"'), QLatin1Char('\''))};
}

TypedText TypedText_Name(const QString& typed)
{
    for (QChar c : typed)
        if (Name_IsRefusedChar(c))
            return {false, {}};
    return {true, typed};
}

bool Name_IsRefusedChar(QChar c)
{
    static constexpr QStringView refused = u"/\\*\"?<>:|";
    return refused.contains(c);
}
