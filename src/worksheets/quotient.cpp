/*
 * Formats a division's answer; C++ truncation gives quotient -6 and remainder -2 for -32 / 5,
 * shown as "-6 R2" once the sign is dropped.
 */
#include "worksheets/quotient.h"

QString QuotientText(int64_t dividend, int64_t divisor,
                     const std::function<QString(int64_t)>& format)
{
    if (dividend == 0 || divisor == 0)
        return format(0);
    const int64_t quotient = dividend / divisor;
    const int64_t remainder = dividend % divisor;
    if (remainder == 0)
        return format(quotient);
    return format(quotient) + QStringLiteral(" R") + format(remainder < 0 ? -remainder : remainder);
}
