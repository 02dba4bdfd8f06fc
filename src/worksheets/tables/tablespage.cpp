/*
 * Builds the tables page in stages through PageModel. Template elements are created once and
 * cloned up to the largest table's counts. Each new table then hides them, draws a grid of n + 1
 * squares each way, writes the factor captions and derives every cell from them, and finally sizes
 * and centres the labels before showing the surface. The factor captions are the only record of
 * order, so filling, scramble detection and question text all read them back. Cell (r, c) is label
 * (r - 1) * n + c.
 */
#include "worksheets/tables/tablespage.h"

#include "page/colors.h"
#include "page/pagemodel.h"
#include "settings/random.h"
#include "settings/worksheetsettings.h"
#include "worksheets/designelements.h"
#include "worksheets/tables/tablegrid.h"
#include "worksheets/tables/tablesoptions.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace Tables {

namespace TE = TablesElements;

namespace {

// What the page keeps ready: enough for a 12 by 12 table and one more row
// and column.
constexpr int MaxLines = MaxTableSize + 2;
// MaxHeaders is 13 (indices 1 to 13, plus the template at 0), and MaxCells is 13 × 13 = 169, while
// MaxShownCells is 12 × 12 = 144.
constexpr int MaxHeaders = MaxTableSize + 1;
constexpr int MaxCells = MaxHeaders * MaxHeaders;
constexpr int MaxShownCells = MaxTableSize * MaxTableSize;

// The number a factor's text shows; 0 when it shows none.
double FactorValue(const QString& text)
{
    bool ok = false;
    // Blank, non-numeric or infinite text gives 0, so a blank factor makes its whole row or column
    // 0.
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

QString Plain(double value)
{
    // Whole values below 1e15 print without decimals, so 56.0 becomes "56"; other values print
    // with 15 significant digits.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

}  // namespace

void LoadControls(PageModel& page)
{
    AddDesignLine(page, TE::LineV, QStringLiteral("1"));
    AddDesignLine(page, TE::LineH, QStringLiteral("1"));
    // The cell template is index 1, so its clones start at 2, while the factor templates are index
    // 0 (the corner), so their clones run from 1. A tooltip is set only if the template was
    // created.
    if (PageElement* cell = AddDesignLabel(page, TE::Multiple, 8.25, AlignCenter, ColorBlack))
        cell->ToolTip = QCoreApplication::translate("Messages", ClearNumberTip);
    for (const QString* factors : {&TE::FactorH, &TE::FactorV})
        if (PageElement* factor = AddDesignLabel(page, *factors, 8.25, AlignCenter, ColorBlack, 0)) {
            factor->SetFontBold(true);
            factor->ToolTip = QCoreApplication::translate("Messages", factors == &TE::FactorH ? ClearColumnTip : ClearRowTip);
        }
    AddDesignShape(page, TE::CellBox);
    AddDesignShape(page, TE::HeaderRowBox, 0);
    AddDesignShape(page, TE::HeaderColumnBox, 0);

    // The line templates are index 1, so cloning starts at 2.
    for (int i = 2; i <= MaxLines; ++i) {
        page.CreateFromTemplate(TE::LineV, i);
        page.CreateFromTemplate(TE::LineH, i);
    }
    for (int i = 1; i <= MaxHeaders; ++i)
        for (const QString* name : {&TE::FactorH, &TE::FactorV, &TE::HeaderRowBox, &TE::HeaderColumnBox})
            page.CreateFromTemplate(*name, i);
    for (int i = 2; i <= MaxCells; ++i) {
        page.CreateFromTemplate(TE::Multiple, i);
        page.CreateFromTemplate(TE::CellBox, i);
    }
}

void HideTableElements(PageModel& page)
{
    for (int i = 1; i <= MaxLines; ++i) {
        page.line(TE::LineV, i).Hide();
        page.line(TE::LineH, i).Hide();
    }
    // The factors are hidden from 0 so the corner goes too, and the cells up to 144, the most any
    // table shows. The boxes are left as they are.
    for (int i = 0; i <= MaxHeaders; ++i) {
        page.label(TE::FactorH, i).Hide();
        page.label(TE::FactorV, i).Hide();
    }
    for (int i = 1; i <= MaxShownCells; ++i)
        page.label(TE::Multiple, i).Hide();
}

void LayoutTableGrid(PageModel& page, clsWorkSheetSettings& ws, int n)
{
    const clsPage& p = ws.Page();
    // Each cell counts as a question, for example 100 for a 10 by 10 table.
    ws.Page().intQuestions = int16_t(n * n);
    GridArrays arrays;
    arrays.vertical = TE::LineV;
    arrays.horizontal = TE::LineH;
    arrays.cells = TE::CellBox;
    arrays.headerRow = TE::HeaderRowBox;
    arrays.headerColumn = TE::HeaderColumnBox;
    // The extra row and column give the header factors and the corner their squares.
    DrawTableGrid(page, p.sngWrkSpcWidth, p.sngWrkSpcHeight, p.sngWrkSpcLeft, p.sngWrkSpcTop, n + 1, n + 1,
                  arrays);
}

void SetFactors(PageModel& page, int n)
{
    for (int i = 1; i <= n; ++i) {
        page.label(TE::FactorH, i).SetCaption(QString::number(i));
        page.label(TE::FactorV, i).SetCaption(QString::number(i));
    }
}

void FillTable(PageModel& page, int n, bool addition)
{
    for (int r = 1; r <= n; ++r) {
        const double v = FactorValue(page.label(TE::FactorV, r).Caption);
        for (int c = 1; c <= n; ++c) {
            const double h = FactorValue(page.label(TE::FactorH, c).Caption);
            // Addition adds only the whole parts of the factors, while multiplication uses their
            // full values; factors 7 and 8 give 15 or 56.
            const double value = addition ? std::trunc(v) + std::trunc(h) : v * h;
            page.label(TE::Multiple, (r - 1) * n + c).SetCaption(Plain(value));
        }
    }
    // Only the first n * n cells are shown; cells beyond them keep whatever state they already
    // had.
    for (int k = 1; k <= n * n; ++k)
        page.label(TE::Multiple, k).Show();
}

void ScrambleFactors(PageModel& page, const QString& factors, int n)
{
    QStringList left;
    for (int i = 1; i <= n; ++i)
        left << QString::number(i);
    // A new order every time, unless a fixed seed is in force.
    Randomize();
    for (int p = n; p >= 1; --p) {
        // The numbers are drawn from those still left, so positions n down to 1 each get a
        // distinct factor. With 3 left and Rnd() at 0.7, f = 2. The min keeps f inside the list
        // should the product reach its size.
        const int f = std::min(int(left.size() * Rnd()), int(left.size()) - 1);
        page.label(factors, p).SetCaption(left.takeAt(f));
    }
}

bool Scrambled(const PageModel& page, const QString& factors, int n)
{
    for (int i = 1; i <= n; ++i) {
        // A missing factor label counts as still in order.
        const PageElement* factor = page.Find(factors, i);
        if (factor && factor->Caption != QString::number(i))
            return true;
    }
    return false;
}

void FinalLayout(PageModel& page, int n, const QString& cornerSign, double fontSize)
{
    PageElement& corner = page.label(TE::FactorH, 0);
    corner.SetCaption(cornerSign);
    corner.Show();
    // Starting the loop at 0 makes the corner sign bold along with the column factors.
    for (int i = 0; i <= n; ++i)
        page.label(TE::FactorH, i).SetFontBold(true);
    for (int i = 1; i <= n; ++i) {
        page.label(TE::FactorV, i).SetFontBold(true);
        page.label(TE::FactorH, i).Show();
        page.label(TE::FactorV, i).Show();
    }
    // Measured bold, as they are drawn, before they are centred.
    ShareFittingSize(page,
                     {{TE::Multiple, TE::CellBox, n * n, 1},
                      {TE::FactorH, TE::HeaderRowBox, n, 0},
                      {TE::FactorV, TE::HeaderColumnBox, n, 0}},
                     fontSize);
    CentreLabelsInBoxes(page, TE::Multiple, TE::CellBox, n * n, 1);
    CentreLabelsInBoxes(page, TE::FactorH, TE::HeaderRowBox, n, 0);
    CentreLabelsInBoxes(page, TE::FactorV, TE::HeaderColumnBox, n, 0);
    page.ShowSurface();
}

}  // namespace Tables
