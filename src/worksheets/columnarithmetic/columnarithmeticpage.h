#pragma once

// The page elements of a Column Arithmetic worksheet. Each question owns
// a few labels and lines of its own index, and a block of slots in the
// arrays of which a question uses a varying number (partial products,
// carry boxes, grid lines): slot k of question i is index
// (i - 1) * slots + k + 1.

#include "worksheets/columnarithmetic/columnarithmeticquestions.h"

#include <QString>
#include <optional>

class PageModel;
struct PageElement;
struct OperationSigns;

namespace ColumnArithmetic {

namespace Elements {
inline const QString Number = QStringLiteral("lblNumber");
inline const QString First = QStringLiteral("lblFirstNum");
inline const QString Second = QStringLiteral("lblLastNum");
inline const QString Sign = QStringLiteral("lblOperand");
inline const QString Answer = QStringLiteral("lblAnswer");
inline const QString Bar = QStringLiteral("linLine");
inline const QString Partial = QStringLiteral("lblPartial");        // PartialSlots a question
inline const QString PartialLine = QStringLiteral("linPartial");    // PartialSlots a question
inline const QString Carry = QStringLiteral("lblCarry");            // CarrySlots a question
inline const QString CarryBox = QStringLiteral("linCarryBox");      // CarryBoxSlots a question
inline const QString GridLine = QStringLiteral("linGrid");          // GridSlots a question
} // namespace Elements

inline constexpr int PartialSlots = 3;
inline constexpr int CarrySlots = 6;
// Two rules along the boxes and one between each pair of boxes.
inline constexpr int CarryBoxSlots = CarrySlots + 2;
inline constexpr int GridSlots = 20;

inline int Slot(int question, int perQuestion, int k) { return (question - 1) * perQuestion + k + 1; }

// Element index of an array, found through a table the page keeps, since
// a layout reaches thousands of elements; a stand-in that ignores changes
// when the page has no such element.
PageElement& At(const PageModel& page, const QString& array, int index);

// Creates the design elements and their copies for MaxQuestions
// questions; safe to run again on the same page.
void LoadControls(PageModel& page);

// Every element of questions 1 to MaxQuestions hidden.
void HideQuestionElements(PageModel& page);

// Writes question i onto the page: the numbers, the sign, the
// operation's Tag, and the key (answer, partial products, carries) in
// their hidden labels.
void WriteQuestion(PageModel& page, int i, const ColumnQuestion& question, const OperationSigns& signs);
// The question written at i, read back from its labels; nothing when they
// hold no question.
std::optional<ColumnQuestion> ReadQuestion(const PageModel& page, int i);
// The key of question i recomputed from its numbers (after a load or an edit).
void WriteKey(PageModel& page, int i);

// The text of carry box c (c >= 1, above column c) in the key: "1" above
// the column an addition carries into; for a subtraction the digit that
// replaces the one lending to the column on its right. Empty otherwise.
QString CarryText(const ColumnQuestion& question, int column);
// The same with the question's regrouped columns worked out already.
QString CarryText(const ColumnQuestion& question, const std::vector<bool>& regrouped, int column);

} // namespace ColumnArithmetic
