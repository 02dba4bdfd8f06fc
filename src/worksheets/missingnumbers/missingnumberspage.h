#pragma once

// The page of a Missing Numbers worksheet: its element arrays, sentences
// written into them and read back, the layout in rows and the answer key.

#include "worksheets/missingnumbers/missingnumbersquestions.h"
#include "worksheets/questionfit.h"

#include <optional>
#include <vector>

class PageModel;
class clsWorkSheetSettings;
struct WorksheetEnvironment;

namespace MissingNumbers {

namespace Elements {
inline const QString Number = QStringLiteral("lblNumber");
inline const QString FirstNum = QStringLiteral("lblFirstNum");
inline const QString Operand = QStringLiteral("lblOperand");
inline const QString SecondNum = QStringLiteral("lblSecondNum");
inline const QString EqualSign = QStringLiteral("lblEqualSign");
inline const QString Result = QStringLiteral("lblResult");
inline const QString Answer = QStringLiteral("lblAnswer");
// The blank: a box of four lines, or its bottom line alone.
inline const QString BlankTop = QStringLiteral("linBlankTop");
inline const QString BlankBottom = QStringLiteral("linBlankBottom");
inline const QString BlankLeft = QStringLiteral("linBlankLeft");
inline const QString BlankRight = QStringLiteral("linBlankRight");
} // namespace Elements

// Creates the arrays (1 to MaxQuestions) if missing. Safe to run again.
void LoadControls(PageModel& page);

// Writes sentence i: all three numbers (the blank's hidden by the
// layout), the sign, the missing number as the answer, and the
// operation and blank place in the Tag of lblFirstNum(i).
void WriteSentence(PageModel& page, int i, const Sentence& sentence, const OperationSigns& signs);
// Sentence i as the page holds it; nothing when the page has none.
std::optional<Sentence> ReadSentence(const PageModel& page, int i);

// New sentences from the options into the page, then FinalLayout.
void Generate(PageModel& page, clsWorkSheetSettings& ws, MissingNumbersOptions& options,
              const WorksheetEnvironment& env);
// Lays out sentences 1 to WS.Page.intQuestions in rows, numbered like
// Quick Facts; every blank as wide as the largest possible answer.
// Writes the numbering laid out back into options.Numbering.
void FinalLayout(PageModel& page, clsWorkSheetSettings& ws, MissingNumbersOptions& options);

void Answers(PageModel& page, const clsWorkSheetSettings& ws);
void ClearAnswers(PageModel& page, const clsWorkSheetSettings& ws);

std::vector<QuestionParts> FitParts(const PageModel& page, int n);

} // namespace MissingNumbers
