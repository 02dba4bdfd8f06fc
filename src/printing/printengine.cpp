/*
 * Turns the Print command's copies texts into counts and sends pages to one print device through a
 * single painter. PrintJob::BeginPage opens the painter on the first page and asks for a new page
 * on each later one, applying a paper change between documents. PrintRoutines then draws a page
 * model with RenderPage, at a scale and origin worked out from the device's resolution and
 * printable area. Once the device fails, mFailed makes every later page refuse at once, and
 * PrintData relies on that to skip the answer keys.
 */
#include "printing/printengine.h"

#include "diagnostics/errornumbers.h"
#include "diagnostics/errorreport.h"
#include "diagnostics/guardedsteps.h"
#include "page/pagemodel.h"
#include "page/pagerenderer.h"
#include "worksheets/worksheetdocument.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPagedPaintDevice>
#include <cmath>
#include <limits>

namespace {

const char* const ModuleName = "modPrinting";
constexpr int32_t OverflowError = 6;
constexpr int32_t SystemOutOfMemory = -2147024882;  // 0x8007000E

void ReportPrintData(int32_t number, const QString& description, int16_t line)
{
    ErrorReport(QString::fromLatin1(ModuleName), QStringLiteral("PrintData"), number, description,
                line);
}

void ReportPrinterError(int32_t number, int16_t line)
{
    ReportPrintData(number, QCoreApplication::translate("Errors", ErrorDescription(number)), line);
}

}  // namespace

int16_t CopyCount(const QString& text)
{
    // The C locale is tried first so "2.5" reads the same everywhere; only text it rejects is read
    // in the user's locale, such as "2,5" under a German locale.
    const QString trimmed = text.trimmed();
    bool numeric = false;
    double value = QLocale::c().toDouble(trimmed, &numeric);
    if (!numeric)
        value = QLocale().toDouble(trimmed, &numeric);
    // Text that is no number, or an infinite value, gives 0 with no report.
    if (!numeric || !std::isfinite(value))
        return 0;
    // Whole numbers round half to even, as the conversion always did.
    const double whole = std::nearbyint(value);
    // Range is checked after rounding: "32767.4" gives 32767, while "40000" is reported as an
    // overflow and gives 0.
    if (whole > std::numeric_limits<int16_t>::max() || whole < std::numeric_limits<int16_t>::min()) {
        ReportPrintData(OverflowError, QStringLiteral("Overflow"), 1);
        return 0;
    }
    // A negative count would unbalance the page breaks: none is printed.
    return whole < 0 ? 0 : int16_t(whole);
}

void PrintRoutines(QPainter& painter, const WorksheetDocument& document, const PageModel& page,
                   const PrintableArea& area)
{
    // Without an open painter nothing is drawn; PrintJob opens it in BeginPage.
    if (!painter.isActive())
        return;
    const QPaintDevice* device = painter.device();
    // Device pixels per printer point: at 600 dpi this is 8.33, so a Scale of 16.67 draws each
    // page unit as two points.
    const double pointsToDevice = device->logicalDpiY() / 72.0;
    PageRenderOptions options;
    options.Medium = RenderMedium::Paper;
    options.Scale = 2 * pointsToDevice;
    // Page x = 0 lies the margin offset left of the printable area's edge.
    options.Origin = QPointF((area.Left - PrinterMarginOffset(area)) * device->logicalDpiX() / 72.0,
                             area.Top * pointsToDevice);
    options.DrawSurface = false;
    options.Monochrome = document.environment().BWPrinting;
    // area.Height is in points like area.Top; halving it gives the page's units, which Scale draws
    // at two points each.
    options.TextBottom = area.Height / 2;
    // Errors raised while the page is rendered are handled by RunGuardedSteps under this module
    // and procedure name, with the listed error numbers.
    const GuardedProcedure procedure{QString::fromLatin1(ModuleName), QStringLiteral("PrintRoutines"),
                                     {ErrorNumber::InvalidProcedureCall, ErrorNumber::TypeMismatch,
                                      ErrorNumber::OutOfMemory, SystemOutOfMemory}};
    RunGuardedSteps(procedure, {Always([&] {
                        // Each page starts from an identity transform, since the options carry the
                        // whole scale and origin.
                        painter.resetTransform();
                        RenderPage(painter, page, options);
                    })});
}

PrintJob::PrintJob(PrintDevice& device) : mDevice(device) {}

PrintJob::~PrintJob() { End(); }

bool PrintJob::BeginPage(const WorksheetDocument& document)
{
    // After a failure the job sends nothing more to the device.
    if (mFailed)
        return false;
    const int16_t paper = document.WS.Page().intPaperSize;
    // First page: paper and colour are set while no page is open yet, then the painter begins the
    // job. A paper the device rejects is reported, but printing goes on.
    if (!mPainter.isActive()) {
        if (!mDevice.SetPaper(paper))
            ReportPrinterError(ErrorNumber::PrinterPropertyUnsupported, 2);
        mDevice.SetMonochrome(document.environment().BWPrinting);
        mPaper = paper;
        // No device, or a painter that cannot begin, fails the whole job.
        if (!mDevice.Device() || !mPainter.begin(mDevice.Device())) {
            mFailed = true;
            ReportPrinterError(ErrorNumber::PrinterError, 5);
            return false;
        }
        return true;
    }
    // A document on other paper takes its own paper from this page on.
    if (paper != mPaper) {
        if (!mDevice.SetPaper(paper))
            ReportPrinterError(ErrorNumber::PrinterPropertyUnsupported, 2);
        mPaper = paper;
    }
    // Later pages: a failed newPage also fails the job, so the caller stops at once.
    if (!mDevice.Device()->newPage()) {
        ReportPrinterError(ErrorNumber::PrinterError, 5);
        mFailed = true;
        return false;
    }
    return true;
}

bool PrintJob::Print(const WorksheetDocument& document, PrintPart part, int copies)
{
    // No copies open no page and return whether the job is still usable, so a worksheet count of 0
    // still lets PrintData go on to the answer keys.
    if (copies <= 0)
        return !mFailed;
    // The page model is built once and drawn for each copy.
    const std::unique_ptr<PageModel> page =
        part == PrintPart::AnswerKey ? document.AnswerKeyPage() : document.WorksheetPage();
    for (int i = 0; i < copies; ++i) {
        if (!BeginPage(document))
            return false;
        PrintRoutines(mPainter, document, *page, mDevice.Area());
        ++mPages;
    }
    return true;
}

int PrintJob::End()
{
    // Calling it again, as the destructor does, only returns the count, since the painter is then
    // no longer active.
    if (mPainter.isActive())
        mPainter.end();
    return mPages;
}

int PrintData(const WorksheetDocument* document, PrintDevice& device, const QString& worksheetCopies,
              const QString& answerKeyCopies)
{
    if (!document)
        return 0;
    const int16_t worksheets = CopyCount(worksheetCopies);
    const int16_t answerKeys = CopyCount(answerKeyCopies);
    PrintJob job(device);
    // The answer keys follow only when the worksheet copies went through: "2" and "1" give 3
    // pages, while "0" and "0" open no page and give 0.
    if (job.Print(*document, PrintPart::Worksheet, worksheets))
        job.Print(*document, PrintPart::AnswerKey, answerKeys);
    return job.End();
}
