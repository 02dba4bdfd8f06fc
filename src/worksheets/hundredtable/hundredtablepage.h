#pragma once

// The page of a Hundred Table worksheet: ten rows of ten squares over the
// whole work space, a number in each.

#include <QString>

class PageModel;
class clsWorkSheetSettings;
struct HundredTableOptions;

namespace HundredTable {

namespace HundredTableElements {
inline const QString Number = QStringLiteral("lblNumber");   // from 1
inline const QString LineV = QStringLiteral("LineVertical");
inline const QString LineH = QStringLiteral("LineHorizontal");
inline const QString Box = QStringLiteral("Shape1");         // from 1
}  // namespace HundredTableElements

inline constexpr int Size = 10;
inline constexpr int Numbers = Size * Size;

// Lines 1 to 11, numbers and their boxes 1 to 100. Safe to run again.
void LoadControls(PageModel& page);
// Hides the lines and the numbers.
void HideTableElements(PageModel& page);
// WS.Page.intQuestions = 100; the grid over the work space.
void LayoutTableGrid(PageModel& page, clsWorkSheetSettings& ws);
// Ten rows and ten columns of squares filling the rectangle.
void DrawHundredGrid(PageModel& page, double width, double height, double left, double top);
// The numbers from the start value by the step, with digit grouping,
// shown.
void FillTable(PageModel& page, const HundredTableOptions& options);
// Every number centred in its square, all at fontSize or the largest size
// below it at which every number fits its square; the page shown.
void FinalLayout(PageModel& page, double fontSize);

}  // namespace HundredTable
