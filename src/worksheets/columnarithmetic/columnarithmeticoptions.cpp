/*
 * Gives the digit limits per operation: multiplication allows 5 and 3 digits, addition and
 * subtraction 6 and 6.
 */
#include "worksheets/columnarithmetic/columnarithmeticoptions.h"

namespace ColumnArithmetic {

int MaxFirstDigits(ColumnOperation operation)
{
    return operation == ColumnOperation::Multiplication ? 5 : 6;
}

int MaxSecondDigits(ColumnOperation operation)
{
    return operation == ColumnOperation::Multiplication ? 3 : 6;
}

} // namespace ColumnArithmetic
