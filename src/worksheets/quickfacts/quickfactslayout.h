#pragma once

// Placing Quick Facts questions on the page, their answer lines and the
// answer key. Every function takes the page, the worksheet settings and
// the panel options; the window adds its own steps (the answer-key
// marker, the number editor) around them.

#include "worksheets/quickfacts/quickfactsoptions.h"

#include "worksheets/questionfit.h"

#include <cstdint>
#include <vector>

class PageModel;
class clsWorkSheetSettings;
struct WorksheetEnvironment;

namespace QuickFacts {

// The manual per-row setting when ticked and neither blank nor "0" (1 to
// 9), otherwise the automatic count for n questions in the orientation;
// with large print, at most one fewer than the automatic count.
int16_t GetQuestionsPerRow(const QuickFactsOptions& options, int n, bool largePrint = false);

// Lays out questions 1 to WS.Page.intQuestions in the work space: per-row
// and row counts into WS.Page, numbers, each question in its orientation
// or division style, answer lines; erases and redraws circles and curves.
// Answers stay shown or hidden as they were. Shows the page at the end.
// Writes the numbering laid out into options.Numbering.
void FinalLayout(PageModel& page, clsWorkSheetSettings& ws, QuickFactsOptions& options,
                 const WorksheetEnvironment& env);

// Regenerates: WS.Page.intQuestions from the options, every question
// element hidden, new questions, then FinalLayout.
void Generate(PageModel& page, clsWorkSheetSettings& ws, QuickFactsOptions& options,
              const WorksheetEnvironment& env);

// One question at anchor (x, top).
void LayoutVertical(PageModel& page, int i, double x, double top);
void LayoutHorizontal(PageModel& page, int i, double x, double top, int perRow,
                      double workSpaceWidth);
void LayoutLongDivision(PageModel& page, int i, double x, double top);
void LayoutDivisionBar(PageModel& page, int i, double x, double top);

// Question i is a division: its Operation Tag says so, or, without one,
// its sign is the division sign.
bool IsDivisionQuestion(PageModel& page, int i, const QString& divisionSign);

// "Answer Line": shows ALine(1..n) when ticked (vertical divisions
// excepted), hides them otherwise. No re-layout.
void ShowAnswerLines(PageModel& page, int n, const QuickFactsOptions& options,
                     const QString& divisionSign);

// The answer key: shows or hides lblAnswer(1..n). ClearAnswers also hides
// a number editor box picChange kept on the page; an editor widget, the
// number editor's closing and the answer-key marker are the window's steps
// after these.
void Answers(PageModel& page, const clsWorkSheetSettings& ws);
void ClearAnswers(PageModel& page, const clsWorkSheetSettings& ws);

// The parts of questions 1 to n as laid out, for the fit check: what is
// shown, the answer of the key always, and each shown answer line with
// its answer.
std::vector<QuestionParts> FitParts(const PageModel& page, int n);

} // namespace QuickFacts
