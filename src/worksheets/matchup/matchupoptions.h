#pragma once

// Everything the Match-Up options panel holds, as plain data, and the
// rules its handlers follow. Number boxes keep their texts: a blank box
// is a state of its own, and the drawing of a number looks at how many
// digits its bounds have.

#include <QString>
#include <array>
#include <cstdint>

// Operations are numbered in this order everywhere: the inner tabs, the
// counts, the ranges and the "Basic Facts" boxes.
enum class MatchUpOperation : int16_t { Addition = 0, Subtraction = 1, Multiplication = 2, Division = 3 };
inline constexpr int MatchUpOperationCount = 4;

enum class MatchUpMix : int16_t { Random = 0, Grouped = 1 };
// The option buttons of "Matching Options", in their order.
enum class MatchingStyle : int16_t { Letters = 0, ConnectingLines = 1, LettersAndLines = 2 };

inline constexpr int MaxMatchUpQuestions = 30;
// A limit box left blank counts as this.
inline constexpr int DefaultMatchUpLimit = 10;

// One operand's bounds as its two boxes hold them (digits, or blank).
struct OperandRange {
    QString Low;
    QString High;
    bool operator==(const OperandRange& o) const { return Low == o.Low && High == o.High; }
};

// The two rows of an operation's "Range" frame. For division the first
// row is the divisor and the second the quotient.
struct OperationRanges {
    OperandRange First;
    OperandRange Second;
    bool operator==(const OperationRanges& o) const { return First == o.First && Second == o.Second; }
};

// The ranges "Basic Facts" writes: 1 to 9 for both rows, except the
// minuend, 1 to 18.
OperationRanges BasicFactsRanges(MatchUpOperation operation);
// The ranges of a new window: the basic-facts ones.
std::array<OperationRanges, MatchUpOperationCount> DefaultRanges();

struct MatchUpOptions {
    // txtNumQuestions(0..3): each 0 to 30; a blank box counts 0.
    std::array<int16_t, MatchUpOperationCount> Counts{20, 0, 0, 0};
    // txtA1Range/txtA2Range, txtS1Range/txtS2Range, txtM1Range/txtM2Range,
    // txtD1Range/txtD2Range (index 0 low, 1 high).
    std::array<OperationRanges, MatchUpOperationCount> Ranges = DefaultRanges();
    // chkBasicFacts(0..3). Ticking one writes its ranges (SetBasicFacts).
    std::array<bool, MatchUpOperationCount> BasicFacts{};
    bool LimitSums = false;                              // chkLimitSums(0)
    QString SumLimit = QStringLiteral("10");             // txtSumLimit(0)
    bool LimitDifferences = false;                       // chkLimitDifferences(0)
    QString DifferenceLimit = QStringLiteral("10");      // txtDiffLimit(0)
    MatchUpMix Mix = MatchUpMix::Random;                 // optQuestionMix
    MatchingStyle Style = MatchingStyle::LettersAndLines;   // optAnswers

    int16_t Count(MatchUpOperation operation) const { return Counts[size_t(operation)]; }
    const OperationRanges& RangesOf(MatchUpOperation operation) const { return Ranges[size_t(operation)]; }
};

// The sum of the four counts (each taken as 0 to 30). Above 30 the
// worksheet is refused.
int TotalQuestions(const MatchUpOptions& options);

// "Basic Facts" of an operation ticked or unticked. Ticking writes the
// basic-facts ranges, and for subtraction unticks "Limit Differences:";
// unticking keeps the ranges as they are.
void SetBasicFacts(MatchUpOptions& options, MatchUpOperation operation, bool ticked);

// The panel's enabled states, which follow from the options.
bool RangeBoxesEnabled(const MatchUpOptions& options, MatchUpOperation operation);
bool LimitDifferencesEnabled(const MatchUpOptions& options);

// Before a generation: a range box that is blank (or holds only "-")
// becomes "1".
void CheckRanges(MatchUpOptions& options);

// A limit box's value; a blank box, or one that is no whole number,
// counts as DefaultMatchUpLimit.
int LimitValue(const QString& text);

// The names of the range boxes: row 0 the first operand, row 1 the second
// ("txtA1Range", "txtA2Range", ...).
QString RangeBoxName(MatchUpOperation operation, int row);
