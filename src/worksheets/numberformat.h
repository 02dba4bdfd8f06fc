#pragma once

// Numbers as the worksheets write them.

#include <QString>

// A whole number with the locale's digit grouping ("###,##0": 1,000).
QString FormatNumber(qint64 value);
