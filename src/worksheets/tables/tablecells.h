#pragma once

// The numbers of the two table worksheets, shown or hidden. A hidden
// number stays on the page in white, so it can still be clicked, and its
// plain Tag says which it is: "2" shown, "1" hidden. The answer key
// colours the hidden ones.

#include <QString>
#include <cstdint>
#include <vector>

class PageModel;
struct PageElement;

namespace Tables {

inline const QString HiddenTag = QStringLiteral("1");
inline const QString ShownTag = QStringLiteral("2");

bool IsHidden(const PageElement& number);
void HideNumber(PageElement& number);
void ShowNumber(PageElement& number, int32_t fontColor);
// A click: a white number shows, any other is hidden.
void ToggleNumber(PageElement& number, int32_t fontColor);

// Numbers first to last of the array.
void ShowNumbers(PageModel& page, const QString& array, int first, int last, int32_t fontColor);
void HideNumbers(PageModel& page, const QString& array, int first, int last, int step = 1);
// Twenty draws of numbers 1 to count to hide; a number may be drawn twice.
inline constexpr int RandomHideDraws = 20;
void HideRandomNumbers(PageModel& page, const QString& array, int count);
// The hidden numbers 1 to count in the colour: the answer colour shows
// them, white hides them again. Shown numbers are left alone.
void ColorHiddenNumbers(PageModel& page, const QString& array, int count, int32_t color);

// The kind of gaps a grid of rows by columns numbers has: whole rows,
// whole columns and single numbers besides those, or everything.
struct HiddenPattern {
    bool all = false;
    int rows = 0;
    int columns = 0;
    int singles = 0;
    bool operator==(const HiddenPattern& o) const
    {
        return all == o.all && rows == o.rows && columns == o.columns && singles == o.singles;
    }
};
HiddenPattern DescribeHidden(const std::vector<bool>& hidden, int rows, int columns);
// Gaps of the same kind at new places, drawn with Rnd(): that many whole
// rows and columns, then that many more numbers among those left (as
// many as are left when fewer).
std::vector<bool> DrawHidden(const HiddenPattern& pattern, int rows, int columns);

}  // namespace Tables
