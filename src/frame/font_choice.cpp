#include "frame/font_choice.h"

namespace {
constexpr int SmallestSize = 6;
constexpr int LargestSize = 36;
constexpr int SizeStep = 2;
} // namespace

QStringList FontSizes_List()
{
    QStringList sizes;
    for (int s = SmallestSize; s <= LargestSize; s += SizeStep)
        sizes << QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
    return sizes;
}

int CMBList_GetListIndex(const QStringList& list, const QString& text)
{
    const qsizetype i = list.indexOf(text);
    return i < 0 ? 0 : int(i);
}

FontSelection FontSelection_Of(const QStringList& fonts, const FontDescription& font)
{
    FontSelection s;
    s.nameIndex = CMBList_GetListIndex(fonts, font.Name);
    s.sizeIndex = CMBList_GetListIndex(
        FontSizes_List(), QStringLiteral("%1").arg(font.Size, 2, 10, QLatin1Char('0')));
    s.bold = font.Bold;
    s.italic = font.Italic;
    return s;
}

FontDescription FontSelection_Apply(const QStringList& fonts, const FontSelection& selection,
                                    const FontDescription& before)
{
    FontDescription f = before;
    if (selection.nameIndex >= 0 && selection.nameIndex < fonts.size())
        f.Name = fonts[selection.nameIndex];
    const QStringList sizes = FontSizes_List();
    if (selection.sizeIndex >= 0 && selection.sizeIndex < sizes.size())
        f.Size = sizes[selection.sizeIndex].toInt();
    f.Bold = selection.bold;
    f.Italic = selection.italic;
    return f;
}
