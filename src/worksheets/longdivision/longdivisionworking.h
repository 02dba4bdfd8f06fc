#pragma once

// The working of a long division as it is written under the dividend:
// for each quotient digit a product and the difference with the next
// digit brought down. Columns count the dividend's digits from the left,
// 0 first; a row's number ends under its column.

#include <cstdint>
#include <vector>

struct LongDivisionStep {
    int Column = 0;          // the dividend digit above which the quotient digit stands
    int64_t Partial = 0;     // the number divided in this step
    int Digit = 0;           // the quotient digit
    int64_t Product = 0;     // Digit x divisor, written under Partial
    // Partial - Product, with the next dividend digit brought down when
    // there is one: the next step's Partial, or the remainder at the end.
    int64_t Difference = 0;
    int DifferenceColumn = 0;
};

struct LongDivisionWorking {
    int FirstColumn = 0;     // where the quotient starts
    std::vector<LongDivisionStep> Steps;
    int64_t Quotient = 0;
    int64_t Remainder = 0;
};

// The working of dividend / divisor (dividend at least divisor, divisor
// at least 1); no steps otherwise.
LongDivisionWorking WorkLongDivision(int64_t dividend, int64_t divisor);

// The number of decimal digits of a number (1 for 0).
int DigitCount(int64_t number);
