#pragma once

// Placing Column Arithmetic questions: the numbers right-aligned in
// columns of one digit's width with the sign on the left, a rule under
// the second number, a ruled line for each partial product of a long
// multiplication, carry boxes above the columns and a light grid behind
// the digits when chosen; and the answer key.

#include "worksheets/columnarithmetic/columnarithmeticoptions.h"
#include "worksheets/questionfit.h"

#include <cstdint>
#include <vector>

class PageModel;
class clsWorkSheetSettings;
struct WorksheetEnvironment;

namespace ColumnArithmetic {

// The manual count when set (1 to 9), otherwise as many of the widest
// question as the work space holds side by side (1 to 6).
int16_t GetQuestionsPerRow(const ColumnArithmeticOptions& options, const PageModel& page, int n,
                           double workSpaceWidth);

// Lays out questions 1 to WS.Page.intQuestions; the key stays shown or
// hidden as `answersShown` says. Writes the numbering laid out into the
// options.
void FinalLayout(PageModel& page, clsWorkSheetSettings& ws, ColumnArithmeticOptions& options, bool answersShown);

// New questions from the options, then the layout with the key hidden.
void Generate(PageModel& page, clsWorkSheetSettings& ws, ColumnArithmeticOptions& options,
              const WorksheetEnvironment& env);

// The key: answers, partial products and, with carry boxes, the carries.
void ShowAnswers(PageModel& page, int n, const ColumnArithmeticOptions& options, bool shown);

// The parts of questions 1 to n as laid out, the key always among them.
std::vector<QuestionParts> FitParts(const PageModel& page, int n);

} // namespace ColumnArithmetic
