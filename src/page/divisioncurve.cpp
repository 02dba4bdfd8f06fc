/*
 * Works out the arc that forms the curved left side of the long-division bracket and adds it to a
 * page. DivisionCurveFor looks up the radius, the offsets and the start angle by page font size,
 * then scales them into target units. DrawDivisionCurve passes that geometry, the colour and the
 * line's printed width to the page's arc drawing.
 */
#include "page/divisioncurve.h"

#include "page/colors.h"
#include "page/pagemodel.h"
#include "page/pagerenderer.h"

#include <array>

namespace {

constexpr double Pi = 3.14159265358979;
constexpr double Degrees30 = 30 * Pi / 180;
constexpr double Degrees320 = 320 * Pi / 180;
constexpr double Degrees330 = 330 * Pi / 180;

// One row per page font size: the unscaled radius and how far the centre sits left of and below
// the line's start.
struct CurveRow {
    float pageFontSize;
    double radius;
    double dx;
    double dy;
};

// Compared exactly: these sizes are the page font sizes of the size table.
const std::array<CurveRow, 10> CurveTable{{
    {12.0f, 12, 10, 6},
    {11.25f, 11, 9, 5.5},
    {9.75f, 10, 8.5, 5},
    {9.0f, 9, 8, 4.5},
    {8.25f, 9, 8, 4.5},
    {6.75f, 7, 6, 3.5},
    {6.0f, 6, 5, 3},
    {5.25f, 6, 5, 3},
    {4.5f, 5, 4.5, 2.5},
    {3.75f, 5, 4.5, 2.5},
}};

} // namespace

DivisionCurveGeometry DivisionCurveFor(const PageElement& line, float pageFontSize, int16_t scale,
                                       float xOffset)
{
    // A font size not in the table uses radius 8 and offsets 7 and 4, and the arc starts at 320
    // degrees instead of 330, so it sweeps further round.
    double radius = 8;
    double dx = 7;
    double dy = 4;
    double start = Degrees320;
    for (const CurveRow& row : CurveTable) {
        // The match is exact float equality, so only sizes that appear in the table, such as
        // 12.0f, pick a row.
        if (row.pageFontSize == pageFontSize) {
            radius = row.radius;
            dx = row.dx;
            dy = row.dy;
            start = Degrees330;
            break;
        }
    }
    DivisionCurveGeometry curve;
    // For example, font size 12, scale 2, X1 100, Y1 50 and xOffset 0 give the centre (180, 112)
    // and a radius of 24; xOffset is subtracted after scaling, and only from x.
    curve.Centre = QPointF((line.X1 - dx) * scale - xOffset, (line.Y1 + dy) * scale);
    curve.Radius = radius * scale;
    curve.StartAngle = start;
    curve.EndAngle = Degrees30;
    return curve;
}

void DrawDivisionCurve(PageModel& target, const PageElement& line, float pageFontSize,
                       int16_t scale, int32_t color, float xOffset)
{
    const DivisionCurveGeometry curve = DivisionCurveFor(line, pageFontSize, scale, xOffset);
    target.DrawArc(curve.Centre.x(), curve.Centre.y(), curve.Radius, curve.StartAngle,
                   curve.EndAngle, color, PrintWidthOf(line));
}
