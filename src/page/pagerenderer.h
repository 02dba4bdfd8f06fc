#pragma once

// The one painter of a page model, for the screen and for paper. Both
// walk the same elements in the same order and place them with the same
// geometry; the differences of paper (fonts twice their page size with 6
// printed at 11.25, lines as wide as their "PrintWidth", round line ends,
// grey for black-and-white printers, captions left out below the
// printable height) are options of the walk. The painter is not scaled:
// page coordinates are mapped by Scale and Origin, and fonts are sized
// for the painter's device, so a font is never enlarged twice.

#include "page/pagemodel.h"

#include <QPointF>
#include <QRectF>
#include <limits>

class QPainter;
class QPaintDevice;

enum class RenderMedium { Screen, Paper };

struct PageRenderOptions {
    // Painter units per page unit: 1 for a 72-dpi image, logical dpi / 72
    // on screen, 2 * dpi / 72 for paper at twice the size.
    double Scale = 1.0;
    // Where page point (0, 0) lands, in painter units.
    QPointF Origin;
    // Fill the surface white first.
    bool DrawSurface = true;
    RenderMedium Medium = RenderMedium::Screen;
    // Paper: colours as greys.
    bool Monochrome = false;
    // Paper: a label whose caption, at its printed size, would reach this
    // page y is left out (the printer cannot reach below it).
    double TextBottom = std::numeric_limits<double>::infinity();
    // Screen: only what reaches this rectangle (painter units) is drawn,
    // the painter being clipped to it; null draws everything.
    QRectF Visible;

    QPointF Map(const QPointF& pagePoint) const { return Origin + pagePoint * Scale; }
    bool OnPaper() const { return Medium == RenderMedium::Paper; }
};

// Printer pixels are taken at this resolution, so a "PrintWidth" comes
// out equally thick on every device.
inline constexpr double PrinterPixelsPerInch = 300.0;
inline constexpr int DefaultPrintWidth = 5;

// Printed point size of a label: twice its page size, but 6 prints at
// 11.25 (the circled form always doubles; pass circled).
double PrintedFontSize(double pageFontSize, bool circled = false);

// Pen width in printer pixels from a line's "PrintWidth" item.
int PrintWidthOf(const PageElement& line);

// Draws the surface, every visible element back to front (shapes, text
// boxes and buttons never), then the drawn figures. Stateless.
void RenderPage(QPainter& painter, const PageModel& page, const PageRenderOptions& options = {});

// The font sized for drawing at scale on device: a page font of size s
// comes out s * scale painter units high.
QFont DeviceFont(const PageFont& font, double scale, const QPaintDevice* device);

// Pen width in painter units for a width in screen pixels.
double PenWidthFor(int pixels, double scale);

// An arc counter-clockwise from startAngle to endAngle (radians, "up"
// positive), in painter units, with the painter's current pen.
void DrawArcWithPen(QPainter& painter, const QPointF& centre, double radius, double startAngle,
                    double endAngle);

// The page drawn into an image of scale times its size at 72 dpi, so
// one image pixel is 1 / scale page units.
QImage RenderPageImage(const PageModel& page, double scale);
