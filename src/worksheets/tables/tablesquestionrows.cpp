/*
 * Lists a question for each hidden cell in row-major order, reading its factors, sign and answer
 * back from the page captions, so a scrambled table uses the factors it shows. A missing label
 * gives empty text.
 */
#include "worksheets/tables/tablesdocument.h"

#include "page/pagemodel.h"
#include "worksheets/tables/tablespage.h"

QuestionTable TablesDocument::QuestionRows() const
{
    namespace TE = Tables::TablesElements;
    const auto caption = [this](const QString& array, int i) {
        const PageElement* label = page().Find(array, i);
        return label ? label->Caption : QString();
    };
    // The sign the corner prints; the program's own before any layout.
    QString sign = caption(TE::FactorH, 0);
    if (sign.trimmed().isEmpty())
        sign = CornerSign();
    QuestionTable table;
    const int n = GridSize();
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            // This is the same row-major cell number that FillTable uses.
            const int k = (r - 1) * n + c;
            if (IsHidden(k))
                table.Add(QuestionText(caption(TE::FactorV, r), sign, caption(TE::FactorH, c)),
                          caption(TE::Multiple, k));
        }
    return table;
}
