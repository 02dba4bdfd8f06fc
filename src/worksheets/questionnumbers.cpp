#include "worksheets/questionnumbers.h"

#include "page/pagemodel.h"
#include "page/pagetag.h"

#include <algorithm>

namespace {
constexpr double NumberFontSize = 3.75;
constexpr double CircleRadius = 3;
} // namespace

int QuestionNumberCaption(int i, int questions, int perRow, int16_t numbering)
{
    if (numbering != 2 || perRow <= 0 || i < 1 || i > questions)
        return i;
    // Down the columns: every question of an earlier column, then those
    // above i in its own column.
    const int column = (i - 1) % perRow;   // 0-based
    const int row = (i - 1) / perRow;
    const int fullRows = questions / perRow;
    const int longColumns = questions % perRow;   // columns with one more
    int before = 0;
    for (int c = 0; c < column; ++c)
        before += fullRows + (c < longColumns ? 1 : 0);
    return before + row + 1;
}

namespace {

// Size, caption and visibility of number label i.
void StyleNumber(PageElement& label, int i, const NumberGrid& grid, int perRow)
{
    if (label.Font.Size != NumberFontSize)
        label.SetFontSize(NumberFontSize);
    if (!label.Font.Bold)
        label.SetFontBold(true);
    if (label.Alignment != AlignLeft)
        label.SetAlignment(AlignLeft);
    const QString caption = QString::number(QuestionNumberCaption(i, grid.questions, perRow, grid.numbering));
    if (label.Caption != caption)
        label.SetCaption(caption);
    label.SetVisible(grid.numbering != 0);
}

// The circle around a placed number, on the page and for printing.
void CircleNumber(PageModel& page, PageElement& label, const NumberGrid& grid)
{
    if (grid.numbering != 0) {
        page.DrawCircle(label.Left + label.Width / 2, label.Top + label.Height / 2,
                        CircleRadius, grid.circleColor);
        // Already the last two items after an earlier layout.
        if (!label.Tag.endsWith(QLatin1String("|DRAW=Circle|RADIUS=3"))) {
            SetTagValue(label, QStringLiteral("Draw"), QStringLiteral("Circle"));
            SetTagValue(label, QStringLiteral("Radius"), QStringLiteral("3"));
        }
    } else if (label.Tag.contains(QLatin1String("DRAW"), Qt::CaseInsensitive) &&
               !GetTagValue(label, QStringLiteral("Draw")).isEmpty()) {
        // Hidden numbers lose their circle on paper too.
        SetTagValue(label, QStringLiteral("Draw"), QString());
    }
}

} // namespace

void LayoutQuestionNumbers(PageModel& page, const QString& array, const NumberGrid& grid)
{
    const int n = grid.questions;
    const int q = grid.perRow;
    if (n <= 0 || q <= 0)
        return;
    const double rowStep = grid.rows > 0 ? grid.height / grid.rows : 0;
    // Array names compare without regard to case; a lower-case key spares
    // a copy on each of the lookups below.
    const QString key = array.toLower();

    for (int i = 1; i <= n; ++i) {
        PageElement& label = page.label(key, i);
        StyleNumber(label, i, grid, q);

        if (i == 1) {
            label.Move(grid.left + 3 - label.Width / 2, grid.top);
        } else if (i <= q) {
            const PageElement& before = page.label(key, i - 1);
            label.Move(before.Left + grid.width / q - label.Width / 2 + 1.5, grid.top);
        } else {
            const PageElement& above = page.label(key, i - q);
            label.Move(above.Left + above.Width / 2 - label.Width / 2, above.Top + rowStep);
        }
        CircleNumber(page, label, grid);
    }
}

void NumberQuestions(PageModel& page, const QString& array, const NumberGrid& grid)
{
    const int perRow = std::max(grid.perRow, 1);
    const QString key = array.toLower();
    for (int i = 1; i <= grid.questions; ++i) {
        PageElement& label = page.label(key, i);
        StyleNumber(label, i, grid, perRow);
        CircleNumber(page, label, grid);
    }
}
