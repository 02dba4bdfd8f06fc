#pragma once

// The page elements of a Long Division worksheet: for each of up to 20
// questions its number, divisor, dividend, quotient, bar and bracket
// side, the labels and rules of its working, and the lines of its digit
// grid.

#include <QString>

class PageModel;
struct PageElement;

namespace LongDivision {

// Rows of working per question: a product and a difference for each of
// at most five quotient digits.
inline constexpr int MaxSteps = 5;
inline constexpr int WorkRows = 2 * MaxSteps;
// Columns of a five-digit dividend and rows of working, each with its
// closing line.
inline constexpr int GridLines = 6 + WorkRows + 1;

namespace Elements {
inline const QString Number = QStringLiteral("lblNumber");
inline const QString Divisor = QStringLiteral("lblDivisor");
inline const QString Dividend = QStringLiteral("lblDividend");
inline const QString Quotient = QStringLiteral("lblQuotient");
inline const QString Bar = QStringLiteral("linBar");
inline const QString Bracket = QStringLiteral("linBracket");
inline const QString Work = QStringLiteral("lblWork");
inline const QString Rule = QStringLiteral("linRule");
inline const QString Grid = QStringLiteral("linGrid");
}  // namespace Elements

// Index of working row (0-based), rule (step) or grid line of question i.
inline int WorkIndex(int i, int row) { return (i - 1) * WorkRows + row + 1; }
inline int RuleIndex(int i, int step) { return (i - 1) * MaxSteps + step + 1; }
inline int GridIndex(int i, int line) { return (i - 1) * GridLines + line + 1; }

// Creates the design elements and their copies if missing; the quotient
// and working labels carry the answer colour. Safe to run again.
void LoadControls(PageModel& page);

// Hides every question element and empties the question captions.
void HideQuestionElements(PageModel& page);

}  // namespace LongDivision
