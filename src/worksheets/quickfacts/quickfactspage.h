#pragma once

// The page elements of a Quick Facts worksheet: nine arrays of 100.

#include <QString>

class PageModel;
struct PageElement;

namespace QuickFacts {

inline constexpr int MaxQuickFacts = 100;

namespace QuickFactsElements {
inline const QString Number = QStringLiteral("lblNumber");
inline const QString FirstNum = QStringLiteral("lblFirstNum");
inline const QString Operand = QStringLiteral("lblOperand");
inline const QString LastNum = QStringLiteral("lblLastNum");
inline const QString EqualSign = QStringLiteral("lblEqualSign");
inline const QString Answer = QStringLiteral("lblAnswer");
inline const QString Bar = QStringLiteral("linLine");
inline const QString AnswerLine = QStringLiteral("ALine");
inline const QString DivisionBar = QStringLiteral("linDivision");
} // namespace QuickFactsElements

// Creates the design elements (index 1) of the nine arrays if missing,
// marks lblAnswer(1) with AnswerColor=True, then creates elements 2 to
// 100 as copies. Safe to run again on the same page.
void LoadControls(PageModel& page);

// Hides the nine elements of questions 1 to 100 and empties the Tags of
// linLine(i) and lblFirstNum(i).
void HideQuestionElements(PageModel& page);

// The elements of question i; a missing one is a stand-in that ignores
// changes.
struct QuickFactElements {
    PageElement& number;
    PageElement& first;
    PageElement& operand;
    PageElement& last;
    PageElement& equal;
    PageElement& answer;
    PageElement& bar;
    PageElement& answerLine;
    PageElement& divisionBar;
};
QuickFactElements QuestionElements(PageModel& page, int i);

} // namespace QuickFacts
