#pragma once

// The grid of the two table worksheets: lines and invisible boxes of equal
// squares over a rectangle of the page, and labels centred in the boxes.
// The multiplication table has a header row and column; the hundred table
// has neither.

#include <QString>

#include <initializer_list>

class PageModel;

namespace Tables {

// What the mouse resting on a table's numbers says a click does.
inline const char* const ClearColumnTip = QT_TRANSLATE_NOOP("Messages", "Click here to clear column.");
inline const char* const ClearRowTip = QT_TRANSLATE_NOOP("Messages", "Click here to clear row.");
inline const char* const ClearNumberTip = QT_TRANSLATE_NOOP("Messages", "Click here to clear number.");

// The arrays a grid is drawn with.
struct GridArrays {
    QString vertical;      // lines 1 to columns + 1
    QString horizontal;    // lines 1 to rows + 1
    QString cells;         // boxes from 1, row by row
    // Boxes 0 to columns - 1 and 0 to rows - 1, box 0 being the corner.
    // Empty: no header row or column, and the cells fill the whole grid.
    QString headerRow;
    QString headerColumn;
};

// rows by columns equal squares over the rectangle (left, top, width,
// height); rows and columns count the header row and column. The lines
// are shown; the boxes stay invisible.
void DrawTableGrid(PageModel& page, double width, double height, double left, double top, int rows,
                   int columns, const GridArrays& arrays);

enum class LabelPlacement { Centre = 0, Left = 1, Right = 2 };
// Inset of a label placed at the left of its box, in page units.
inline constexpr double LeftInset = 6;

// Labels first to last placed in their boxes of the same index, across
// as the placement says and always centred down.
void CentreLabelsInBoxes(PageModel& page, const QString& labels, const QString& boxes, int last, int first,
                         LabelPlacement placement = LabelPlacement::Centre);

// Labels first to last, each in its box of the same index.
struct LabelsInBoxes {
    QString labels;
    QString boxes;
    int last = 0;
    int first = 0;
};
// Gives every label of the groups one size: size, or the largest below it
// at which each number fits inside its square clear of the grid lines, so
// that "-10,989" never reads as "|10,989" and no number is smaller than
// its neighbours.
void ShareFittingSize(PageModel& page, std::initializer_list<LabelsInBoxes> groups, double size);

}  // namespace Tables
