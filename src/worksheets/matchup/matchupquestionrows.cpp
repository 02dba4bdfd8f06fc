#include "worksheets/matchup/matchupdocument.h"

#include "page/pagemodel.h"
#include "worksheets/matchup/matchuppage.h"

QuestionTable MatchUpDocument::QuestionRows() const
{
    namespace ME = MatchUp::MatchUpElements;
    const auto caption = [this](const QString& array, int i) {
        const PageElement* label = page().Find(array, i);
        return label ? label->Caption : QString();
    };
    const int n = PageQuestionCount();
    QuestionTable table;
    table.Matched = options().Style != MatchingStyle::ConnectingLines;
    for (int i = 1; i <= n; ++i) {
        // The answer is the one in the row the key's letter names, where
        // the key's line ends too (the letters are there, shown or not).
        const QString letter = caption(ME::Key, i);
        QString answer;
        for (int row = 1; row <= n && !letter.isEmpty(); ++row)
            if (caption(ME::Letter, row) == letter) {
                answer = caption(ME::RowAnswer, row);
                break;
            }
        table.Add(QuestionText(caption(ME::FirstNum, i), caption(ME::Operand, i), caption(ME::LastNum, i)), answer,
                  table.Matched ? letter : QString());
    }
    return table;
}
