#pragma once
// Percentages and the counts derived from them round to the nearest integer with halves
// going to the even neighbour. Worked on the exact fraction, so 2.5 never becomes 2.4999.

#include <QtGlobal>

// numerator / denominator rounded; 0 when the denominator is not positive.
inline int Round_HalfEven(qint64 numerator, qint64 denominator)
{
    if (denominator <= 0)
        return 0;
    const bool negative = numerator < 0;
    const qint64 n = negative ? -numerator : numerator;
    qint64 q = n / denominator;
    const qint64 twiceRest = 2 * (n % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && q % 2 == 1))
        ++q;
    return int(negative ? -q : q);
}
