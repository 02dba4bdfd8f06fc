/*
 * Plays the records of a parsed metafile onto a QPainter. Player emulates a device context:
 * DcState holds the current pen, brush, font, colours, modes and window/viewport mapping, a vector
 * of DcState copies serves SAVEDC/RESTOREDC, and an object table holds the pens, brushes and fonts
 * the file creates and selects. Each record either changes that state or draws through drawShape,
 * drawLine, drawText or drawImageRecord, which read the state at that moment. The painter
 * transform is always logical-to-frame, then frame-to-target, then the caller's own transform, and
 * it is set again after every mapping change. begin must run before playNext and end after it;
 * WmfPlayback spreads the playing over deadlines, PlayWmf plays everything at once, and
 * WmfDrawingBounds plays into a QPicture only to measure it.
 */
#include "page/pictures/wmfplayer.h"

#include "common/windows1252.h"
#include "page/colors.h"

#include "page/pictures/dib.h"
#include "page/pictures/picturelimits.h"
#include "page/pictures/wmfdocument.h"
#include "page/pictures/wmfrecords.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QtMath>
#include <vector>

namespace {

// The length of path's outline once mapped by transform, in device units;
// curves count by their control polygon, which is a little longer.
double DeviceOutlineLength(const QPainterPath& path, const QTransform& transform)
{
    // Adds the straight distance from each element to the one before it, so curve control points
    // count as corners. moveTo elements add nothing, so separate subpaths are not joined. A closed
    // 10-by-10 square under the identity transform gives 40.
    double length = 0;
    QPointF previous;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p = transform.map(QPointF(e.x, e.y));
        if (!e.isMoveTo())
            length += QLineF(previous, p).length();
        previous = p;
    }
    return length;
}

// Text in metafiles is in the writer's 8-bit code page; Windows-1252 is the
// one that matters here.
QString DecodeAnsi(const uint8_t* p, int n)
{
    // The n bytes are copied into a QByteArray of exactly that size, so the text needs no
    // terminator.
    return FromWindows1252(QByteArray(reinterpret_cast<const char*>(p), n));
}

QColor ColorRef(uint32_t v)
{
    // Only the low 24 bits reach ColorFromLong; the high byte of the value is dropped.
    return ColorFromLong(int32_t(v & 0xFFFFFF));
}

// A pen as a pen record creates it. currentPen reads the line style from the low four bits of
// style, the cap from 0x0F00 and the join from 0xF000. width is in logical units, and 0 means the
// thinnest line.
struct WmfPen {
    int style = 0;  // PS_SOLID
    int width = 0;
    QColor color = Qt::black;
};

// height follows the sign rule in drawText: a positive value is a cell height, a negative one is
// an em height by its magnitude, and 0 falls back to 12. escapement is in tenths of a degree, and
// a weight of 0 is treated as 400.
struct WmfFont {
    QString face;
    int height = 0;
    int width = 0;
    int escapement = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// One slot of the object table. Free marks a slot that addObject may reuse, and only the fields
// matching type carry meaning. hatched makes drawShape paint the gaps with the background colour
// while the background mode is opaque.
struct WmfObject {
    enum Type { Free, Pen, Brush, Font, Other } type = Free;
    WmfPen pen;
    QBrush brush;
    bool hatched = false;
    WmfFont font;
};

// Everything SAVEDC copies and RESTOREDC brings back. The constructor sets the window and the
// viewport both to the frame, so with mapMode 8 logical units start out equal to frame units.
struct DcState {
    WmfPen pen;
    QBrush brush = QBrush(Qt::white);
    bool hatched = false;
    WmfFont font;
    QColor textColor = Qt::black;
    QColor bkColor = Qt::white;
    bool bkOpaque = true;
    int textAlign = 0;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    int rop2 = 13;  // R2_COPYPEN
    int mapMode = 8;  // the player sets MM_ANISOTROPIC before playing
    QPointF winOrg, winExt{1, 1}, vpOrg, vpExt{1, 1};
    QPointF current;
};

class Player {
public:
    // boundFigures: leave out figures past the outline bounds (pixel devices,
    // where their cost is in filling pixels).
    Player(const WmfDocument& doc, QPainter* painter, const QTransform& deviceToPainter,
           const QRect& frame, bool boundFigures = false)
        : m_doc(doc), m_p(painter), m_base(deviceToPainter), m_boundFigures(boundFigures)
    {
        // Equal origins and extents give a scale of 1 and an offset of 0 until the file sets its
        // own mapping. A frame of (0,0,1000,500) maps logical 250 to frame 250.
        m_state.winOrg = m_state.vpOrg = frame.topLeft();
        m_state.winExt = m_state.vpExt = QPointF(frame.width(), frame.height());
        // The table is sized from the document's object count so that SELECTOBJECT indices match
        // the slots. addObject may still grow it, up to PictureLimits::kMaxObjects.
        m_objects.resize(size_t(doc.objectCount()));
    }

    void play()
    {
        begin();
        while (playNext()) {
        }
        end();
    }

    void begin()
    {
        // This save pairs with the last restore in end, which undoes the pen, brush, hints,
        // transform and clip the player changes on the painter.
        m_p->save();
        // applyTransform composes with the caller's transform, and resetClip returns to the
        // caller's clip instead of to none.
        m_initialTransform = m_p->transform();
        m_initialClipping = m_p->hasClipping();
        if (m_initialClipping)
            m_initialClip = m_p->clipPath();
        m_p->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                            | QPainter::TextAntialiasing);
        applyTransform();
    }

    // Plays the next record; false when none is left.
    bool playNext()
    {
        // m_next only grows, so once every record has played this returns false on every later
        // call.
        if (m_next >= m_doc.records().size())
            return false;
        const WmfRecord& r = m_doc.records()[m_next++];
        playRecord(r, WmfParams(m_doc.data(), r));
        return true;
    }

    bool finished() const { return m_next >= m_doc.records().size(); }
    int skippedFigures() const { return m_skippedFigures; }

    void end()
    {
        // SAVEDC levels the file left open are popped first, each with its painter restore, so the
        // final restore matches the save in begin.
        while (!m_saved.empty()) {
            m_saved.pop_back();
            m_p->restore();
        }
        m_p->restore();
    }

private:
    // Logical coordinates to the frame's units (the "device"), by map mode.
    QTransform logicalToDevice() const
    {
        const DcState& s = m_state;
        double sx = 1;
        double sy = 1;
        const double inch = m_doc.unitsPerInch();
        // The fixed modes turn their physical unit into frame units through the document's units
        // per inch, with y growing upward. At 96 units per inch, MM_LOMETRIC gives sx = 96/254 ≈
        // 0.378 and sy ≈ -0.378.
        switch (s.mapMode) {
        case 2: sx = inch / 254.0; sy = -sx; break;  // MM_LOMETRIC
        case 3: sx = inch / 2540.0; sy = -sx; break;  // MM_HIMETRIC
        case 4: sx = inch / 100.0; sy = -sx; break;  // MM_LOENGLISH
        case 5: sx = inch / 1000.0; sy = -sx; break;  // MM_HIENGLISH
        case 6: sx = inch / 1440.0; sy = -sx; break;  // MM_TWIPS
        case 7:  // MM_ISOTROPIC
        case 8:  // MM_ANISOTROPIC
            if (s.winExt.x() != 0 && s.winExt.y() != 0) {
                sx = s.vpExt.x() / s.winExt.x();
                sy = s.vpExt.y() / s.winExt.y();
            }
            // Isotropic mapping shrinks both scales to the smaller magnitude but keeps their
            // signs, so sx 2 and sy -0.5 become 0.5 and -0.5.
            if (s.mapMode == 7) {
                const double m = qMin(qAbs(sx), qAbs(sy));
                sx = sx < 0 ? -m : m;
                sy = sy < 0 ? -m : m;
            }
            break;
        default: break;  // MM_TEXT: one logical unit is one device unit
        }
        // Sends winOrg to vpOrg: x' = vpOrg.x + (x - winOrg.x)·sx. With winOrg.x 100, vpOrg.x 0
        // and sx 2, logical x 150 lands at 100.
        return QTransform(sx, 0, 0, sy, s.vpOrg.x() - s.winOrg.x() * sx,
                          s.vpOrg.y() - s.winOrg.y() * sy);
    }

    void applyTransform()
    {
        // QTransform products apply the left factor first, so logical coordinates go to frame
        // units, then to the target, then through the caller's transform.
        m_p->setTransform(logicalToDevice() * m_base * m_initialTransform);
    }

    // Device pixels per logical unit, for the one-pixel minimum of pens.
    double pixelScale() const { return qSqrt(qAbs(m_p->transform().determinant())); }
    // A negative determinant means one axis is mirrored, which reverses the turning direction that
    // arcAngles must produce.
    bool flipped() const { return m_p->transform().determinant() < 0; }

    QColor ropColor(const QColor& c) const
    {
        // Only these three codes change the colour; every other ROP2 value draws the colour
        // unchanged.
        switch (m_state.rop2) {
        case 1: return Qt::black;  // R2_BLACK
        case 16: return Qt::white;  // R2_WHITE
        case 4: return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());  // R2_NOTCOPYPEN
        default: return c;
        }
    }

    // Under R2_NOP both currentPen and currentBrush return nothing to draw.
    bool ropDraws() const { return m_state.rop2 != 11; }  // R2_NOP

    QPen currentPen() const
    {
        const WmfPen& w = m_state.pen;
        const int style = w.style & 0x0F;
        if (style == 5 || !ropDraws())  // PS_NULL
            return Qt::NoPen;
        QPen pen(ropColor(w.color));
        const double devWidth = w.width * pixelScale();
        // A pen of width 0, or one thinner than a device pixel, becomes a cosmetic one-pixel line
        // so it never vanishes. Width 2 at a pixel scale of 0.3 gives 0.6 px, so it is drawn
        // cosmetic. Wider pens keep their logical width and scale with the transform.
        if (w.width <= 0 || devWidth < 1.0) {
            pen.setWidthF(1.0);
            pen.setCosmetic(true);
        } else {
            pen.setWidthF(w.width);
        }
        switch (style) {
        case 1: pen.setStyle(Qt::DashLine); break;
        case 2: pen.setStyle(Qt::DotLine); break;
        case 3: pen.setStyle(Qt::DashDotLine); break;
        case 4: pen.setStyle(Qt::DashDotDotLine); break;
        default: pen.setStyle(Qt::SolidLine); break;
        }
        // Cap and join bits outside the listed values fall back to round.
        switch (w.style & 0x0F00) {
        case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
        case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
        default: pen.setCapStyle(Qt::RoundCap); break;
        }
        switch (w.style & 0xF000) {
        case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
        case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
        default: pen.setJoinStyle(Qt::RoundJoin); break;
        }
        return pen;
    }

    QBrush currentBrush() const
    {
        if (!ropDraws())
            return Qt::NoBrush;
        QBrush b = m_state.brush;
        // Texture brushes keep their image; only brushes that carry a colour pass through
        // ropColor.
        if (b.style() != Qt::NoBrush && b.style() != Qt::TexturePattern)
            b.setColor(ropColor(b.color()));
        return b;
    }

    // Filling and stroking cost in proportion to the outline drawn, and much
    // more for edges that cross the whole picture. A figure is antialiased
    // while its outline is modest and fits in what is left of that budget,
    // else drawn plain; on pixel devices a figure too costly for one paint,
    // or past the bound of the whole playing, is left out. False when the
    // figure is not to be drawn.
    bool chargeFigure(const QPainterPath& path, const QPen& pen, bool filled)
    {
        const bool stroked = pen.style() != Qt::NoPen;
        // A wide pen is filled as an outline along both sides of the line.
        const bool wideStroke = stroked && !pen.isCosmetic();
        // A fill traces the outline once and a wide pen twice, one trace for each side; a cosmetic
        // stroke traces it once but is left out of the antialiasing cost. A filled shape with a
        // cosmetic pen has aaOutlines 1 and outlines 2, so an outline of 1000 px charges 2000 to
        // the outline budget and 1000 to the antialias budget.
        const int aaOutlines = (filled ? 1 : 0) + (wideStroke ? 2 : 0);
        const int outlines = aaOutlines + (stroked && !wideStroke ? 1 : 0);
        // The device transform includes the painter's own transform, so the length is in real
        // device pixels.
        const double length = outlines == 0 ? 0 : DeviceOutlineLength(path, m_p->deviceTransform());
        if (m_boundFigures) {
            const double work = outlines * length;
            // Two limits are checked: one figure's work, and what is left for the whole playing.
            // Passing either skips the figure and counts it in m_skippedFigures.
            if (work > PictureLimits::kMaxFigureOutlinePixels || work > m_outlineBudget) {
                ++m_skippedFigures;
                return false;
            }
            m_outlineBudget -= work;
        }
        const double cost = aaOutlines * length;
        // Only antialiased figures draw on the antialias budget. Once it runs low, large figures
        // are drawn aliased while small ones can still fit. A figure with cost 0, such as an
        // unfilled cosmetic stroke, is always antialiased.
        const bool antialiased = cost <= m_antialiasBudget
            && cost <= PictureLimits::kMaxAntialiasedFigurePixels;
        if (antialiased)
            m_antialiasBudget -= cost;
        // The render hint is touched only when it changes.
        if (m_p->testRenderHint(QPainter::Antialiasing) != antialiased)
            m_p->setRenderHint(QPainter::Antialiasing, antialiased);
        return true;
    }

    // Fills and outlines a closed shape with the selected brush and pen.
    void drawShape(const QPainterPath& path)
    {
        const QPen pen = currentPen();
        const QBrush brush = currentBrush();
        // A hatched brush with an opaque background gets a separate fill of bkColor underneath,
        // and chargeFigure counts that fill.
        const bool backdrop = m_state.hatched && m_state.bkOpaque && ropDraws();
        if (!chargeFigure(path, pen, backdrop || brush.style() != Qt::NoBrush))
            return;
        if (backdrop)
            m_p->fillPath(path, m_state.bkColor);
        m_p->setBrush(brush);
        m_p->setPen(pen);
        m_p->drawPath(path);
    }

    void drawLine(const QPainterPath& path)
    {
        const QPen pen = currentPen();
        if (!chargeFigure(path, pen, false))
            return;
        m_p->setBrush(Qt::NoBrush);
        m_p->setPen(pen);
        m_p->drawPath(path);
    }

    // A closed figure is filled and outlined, an open one only stroked.
    void drawFigure(QPainterPath& path, bool closed)
    {
        if (closed) {
            // closeSubpath makes the pen also stroke the edge back to the first point.
            path.closeSubpath();
            drawShape(path);
        } else {
            drawLine(path);
        }
    }

    static QRectF RectFromWords(const WmfParams& q, int first)
    {
        // bottom, right, top, left
        const double b = q.word(first), r = q.word(first + 1), t = q.word(first + 2),
                     l = q.word(first + 3);
        // The words are stored bottom, right, top, left. Normalizing handles inverted rectangles:
        // words (10,50,0,20) become the rectangle from (20,0) to (50,10).
        return QRectF(QPointF(l, t), QPointF(r, b)).normalized();
    }

    bool readPoints(const WmfParams& q, int offset, int count, QPolygonF* out)
    {
        // All count·4 bytes are checked up front, so no read in the loop can fail. Each point is a
        // signed 16-bit x followed by y.
        if (count < 0 || !q.has(offset, count * 4))
            return false;
        out->clear();
        out->reserve(count);
        for (int i = 0; i < count; ++i)
            out->append(QPointF(q.s16(offset + 4 * i), q.s16(offset + 4 * i + 2)));
        return true;
    }

    int addObject(const WmfObject& object)
    {
        // The lowest free slot is reused first, so indices freed by DELETEOBJECT are filled in
        // order. The table grows only when no slot is free; when it is full, -1 is returned and
        // playRecord drops the object.
        for (size_t i = 0; i < m_objects.size(); ++i) {
            if (m_objects[i].type == WmfObject::Free) {
                m_objects[i] = object;
                return int(i);
            }
        }
        if (int(m_objects.size()) < PictureLimits::kMaxObjects) {
            m_objects.push_back(object);
            return int(m_objects.size()) - 1;
        }
        return -1;
    }

    void selectObject(int index)
    {
        // An index out of range, or a slot that is Free or Other, leaves the state unchanged.
        if (index < 0 || index >= int(m_objects.size()))
            return;
        const WmfObject& o = m_objects[size_t(index)];
        switch (o.type) {
        case WmfObject::Pen: m_state.pen = o.pen; break;
        case WmfObject::Brush:
            m_state.brush = o.brush;
            m_state.hatched = o.hatched;
            break;
        case WmfObject::Font: m_state.font = o.font; break;
        default: break;
        }
    }

    static QBrush BrushFromLog(int style, const QColor& color, int hatch, bool* hatched)
    {
        *hatched = false;
        switch (style) {
        case 0: return QBrush(color);  // BS_SOLID
        case 2: {  // BS_HATCHED
            static const Qt::BrushStyle kHatch[] = {Qt::HorPattern, Qt::VerPattern,
                                                    Qt::FDiagPattern, Qt::BDiagPattern,
                                                    Qt::CrossPattern, Qt::DiagCrossPattern};
            *hatched = true;
            // Hatch indices 0 to 5 pick from the table, and any other index gives a solid brush.
            // hatched is still set in that case.
            return QBrush(color, hatch >= 0 && hatch < 6 ? kHatch[hatch] : Qt::SolidPattern);
        }
        case 1: return Qt::NoBrush;  // BS_NULL
        default: return QBrush(color);  // patterns without a bitmap: solid is closest
        }
    }

    double arcAngle(const QRectF& r, double x, double y) const
    {
        const double rx = r.width() / 2, ry = r.height() / 2;
        if (rx <= 0 || ry <= 0)
            return 0;
        const QPointF c = r.center();
        // Gives the point's angle seen from the centre, after the ellipse is scaled to a unit
        // circle, with y negated to follow Qt's counter-clockwise angles. For the rectangle
        // (0,0,100,50), the point (100,25) gives 0° and (50,0) gives 90°.
        return qRadiansToDegrees(qAtan2(-(y - c.y()) / ry, (x - c.x()) / rx));
    }

    // Arcs run counter-clockwise as seen on the device, whatever the mapping.
    void arcAngles(const WmfParams& q, const QRectF& r, double* start, double* span) const
    {
        // Words 3 and 2 are the start point's x and y, and words 1 and 0 are the end point's; each
        // pair is stored y first.
        const double a1 = arcAngle(r, q.word(3), q.word(2));
        const double a2 = arcAngle(r, q.word(1), q.word(0));
        double s;
        if (!flipped()) {
            // Adding 720 keeps fmod's argument positive, and equal start and end points give a
            // full ellipse. For a1 350 and a2 10 the span is (10 - 350 + 720) mod 360 = 20. Under
            // a mirrored mapping the span is measured the other way and negated.
            s = std::fmod(a2 - a1 + 720.0, 360.0);
            if (s <= 1e-9) s = 360;
        } else {
            s = std::fmod(a1 - a2 + 720.0, 360.0);
            if (s <= 1e-9) s = 360;
            s = -s;
        }
        *start = a1;
        *span = s;
    }

    void drawImageRecord(const QImage& image, QRectF src, const QRectF& dest, uint32_t rop)
    {
        // A zero-sized destination draws nothing; negative sizes mean a mirrored bitmap and are
        // handled below.
        if (dest.width() == 0 || dest.height() == 0)
            return;
        const QRectF destN = dest.normalized();
        // These three raster codes ignore the source and fill the destination with black, white or
        // the current brush. Any other code with no image draws nothing.
        if (rop == 0x00000042 || rop == 0x00FF0062 || rop == 0x00F00021 || image.isNull()) {
            if (rop == 0x00000042) m_p->fillRect(destN, Qt::black);
            else if (rop == 0x00FF0062) m_p->fillRect(destN, Qt::white);
            else if (rop == 0x00F00021) m_p->fillRect(destN, currentBrush());
            return;
        }
        // The source is clipped to the image, and if nothing is left, the whole image is used.
        src = src.intersected(QRectF(image.rect()));
        if (src.isEmpty())
            src = image.rect();
        // Whole bitmaps (the usual case) are drawn without a copy.
        QImage part = src.toAlignedRect() == image.rect() ? image : image.copy(src.toAlignedRect());
        if (dest.width() < 0 || dest.height() < 0)
            part = part.mirrored(dest.width() < 0, dest.height() < 0);
        m_p->save();
        // The composition modes are set only when the paint engine supports blend modes; otherwise
        // the image is drawn with plain source-over. The surrounding save and restore keep the
        // mode from reaching later records.
        const bool blends = m_p->paintEngine()
            && m_p->paintEngine()->hasFeature(QPaintEngine::BlendModes);
        if (blends && rop == 0x008800C6)  // SRCAND: masks, AND is multiply on 0/1
            m_p->setCompositionMode(QPainter::CompositionMode_Multiply);
        else if (blends && rop == 0x00EE0086)  // SRCPAINT: OR is screen on 0/1
            m_p->setCompositionMode(QPainter::CompositionMode_Screen);
        else if (blends && rop == 0x00660046)  // SRCINVERT
            m_p->setCompositionMode(QPainter::CompositionMode_Difference);
        m_p->drawImage(destN, part);
        m_p->restore();
    }

    QFont makeFont(const WmfFont& f, double pixelSize) const
    {
        QFont font(f.face.isEmpty() ? QStringLiteral("Sans Serif") : f.face);
        font.setPixelSize(qMax(1, qRound(pixelSize)));
        // A weight of 0 means 400; the result is clamped to 1–1000. Kerning is off, so each
        // advance depends on its own character.
        font.setWeight(QFont::Weight(qBound(1, f.weight == 0 ? 400 : f.weight, 1000)));
        font.setItalic(f.italic);
        font.setUnderline(f.underline);
        font.setStrikeOut(f.strikeOut);
        font.setKerning(false);
        return font;
    }

    // Draws text at a reference point in logical units. Text is laid out in
    // a space of its own (a 100-pixel font scaled to the logical height) so
    // that it stays upright and sharp whatever the mapping.
    void drawText(QPointF ref, const QString& text, const std::vector<int>& dx, int options,
                  const QRectF& rect)
    {
        constexpr double kTextPixels = 100.0;
        const WmfFont& wf = m_state.font;
        const bool updateCp = m_state.textAlign & 1;
        if (updateCp)
            ref = m_state.current;
        QFont font = makeFont(wf, kTextPixels);
        QFontMetricsF fm(font);
        double em = qAbs(wf.height);
        // A positive height is a cell height, measured against the 100-pixel font's ascent plus
        // descent. Height 24 with fm.height() 115 gives an em of about 20.9.
        if (wf.height > 0 && fm.height() > 0)
            em = wf.height * kTextPixels / fm.height();  // cell height to em height
        if (em == 0)
            em = 12;
        // k turns text units, where the font is 100 pixels, into logical units.
        const double k = em / kTextPixels;
        double xStretch = 1;
        // A requested average width stretches the glyphs horizontally. Width 10 with k 0.2 asks
        // for 50 text units; an average of 40 gives xStretch 1.25.
        if (wf.width > 0 && fm.averageCharWidth() > 0)
            xStretch = (wf.width / k) / fm.averageCharWidth();

        double width = 0;  // in text units
        // Summed dx advances are in logical units and are brought back to text units.
        if (!dx.empty()) {
            for (int d : dx) width += d;
            width = width / (k * xStretch);
        } else {
            width = fm.horizontalAdvance(text);
        }

        // Only the signs of the mapping are used, so the scale below cancels any mirroring and the
        // text is never drawn mirrored.
        const QTransform t = logicalToDevice();
        const double sx = t.m11() < 0 ? -1 : 1;
        const double sy = t.m22() < 0 ? -1 : 1;

        m_p->save();
        // The opaque and clip rectangles are in logical units and are applied before the
        // translate.
        if (options & 0x0002 && !rect.isEmpty())  // ETO_OPAQUE
            m_p->fillRect(rect, m_state.bkColor);
        if (options & 0x0004 && !rect.isEmpty())  // ETO_CLIPPED
            m_p->setClipRect(rect, Qt::IntersectClip);
        // The steps run in order: move to the reference point, cancel mirroring, rotate by the
        // escapement counter-clockwise on the device, then scale text units to logical ones.
        m_p->translate(ref);
        m_p->scale(sx, sy);
        m_p->rotate(-wf.escapement / 10.0);
        m_p->scale(k * xStretch, k);

        double x = 0;
        // Bits 1–2 of textAlign give 6 for centre and 2 for right; 0 leaves the reference at the
        // left.
        const int hAlign = m_state.textAlign & 6;
        if (hAlign == 6) x = -width / 2;  // TA_CENTER
        else if (hAlign == 2) x = -width;  // TA_RIGHT
        // By default the reference is the top of the cell, so the baseline sits one ascent lower.
        // For bottom alignment the bottom of the descent sits on the reference.
        double baseline = fm.ascent();  // TA_TOP
        const int vAlign = m_state.textAlign & 24;
        if (vAlign == 24) baseline = 0;  // TA_BASELINE
        else if (vAlign == 8) baseline = -fm.descent();  // TA_BOTTOM

        // The background box covers the text's width and its ascent plus descent.
        if (m_state.bkOpaque)
            m_p->fillRect(QRectF(x, baseline - fm.ascent(), width, fm.ascent() + fm.descent()),
                          m_state.bkColor);
        m_p->setFont(font);
        m_p->setPen(m_state.textColor);
        if (dx.empty()) {
            m_p->drawText(QPointF(x, baseline), text);
        } else {
            // Each character is drawn at its own dx advance; characters beyond the dx list advance
            // by 0.
            double at = x;
            for (int i = 0; i < text.size(); ++i) {
                m_p->drawText(QPointF(at, baseline), QString(text[i]));
                at += (i < int(dx.size()) ? dx[size_t(i)] : 0) / (k * xStretch);
            }
        }
        m_p->restore();
        // Only x advances. The width goes back to logical units, and sx makes it move the right
        // way under a mirrored x mapping.
        if (updateCp)
            m_state.current.rx() += width * k * xStretch * sx;
    }

    void resetClip()
    {
        // The caller's clip path was recorded under the initial transform, so that transform must
        // be in place again for the path to land where it was.
        m_p->setTransform(m_initialTransform);
        if (m_initialClipping)
            m_p->setClipPath(m_initialClip);
        else
            m_p->setClipping(false);
        applyTransform();
    }

    void playRecord(const WmfRecord& r, const WmfParams& q);

    // The player keeps references only: the document and the painter must outlive it.
    const WmfDocument& m_doc;
    QPainter* m_p;
    QTransform m_base;
    QTransform m_initialTransform;
    QPainterPath m_initialClip;
    bool m_initialClipping = false;
    DcState m_state;
    std::vector<DcState> m_saved;
    std::vector<WmfObject> m_objects;
    // Both budgets start at their limits and only shrink during one playing.
    double m_antialiasBudget = PictureLimits::kAntialiasedOutlinePixels;
    bool m_boundFigures = false;
    double m_outlineBudget = PictureLimits::kMaxOutlinePixelsPerPlaying;
    int m_skippedFigures = 0;
    int m_next = 0;
};

void Player::playRecord(const WmfRecord& r, const WmfParams& q)
{
    DcState& s = m_state;
    // Word count rounds down. need(n) guards the fixed fields, and WmfParams still guards every
    // read.
    const int words = q.size() / 2;
    auto need = [&](int n) { return words >= n; };
    switch (r.function) {
    case WMF_SETWINDOWORG:
    case WMF_SETWINDOWEXT:
    case WMF_SETVIEWPORTORG:
    case WMF_SETVIEWPORTEXT:
    case WMF_OFFSETWINDOWORG:
    case WMF_OFFSETVIEWPORTORG: {
        if (!need(2)) return;
        // Points are stored y, then x.
        const QPointF v(q.word(1), q.word(0));
        switch (r.function) {
        case WMF_SETWINDOWORG: s.winOrg = v; break;
        // Zero extents are ignored, so the previous extent stays in use.
        case WMF_SETWINDOWEXT: if (v.x() != 0 && v.y() != 0) s.winExt = v; break;
        case WMF_SETVIEWPORTORG: s.vpOrg = v; break;
        case WMF_SETVIEWPORTEXT: if (v.x() != 0 && v.y() != 0) s.vpExt = v; break;
        case WMF_OFFSETWINDOWORG: s.winOrg += v; break;
        default: s.vpOrg += v; break;
        }
        applyTransform();
        return;
    }
    case WMF_SCALEWINDOWEXT:
    case WMF_SCALEVIEWPORTEXT: {
        if (!need(4)) return;
        // The parameters are y denominator, y numerator, x denominator, x numerator. Extent
        // (1000,500) scaled by x 1/2 and y 3/1 becomes (500,1500). A zero anywhere ignores the
        // record.
        const double yDen = q.word(0), yNum = q.word(1), xDen = q.word(2), xNum = q.word(3);
        if (yDen == 0 || xDen == 0 || yNum == 0 || xNum == 0) return;
        QPointF& ext = r.function == WMF_SCALEWINDOWEXT ? s.winExt : s.vpExt;
        ext = QPointF(ext.x() * xNum / xDen, ext.y() * yNum / yDen);
        applyTransform();
        return;
    }
    case WMF_SETMAPMODE:
        if (!need(1)) return;
        // Modes outside 1–8 keep the current mode; the transform is set again either way.
        if (q.word(0) >= 1 && q.word(0) <= 8) s.mapMode = q.word(0);
        applyTransform();
        return;
    case WMF_SAVEDC:
        // Saves past PictureLimits::kMaxSavedStates are dropped, and later restores work on the
        // levels that were kept.
        if (int(m_saved.size()) >= PictureLimits::kMaxSavedStates) return;
        // Each DcState copy pairs with a painter save, so clips set later are undone by the
        // matching restore.
        m_saved.push_back(s);
        m_p->save();
        return;
    case WMF_RESTOREDC: {
        if (!need(1) || m_saved.empty()) return;
        const int n = q.word(0);
        // Negative: that many levels back; positive: to that absolute level.
        int target = n < 0 ? int(m_saved.size()) + n : n - 1;
        if (n == 0) return;
        target = qBound(0, target, int(m_saved.size()) - 1);
        while (int(m_saved.size()) > target + 1) {
            m_saved.pop_back();
            m_p->restore();
        }
        s = m_saved.back();
        m_saved.pop_back();
        m_p->restore();
        applyTransform();
        return;
    }
    case WMF_CREATEPENINDIRECT: {
        WmfObject o;
        o.type = WmfObject::Pen;
        // Short records still add a default object, so later slot numbers stay in step. The colour
        // is read from byte 6; word 2 is not used.
        if (need(5)) {
            o.pen.style = q.u16(0);
            o.pen.width = q.word(1);
            o.pen.color = ColorRef(q.u32(6));
        }
        addObject(o);
        return;
    }
    case WMF_CREATEBRUSHINDIRECT: {
        WmfObject o;
        o.type = WmfObject::Brush;
        // Style at byte 0, colour at bytes 2–5, hatch index at byte 6.
        if (need(4))
            o.brush = BrushFromLog(q.u16(0), ColorRef(q.u32(2)), q.u16(6), &o.hatched);
        addObject(o);
        return;
    }
    case WMF_DIBCREATEPATTERNBRUSH: {
        WmfObject o;
        o.type = WmfObject::Brush;
        o.brush = QBrush(Qt::black);
        if (need(2)) {
            // The DIB starts after the first two words; if it does not decode, the brush stays
            // solid black.
            const QImage image = DecodeDib(q.bytes(4), q.size() - 4);
            if (!image.isNull()) o.brush = QBrush(image);
        }
        addObject(o);
        return;
    }
    case WMF_CREATEFONTINDIRECT: {
        WmfObject o;
        o.type = WmfObject::Font;
        // Word 3 is not read. The italic, underline and strike-out flags are single bytes at
        // 10–12, and the face name starts at byte 18, running at most 32 bytes up to a zero or the
        // record's end.
        if (need(9)) {
            WmfFont& f = o.font;
            f.height = q.word(0);
            f.width = q.word(1);
            f.escapement = q.word(2);
            f.weight = q.word(4);
            f.italic = q.bytes(10)[0] != 0;
            f.underline = q.bytes(11)[0] != 0;
            f.strikeOut = q.bytes(12)[0] != 0;
            const int faceOffset = 18;
            int n = 0;
            while (faceOffset + n < q.size() && n < 32 && q.bytes(faceOffset)[n] != 0) ++n;
            f.face = DecodeAnsi(q.bytes(faceOffset), n).trimmed();
        }
        addObject(o);
        return;
    }
    case WMF_CREATEPALETTE:
    case WMF_CREATEPATTERNBRUSH:
    case WMF_CREATEREGION: {
        // Not drawn with, but they take a slot in the object table.
        WmfObject o;
        // A pattern brush gets a gray placeholder. Palettes and regions become Other, so selecting
        // them changes nothing.
        o.type = r.function == WMF_CREATEPATTERNBRUSH ? WmfObject::Brush : WmfObject::Other;
        o.brush = QBrush(Qt::gray);
        addObject(o);
        return;
    }
    case WMF_SELECTOBJECT:
        if (need(1)) selectObject(q.u16(0));
        return;
    case WMF_DELETEOBJECT:
        // The slot becomes Free and can be reused; an index out of range is ignored.
        if (need(1) && q.u16(0) < m_objects.size()) m_objects[q.u16(0)] = WmfObject();
        return;
    case WMF_SETBKMODE:
        // Only mode 2 is opaque; any other value is transparent.
        if (need(1)) s.bkOpaque = q.word(0) == 2;
        return;
    case WMF_SETBKCOLOR:
        if (need(2)) s.bkColor = ColorRef(q.u32(0));
        return;
    case WMF_SETTEXTCOLOR:
        if (need(2)) s.textColor = ColorRef(q.u32(0));
        return;
    case WMF_SETTEXTALIGN:
        if (need(1)) s.textAlign = q.u16(0);
        return;
    case WMF_SETPOLYFILLMODE:
        if (need(1)) s.fillRule = q.word(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
        return;
    case WMF_SETROP2:
        // Stored unchecked; codes ropColor does not list draw as a plain copy.
        if (need(1)) s.rop2 = q.word(0);
        return;
    case WMF_MOVETO:
        if (need(2)) s.current = QPointF(q.word(1), q.word(0));
        return;
    case WMF_LINETO: {
        if (!need(2)) return;
        const QPointF to(q.word(1), q.word(0));
        // The current position moves even when chargeFigure skips the line.
        QPainterPath path(s.current);
        path.lineTo(to);
        drawLine(path);
        s.current = to;
        return;
    }
    case WMF_POLYGON:
    case WMF_POLYLINE: {
        QPolygonF points;
        // A count word is followed by that many points; an empty polygon draws nothing.
        if (!need(1) || !readPoints(q, 2, q.u16(0), &points) || points.isEmpty()) return;
        QPainterPath path;
        path.setFillRule(s.fillRule);
        path.addPolygon(points);
        drawFigure(path, r.function == WMF_POLYGON);
        return;
    }
    case WMF_POLYPOLYGON: {
        if (!need(1)) return;
        // A table of per-polygon counts comes first, then all the points. A count that overruns
        // the record drops the whole record before anything is drawn.
        const int polys = q.u16(0);
        if (!q.has(2, polys * 2)) return;
        QPainterPath path;
        path.setFillRule(s.fillRule);
        int at = 2 + polys * 2;
        for (int i = 0; i < polys; ++i) {
            QPolygonF points;
            const int count = q.u16(2 + 2 * i);
            if (!readPoints(q, at, count, &points)) return;
            at += count * 4;
            if (points.isEmpty()) continue;
            path.addPolygon(points);
            path.closeSubpath();
        }
        drawShape(path);
        return;
    }
    case WMF_RECTANGLE:
    case WMF_ELLIPSE: {
        if (!need(4)) return;
        QPainterPath path;
        if (r.function == WMF_RECTANGLE) path.addRect(RectFromWords(q, 0));
        else path.addEllipse(RectFromWords(q, 0));
        drawShape(path);
        return;
    }
    case WMF_ROUNDRECT: {
        if (!need(6)) return;
        QPainterPath path;
        // The corner ellipse's width and height are halved into radii.
        path.addRoundedRect(RectFromWords(q, 2), qAbs(q.word(1)) / 2.0, qAbs(q.word(0)) / 2.0);
        drawShape(path);
        return;
    }
    case WMF_ARC:
    case WMF_PIE:
    case WMF_CHORD: {
        if (!need(8)) return;
        // The bounding rectangle is in words 4–7; the start and end points are in words 0–3.
        const QRectF rect = RectFromWords(q, 4);
        double start = 0, span = 0;
        arcAngles(q, rect, &start, &span);
        QPainterPath path;
        // A pie starts at the centre, so closing the path draws both radii; a chord starts on the
        // arc, so closing it draws the chord.
        if (r.function == WMF_PIE)
            path.moveTo(rect.center());
        else
            path.arcMoveTo(rect, start);
        path.arcTo(rect, start, span);
        drawFigure(path, r.function != WMF_ARC);
        return;
    }
    case WMF_SETPIXEL: {
        if (!need(4)) return;
        // The colour comes first, then y and x. The point is drawn straight away with a cosmetic
        // pen, and neither chargeFigure nor the ROP2 state applies.
        QPen pen(ColorRef(q.u32(0)), 1);
        pen.setCosmetic(true);
        m_p->setPen(pen);
        m_p->drawPoint(QPointF(q.word(3), q.word(2)));
        return;
    }
    case WMF_TEXTOUT: {
        if (!need(1)) return;
        const int length = q.word(0);
        // The string is padded to an even length, followed by y and x. For length 5, padded is 6,
        // y is at byte 8 and x at byte 10.
        const int padded = (qMax(0, length) + 1) & ~1;
        if (length <= 0 || !q.has(2, padded + 4)) return;
        const QString text = DecodeAnsi(q.bytes(2), length);
        drawText(QPointF(q.s16(2 + padded + 2), q.s16(2 + padded)), text, {}, 0, QRectF());
        return;
    }
    case WMF_EXTTEXTOUT: {
        if (!need(4)) return;
        const QPointF ref(q.word(1), q.word(0));
        const int length = q.word(2);
        const int options = q.u16(6);
        int at = 8;
        QRectF rect;
        // The rectangle is present when the opaque or clipped bit is set; it is stored left, top,
        // right, bottom.
        if (options & 0x0006) {
            if (!q.has(at, 8)) return;
            rect = QRectF(QPointF(q.s16(at), q.s16(at + 2)), QPointF(q.s16(at + 4), q.s16(at + 6)))
                       .normalized();
            at += 8;
        }
        // With no text, or text that overruns the record, only the opaque rectangle is filled.
        if (length <= 0 || !q.has(at, length)) {
            if (options & 0x0002 && !rect.isEmpty()) m_p->fillRect(rect, s.bkColor);
            return;
        }
        const QString text = DecodeAnsi(q.bytes(at), length);
        // The dx array follows the padded string and is used only when it is complete.
        at += (length + 1) & ~1;
        std::vector<int> dx;
        if (q.has(at, length * 2)) {
            dx.reserve(size_t(length));
            for (int i = 0; i < length; ++i) dx.push_back(q.s16(at + 2 * i));
        }
        drawText(ref, text, dx, options, rect);
        return;
    }
    case WMF_PATBLT: {
        if (!need(6)) return;
        // The raster code is followed by height, width, y and x, stored in reverse.
        const QRectF dest(q.word(5), q.word(4), q.word(3), q.word(2));
        drawImageRecord(QImage(), QRectF(), dest, q.u32(0));
        return;
    }
    case WMF_DIBBITBLT: {
        // With a bitmap: rop, ySrc, xSrc, height, width, yDest, xDest, DIB;
        // without one there is an extra reserved word and no DIB.
        if (!need(8)) return;
        const uint32_t rop = q.u32(0);
        // Nine words mark the form without a bitmap.
        if (words == 9) {
            drawImageRecord(QImage(), QRectF(), QRectF(q.word(8), q.word(7), q.word(6), q.word(5)), rop);
            return;
        }
        const QImage image = DecodeDib(q.bytes(16), q.size() - 16);
        // Source and destination share one size, so there is no stretching.
        const double h = q.word(4), w = q.word(5);
        drawImageRecord(image, QRectF(q.word(3), q.word(2), w, h), QRectF(q.word(7), q.word(6), w, h), rop);
        return;
    }
    case WMF_DIBSTRETCHBLT: {
        if (!need(10)) return;
        const uint32_t rop = q.u32(0);
        if (words == 11) {  // no bitmap: a pattern or fill operation
            drawImageRecord(QImage(), QRectF(), QRectF(q.word(10), q.word(9), q.word(8), q.word(7)), rop);
            return;
        }
        const QImage image = DecodeDib(q.bytes(20), q.size() - 20);
        drawImageRecord(image, QRectF(q.word(5), q.word(4), q.word(3), q.word(2)),
                        QRectF(q.word(9), q.word(8), q.word(7), q.word(6)), rop);
        return;
    }
    case WMF_STRETCHDIB: {
        if (!need(11)) return;
        const uint32_t rop = q.u32(0);
        const QImage image = DecodeDib(q.bytes(22), q.size() - 22);
        const double srcH = q.word(3), srcW = q.word(4), ySrc = q.word(5), xSrc = q.word(6);
        // A bottom-up bitmap counts source rows from its bottom.
        const double top = image.isNull() ? ySrc : image.height() - ySrc - srcH;
        drawImageRecord(image, QRectF(xSrc, top, srcW, srcH),
                        QRectF(q.word(10), q.word(9), q.word(8), q.word(7)), rop);
        return;
    }
    case WMF_INTERSECTCLIPRECT:
        if (need(4)) m_p->setClipRect(RectFromWords(q, 0), Qt::IntersectClip);
        return;
    case WMF_EXCLUDECLIPRECT: {
        if (!need(4)) return;
        QPainterPath outside;
        outside.setFillRule(Qt::OddEvenFill);
        // Under odd-even filling, the big rectangle with the excluded one inside leaves a hole.
        // The big rectangle covers every signed 16-bit logical coordinate.
        outside.addRect(QRectF(-40000, -40000, 80000, 80000));
        outside.addRect(RectFromWords(q, 0));
        m_p->setClipPath(outside, Qt::IntersectClip);
        return;
    }
    case WMF_SELECTCLIPREGION:
        // Only the null region (clip off) can be honoured: regions are not kept.
        if (need(1) && q.u16(0) == 0) resetClip();
        return;
    default:
        // ESCAPE (comments, embedded EMF) and everything not drawn here.
        return;
    }
}

QTransform FrameToTarget(const QRect& frame, const QRectF& target)
{
    // Frame (0,0,1000,500) onto target (10,10,200,100) gives a scale of 0.2 and an offset of 10 on
    // both axes. Callers check beforehand that neither rectangle is empty.
    const double sx = target.width() / frame.width();
    const double sy = target.height() / frame.height();
    return QTransform(sx, 0, 0, sy, target.left() - frame.left() * sx,
                      target.top() - frame.top() * sy);
}

}  // namespace

struct WmfPlayback::State {
    State(const WmfDocument& document, QPainter* painter, const QRectF& target, bool pixels)
        : player(document, painter, FrameToTarget(document.bounds(), target), document.bounds(),
                 pixels)
    {
    }
    Player player;
    // playing records that begin has run, so the destructor knows to call end.
    bool playing = false;
};

namespace {

bool IsImageDevice(const QPainter* painter)
{
    const int type = painter->device()->devType();
    // Raster surfaces, where filling pixels costs time, turn on figure bounding.
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

}  // namespace

WmfPlayback::WmfPlayback(const WmfDocument& document, QPainter* painter, const QRectF& target)
{
    // When nothing can be played, m_state stays null: playUntil and finished report done at once,
    // and skippedFigures reports 0.
    if (!painter || !painter->isActive() || document.bounds().isEmpty() || target.isEmpty()
        || document.records().isEmpty())
        return;
    m_state = std::make_unique<State>(document, painter, target, IsImageDevice(painter));
    // begin holds a painter save until destruction, so the painter must stay active for the
    // playback's whole lifetime.
    m_state->player.begin();
    m_state->playing = true;
}

WmfPlayback::~WmfPlayback()
{
    if (m_state && m_state->playing)
        m_state->player.end();
}

bool WmfPlayback::playUntil(Clock::time_point deadline)
{
    if (!m_state)
        return true;
    while (m_state->player.playNext()) {
        // The deadline is checked only after a record has played, so each call plays at least one
        // record even when the deadline has passed.
        if (Clock::now() >= deadline)
            break;
    }
    return m_state->player.finished();
}

bool WmfPlayback::finished() const
{
    return !m_state || m_state->player.finished();
}

int WmfPlayback::skippedFigures() const
{
    return m_state ? m_state->player.skippedFigures() : 0;
}

void PlayWmf(const WmfDocument& document, QPainter* painter, const QRectF& target)
{
    const QRect frame = document.bounds();
    if (!painter || !painter->isActive() || frame.isEmpty() || target.isEmpty()
        || document.records().isEmpty())
        return;
    // Figures are not bounded here, whatever the device.
    Player(document, painter, FrameToTarget(frame, target), frame).play();
}

QRectF WmfDrawingBounds(const WmfDocument& document)
{
    QPicture picture;
    QPainter painter(&picture);
    // A 1×1 frame with an identity base keeps logical units equal to picture units until the file
    // sets its own mapping; boundingRect then gives the extent of what was painted.
    Player(document, &painter, QTransform(), QRect(0, 0, 1, 1)).play();
    painter.end();
    return picture.boundingRect();
}
