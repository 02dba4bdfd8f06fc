/*
 * Builds the question-and-answer table of a Long Division page, pairing each question's dividend ÷
 * divisor text with its quotient, and any remainder, as the answer key writes it.
 */
#include "worksheets/longdivision/longdivisiondocument.h"

#include "worksheets/longdivision/longdivisionlayout.h"
#include "worksheets/longdivision/longdivisionquestions.h"
#include "worksheets/quotient.h"

QuestionTable LongDivisionDocument::QuestionRows() const
{
    QuestionTable table;
    // Read back from the page's labels, so the table matches the questions as drawn on the page.
    const std::vector<LongDivisionQuestion> questions = LongDivision::PageQuestions(page(), WS);
    for (size_t k = 0; k < questions.size(); ++k) {
        // The answer as the key writes it above the bar: "103", "47 R3".
        const LongDivisionQuestion& q = questions[k];
        table.Add(QuestionText(QString::number(q.Dividend), QStringLiteral("\u00f7"), QString::number(q.Divisor)),
                  QuotientText(q.Dividend, q.Divisor, [](int64_t n) { return QString::number(n); }));
    }
    return table;
}
