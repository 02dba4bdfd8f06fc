/*
 * Keeps the shown or hidden state of table numbers in each label's Tag and colour, and turns
 * hidden layouts into and out of a HiddenPattern. HideNumber and ShowNumber always set colour and
 * Tag together; the bulk helpers loop over array indexes from 1. DescribeHidden counts the gaps of
 * a grid, and DrawHidden places the same counts at new places, which is how a new version keeps
 * the kind of gaps. Every random choice goes through Draw, which maps Rnd() to an index.
 */
#include "worksheets/tables/tablecells.h"

#include "page/colors.h"
#include "page/pagemodel.h"
#include "settings/random.h"

#include <algorithm>

namespace Tables {

namespace {

// One of the n entries of a list, drawn with Rnd().
int Draw(int n)
{
    // The min keeps an index of n from ever being returned should n * Rnd() reach n; callers keep
    // n at least 1.
    return std::min(int(n * Rnd()), n - 1);
}

// count distinct entries of 0 to n - 1 (all of them when count >= n).
std::vector<int> DrawDistinct(int n, int count)
{
    std::vector<int> left(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        left[size_t(i)] = i;
    std::vector<int> drawn;
    while (count-- > 0 && !left.empty()) {
        const int pick = Draw(int(left.size()));
        drawn.push_back(left[size_t(pick)]);
        // Removing the pick keeps the draws distinct; when count exceeds n the loop ends once left
        // is empty, returning all n in random order.
        left.erase(left.begin() + pick);
    }
    return drawn;
}

}  // namespace

bool IsHidden(const PageElement& number)
{
    return number.Tag == HiddenTag;
}

void HideNumber(PageElement& number)
{
    number.SetForeColor(ColorWhite);
    number.Tag = HiddenTag;
}

void ShowNumber(PageElement& number, int32_t fontColor)
{
    number.SetForeColor(fontColor);
    number.Tag = ShownTag;
}

void ToggleNumber(PageElement& number, int32_t fontColor)
{
    // Decides by colour rather than Tag, so only a white number counts as hidden here.
    if (number.ForeColor == ColorWhite)
        ShowNumber(number, fontColor);
    else
        HideNumber(number);
}

void ShowNumbers(PageModel& page, const QString& array, int first, int last, int32_t fontColor)
{
    for (int k = first; k <= last; ++k)
        ShowNumber(page.label(array, k), fontColor);
}

void HideNumbers(PageModel& page, const QString& array, int first, int last, int step)
{
    // A step below 1 is taken as 1, so the loop always advances.
    for (int k = first; k <= last; k += std::max(step, 1))
        HideNumber(page.label(array, k));
}

void HideRandomNumbers(PageModel& page, const QString& array, int count)
{
    if (count < 1)
        return;
    // A fresh sequence for every press, unless a fixed seed is in force.
    Randomize();
    for (int draw = 0; draw < RandomHideDraws; ++draw)
        HideNumber(page.label(array, Draw(count) + 1));
}

void ColorHiddenNumbers(PageModel& page, const QString& array, int count, int32_t color)
{
    for (int k = 1; k <= count; ++k) {
        PageElement* number = page.Find(array, k);
        // Stops at the first missing label, taking the array as filled from 1 without holes.
        if (!number)
            return;
        if (IsHidden(*number))
            number->SetForeColor(color);
    }
}

HiddenPattern DescribeHidden(const std::vector<bool>& hidden, int rows, int columns)
{
    HiddenPattern pattern;
    // A vector too short for the grid gives an empty pattern instead of reading past its end.
    if (rows < 1 || columns < 1 || hidden.size() < size_t(rows * columns))
        return pattern;
    const auto at = [&](int r, int c) { return bool(hidden[size_t(r * columns + c)]); };
    std::vector<bool> rowHidden(static_cast<size_t>(rows));
    std::vector<bool> columnHidden(static_cast<size_t>(columns));
    for (int r = 0; r < rows; ++r) {
        bool whole = true;
        for (int c = 0; c < columns && whole; ++c)
            whole = at(r, c);
        rowHidden[size_t(r)] = whole;
        pattern.rows += whole;
    }
    for (int c = 0; c < columns; ++c) {
        bool whole = true;
        for (int r = 0; r < rows && whole; ++r)
            whole = at(r, c);
        columnHidden[size_t(c)] = whole;
        pattern.columns += whole;
    }
    // Every row whole means every number is hidden, described as all with no counts.
    if (pattern.rows == rows) {
        pattern = HiddenPattern();
        pattern.all = true;
        return pattern;
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            pattern.singles += at(r, c) && !rowHidden[size_t(r)] && !columnHidden[size_t(c)];
    return pattern;
}

std::vector<bool> DrawHidden(const HiddenPattern& pattern, int rows, int columns)
{
    if (rows < 1 || columns < 1)
        return {};
    // Starting from pattern.all lets the all case return at once.
    std::vector<bool> hidden(size_t(rows * columns), pattern.all);
    if (pattern.all)
        return hidden;
    for (int r : DrawDistinct(rows, pattern.rows))
        for (int c = 0; c < columns; ++c)
            hidden[size_t(r * columns + c)] = true;
    for (int c : DrawDistinct(columns, pattern.columns))
        for (int r = 0; r < rows; ++r)
            hidden[size_t(r * columns + c)] = true;
    // Singles are drawn only among cells still shown, so they add to the rows and columns: a 3 by
    // 3 grid with one row and two singles hides 5 numbers.
    std::vector<int> shown;
    for (int k = 0; k < rows * columns; ++k)
        if (!hidden[size_t(k)])
            shown.push_back(k);
    for (int pick : DrawDistinct(int(shown.size()), pattern.singles))
        hidden[size_t(shown[size_t(pick)])] = true;
    return hidden;
}

}  // namespace Tables
