#include "worksheets/tables/tablegrid.h"

#include "page/pagemodel.h"

namespace Tables {

void DrawTableGrid(PageModel& page, double width, double height, double left, double top, int rows,
                   int columns, const GridArrays& arrays)
{
    if (rows < 1 || columns < 1)
        return;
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
    const int cellColumns = headers ? columns - 1 : columns;
    const int cellRows = headers ? rows - 1 : rows;
    const double cellLeft = headers ? left + w : left;
    const double cellTop = headers ? top + h : top;
    for (int i = 1; i <= cellRows * cellColumns; ++i) {
        const int row = (i - 1) / cellColumns;
        const int column = (i - 1) % cellColumns;
        page.shape(arrays.cells, i).Move(cellLeft + column * w, cellTop + row * h, w, h);
    }
    if (!headers)
        return;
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
        double x = box->Left + box->Width / 2 - label->Width / 2;
        if (placement == LabelPlacement::Left)
            x = box->Left + LeftInset;
        else if (placement == LabelPlacement::Right)
            x = box->Left + box->Width - label->Width;
        label->Move(x, box->Top + box->Height / 2 - label->Height / 2);
    }
}

}  // namespace Tables
