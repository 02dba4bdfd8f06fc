/*
 * Works out a long division digit by digit as it is written by hand, and counts decimal digits.
 * WorkLongDivision gathers leading dividend digits until they reach the divisor, then makes one
 * step per remaining column; each step's Difference becomes the next step's Partial, and the
 * quotient is built from the step digits.
 */
#include "worksheets/longdivision/longdivisionworking.h"

#include <string>

int DigitCount(int64_t number)
{
    int digits = 1;
    for (number /= 10; number > 0; number /= 10)
        ++digits;
    return digits;
}

// For 1234 / 5, the 1 is below 5, so FirstColumn is 1 with Partial 12. The steps give digits 2, 4
// and 6 with differences 23, 34 and 4, so Quotient is 246 and Remainder is 4.
LongDivisionWorking WorkLongDivision(int64_t dividend, int64_t divisor)
{
    LongDivisionWorking working;
    if (divisor < 1 || dividend < divisor)
        return working;
    const std::string digits = std::to_string(dividend);
    const int n = int(digits.size());
    // The quotient starts above the first digit at which the leading part
    // of the dividend reaches the divisor.
    int64_t partial = 0;
    int column = 0;
    for (; column < n; ++column) {
        partial = partial * 10 + (digits[size_t(column)] - '0');
        if (partial >= divisor)
            break;
    }
    working.FirstColumn = column;
    for (; column < n; ++column) {
        LongDivisionStep step;
        step.Column = column;
        step.Partial = partial;
        step.Digit = int(partial / divisor);
        step.Product = step.Digit * divisor;
        const int64_t left = partial - step.Product;
        if (column + 1 < n) {
            step.Difference = left * 10 + (digits[size_t(column + 1)] - '0');
            step.DifferenceColumn = column + 1;
        } else {
            step.Difference = left;
            step.DifferenceColumn = column;
        }
        working.Quotient = working.Quotient * 10 + step.Digit;
        working.Steps.push_back(step);
        partial = step.Difference;
    }
    // Steps cannot be empty here, because a dividend of at least the divisor stops the first loop
    // before its last column.
    working.Remainder = working.Steps.back().Difference;
    return working;
}
