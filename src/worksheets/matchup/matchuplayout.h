#pragma once

// Placing a Match-Up worksheet on the page: one question per row at the
// left, every answer once in a shuffled column at the right with a letter
// before it, dots at both ends of the lines, and the answer key (the
// letter of each question's answer, a line from each question to its
// answer).

#include "worksheets/matchup/matchupoptions.h"
#include "worksheets/questionfit.h"

#include <QString>

class PageModel;
class clsWorkSheetSettings;
struct WorksheetEnvironment;

namespace MatchUp {

// The letter of answer row 1 to 41: "A" to "Z", then "r" for row 27 (a
// letter no other row has, and none a pupil mistakes for another one on
// the sheet), then "a" to "n" from row 28 on. Any other row: "".
QString MatchLetter(int row);

// The greatest width among labels 1 to n of an array; 0 when n is 0.
double WidestLabel(PageModel& page, const QString& array, int n);

// Lays out questions 1 to WS.Page.intQuestions: per-row count 1 and one
// row per question into WS.Page, numbers, questions and answer lines,
// the answer column with its letters, a new shuffle of the answers into
// it with the key that goes with it, the dots, the matching style.
// Answers stay shown or hidden as they were. Shows the page at the end.
// The answers are computed afresh in question order first, so a second
// layout shuffles the answers and not the rows of the first.
void FinalLayout(PageModel& page, clsWorkSheetSettings& ws, const MatchUpOptions& options,
                 const WorksheetEnvironment& env);

// Marks the key elements of the style with Status=On (lblAnswer for
// letters, linHoriz for lines) and shows the row letters unless the style
// is "Connecting Lines". The key itself stays shown or hidden.
void ApplyMatchingStyle(PageModel& page, int n, MatchingStyle style);

// The answer key of questions 1 to n: Answers shows the marked key
// elements, ClearAnswers hides all of them. The answer-key mark is the
// document's.
void Answers(PageModel& page, int n);
void ClearAnswers(PageModel& page, int n);

// The parts of questions 1 to n and of answer rows 1 to n for the fit
// check, each row a unit of its own: the connecting lines cross rows by
// design and are left out; the key letter counts hidden or not.
std::vector<QuestionParts> FitParts(const PageModel& page, int n);

} // namespace MatchUp
