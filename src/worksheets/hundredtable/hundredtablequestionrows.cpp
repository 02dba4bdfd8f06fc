/*
 * Lists the caption of each hidden square for the question table, with squares numbered 1 to
 * NumberCount row by row. A square whose label is missing gives an empty answer.
 */
#include "worksheets/hundredtable/hundredtabledocument.h"

#include "page/pagemodel.h"
#include "worksheets/hundredtable/hundredtablepage.h"

QuestionTable HundredTableDocument::QuestionRows() const
{
    QuestionTable table;
    for (int k = 1; k <= NumberCount(); ++k)
        if (IsHidden(k)) {
            const PageElement* number = page().Find(HundredTable::HundredTableElements::Number, k);
            table.Add(QStringLiteral("square %1").arg(k), number ? number->Caption : QString());
        }
    return table;
}
