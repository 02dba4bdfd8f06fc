#pragma once

// Drawing Match-Up questions at random from the counts, ranges and limits
// of the options, and computing their answers.

#include "worksheets/matchup/matchupoptions.h"
#include "worksheets/numberformat.h"

#include <QString>
#include <optional>
#include <vector>

class PageModel;
class clsWorkSheetSettings;
struct PageElement;
struct OperationSigns;
struct WorksheetEnvironment;

namespace MatchUp {

// "Addition", "Subtraction", "Multiplication", "Division": the Operation
// Tag value of lblOperand(i).
QString OperationName(MatchUpOperation operation);
std::optional<MatchUpOperation> OperationFromName(const QString& name);
// "+", or the minus, times or division sign of the preferences.
QString OperationSign(MatchUpOperation operation, const OperationSigns& signs);

// A number from low to high, bounds given as the boxes hold them. When
// high has two or more digits more than low, high + 1 is first divided by
// a random power of ten, so that small numbers come up as often as large
// ones (1 to 100: half the draws are 1 to 10).
int Draw(const QString& low, const QString& high);

// The rules GenerateOperandPairs applies to each drawn pair, in this order.
struct PairRules {
    bool LimitSums = false;
    int SumLimit = DefaultMatchUpLimit;
    bool Subtraction = false;          // no negative differences
    bool LimitDifferences = false;
    int DifferenceLimit = DefaultMatchUpLimit;
    bool BasicFactsSubtraction = false;   // differences at most 9
};

struct OperandPair {
    int16_t First = 0;
    int16_t Second = 0;
};

// count pairs drawn from the ranges under the rules. A pair already drawn
// in this call is drawn again, up to 30 attempts; after 30 the last one is
// taken.
std::vector<OperandPair> GenerateOperandPairs(const OperationRanges& ranges, int count, const PairRules& rules);

// The operation of each question 1 to n (index 0 is question 1): Random
// draws an operation with questions left for each question; Grouped gives
// the additions first, then subtractions, multiplications, divisions. n is
// never more than the counts' total.
std::vector<MatchUpOperation> ChooseOperations(const MatchUpOptions& options, int n);

// One question as written on the page: for a division the first number
// is the dividend (divisor times quotient) and the second the divisor.
struct MatchUpQuestion {
    MatchUpOperation Operation = MatchUpOperation::Addition;
    int First = 0;
    int Second = 0;
};

// n questions drawn from the options with Rnd().
std::vector<MatchUpQuestion> DrawQuestions(const MatchUpOptions& options, int n);

// Hides the answer key, draws WS.Page.intQuestions questions, writes them
// into the page and computes their answers into lblFourthNum in question
// order.
void Questions(PageModel& page, const clsWorkSheetSettings& ws, const MatchUpOptions& options,
               const WorksheetEnvironment& env);

// Writes question i: numbers with digit grouping, sign, Operation Tag.
void WriteQuestion(PageModel& page, int i, const MatchUpQuestion& question, const OperationSigns& signs);

// The answer text of an operation on two number captions (digit grouping
// accepted, decimals rounded half to even, each within 32 bits); a
// division with a zero gives 0, an uneven one its remainder ("3 R1").
// nullopt when a caption is no such number.
std::optional<QString> AnswerText(MatchUpOperation operation, const QString& first, const QString& second);

// lblFourthNum(i) = the answer of question i, for i from 1 to n. A
// question with no known operation, or whose numbers give no answer,
// keeps its answer.
void ProcessAnswers(PageModel& page, int n);

} // namespace MatchUp
