/*
 * Helpers for the divisor options: converting between a range of divisors and the ticked-box
 * array, and resolving which divisors the options allow, whether ticked boxes or a whole digit
 * range.
 */
#include "worksheets/longdivision/longdivisionoptions.h"

DivisorSet DivisorsFromTo(int first, int last)
{
    DivisorSet set{};
    for (int n = first; n <= last; ++n)
        if (n >= MinTickedDivisor && n <= MaxTickedDivisor)
            set[size_t(n)] = true;
    return set;
}

QList<int> TickedDivisors(const DivisorSet& set)
{
    QList<int> ticked;
    for (int n = MinTickedDivisor; n <= MaxTickedDivisor; ++n)
        if (set[size_t(n)])
            ticked << n;
    return ticked;
}

QList<int> AllowedDivisors(const LongDivisionOptions& options)
{
    if (!options.DivisorsByDigits)
        return TickedDivisors(options.Divisors);
    QList<int> divisors;
    const bool two = options.DivisorDigits == 2;
    for (int n = two ? 10 : 2; n <= (two ? 99 : 9); ++n)
        divisors << n;
    return divisors;
}

bool HasZeroDigit(int64_t number)
{
    // 0 counts as having a zero digit; a negative number skips the loop and gives false.
    if (number == 0)
        return true;
    for (; number > 0; number /= 10)
        if (number % 10 == 0)
            return true;
    return false;
}
