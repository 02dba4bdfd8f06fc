#include "page/shapedtext.h"

#include "page/boundedcache.h"

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace {

// The glyph runs of a line (one for each font it falls back to), glyphs
// placed from the start of its baseline.
using ShapedLine = QList<QGlyphRun>;

struct FontShapes {
    QFont font;
    int dpiX = 0;
    int dpiY = 0;
    QHash<QString, ShapedLine> lines;
};

// Painter coordinates as Qt keeps them for glyphs: 26.6 fixed point,
// truncated. drawText starts a line there and adds advances in the same
// units, so the sums below are exact.
double GlyphGrid(double value) { return double(int(value * 64.0)) / 64.0; }

ShapedLine Shape(const QFont& font, const QPaintDevice* device, const QString& text)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout.endLayout();
    if (!line.isValid())
        return {};
    const double baseline = line.y() + line.ascent();
    ShapedLine runs = line.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= baseline;
        run.setPositions(positions);
    }
    return runs;
}

// Pages repeat their captions in a handful of fonts. Left alive at exit:
// fonts must not outlive the font system.
const ShapedLine& Shaped(const QFont& font, const QPaintDevice* device, const QString& text)
{
    constexpr size_t MaxFonts = 32;
    constexpr int MaxLines = 4096;
    static auto* cache = new std::vector<std::unique_ptr<FontShapes>>;
    const int dpiX = device ? device->logicalDpiX() : 72;
    const int dpiY = device ? device->logicalDpiY() : 72;
    FontShapes& shapes = FoundOrAdded(
        *cache, MaxFonts,
        [&](const FontShapes& cached) { return cached.dpiX == dpiX && cached.dpiY == dpiY && cached.font == font; },
        [&] { return std::make_unique<FontShapes>(FontShapes{font, dpiX, dpiY, {}}); });
    return Remembered(shapes.lines, text, MaxLines, [&] { return Shape(font, device, text); });
}

} // namespace

void DrawShapedLine(QPainter& painter, const QFont& font, const QPointF& origin, const QString& line)
{
    const QPointF start(GlyphGrid(origin.x()), GlyphGrid(origin.y()));
    for (const QGlyphRun& run : Shaped(font, painter.device(), line))
        painter.drawGlyphRun(start, run);
}
