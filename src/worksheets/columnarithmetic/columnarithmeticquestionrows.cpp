/*
 * Lists the text and answer of each question on the page, for the first intQuestions of them
 * clamped to 0 to MaxQuestions; a question whose labels cannot be read gives no row, so there may
 * be fewer rows.
 */
#include "worksheets/columnarithmetic/columnarithmeticdocument.h"

#include "page/pagemodel.h"
#include "worksheets/columnarithmetic/columnarithmeticpage.h"
#include "worksheets/columnarithmetic/columnarithmeticquestions.h"

#include <algorithm>

QuestionTable ColumnArithmeticDocument::QuestionRows() const
{
    QuestionTable table;
    const int n = std::clamp<int>(WS.Page().intQuestions, 0, ColumnArithmetic::MaxQuestions);
    for (int i = 1; i <= n; ++i) {
        const std::optional<ColumnArithmetic::ColumnQuestion> question = ColumnArithmetic::ReadQuestion(page(), i);
        if (question)
            table.Add(ColumnArithmetic::QuestionText(*question, environment().Signs),
                      QString::number(ColumnArithmetic::Answer(*question)));
    }
    return table;
}
