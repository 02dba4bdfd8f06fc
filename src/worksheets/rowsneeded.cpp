/*
 * Ceiling division: 7 questions at 3 per row give (7 + 2) / 3 = 3 rows.
 */
#include "worksheets/rowsneeded.h"

int16_t RowsNeeded(int questions, int perRow)
{
    if (perRow <= 0 || questions <= 0)
        return 0;
    return int16_t((questions + perRow - 1) / perRow);
}
