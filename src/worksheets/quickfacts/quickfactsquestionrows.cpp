/*
 * Builds a question/answer table for the first intQuestions questions (clamped to 0..100) from the
 * captions on the page. A missing label gives an empty text. An empty operand falls back to the
 * sign of the operation stored on the first-number label.
 */
#include "worksheets/quickfacts/quickfactsdocument.h"

#include "page/pagemodel.h"
#include "worksheets/quickfacts/quickfactspage.h"
#include "worksheets/quickfacts/quickfactsquestions.h"

#include <algorithm>

QuestionTable QuickFactsDocument::QuestionRows() const
{
    namespace QF = QuickFacts::QuickFactsElements;
    const auto caption = [this](const QString& array, int i) {
        const PageElement* label = page().Find(array, i);
        return label ? label->Caption : QString();
    };
    QuestionTable table;
    // A negative count gives 0 rows and a count above 100 is capped.
    const int n = std::clamp<int>(WS.Page().intQuestions, 0, QuickFacts::MaxQuickFacts);
    for (int i = 1; i <= n; ++i) {
        // A division laid out as a long division prints no sign; the row
        // still writes the one its horizontal layout shows.
        QString sign = caption(QF::Operand, i);
        if (sign.isEmpty())
            if (const PageElement* first = page().Find(QF::FirstNum, i))
                if (const auto operation = QuickFacts::QuestionOperation(*first))
                    sign = QuickFacts::OperationSign(*operation, environment().Signs);
        table.Add(QuestionText(caption(QF::FirstNum, i), sign, caption(QF::LastNum, i)), caption(QF::Answer, i));
    }
    return table;
}
