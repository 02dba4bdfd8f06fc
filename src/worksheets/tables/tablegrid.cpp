/*
 * Lays out the grids of the table worksheets. DrawTableGrid places and shows the lines and moves
 * the invisible cell and header boxes onto equal squares; CentreLabelsInBoxes then positions each
 * label by the box of the same index. ShareFittingSize shrinks a group of labels to one common
 * font size at which the widest fits inside its square.
 */
#include "worksheets/tables/tablegrid.h"

#include "page/pagemodel.h"

#include <algorithm>
#include <cmath>

namespace Tables {

void DrawTableGrid(PageModel& page, double width, double height, double left, double top, int rows,
                   int columns, const GridArrays& arrays)
{
    if (rows < 1 || columns < 1)
        return;
    // Width 300 over 10 columns gives squares 30 wide and 11 vertical lines at left, left + 30, up
    // to left + 300.
    const double w = width / columns;
    const double h = height / rows;
    for (int i = 1; i <= columns + 1; ++i) {
        PageElement& line = page.line(arrays.vertical, i);
        const double x = left + (i - 1) * w;
        line.SetLine(x, top, x, top + height);
        line.Show();
    }
    for (int i = 1; i <= rows + 1; ++i) {
        PageElement& line = page.line(arrays.horizontal, i);
        const double y = top + (i - 1) * h;
        line.SetLine(left, y, left + width, y);
        line.Show();
    }

    const bool headers = !arrays.headerRow.isEmpty();
    // With headers the first row and column of squares belong to the header boxes, so the cells
    // start one square right and down and number (rows - 1) times (columns - 1).
    const int cellColumns = headers ? columns - 1 : columns;
    const int cellRows = headers ? rows - 1 : rows;
    const double cellLeft = headers ? left + w : left;
    const double cellTop = headers ? top + h : top;
    for (int i = 1; i <= cellRows * cellColumns; ++i) {
        // Row by row: with 10 cell columns, box 13 sits in row 1, column 2, counted from 0.
        const int row = (i - 1) / cellColumns;
        const int column = (i - 1) % cellColumns;
        page.shape(arrays.cells, i).Move(cellLeft + column * w, cellTop + row * h, w, h);
    }
    if (!headers)
        return;
    // Box 0 of the header row and of the header column both land on the corner square.
    for (int i = 0; i < columns; ++i)
        page.shape(arrays.headerRow, i).Move(left + i * w, top, w, h);
    for (int i = 0; i < rows; ++i)
        page.shape(arrays.headerColumn, i).Move(left, top + i * h, w, h);
}

void CentreLabelsInBoxes(PageModel& page, const QString& labels, const QString& boxes, int last, int first,
                         LabelPlacement placement)
{
    for (int i = first; i <= last; ++i) {
        PageElement* label = page.Find(labels, i);
        const PageElement* box = page.Find(boxes, i);
        if (!label || !box)
            continue;
        // Centred by default; Left and Right change only the x position, while y always centres
        // down.
        double x = box->Left + box->Width / 2 - label->Width / 2;
        if (placement == LabelPlacement::Left)
            x = box->Left + LeftInset;
        else if (placement == LabelPlacement::Right)
            x = box->Left + box->Width - label->Width;
        label->Move(x, box->Top + box->Height / 2 - label->Height / 2);
    }
}

namespace {

// Room kept between a number and the lines of its square on each side.
constexpr double SquareInset = 1.5;
constexpr double SmallestNumberSize = 2;

// How much narrower the widest label must get to fit its box: 1 when all fit.
double WorstFit(PageModel& page, std::initializer_list<LabelsInBoxes> groups)
{
    // Starting at 1 means labels are never made larger; empty or zero-width labels are skipped as
    // they give no ratio.
    double worst = 1;
    for (const LabelsInBoxes& group : groups)
        for (int i = group.first; i <= group.last; ++i) {
            const PageElement* label = page.Find(group.labels, i);
            const PageElement* box = page.Find(group.boxes, i);
            if (label && box && !label->Caption.isEmpty() && label->Width > 0)
                worst = std::min(worst, (box->Width - 2 * SquareInset) / label->Width);
        }
    return worst;
}

void SetSize(PageModel& page, std::initializer_list<LabelsInBoxes> groups, double size)
{
    for (const LabelsInBoxes& group : groups)
        for (int i = group.first; i <= group.last; ++i)
            if (PageElement* label = page.Find(group.labels, i))
                label->SetFontSize(size);
}

}  // namespace

void ShareFittingSize(PageModel& page, std::initializer_list<LabelsInBoxes> groups, double size)
{
    SetSize(page, groups, size);
    double fit = WorstFit(page, groups);
    // Widths grow almost in proportion to the size; quarter steps down
    // from the proportional guess settle what rounding leaves over.
    while (fit < 1 && size > SmallestNumberSize) {
        // Size 12 with fit 0.75 goes straight to floor(36) / 4 = 9; with fit 0.99 the guess
        // floor(47.52) / 4 = 11.75 equals size - 0.25, so every pass shrinks by at least a quarter
        // and the loop ends at size 2 at the latest.
        size = std::max(SmallestNumberSize, std::min(size - 0.25, std::floor(size * fit * 4) / 4));
        SetSize(page, groups, size);
        fit = WorstFit(page, groups);
    }
}

}  // namespace Tables
