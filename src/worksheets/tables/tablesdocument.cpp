/*
 * Drives a multiplication or addition table worksheet on top of the number-table base, taking the
 * table size and corner sign from the options and handing all page work to the Tables page
 * functions. A fresh table hides the elements, draws the grid, writes factors 1 to N in order,
 * fills and shows the numbers, then centres everything and shows the page. Scrambling rewrites one
 * header's factor captions and refills the cells from them. Clicking a factor or header box hides
 * the row or column at that position, and option changes go through setOptions so they are
 * reported.
 */
#include "worksheets/tables/tablesdocument.h"

#include "page/pagemodel.h"
#include "worksheets/tables/tablespage.h"

namespace TE = Tables::TablesElements;

TablesDocument::TablesDocument(const WorksheetEnvironment& environment)
    : NumberTableDocument(environment)
{
}

QString TablesDocument::NumberArray() const
{
    return TE::Multiple;
}

QString TablesDocument::BoxArray() const
{
    return TE::CellBox;
}

QString TablesDocument::CornerSign() const
{
    // Only Addition10 prints "+"; both multiplication kinds take the environment's times sign.
    return IsAddition(mOptions.Kind) ? QStringLiteral("+") : environment().Signs.Times;
}

void TablesDocument::LoadControls()
{
    Tables::LoadControls(page());
}

void TablesDocument::LayoutTableGrid()
{
    Tables::LayoutTableGrid(page(), WS, GridSize());
}

void TablesDocument::RefreshTable()
{
    // FillTable reads the factor captions, so any reordering must rewrite those captions before
    // this runs.
    Tables::FillTable(page(), GridSize(), IsAddition(mOptions.Kind));
    ShowAllNumbers();
}

void TablesDocument::FirstWorksheet()
{
    // The grid comes first, then the factors, because RefreshTable computes every cell from the
    // factors already on the page.
    LayoutTableGrid();
    Tables::SetFactors(page(), GridSize());
    RefreshTable();
}

void TablesDocument::setOptions(const TablesOptions& options)
{
    mOptions = options;
    ReportOptionsChanged();
}

void TablesDocument::SetKind(TableKind kind)
{
    // The copy goes through setOptions so that changing the kind is reported like any other option
    // change.
    TablesOptions o = mOptions;
    o.Kind = kind;
    setOptions(o);
}

void TablesDocument::Scramble()
{
    if (mOptions.ScrambleRows)
        ScrambleRows();
    if (mOptions.ScrambleColumns)
        ScrambleColumns();
}

void TablesDocument::FreshTable()
{
    // The surface stays hidden while the table is rebuilt; Tables::FinalLayout shows it again at
    // the end.
    page().HideSurface();
    Tables::HideTableElements(page());
    FirstWorksheet();
    FinalLayout();
}

void TablesDocument::FinalLayout()
{
    Tables::FinalLayout(page(), GridSize(), CornerSign(), WS.Font().sngSize);
}

void TablesDocument::ScrambleRows()
{
    Tables::ScrambleFactors(page(), TE::FactorV, GridSize());
    RefreshTable();
}

void TablesDocument::ScrambleColumns()
{
    Tables::ScrambleFactors(page(), TE::FactorH, GridSize());
    RefreshTable();
}

bool TablesDocument::RowsScrambled() const
{
    return Tables::Scrambled(page(), TE::FactorV, GridSize());
}

bool TablesDocument::ColumnsScrambled() const
{
    return Tables::Scrambled(page(), TE::FactorH, GridSize());
}

void TablesDocument::HideRow(int r)
{
    const int n = GridSize();
    // Cells are numbered row by row from 1, so row r spans (r - 1) * n + 1 to r * n; for n = 10
    // and r = 3 that is cells 21 to 30. Out-of-range rows do nothing.
    if (r >= 1 && r <= n)
        Tables::HideNumbers(page(), TE::Multiple, (r - 1) * n + 1, r * n);
}

void TablesDocument::HideColumn(int c)
{
    const int n = GridSize();
    // Column c's cells are c, c + n, and so on up to n * n, hence the start c, the end n * n and
    // the step n; for n = 10 and c = 4 that is 4, 14, …, 94.
    if (c >= 1 && c <= n)
        Tables::HideNumbers(page(), TE::Multiple, c, n * n, n);
}

void TablesDocument::NewArrangement()
{
    // The scramble state is read before FreshTable resets the factors to 1..N, then applied again
    // with a new random order.
    const bool rows = RowsScrambled();
    const bool columns = ColumnsScrambled();
    FreshTable();
    if (rows)
        ScrambleRows();
    if (columns)
        ScrambleColumns();
}

bool TablesDocument::ElementClicked(PageElement& element)
{
    const auto is = [&element](const QString& name) {
        return element.Name.compare(name, Qt::CaseInsensitive) == 0;
    };
    const int i = element.Index;
    // The corner, 0, does nothing; a factor hidden by a smaller table neither.
    if (i < 1 || i > GridSize())
        return NumberTableDocument::ElementClicked(element);
    // A factor label counts only while it is shown on the page, whereas a header box counts
    // whether or not anything is drawn in it.
    const bool label = element.Kind == ElementKind::Label && element.ShownOnPage();
    const bool box = element.Kind == ElementKind::Shape;
    // The header column holds the row factors, so its box hides a row, and the header row's box
    // hides a column.
    if ((label && is(TE::FactorV)) || (box && is(TE::HeaderColumnBox))) {
        HideRow(i);
        return true;
    }
    if ((label && is(TE::FactorH)) || (box && is(TE::HeaderRowBox))) {
        HideColumn(i);
        return true;
    }
    return NumberTableDocument::ElementClicked(element);
}
