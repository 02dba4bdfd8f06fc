#pragma once

// The page of a Multiplication and Addition Tables worksheet: a grid of
// N + 1 rows and columns of squares, the factors in the header row and
// column (the operation's sign in the corner) and every product or sum in
// its cell.

#include <QString>

class PageModel;
class clsWorkSheetSettings;

namespace Tables {

namespace TablesElements {
inline const QString Multiple = QStringLiteral("lblMultiple");   // cells, from 1
inline const QString FactorH = QStringLiteral("lblFactorH");     // column factors, 0 the corner
inline const QString FactorV = QStringLiteral("lblFactorV");     // row factors, from 1
inline const QString LineV = QStringLiteral("LineVertical");
inline const QString LineH = QStringLiteral("LineHorizontal");
inline const QString CellBox = QStringLiteral("Shape1");         // from 1
inline const QString HeaderRowBox = QStringLiteral("Shape2");    // from 0, the corner
inline const QString HeaderColumnBox = QStringLiteral("Shape3"); // from 0, the corner
}  // namespace TablesElements

// The page keeps lines 1 to 14, factors and header boxes 0 to 13 and
// cells and their boxes 1 to 169. Safe to run again.
void LoadControls(PageModel& page);
// Hides the lines, the factors and cells 1 to 144.
void HideTableElements(PageModel& page);
// n + 1 rows and columns over the work space; WS.Page.intQuestions = n * n.
void LayoutTableGrid(PageModel& page, clsWorkSheetSettings& ws, int n);
// The factors 1 to n in order, across and down.
void SetFactors(PageModel& page, int n);
// Every cell the product (or, for the addition table, the sum of the
// whole parts) of its row's and column's factors as the page shows them;
// cells 1 to n * n shown.
void FillTable(PageModel& page, int n, bool addition);
// Factors 1 to n of the array (lblFactorV for rows, lblFactorH for
// columns) put in random order.
void ScrambleFactors(PageModel& page, const QString& factors, int n);
// True when factors 1 to n are not 1 to n in order.
bool Scrambled(const PageModel& page, const QString& factors, int n);
// Every label centred in its square at fontSize, or the largest size below
// it at which every number fits its square; the sign in the corner, the
// factors bold and shown; the page shown.
void FinalLayout(PageModel& page, int n, const QString& cornerSign, double fontSize);

}  // namespace Tables
