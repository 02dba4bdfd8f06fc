#pragma once

// The page elements of a Match-Up worksheet: thirteen arrays of 30, one
// element of each per question and answer row.

#include <QString>

class PageModel;
struct PageElement;

namespace MatchUp {

namespace MatchUpElements {
inline const QString Number = QStringLiteral("lblNumber");
inline const QString FirstNum = QStringLiteral("lblFirstNum");
inline const QString Operand = QStringLiteral("lblOperand");
inline const QString LastNum = QStringLiteral("lblLastNum");
inline const QString EqualSign = QStringLiteral("lblEqualSign");
inline const QString Letter = QStringLiteral("lblThirdNum");     // letter of answer row i
inline const QString RowAnswer = QStringLiteral("lblFourthNum"); // answer shown in row i
inline const QString Key = QStringLiteral("lblAnswer");          // key letter of question i
inline const QString RowLine = QStringLiteral("linLine");
inline const QString AnswerLine = QStringLiteral("ALine");
inline const QString Connector = QStringLiteral("linHoriz");     // key line of question i
inline const QString QuestionDot = QStringLiteral("imgDot1");
inline const QString RowDot = QStringLiteral("imgDot2");
} // namespace MatchUpElements

// Side of the square dots, in page units.
inline constexpr double DotSize = 2.25;

// Creates the design elements (index 1) of the thirteen arrays if
// missing, marks the dots Print=True and lblAnswer(1) AnswerColor=True,
// then creates elements 2 to 30 as copies. Safe to run again.
void LoadControls(PageModel& page);

// Hides every element of questions 1 to 30; empties the Tags of the
// numbers and signs and takes the Status mark off the answer key.
void HideQuestionElements(PageModel& page);

// The key's mark: Status=On, set or taken off, leaving the rest of the
// Tag as it is (the answer colour of the key letters, the printed width
// of the lines).
void SetStatus(PageElement& element, bool on);
bool StatusOn(const PageElement& element);

// The elements of question and answer row i; a missing one is a stand-in
// that ignores changes.
struct MatchUpRow {
    PageElement& number;
    PageElement& first;
    PageElement& operand;
    PageElement& last;
    PageElement& equal;
    PageElement& letter;
    PageElement& rowAnswer;
    PageElement& key;
    PageElement& rowLine;
    PageElement& answerLine;
    PageElement& connector;
    PageElement& questionDot;
    PageElement& rowDot;
};
MatchUpRow RowElements(PageModel& page, int i);

} // namespace MatchUp
