#include "page/pagerenderer.h"

#include "page/colors.h"

#include <QPaintDevice>
#include <QPainter>
#include <QtMath>

namespace {

void DrawChildren(QPainter& painter, const PageModel& page, const PageElement* container,
                  const QPointF& containerOrigin, const PageRenderOptions& options);

void DrawPictureBox(QPainter& painter, const PageModel& page, const PageElement& box,
                    const QPointF& topLeft, const PageRenderOptions& options)
{
    const QRectF area(options.Map(topLeft), QSizeF(box.Width, box.Height) * options.Scale);
    painter.save();
    painter.fillRect(area, ColorFromLong(box.BackColor));
    painter.setClipRect(area, Qt::IntersectClip);
    DrawChildren(painter, page, &box, topLeft, options);
    painter.restore();
}

void DrawChildren(QPainter& painter, const PageModel& page, const PageElement* container,
                  const QPointF& containerOrigin, const PageRenderOptions& options)
{
    for (const PageElement* element : page.DrawingOrder(container)) {
        if (!element->Visible)
            continue;
        const QPointF topLeft = containerOrigin + QPointF(element->Left, element->Top);
        switch (element->Kind) {
        case ElementKind::Label:
            DrawLabel(painter, *element, topLeft, options);
            break;
        case ElementKind::Line:
            DrawLine(painter, *element, containerOrigin, options);
            break;
        case ElementKind::Image:
            DrawImage(painter, *element, topLeft, options);
            break;
        case ElementKind::PictureBox:
            DrawPictureBox(painter, page, *element, topLeft, options);
            break;
        case ElementKind::Shape:
        case ElementKind::TextBox:
        case ElementKind::CommandButton:
            break;
        }
    }
}

} // namespace

QFont DeviceFont(const PageFont& font, double scale, const QPaintDevice* device)
{
    // Point sizes are converted with the device's dpi; undo that so the
    // font ends up scale painter units per page point, like the geometry.
    const int dpi = device ? device->logicalDpiY() : 72;
    return MakeQFont(font, font.Size * scale * 72.0 / (dpi > 0 ? dpi : 72));
}

double PenWidthFor(int pixels, double scale) { return pixels * PageUnitsPerPixel * scale; }

void DrawLabel(QPainter& painter, const PageElement& label, const QPointF& topLeft,
               const PageRenderOptions& options)
{
    const QStringList lines = label.CaptionLines();
    const double lineHeight = LineHeight(label.Font);
    const double ascent = LineAscent(label.Font);
    painter.save();
    painter.setFont(DeviceFont(label.Font, options.Scale, painter.device()));
    painter.setPen(ColorFromLong(label.ForeColor));
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        double x = topLeft.x();
        if (label.Alignment == AlignRight || label.Alignment == AlignCenter) {
            const double spare = label.Width - TextWidth(label.Font, lines[i]);
            x += label.Alignment == AlignRight ? spare : spare / 2;
        }
        const QPointF baseline(x, topLeft.y() + i * lineHeight + ascent);
        painter.drawText(options.Map(baseline), lines[i]);
    }
    painter.restore();
}

void DrawLine(QPainter& painter, const PageElement& line, const QPointF& containerOrigin,
              const PageRenderOptions& options)
{
    QPen pen(ColorFromLong(line.BorderColor));
    pen.setWidthF(PenWidthFor(line.BorderWidth, options.Scale));
    pen.setCapStyle(Qt::FlatCap);
    painter.save();
    painter.setPen(pen);
    painter.drawLine(options.Map(containerOrigin + QPointF(line.X1, line.Y1)),
                     options.Map(containerOrigin + QPointF(line.X2, line.Y2)));
    painter.restore();
}

void DrawImage(QPainter& painter, const PageElement& image, const QPointF& topLeft,
               const PageRenderOptions& options)
{
    if (!image.Picture)
        return;
    const QSizeF size = image.Stretch ? QSizeF(image.Width, image.Height)
                                      : image.Picture->naturalSize();
    image.Picture->draw(painter, QRectF(options.Map(topLeft), size * options.Scale));
}

void DrawArcWithPen(QPainter& painter, const QPointF& centre, double radius, double startAngle,
                    double endAngle)
{
    double span = endAngle - startAngle;
    while (span <= 0)
        span += 2 * M_PI;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Qt counts 1/16 degrees counter-clockwise with "up" positive too.
    painter.drawArc(box, qRound(qRadiansToDegrees(startAngle) * 16),
                    qRound(qRadiansToDegrees(span) * 16));
    painter.restore();
}

void DrawFigure(QPainter& painter, const PageDrawing& figure, const PageRenderOptions& options)
{
    QPen pen(ColorFromLong(figure.Color));
    pen.setWidthF(PenWidthFor(figure.PenWidth, options.Scale));
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double radius = figure.Radius * options.Scale;
    const QPointF centre = options.Map(figure.Centre);
    if (figure.Kind == PageDrawing::Type::Circle)
        painter.drawEllipse(centre, radius, radius);
    else
        DrawArcWithPen(painter, centre, radius, figure.StartAngle, figure.EndAngle);
    painter.restore();
}

void RenderPage(QPainter& painter, const PageModel& page, const PageRenderOptions& options)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (options.DrawSurface)
        painter.fillRect(QRectF(options.Origin, QSizeF(page.SurfaceWidth(), page.SurfaceHeight()) *
                                                    options.Scale),
                         ColorFromLong(page.BackColor()));
    DrawChildren(painter, page, nullptr, QPointF(), options);
    for (const PageDrawing& figure : page.Drawings())
        DrawFigure(painter, figure, options);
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
