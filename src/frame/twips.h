#pragma once
// Layout measures are given in twips; 15 twips make one logical pixel at 96 dpi, and
// Qt's high-DPI scaling does the rest.

#include <QRect>
#include <QSize>

constexpr int tw(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / 15; }
inline QRect twRect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
inline QSize twSize(int width, int height) { return QSize(tw(width), tw(height)); }
