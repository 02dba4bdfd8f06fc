#pragma once

// Drawing Quick Facts questions at random and computing their answers.

#include "worksheets/quickfacts/quickfactsoptions.h"

#include <QString>
#include <optional>
#include <vector>

class PageModel;
class clsWorkSheetSettings;
struct PageElement;
struct OperationSigns;
struct WorksheetEnvironment;

namespace QuickFacts {

// One question as written on the page: for a division the first number is
// the dividend (divisor times quotient) and the second the divisor.
struct QuickFact {
    QuickFactOperation Operation = QuickFactOperation::Addition;
    int First = 0;
    int Second = 0;
};

// "Addition", "Subtraction", "Multiplication", "Division": the Operation
// Tag value of lblFirstNum(i).
QString OperationName(QuickFactOperation operation);
std::optional<QuickFactOperation> OperationFromName(const QString& name);
// The operation in the Operation Tag of a question's lblFirstNum.
std::optional<QuickFactOperation> QuestionOperation(const PageElement& firstNumber);
// "+", or the minus, times or division sign the preferences chose.
QString OperationSign(QuickFactOperation operation, const OperationSigns& signs);

// The operation of every question 1 to n (index 0 is question 1). perRow
// is the run length of the By Row distribution.
std::vector<QuickFactOperation> ChooseOperations(const QuickFactsOptions& options, int n,
                                                 int perRow);

// n questions drawn from the options with Rnd(); pairs repeat within an
// operation only after its attempts are spent.
std::vector<QuickFact> DrawQuestions(const QuickFactsOptions& options, int n, int perRow);

// Hides the page and the answers, draws WS.Page.intQuestions questions,
// writes them into the page elements and computes their answers. The run
// length of By Row is the per-row count of the latest layout.
void Questions(PageModel& page, clsWorkSheetSettings& ws, const QuickFactsOptions& options,
               const WorksheetEnvironment& env);

// Writes question i: operand captions, sign and the Operation Tag.
void WriteQuestion(PageModel& page, int i, const QuickFact& fact, const OperationSigns& signs);

// Recomputes the answers of questions 1 to n from the captions.
void ProcessAnswers(PageModel& page, int n);

// Recomputes the answer of question i from its captions, as after the
// number editor changed one of its numbers. A question without an
// Operation Tag keeps its answer.
void RecomputeAnswer(PageModel& page, int i);

// The answer text of an operation on two operand captions. Operands are
// rounded to whole numbers (halves to even) and computed in 64 bits, so
// 999 x 999 gives 998001. nullopt when an operand is not a number or lies
// outside the 32-bit range. An uneven division answers with its
// remainder ("6 R2").
std::optional<QString> AnswerText(QuickFactOperation operation, const QString& first,
                                  const QString& second);

} // namespace QuickFacts
