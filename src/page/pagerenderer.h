#pragma once

// The one painter of a page model. The painter is not scaled: page
// coordinates are mapped by Scale and Origin, and fonts are sized for the
// painter's device, so a font is never enlarged twice.

#include "page/pagemodel.h"

#include <QPointF>

class QPainter;
class QPaintDevice;

struct PageRenderOptions {
    // Painter units per page unit: 1 for a 72-dpi image, logical dpi / 72
    // on screen, 2 * dpi / 72 for a printer at twice the size.
    double Scale = 1.0;
    // Where page point (0, 0) lands, in painter units.
    QPointF Origin;
    // Fill the surface white first.
    bool DrawSurface = true;

    QPointF Map(const QPointF& pagePoint) const { return Origin + pagePoint * Scale; }
};

// Draws the surface, every visible element back to front (shapes, text
// boxes and buttons never), then the drawn figures. Stateless.
void RenderPage(QPainter& painter, const PageModel& page, const PageRenderOptions& options = {});

// Single pieces, for callers that walk the elements themselves. topLeft is
// the element's page position (through its containers).
void DrawLabel(QPainter& painter, const PageElement& label, const QPointF& topLeft,
               const PageRenderOptions& options);
void DrawLine(QPainter& painter, const PageElement& line, const QPointF& containerOrigin,
              const PageRenderOptions& options);
void DrawImage(QPainter& painter, const PageElement& image, const QPointF& topLeft,
               const PageRenderOptions& options);
void DrawFigure(QPainter& painter, const PageDrawing& figure, const PageRenderOptions& options);

// An arc counter-clockwise from startAngle to endAngle (radians, "up"
// positive), in painter units, with the painter's current pen.
void DrawArcWithPen(QPainter& painter, const QPointF& centre, double radius, double startAngle,
                    double endAngle);

// The font sized for drawing at scale on device: a page font of size s
// comes out s * scale painter units high.
QFont DeviceFont(const PageFont& font, double scale, const QPaintDevice* device);

// Pen width in painter units for a width in screen pixels.
double PenWidthFor(int pixels, double scale);

// The page drawn into an image of scale times its size at 72 dpi, so
// one image pixel is 1 / scale page units.
QImage RenderPageImage(const PageModel& page, double scale);
