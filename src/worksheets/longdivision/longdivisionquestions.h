#pragma once

// Drawing long-division questions from the options: dividends of the
// chosen digit counts, divisors from the allowed ones, remainders and
// zeros in the quotient as asked, no dividend below its divisor and no
// question twice where the choices leave enough.

#include "worksheets/longdivision/longdivisionoptions.h"

#include <QString>
#include <cstdint>
#include <vector>

struct LongDivisionQuestion {
    int64_t Dividend = 0;
    int64_t Divisor = 1;
    bool operator==(const LongDivisionQuestion& other) const
    {
        return Dividend == other.Dividend && Divisor == other.Divisor;
    }
};

// Whether the question keeps every rule of the options.
bool MeetsOptions(const LongDivisionQuestion& question, const LongDivisionOptions& options);

// Why no question can be made with these options, in words; empty when
// one can.
QString ImpossibleReason(const LongDivisionOptions& options);

// options.Questions questions, drawn through Rnd(); none when the options
// allow none.
std::vector<LongDivisionQuestion> DrawQuestions(const LongDivisionOptions& options);
