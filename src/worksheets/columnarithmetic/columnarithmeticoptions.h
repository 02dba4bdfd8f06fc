#pragma once

// Everything the Column Arithmetic panel holds, as plain data.

#include "worksheets/quickfacts/quickfactsoptions.h"

#include <array>
#include <cstdint>

enum class ColumnOperation : int16_t { Addition = 0, Subtraction = 1, Multiplication = 2 };
inline constexpr int ColumnOperationCount = 3;

// How often a column carries (addition) or borrows (subtraction).
enum class Regrouping : int16_t { Never = 0, Sometimes = 1, Always = 2, EveryColumn = 3 };

namespace ColumnArithmetic {
inline constexpr int MaxQuestions = 60;
// Digits of the first and second number an operation allows.
int MaxFirstDigits(ColumnOperation operation);
int MaxSecondDigits(ColumnOperation operation);
} // namespace ColumnArithmetic

struct ColumnArithmeticOptions {
    int16_t Questions = 20;
    std::array<bool, ColumnOperationCount> Operations{true, false, false};
    std::array<int16_t, ColumnOperationCount> FirstDigits{3, 3, 2};
    std::array<int16_t, ColumnOperationCount> SecondDigits{3, 3, 1};
    Regrouping Regroup = Regrouping::Sometimes;
    bool CarryBoxes = false;
    bool Grid = false;
    bool QuestionsPerRowManual = false;
    int16_t QuestionsPerRow = 4;
    int16_t Numbering = 1;   // 0 none, 1 by row, 2 by column
    QuestionMix Mix = QuestionMix::Random;

    bool Ticked(ColumnOperation operation) const { return Operations[size_t(operation)]; }
    int First(ColumnOperation operation) const { return FirstDigits[size_t(operation)]; }
    int Second(ColumnOperation operation) const { return SecondDigits[size_t(operation)]; }
};
