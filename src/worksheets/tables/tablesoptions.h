#pragma once

// The options of the Multiplication and Addition Tables panel.

#include "worksheets/tables/tablegaps.h"

#include <QString>
#include <cstdint>

// optTable(0..2), in this order.
enum class TableKind : int16_t { Multiplication10 = 0, Multiplication12 = 1, Addition10 = 2 };
inline constexpr int TableKindCount = 3;

// Rows (and columns) of numbers: 12 for the 12 by 12 table, else 10.
int TableSize(TableKind kind);
bool IsAddition(TableKind kind);

struct TablesOptions {
    TableKind Kind = TableKind::Multiplication10;
    // What a new table does besides: rows and columns in random order,
    // numbers hidden.
    bool ScrambleRows = false;
    bool ScrambleColumns = false;
    TableGaps Gaps;
};

// The largest table, and the elements its page keeps ready.
inline constexpr int MaxTableSize = 12;
