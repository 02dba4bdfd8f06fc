#pragma once

// Placing long-division questions on the page with room for their
// working, and the answer key: the quotient over the bar and every row of
// the working under the dividend's digits.

#include "worksheets/longdivision/longdivisionoptions.h"
#include "worksheets/longdivision/longdivisionquestions.h"
#include "worksheets/questionfit.h"

#include <vector>

class PageModel;
class clsWorkSheetSettings;
struct WorksheetEnvironment;

namespace LongDivision {

// The questions of the page, 1 to WS.Page.intQuestions, as their labels hold them.
std::vector<LongDivisionQuestion> PageQuestions(const PageModel& page, const clsWorkSheetSettings& ws);

// Writes the questions into their labels and WS.Page.intQuestions.
void PutQuestions(PageModel& page, clsWorkSheetSettings& ws, const std::vector<LongDivisionQuestion>& questions);

// Questions in one row for the widest of them, one to three.
int QuestionsPerRow(const PageModel& page, const clsWorkSheetSettings& ws);

// Lays out the page's questions in the work space: numbers, the division
// in the worksheet's division style, the working of the key (shown or
// hidden as answersShown says), its room and the optional grid.
void FinalLayout(PageModel& page, clsWorkSheetSettings& ws, const LongDivisionOptions& options,
                 const WorksheetEnvironment& env, bool answersShown);

void Answers(PageModel& page, const clsWorkSheetSettings& ws, bool shown);

// Rules of the working in the answer colour and grid lines light: after
// the line settings gave every line the worksheet's line colour.
void ColorLines(PageModel& page, const clsWorkSheetSettings& ws, const WorksheetEnvironment& env);

std::vector<QuestionParts> FitParts(const PageModel& page, const clsWorkSheetSettings& ws);

}  // namespace LongDivision
