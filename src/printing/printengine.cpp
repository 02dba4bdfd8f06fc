#include "printing/printengine.h"

#include "diagnostics/errornumbers.h"
#include "diagnostics/errorreport.h"
#include "diagnostics/guardedsteps.h"
#include "page/colors.h"
#include "page/divisioncurve.h"
#include "page/pagemodel.h"
#include "page/pagerenderer.h"
#include "page/pagetag.h"
#include "settings/globals.h"
#include "settings/worksheetsettings.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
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

// How one page is drawn: the printable area, the margin offset and the
// colour mode, fixed for the whole job.
struct PageInk {
    PrintableArea area;
    double offset = 0;
    bool monochrome = false;

    QColor Color(int32_t value) const
    {
        const QColor color = ColorFromLong(value);
        if (!monochrome)
            return color;
        const int gray = qGray(color.rgb());
        return QColor(gray, gray, gray);
    }
    QPointF Map(double x, double y) const { return QPointF(2 * x - offset, 2 * y); }
};

double PenPoints(int printerPixels) { return printerPixels * 72.0 / PrinterPixelsPerInch; }

QPen PrinterPen(const QColor& color, int printerPixels)
{
    QPen pen(color);
    pen.setWidthF(PenPoints(printerPixels));
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Text from (x, y), every line starting at x, unless its first line
// would start below the last line that fits on the printable height.
void PrintCaption(QPainter& painter, const PageElement& label, const QStringList& lines,
                  double printedSize, const QPointF& at, const PageInk& ink)
{
    PageFont font = label.Font;
    font.Size = printedSize;   // in points, measured at 72 dpi like the page
    const double captionHeight = MeasureLines(font, HardLines(label.Caption)).height();
    if (at.y() >= ink.area.Height - captionHeight)
        return;
    const double lineHeight = LineHeight(font);
    const double ascent = LineAscent(font);
    // Text is drawn unscaled: font engines round a size in painter units,
    // and 11.25 points in a painter scaled to points would print at 11.
    const QTransform toDevice = painter.transform();
    painter.save();
    painter.resetTransform();
    painter.setFont(DeviceFont(font, toDevice.m22(), painter.device()));
    painter.setPen(ink.Color(label.ForeColor));
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            painter.drawText(toDevice.map(QPointF(at.x(), at.y() + ascent + i * lineHeight)),
                             lines[i]);
    }
    painter.restore();
}

void PrintLabel(QPainter& painter, const PageElement& label, const PrintSource& source,
                const PageInk& ink)
{
    if (!label.Visible || label.Caption.trimmed().isEmpty())
        return;
    const QPointF at = ink.Map(label.Left, label.Top);
    if (GetTagValue(label, QStringLiteral("WrapText")) == QLatin1String("True")) {
        // The screen's own line breaks, so paper and page agree.
        const QStringList lines = HardLines(WrapLabelText(label));
        PrintCaption(painter, label, lines, PrintedFontSize(label.Font.Size), at, ink);
        return;
    }
    const QStringList lines = label.CaptionLines();
    if (GetTagValue(label, QStringLiteral("Draw")) == QLatin1String("Circle")) {
        const double radius = 2 * GetTagValue(label, QStringLiteral("Radius")).toDouble();
        painter.save();
        painter.setPen(PrinterPen(ink.Color(source.WS->Font().lngColor), CirclePrintWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ink.Map(label.Left + label.Width / 2, label.Top + label.Height / 2),
                            radius, radius);
        painter.restore();
        PrintCaption(painter, label, lines, PrintedFontSize(label.Font.Size, true), at, ink);
        return;
    }
    PrintCaption(painter, label, lines, PrintedFontSize(label.Font.Size), at, ink);
}

void PrintLine(QPainter& painter, const PageElement& line, const PrintSource& source,
               const PageInk& ink)
{
    if (!line.Visible)
        return;
    const bool graphics = GetTagValue(line, QStringLiteral("GraphicsPrint")) == QLatin1String("True");
    const bool curve = GetTagValue(line, QStringLiteral("DivisionCurve")) == QLatin1String("True");
    // A bracket line is printed only together with its curve.
    if (graphics && !curve)
        return;
    painter.save();
    painter.setPen(PrinterPen(ink.Color(line.BorderColor), PrintWidthOf(line)));
    painter.drawLine(ink.Map(line.X1, line.Y1), ink.Map(line.X2, line.Y2));
    if (graphics) {
        const QColor curveColor = ink.Color(source.WS->Lines().lngColor);
        DrawDivisionCurve(painter, line, source.WS->Font().sngSize, 2, LongFromColor(curveColor),
                          float(ink.offset));
    }
    painter.restore();
}

void PrintPicture(QPainter& painter, const PageElement& image, const QPointF& pageTopLeft,
                  const PageInk& ink)
{
    if (!image.Picture)
        return;
    const QRectF target(ink.Map(pageTopLeft.x(), pageTopLeft.y()),
                        QSizeF(2 * image.Width, 2 * image.Height));
    image.Picture->draw(painter, target);
}

// The header picture and its answer-key mark, which live inside the box.
void PrintHeaderPicture(QPainter& painter, const PageModel& page, const PageElement& box,
                        const PageInk& ink)
{
    const QPointF origin(box.Left, box.Top);
    const PageElement* picture = page.Find(QStringLiteral("imgPicture"), 0);
    if (picture && picture->Container == &box)
        PrintPicture(painter, *picture, origin + QPointF(picture->Left, picture->Top), ink);
    const PageElement* mark = page.Find(QStringLiteral("imgAnswerKey2"));
    if (mark && mark->Container == &box && mark->Visible)
        PrintPicture(painter, *mark, origin + QPointF(mark->Left, mark->Top), ink);
}

void PrintElement(QPainter& painter, const PageElement& element, const PrintSource& source,
                  const PageInk& ink)
{
    switch (element.Kind) {
    case ElementKind::Label:
        PrintLabel(painter, element, source, ink);
        break;
    case ElementKind::Line:
        PrintLine(painter, element, source, ink);
        break;
    case ElementKind::Image:
        if (element.Visible)
            PrintPicture(painter, element, QPointF(element.Left, element.Top), ink);
        break;
    case ElementKind::PictureBox:
        if (element.Visible && element.Name.compare(QLatin1String("picImageContainer"),
                                                    Qt::CaseInsensitive) == 0 &&
            element.Index == 0)
            PrintHeaderPicture(painter, *source.Page, element, ink);
        break;
    case ElementKind::Shape:
    case ElementKind::TextBox:
    case ElementKind::CommandButton:
        break;
    }
}

// Page by page on one painter, which starts at the first page so that a
// job of no pages sends nothing to the printer.
class Job {
public:
    Job(PrintDevice& device, const PrintSource& source) : mDevice(device), mSource(source) {}

    bool PrintPage(const PrintableArea& area)
    {
        if (mFailed)
            return false;
        if (!mPainter.isActive()) {
            if (!mDevice.Device() || !mPainter.begin(mDevice.Device())) {
                mFailed = true;
                ReportPrintData(ErrorNumber::PrinterError,
                                QString::fromLatin1(ErrorDescription(ErrorNumber::PrinterError)), 5);
                return false;
            }
        }
        const QPaintDevice* device = mPainter.device();
        mPainter.resetTransform();
        mPainter.scale(device->logicalDpiX() / 72.0, device->logicalDpiY() / 72.0);
        mPainter.translate(area.Left, area.Top);
        mPainter.setBackgroundMode(Qt::TransparentMode);
        mPainter.setRenderHint(QPainter::Antialiasing);
        PrintRoutines(mPainter, mSource, area);
        ++mPages;
        return true;
    }

    void NewPage()
    {
        if (!mDevice.Device()->newPage())
            ReportPrintData(ErrorNumber::PrinterError,
                            QString::fromLatin1(ErrorDescription(ErrorNumber::PrinterError)), 5);
    }

    int End()
    {
        if (mPainter.isActive())
            mPainter.end();
        return mPages;
    }

private:
    PrintDevice& mDevice;
    const PrintSource& mSource;
    QPainter mPainter;
    int mPages = 0;
    bool mFailed = false;
};

}  // namespace

int16_t CopyCount(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool numeric = false;
    double value = QLocale::c().toDouble(trimmed, &numeric);
    if (!numeric)
        value = QLocale().toDouble(trimmed, &numeric);
    if (!numeric || !std::isfinite(value))
        return 0;
    // Whole numbers round half to even, as the conversion always did.
    const double whole = std::nearbyint(value);
    if (whole > std::numeric_limits<int16_t>::max() || whole < std::numeric_limits<int16_t>::min()) {
        ReportPrintData(OverflowError, QStringLiteral("Overflow"), 1);
        return 0;
    }
    // A negative count would unbalance the page breaks: none is printed.
    return whole < 0 ? 0 : int16_t(whole);
}

double PrintedFontSize(double pageFontSize, bool circled)
{
    if (!circled && pageFontSize == 6.0)
        return 11.25;
    return 2 * pageFontSize;
}

int PrintWidthOf(const PageElement& line)
{
    bool ok = false;
    const int width = GetTagValue(line, QStringLiteral("PrintWidth")).trimmed().toInt(&ok);
    return ok ? width : DefaultPrintWidth;
}

void PrintRoutines(QPainter& painter, const PrintSource& source, const PrintableArea& area)
{
    if (!source.IsOpen() || !painter.isActive())
        return;
    PageInk ink;
    ink.area = area;
    ink.offset = PrinterMarginOffset(area);
    ink.monochrome = AppSettings.Printing.BWPrinting;
    const GuardedProcedure procedure{QString::fromLatin1(ModuleName), QStringLiteral("PrintRoutines"),
                                     {ErrorNumber::InvalidProcedureCall, ErrorNumber::TypeMismatch,
                                      ErrorNumber::OutOfMemory, SystemOutOfMemory}};
    std::vector<Step> steps;
    for (const PageElement* element : source.Page->Elements()) {
        // Children of a box are printed through the box.
        if (!element->OnSurface())
            continue;
        steps.push_back(Always([&painter, element, &source, &ink] {
            PrintElement(painter, *element, source, ink);
        }));
    }
    RunGuardedSteps(procedure, steps);
}

int PrintData(const PrintSource& source, PrintDevice& device, const QString& worksheetCopies,
              const QString& answerKeyCopies)
{
    if (!source.IsOpen())
        return 0;
    const int16_t worksheets = CopyCount(worksheetCopies);
    const int16_t answerKeys = CopyCount(answerKeyCopies);

    if (!device.SetPaper(source.WS->Page().intPaperSize))
        ReportPrintData(ErrorNumber::PrinterPropertyUnsupported,
                        QString::fromLatin1(ErrorDescription(ErrorNumber::PrinterPropertyUnsupported)),
                        2);
    device.SetMonochrome(AppSettings.Printing.BWPrinting);
    const PrintableArea area = device.Area();

    Job job(device, source);
    int remaining = worksheets + answerKeys;
    const auto printCopies = [&](int copies) {
        for (int i = 0; i < copies; ++i) {
            if (!job.PrintPage(area))
                return;
            if (remaining != 1)
                job.NewPage();
            --remaining;
        }
    };
    if (worksheets != 0) {
        if (source.ClearAnswers)
            source.ClearAnswers();
        printCopies(worksheets);
    }
    if (answerKeys != 0) {
        if (source.Answers)
            source.Answers();
        printCopies(answerKeys);
    }
    const int pages = job.End();
    if (source.ClearAnswers)
        source.ClearAnswers();
    return pages;
}
