/*
 * Implements the shared table behaviour on top of the Tables helpers: numbers 1 to NumberCount
 * live in the label array NumberArray(), and hidden ones are white and carry the hidden Tag.
 * Generate builds a fresh table, lets the subclass scramble it, then hides what the TableGaps ask
 * for. GenerateVersion reads the current hidden pattern first, rebuilds the arrangement and
 * redraws gaps of the same kind. The answer key and font-colour changes recolour only hidden
 * numbers, so shown ones keep the font colour.
 */
#include "worksheets/tables/numbertabledocument.h"

#include "page/applysettings.h"
#include "page/colors.h"
#include "page/pagemodel.h"

#include <algorithm>

using namespace Tables;

int NumberTableDocument::NumberCount() const
{
    // Clamped to the grid, so a question count of 150 on a 10 by 10 grid gives 100 and never
    // reaches a label past the last square; a negative count gives no numbers.
    return std::clamp<int>(WS.Page().intQuestions, 0, GridSize() * GridSize());
}

PageElement& NumberTableDocument::Number(int k)
{
    return page().label(NumberArray(), k);
}

bool NumberTableDocument::IsHidden(int k) const
{
    const PageElement* number = page().Find(NumberArray(), k);
    // The index must also lie within NumberCount, so labels left beyond the current count never
    // count as hidden.
    return number && k >= 1 && k <= NumberCount() && Tables::IsHidden(*number);
}

QList<int> NumberTableDocument::HiddenNumbers() const
{
    QList<int> hidden;
    for (int k = 1; k <= NumberCount(); ++k)
        if (IsHidden(k))
            hidden << k;
    return hidden;
}

void NumberTableDocument::HideRandom()
{
    HideRandomNumbers(page(), NumberArray(), NumberCount());
}

void NumberTableDocument::HideAll()
{
    Tables::HideNumbers(page(), NumberArray(), 1, NumberCount());
}

void NumberTableDocument::ShowAllNumbers()
{
    ShowNumbers(page(), NumberArray(), 1, NumberCount(), WS.Font().lngColor);
}

void NumberTableDocument::HideNumbers(const std::vector<bool>& hidden)
{
    // A shorter vector hides only its first numbers, and a longer one is cut at NumberCount; false
    // entries leave a number as it is, so this only adds gaps.
    const int count = std::min(NumberCount(), int(hidden.size()));
    for (int k = 1; k <= count; ++k)
        if (hidden[size_t(k - 1)])
            HideNumber(Number(k));
}

bool NumberTableDocument::ElementClicked(PageElement& element)
{
    const bool number = element.Kind == ElementKind::Label &&
                        element.Name.compare(NumberArray(), Qt::CaseInsensitive) == 0;
    const bool square = element.Kind == ElementKind::Shape &&
                        element.Name.compare(BoxArray(), Qt::CaseInsensitive) == 0;
    // A number label and its square box both lead to the same label by index; any other element,
    // or an index outside 1 to NumberCount, is left to the caller.
    if ((!number && !square) || element.Index < 1 || element.Index > NumberCount())
        return false;
    PageElement& label = Number(element.Index);
    // A label not shown on the page ignores the click.
    if (!label.ShownOnPage())
        return false;
    ToggleNumber(label, WS.Font().lngColor);
    return true;
}

void NumberTableDocument::ShowAnswerKey(PageModel& page, bool shown) const
{
    ColorHiddenNumbers(page, NumberArray(), NumberCount(),
                       shown ? GetAnswerColor(environment().AnswerColor, WS.Font().lngColor) : ColorWhite);
    WorksheetDocument::ShowAnswerKey(page, shown);
}

void NumberTableDocument::FontColorsApplied()
{
    const int32_t color = AnswersShown() ? GetAnswerColor(environment().AnswerColor, WS.Font().lngColor)
                                         : ColorWhite;
    ColorHiddenNumbers(page(), NumberArray(), NumberCount(), color);
}

HiddenPattern NumberTableDocument::HiddenPatternNow() const
{
    // Entry k - 1 holds number k, the row-by-row order DescribeHidden expects.
    std::vector<bool> hidden(size_t(NumberCount()), false);
    for (int k = 1; k <= NumberCount(); ++k)
        hidden[size_t(k - 1)] = IsHidden(k);
    return DescribeHidden(hidden, GridSize(), GridSize());
}

void NumberTableDocument::Generate()
{
    FreshTable();
    Scramble();
    const TableGaps& gaps = Gaps();
    Tables::HiddenPattern pattern;
    // The columns count stays 0, as TableGaps has no column option.
    pattern.all = gaps.all;
    pattern.rows = gaps.rows;
    pattern.singles = gaps.singles;
    // Skipped when the options ask for no pattern; a random gap is then added on top of any
    // pattern.
    if (!(pattern == Tables::HiddenPattern()))
        HideNumbers(Tables::DrawHidden(pattern, GridSize(), GridSize()));
    if (gaps.random)
        HideRandom();
}

void NumberTableDocument::GenerateVersion()
{
    // Read before NewArrangement, which by default rebuilds the table with every number shown and
    // would erase the gaps being copied.
    const HiddenPattern pattern = HiddenPatternNow();
    NewArrangement();
    HideNumbers(DrawHidden(pattern, GridSize(), GridSize()));
}

void NumberTableDocument::AppendHideButtonControls(QList<PanelControl>& panel)
{
    const QString button = QStringLiteral("CommandButton");
    const QString label = QStringLiteral("Label");
    panel << PlainControl(button, QStringLiteral("cmdBlock"), 0, QStringLiteral("Hide Random"))
          << PlainControl(button, QStringLiteral("cmdClear"), 0, QStringLiteral("Hide All"))
          << PlainControl(button, QStringLiteral("cmdFillTable"), 0, QStringLiteral("Show &All"))
          << PlainControl(label, QStringLiteral("lblTip"), 0, QLatin1String(NumberTableTip))
          << PlainControl(label, QStringLiteral("lblNoOptions"), 0, QLatin1String(NoMoreOptionsText));
}
