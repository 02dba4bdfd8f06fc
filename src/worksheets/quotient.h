#pragma once

// The answer of a division as a worksheet's key shows it: the quotient
// when the division comes out even, otherwise quotient and remainder
// ("6 R2"). A rounded quotient would be a wrong answer.

#include <QString>

#include <cstdint>
#include <functional>

// A zero dividend or divisor answers 0. The remainder keeps the
// dividend's sign away: -32 / 5 gives "-6 R2".
QString QuotientText(int64_t dividend, int64_t divisor,
                     const std::function<QString(int64_t)>& format);
