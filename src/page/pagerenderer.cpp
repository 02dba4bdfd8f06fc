#include "page/pagerenderer.h"

#include "page/colors.h"
#include "page/pagetag.h"
#include "page/shapedtext.h"

#include <QPaintDevice>
#include <QPainter>
#include <QtMath>
#include <vector>

namespace {

// What stays the same for a whole page.
struct Walk {
    QPainter& painter;
    const PageModel& page;
    const PageRenderOptions& options;

    QColor Ink(int32_t value) const
    {
        const QColor color = ColorFromLong(value);
        if (!options.Monochrome)
            return color;
        const int gray = qGray(color.rgb());
        return QColor(gray, gray, gray);
    }

    // Pen width in painter units: screen pixels, or printer pixels on paper.
    double PenWidth(int screenPixels, int printerPixels) const
    {
        if (!options.OnPaper())
            return PenWidthFor(screenPixels, options.Scale);
        // Printer pixels to paper points, paper points to painter units.
        return printerPixels * 72.0 / PrinterPixelsPerInch * options.Scale / 2;
    }

    // Whether something drawn within box (painter units), margin around it
    // for pens and smoothing, can show in the visible part.
    bool Reaches(const QRectF& box, double margin) const
    {
        return options.Visible.isNull() ||
               box.normalized().adjusted(-margin, -margin, margin, margin).intersects(options.Visible);
    }

    // The same for a line of text: its band from well above the ascent to
    // well below the descent, whatever its width.
    bool TextLineReaches(double baselineY, double lineHeight) const
    {
        return options.Visible.isNull() || (baselineY + lineHeight >= options.Visible.top() &&
                                            baselineY - 2 * lineHeight <= options.Visible.bottom());
    }

    QPen Pen(int32_t color, int screenPixels, int printerPixels) const
    {
        QPen pen(Ink(color));
        pen.setWidthF(PenWidth(screenPixels, printerPixels));
        pen.setCapStyle(options.OnPaper() ? Qt::RoundCap : Qt::FlatCap);
        return pen;
    }
};

void DrawChildren(const Walk& walk, const PageElement* container, const QPointF& containerOrigin);

void DrawLabel(const Walk& walk, const PageElement& label, const QPointF& topLeft)
{
    if (label.Caption.trimmed().isEmpty())
        return;
    // A caption in the paper's own colour shows nothing, yet a PDF would
    // still carry its text for anyone to copy: the hidden numbers of the
    // table worksheets are such captions.
    if (walk.options.OnPaper() && label.OnSurface() && label.ForeColor == walk.page.BackColor())
        return;
    // On paper a font point is half a page unit: the label prints at its
    // printed size, which is twice its page size but for 6.
    PageFont font = label.Font;
    double pagePerPoint = 1.0;
    if (walk.options.OnPaper()) {
        const bool circled = GetTagValue(label, QStringLiteral("Draw")) == QLatin1String("Circle");
        font.Size = PrintedFontSize(label.Font.Size, circled);
        pagePerPoint = 0.5;
    }
    const QStringList lines = label.CaptionLines();
    const double lineHeight = LineHeight(font) * pagePerPoint;
    if (walk.options.OnPaper() &&
        topLeft.y() + MeasureLines(font, HardLines(label.Caption)).height() * pagePerPoint >=
            walk.options.TextBottom)
        return;
    const double ascent = LineAscent(font) * pagePerPoint;
    // No save and restore around one element: each element sets the pen
    // (and font) it draws with, so copying the painter's whole state for
    // every label, line and figure of every page was work for nothing.
    QPainter& painter = walk.painter;
    painter.setFont(DeviceFont(font, walk.options.Scale * pagePerPoint, painter.device()));
    painter.setPen(walk.Ink(label.ForeColor));
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        double x = topLeft.x();
        if (label.Alignment == AlignRight || label.Alignment == AlignCenter) {
            const double spare = label.Width - TextWidth(font, lines[i]) * pagePerPoint;
            x += label.Alignment == AlignRight ? spare : spare / 2;
        }
        const QPointF baseline = walk.options.Map(QPointF(x, topLeft.y() + i * lineHeight + ascent));
        if (!walk.TextLineReaches(baseline.y(), lineHeight * walk.options.Scale))
            continue;
        // Paper: shaped once for all pages (see shapedtext.h).
        if (walk.options.OnPaper())
            DrawShapedLine(painter, painter.font(), baseline, lines[i]);
        else
            painter.drawText(baseline, lines[i]);
    }
}

void DrawLine(const Walk& walk, const PageElement& line, const QPointF& containerOrigin)
{
    // A bracket line marked for the printer's graphics goes only with its curve.
    if (GetTagValue(line, QStringLiteral("GraphicsPrint")) == QLatin1String("True") &&
        GetTagValue(line, QStringLiteral("DivisionCurve")) != QLatin1String("True"))
        return;
    QPainter& painter = walk.painter;
    const QPen pen = walk.Pen(line.BorderColor, line.BorderWidth, PrintWidthOf(line));
    const QPointF from = walk.options.Map(containerOrigin + QPointF(line.X1, line.Y1));
    const QPointF to = walk.options.Map(containerOrigin + QPointF(line.X2, line.Y2));
    if (!walk.Reaches(QRectF(from, to), pen.widthF() + 2))
        return;
    painter.setPen(pen);
    painter.drawLine(from, to);
}

void DrawImage(const Walk& walk, const PageElement& image, const QPointF& topLeft)
{
    if (!image.Picture)
        return;
    const QRectF target(walk.options.Map(topLeft), QSizeF(image.Width, image.Height) * walk.options.Scale);
    if (walk.Reaches(target, 2))
        image.Picture->draw(walk.painter, target);
}

void DrawPictureBox(const Walk& walk, const PageElement& box, const QPointF& topLeft)
{
    const QRectF area(walk.options.Map(topLeft), QSizeF(box.Width, box.Height) * walk.options.Scale);
    // Its children are clipped to it.
    if (!walk.Reaches(area, 2))
        return;
    QPainter& painter = walk.painter;
    painter.save();
    painter.fillRect(area, walk.Ink(box.BackColor));
    painter.setClipRect(area, Qt::IntersectClip);
    DrawChildren(walk, &box, topLeft);
    painter.restore();
}

void DrawChildren(const Walk& walk, const PageElement* container, const QPointF& containerOrigin)
{
    for (const PageElement* element : walk.page.DrawingOrder(container)) {
        if (!element->Visible)
            continue;
        const QPointF topLeft = containerOrigin + QPointF(element->Left, element->Top);
        switch (element->Kind) {
        case ElementKind::Label:
            DrawLabel(walk, *element, topLeft);
            break;
        case ElementKind::Line:
            DrawLine(walk, *element, containerOrigin);
            break;
        case ElementKind::Image:
            DrawImage(walk, *element, topLeft);
            break;
        case ElementKind::PictureBox:
            // Other boxes on the page (the number editor's) are the screen's only.
            if (!walk.options.OnPaper() ||
                element->Name.compare(QLatin1String("picImageContainer"), Qt::CaseInsensitive) == 0)
                DrawPictureBox(walk, *element, topLeft);
            break;
        case ElementKind::Shape:
        case ElementKind::TextBox:
        case ElementKind::CommandButton:
            break;
        }
    }
}

void DrawFigureAt(const PageDrawing& figure, QPainter& painter, const QPointF& centre, double radius)
{
    if (figure.Kind == PageDrawing::Type::Circle)
        painter.drawEllipse(centre, radius, radius);
    else
        DrawArcWithPen(painter, centre, radius, figure.StartAngle, figure.EndAngle);
}

void DrawFigure(const Walk& walk, const PageDrawing& figure)
{
    QPainter& painter = walk.painter;
    const QPen pen = walk.Pen(figure.Color, figure.PenWidth, figure.PrintWidth);
    const double radius = figure.Radius * walk.options.Scale;
    const QPointF centre = walk.options.Map(figure.Centre);
    if (!walk.Reaches(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), pen.widthF() + 2))
        return;
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // On paper a figure is drawn around the origin and moved to its
    // centre: a PDF then repeats one outline for every circle of a page,
    // which packs to almost nothing, instead of new coordinates for each.
    if (!walk.options.OnPaper()) {
        DrawFigureAt(figure, painter, centre, radius);
        return;
    }
    const QTransform placed = painter.worldTransform();
    painter.translate(centre);
    DrawFigureAt(figure, painter, QPointF(), radius);
    painter.setWorldTransform(placed);
}

} // namespace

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

QFont DeviceFont(const PageFont& font, double scale, const QPaintDevice* device)
{
    // Point sizes are converted with the device's dpi; undo that so the
    // font ends up scale painter units per page point, like the geometry.
    const int dpi = device ? device->logicalDpiY() : 72;
    const double pointSize = font.Size * scale * 72.0 / (dpi > 0 ? dpi : 72);
    // A page draws its labels in a handful of fonts: each is made once
    // (family look-up and all) rather than for every label of every page.
    struct Made {
        PageFont font;
        double pointSize;
        QFont made;
    };
    // Left alive at exit: a font must not outlive the font system.
    static auto* made = new std::vector<Made>;
    for (const Made& m : *made)
        if (m.pointSize == pointSize && m.font == font)
            return m.made;
    if (made->size() >= 32)
        made->erase(made->begin());
    made->push_back({font, pointSize, MakeQFont(font, pointSize)});
    return made->back().made;
}

double PenWidthFor(int pixels, double scale) { return pixels * PageUnitsPerPixel * scale; }

void DrawArcWithPen(QPainter& painter, const QPointF& centre, double radius, double startAngle,
                    double endAngle)
{
    double span = endAngle - startAngle;
    while (span <= 0)
        span += 2 * M_PI;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // An arc is only ever stroked: the brush is not used.
    // Qt counts 1/16 degrees counter-clockwise with "up" positive too.
    painter.drawArc(box, qRound(qRadiansToDegrees(startAngle) * 16),
                    qRound(qRadiansToDegrees(span) * 16));
}

void RenderPage(QPainter& painter, const PageModel& page, const PageRenderOptions& options)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setBackgroundMode(Qt::TransparentMode);
    const Walk walk{painter, page, options};
    if (options.DrawSurface)
        painter.fillRect(QRectF(options.Origin, QSizeF(page.SurfaceWidth(), page.SurfaceHeight()) *
                                                    options.Scale),
                         walk.Ink(page.BackColor()));
    DrawChildren(walk, nullptr, QPointF());
    for (const PageDrawing& figure : page.Drawings())
        DrawFigure(walk, figure);
    painter.restore();
}

QImage RenderPageImage(const PageModel& page, double scale)
{
    QImage image(qCeil(page.SurfaceWidth() * scale), qCeil(page.SurfaceHeight() * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    image.fill(Qt::white);
    QPainter painter(&image);
    PageRenderOptions options;
    options.Scale = scale;
    RenderPage(painter, page, options);
    return image;
}
