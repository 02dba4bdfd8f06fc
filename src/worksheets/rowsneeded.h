#pragma once

// Row count shared by the worksheet layouts.

#include <cstdint>

// Questions over questions per row, rounded up; 0 when perRow is not
// positive.
int16_t RowsNeeded(int questions, int perRow);
