#pragma once

// The curved left side of the long-division bracket, an arc at the left
// end of the bracket line, on the page or on a printer.

#include "page/pageelement.h"

#include <QPointF>
#include <cstdint>

class PageModel;

struct DivisionCurveGeometry {
    QPointF Centre;      // in target units
    double Radius = 0;   // in target units
    double StartAngle = 0;   // radians
    double EndAngle = 0;     // radians
};

// Centre ((X1 - dx) * scale - xOffset, (Y1 + dy) * scale), radius R * scale,
// with R, dx, dy and the start angle looked up for the page font size.
DivisionCurveGeometry DivisionCurveFor(const PageElement& line, float pageFontSize, int16_t scale,
                                       float xOffset);

// Appends the arc to the page's drawings, with the page's draw width and
// the line's printed width; screen and paper draw it from there.
void DrawDivisionCurve(PageModel& target, const PageElement& line, float pageFontSize,
                       int16_t scale, int32_t color, float xOffset);

