#pragma once

// The options of the Hundred Table panel: the start value and the step,
// as their boxes hold them (digits and "-", at most four characters).

#include "worksheets/tables/tablegaps.h"

#include <QString>
#include <cstdint>

struct HundredTableOptions {
    QString StartAt = QStringLiteral("1");       // txtStartAt(0)
    QString IncrementBy = QStringLiteral("1");   // txtIncrementBy(0)
    TableGaps Gaps;                              // hidden in a new table
};

inline constexpr int HundredTableBoxLength = 4;

// What a box can hold: up to four digits and minus signs.
bool IsBoxText(const QString& text);
// The whole number a box gives; a blank box, a lone "-" and anything else
// that is no whole number (such as "5-3") give 1.
int BoxValue(const QString& text);
// Before a generation: a box that gives no whole number is set to "1".
void CheckStartValues(HundredTableOptions& options);
