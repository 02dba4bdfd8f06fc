#pragma once

// Everything the Long Division options panel holds, as plain data, and
// the one division every question and its key are made from.

#include <QList>
#include <array>
#include <cstdint>

enum class RemainderRule : int16_t { None = 0, Allowed = 1, Always = 2 };
// Whether a quotient has a 0 among its digits (618 / 6 = 103).
enum class ZeroRule : int16_t { Either = 0, Avoid = 1, Require = 2 };

inline constexpr int MaxLongDivisions = 20;
inline constexpr int MinDividendDigits = 2;
inline constexpr int MaxDividendDigits = 5;
inline constexpr int MinTickedDivisor = 2;
inline constexpr int MaxTickedDivisor = 12;

// Ticked state of the divisor boxes; 0 and 1 are never used.
using DivisorSet = std::array<bool, MaxTickedDivisor + 1>;
DivisorSet DivisorsFromTo(int first, int last);
QList<int> TickedDivisors(const DivisorSet& set);

struct LongDivisionOptions {
    int16_t Questions = 9;             // txtQuestions(0); nine fit at the default size
    int16_t DividendDigitsLow = 3;     // txtDividendDigits(0)
    int16_t DividendDigitsHigh = 3;    // txtDividendDigits(1)
    // Divisors from the ticked boxes, or every divisor of a digit count
    // (one digit 2 to 9, two digits 10 to 99).
    bool DivisorsByDigits = false;     // optDivisors(0) ticked boxes, optDivisors(1) digits
    DivisorSet Divisors = DivisorsFromTo(2, 9);   // chkDivisor(2..12)
    int16_t DivisorDigits = 1;         // cboDivisorDigits: 1 or 2
    RemainderRule Remainders = RemainderRule::None;   // optRemainders(0..2)
    ZeroRule ZeroInQuotient = ZeroRule::Either;      // optZero(0..2)
    bool Grid = false;                 // chkGrid(0)
};

// The divisors the options allow, ascending.
QList<int> AllowedDivisors(const LongDivisionOptions& options);

// Whether a quotient has a 0 digit.
bool HasZeroDigit(int64_t number);
