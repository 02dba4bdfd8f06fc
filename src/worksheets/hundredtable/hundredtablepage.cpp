/*
 * Builds the Hundred Table page in order. The templates and their numbered copies are made once,
 * hidden before a rebuild, and the ten-by-ten grid is drawn over the work space. The numbers are
 * then written from the options, and finally sized and centred in their boxes before the page is
 * shown.
 */
#include "worksheets/hundredtable/hundredtablepage.h"

#include "page/colors.h"
#include "page/pagemodel.h"
#include "settings/worksheetsettings.h"
#include "worksheets/designelements.h"
#include "worksheets/hundredtable/hundredtableoptions.h"
#include "worksheets/numberformat.h"
#include "worksheets/tables/tablegrid.h"

#include <QCoreApplication>

namespace HundredTable {

namespace HE = HundredTableElements;

void LoadControls(PageModel& page)
{
    AddDesignLine(page, HE::LineV, QStringLiteral("1"));
    AddDesignLine(page, HE::LineH, QStringLiteral("1"));
    if (PageElement* number = AddDesignLabel(page, HE::Number, 8.25, AlignCenter, ColorBlack))
        number->ToolTip = QCoreApplication::translate("Messages", Tables::ClearNumberTip);
    AddDesignShape(page, HE::Box);
    // Eleven lines each way bound ten squares. Copies start at 2 because the design elements take
    // index 1.
    for (int i = 2; i <= Size + 1; ++i) {
        page.CreateFromTemplate(HE::LineV, i);
        page.CreateFromTemplate(HE::LineH, i);
    }
    // One number and one box for each of the 100 squares.
    for (int i = 2; i <= Numbers; ++i) {
        page.CreateFromTemplate(HE::Number, i);
        page.CreateFromTemplate(HE::Box, i);
    }
}

void HideTableElements(PageModel& page)
{
    for (int i = 1; i <= Size + 1; ++i) {
        page.line(HE::LineV, i).Hide();
        page.line(HE::LineH, i).Hide();
    }
    for (int k = 1; k <= Numbers; ++k)
        page.label(HE::Number, k).Hide();
}

void DrawHundredGrid(PageModel& page, double width, double height, double left, double top)
{
    Tables::GridArrays arrays;
    arrays.vertical = HE::LineV;
    arrays.horizontal = HE::LineH;
    arrays.cells = HE::Box;
    Tables::DrawTableGrid(page, width, height, left, top, Size, Size, arrays);
}

void LayoutTableGrid(PageModel& page, clsWorkSheetSettings& ws)
{
    // The question count is set to all hundred squares before the grid is drawn.
    ws.Page().intQuestions = int16_t(Numbers);
    const clsPage& p = ws.Page();
    DrawHundredGrid(page, p.sngWrkSpcWidth, p.sngWrkSpcHeight, p.sngWrkSpcLeft, p.sngWrkSpcTop);
}

void FillTable(PageModel& page, const HundredTableOptions& options)
{
    // Each square adds the step to the one before. For example, start 5 and step -3 give 5, 2, -1,
    // and so on, with square 100 holding 5 - 99 × 3 = -292.
    const qint64 step = BoxValue(options.IncrementBy);
    qint64 value = BoxValue(options.StartAt);
    for (int k = 1; k <= Numbers; ++k) {
        PageElement& number = page.label(HE::Number, k);
        number.SetCaption(FormatNumber(value));
        number.Show();
        value += step;
    }
}

void FinalLayout(PageModel& page, double fontSize)
{
    // Font sizes are shared before centring, so the labels are centred at their final size.
    Tables::ShareFittingSize(page, {{HE::Number, HE::Box, Numbers, 1}}, fontSize);
    Tables::CentreLabelsInBoxes(page, HE::Number, HE::Box, Numbers, 1);
    page.ShowSurface();
}

}  // namespace HundredTable
