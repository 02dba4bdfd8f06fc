#pragma once

// Drawing column sums so that the regrouping rule holds by construction:
// the columns that carry (or borrow) are chosen first, among the plans the
// digits allow, then each column's digits among the pairs that give
// exactly that. Nothing is drawn and thrown away, so no request can fail
// half way: what cannot be met is found by counting, before any draw.

#include "worksheets/columnarithmetic/columnarithmeticoptions.h"

#include "settings/worksheetenvironment.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace ColumnArithmetic {

struct ColumnQuestion {
    ColumnOperation Operation = ColumnOperation::Addition;
    int64_t First = 0;
    int64_t Second = 0;
    bool operator==(const ColumnQuestion& other) const
    {
        return Operation == other.Operation && First == other.First && Second == other.Second;
    }
};

// What one operation asks for: digits of each number and the rule.
struct ColumnRequest {
    ColumnOperation Operation = ColumnOperation::Addition;
    int FirstDigits = 1;
    int SecondDigits = 1;
    Regrouping Regroup = Regrouping::Sometimes;   // multiplication ignores it
};

ColumnRequest RequestFor(const ColumnArithmeticOptions& options, ColumnOperation operation);

// How many different questions meet the request (0 when none can).
uint64_t DistinctQuestions(const ColumnRequest& request);

// One question meeting the request; the request must have questions.
ColumnQuestion DrawQuestion(const ColumnRequest& request);

// The operation of each of n questions: the ticked ones in equal shares
// at random, or in runs of perRow.
std::vector<ColumnOperation> ChooseOperations(const ColumnArithmeticOptions& options, int n, int perRow);

// n questions from the options, none twice where the digits allow it.
// The options must have no problem.
std::vector<ColumnQuestion> DrawQuestions(const ColumnArithmeticOptions& options, int n, int perRow);

// Digits beyond what a ticked operation takes, in words; empty when none are.
QString DigitsProblem(const ColumnArithmeticOptions& options);

// Why no worksheet can be made from the options, in words; empty when one can.
QString OptionsProblem(const ColumnArithmeticOptions& options);

// Column i (0 the ones) regroups: carries out of it (addition) or
// borrows into it (subtraction). Empty for multiplication.
std::vector<bool> RegroupedColumns(const ColumnQuestion& question);

int64_t Answer(const ColumnQuestion& question);
// Multiplication by a number of two or more digits: the first number
// times each digit of the second, shifted to its place (ones first).
std::vector<int64_t> PartialProducts(const ColumnQuestion& question);

QString OperationName(ColumnOperation operation);
// "472 + 389", with the signs given.
QString QuestionText(const ColumnQuestion& question, const OperationSigns& signs);

} // namespace ColumnArithmetic
