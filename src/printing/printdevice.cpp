/*
 * Maps paper size codes to Qt page sizes and lets a paged device report its paper and the
 * printable area in points. The printable area is the paper less the unprintable margins that
 * Unprintable supplies.
 */
#include "printing/printdevice.h"

#include "page/worksheetsetup.h"

#include <QPageLayout>
#include <QPagedPaintDevice>

double PrinterMarginOffset(const PrintableArea& area)
{
    // Letter is 612 points wide; with a printable width of 576 this gives 18.
    return (area.PaperWidth - area.Width) / 2;
}

QPageSize PageSizeForPaperCode(int16_t paperSizeCode)
{
    // Any code other than Legal and A4, unknown codes included, gives Letter.
    switch (PaperForCode(paperSizeCode).code) {
    case PaperLegal:
        return QPageSize(QPageSize::Legal);
    case PaperA4:
        return QPageSize(QPageSize::A4);
    default:
        return QPageSize(QPageSize::Letter);
    }
}

PagedPrintDevice::PagedPrintDevice(QPagedPaintDevice* device, QMarginsF unprintable)
    : mDevice(device), mUnprintable(unprintable)
{
}

bool PagedPrintDevice::SetPaper(int16_t paperSizeCode)
{
    // Full-page layout: painter coordinates start at the paper's corner.
    const QPageLayout layout(PageSizeForPaperCode(paperSizeCode), QPageLayout::Portrait, QMarginsF(),
                             QPageLayout::Point, QMarginsF());
    // A null device, or one that rejects the layout, gives false.
    return mDevice && mDevice->setPageLayout(layout);
}

PrintableArea PagedPrintDevice::Area() const
{
    PrintableArea area;
    if (!mDevice)
        return area;
    const QRectF paper = mDevice->pageLayout().fullRect(QPageLayout::Point);
    // Unprintable is virtual, so a printer wrapper can report its own margins here.
    const QMarginsF margins = Unprintable();
    area.PaperWidth = paper.width();
    area.PaperHeight = paper.height();
    area.Left = margins.left();
    area.Top = margins.top();
    area.Width = paper.width() - margins.left() - margins.right();
    area.Height = paper.height() - margins.top() - margins.bottom();
    return area;
}
