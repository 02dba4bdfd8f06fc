#pragma once

// Everything the Missing Numbers options panel holds, as plain data.

#include "worksheets/quickfacts/quickfactsoptions.h"

#include <QList>
#include <array>
#include <cstdint>

namespace MissingNumbers {
inline constexpr int MaxQuestions = 60;
inline constexpr int MaxValue = 1000;
// Related facts of one triple: a + b, b + a, c - a, c - b.
inline constexpr int FamilySize = 4;
} // namespace MissingNumbers

// Which number of a sentence is left blank, in the order of the shares.
// The whole numbers first to last.
QList<int> ValuesFromTo(int first, int last);

enum class BlankPlace : int16_t { Answer = 0, First = 1, Second = 2, Mixed = 3 };
enum class BlankStyle : int16_t { Box = 0, Line = 1 };

struct MissingNumbersOptions {
    int16_t Questions = 20;
    std::array<bool, QuickFactOperationCount> Operations{true, true, false, false};
    QList<int> FirstValues = ValuesFromTo(1, 10);
    QList<int> SecondValues = ValuesFromTo(1, 10);
    int SumLimit = 0;   // 0: no limit on sums
    BlankPlace Blank = BlankPlace::Mixed;
    // Shares of answer, first and second blanks on a mixed sheet.
    std::array<int, 3> Shares{20, 40, 40};
    bool FactFamilies = false;
    BlankStyle Style = BlankStyle::Box;
    int16_t Numbering = 1;   // 0 none, 1 by row, 2 by column

    bool Ticked(QuickFactOperation operation) const { return Operations[size_t(operation)]; }
};

// The questions a sheet gets: with fact families whole families only.
int QuestionsOnSheet(const MissingNumbersOptions& options);
