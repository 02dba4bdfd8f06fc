/*
 * Draws one of four small division figures, chosen at construction: two dots with or without a bar
 * between them, or one of two worked layouts of the fixed dividend, divisor and quotient strings.
 * sizeHint and the two layout painters use the same Margin, Gap and font line height, so the fixed
 * size the widget asks for matches what is drawn. paintEvent sets the pen, brush and font in the
 * palette's text colour and hands off by kind. A left-button press emits clicked and is then
 * passed on to QWidget.
 */
#include "app/divisionpicture.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// The worked example: 1000 divided by 10 is 100.
const QString Dividend = QStringLiteral("1000");
const QString Divisor = QStringLiteral("10");
const QString Quotient = QStringLiteral("100");

// Outer padding on every side of a worked layout; sizeHint counts it twice in each direction.
constexpr qreal Margin = 6;
// Spacing between text and the lines; the layouts place lines at half a gap and text at one to
// three gaps from each other.
constexpr qreal Gap = 4;
}  // namespace

DivisionPicture::DivisionPicture(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("picDivision"));
    // With minimumSizeHint returning sizeHint, a fixed policy stops a layout from squeezing the
    // figure below what the painters need.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    // A little larger than the dialog's text, so the figures read clearly.
    QFont larger = font();
    // For example, a 10 pt dialog font becomes 13 pt here, and every measurement in this class
    // follows from it.
    larger.setPointSizeF(larger.pointSizeF() * 1.3);
    setFont(larger);
}

QSize DivisionPicture::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    switch (m_kind) {
    case Kind::DivisionSign:
    case Kind::Colon:
        // Both symbols are square, 1.6 text lines on a side: a line height of 20 px gives 32 by
        // 32.
        return QSize(int(line * 1.6), int(line * 1.6));
    case Kind::LongDivision:
        // Matches paintLongDivision: margin, divisor, one gap to the bracket, two gaps to the
        // dividend, then the dividend and a margin. The bar runs half a gap past the dividend,
        // which the margin covers, and the +1 makes up for int() dropping the fraction. The height
        // is two text lines, the gap around the bar and two margins.
        return QSize(int(2 * Margin + metrics.horizontalAdvance(Divisor) + 3 * Gap
                         + metrics.horizontalAdvance(Dividend) + 1),
                     int(2 * Margin + 2 * line + Gap + 1));
    case Kind::BarDivision:
        // Matches paintBarDivision: dividend, two gaps to the vertical bar, two more gaps that
        // hold the divisor's indent and the line's overhang, then the quotient.
        return QSize(int(2 * Margin + metrics.horizontalAdvance(Dividend) + 4 * Gap
                         + metrics.horizontalAdvance(Quotient) + 1),
                     int(2 * Margin + 2 * line + Gap + 1));
    }
    // Reached only if m_kind holds a value outside the four kinds; the result is an invalid size.
    return QSize();
}

void DivisionPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A disabled picture draws in the palette's disabled text colour, so it greys out together
    // with the option beside it.
    const QColor ink = isEnabled() ? palette().color(QPalette::WindowText)
                                   : palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(QPen(ink, 1.2));
    // The brush fills the symbol's dots; paintLongDivision clears it before it strokes its open
    // bracket.
    painter.setBrush(ink);
    painter.setFont(font());
    switch (m_kind) {
    case Kind::DivisionSign:
    case Kind::Colon:
        paintSymbol(painter);
        break;
    case Kind::LongDivision:
        paintLongDivision(painter);
        break;
    case Kind::BarDivision:
        paintBarDivision(painter);
        break;
    }
}

void DivisionPicture::paintSymbol(QPainter& painter) const
{
    // A 2 px inset keeps the antialiased edges of the dots and the bar inside the widget.
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QPointF centre = area.center();
    const qreal size = qMin(area.width(), area.height());
    // Everything scales with the shorter side. For a side of 28 px, the dots have a radius of 2.52
    // and sit 7.28 above and below the centre.
    const qreal dot = size * 0.09;
    const qreal offset = size * 0.26;
    painter.drawEllipse(QPointF(centre.x(), centre.y() - offset), dot, dot);
    painter.drawEllipse(QPointF(centre.x(), centre.y() + offset), dot, dot);
    if (m_kind == Kind::DivisionSign) {
        // The bar's pen is as thick as a dot's radius and has round caps; it spans 36% of the side
        // on each side of the centre.
        painter.setPen(QPen(painter.pen().color(), size * 0.09, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(centre.x() - size * 0.36, centre.y()), QPointF(centre.x() + size * 0.36, centre.y()));
    }
}

// The divisor left of a curved bracket, the dividend under the bar and
// the quotient above it, flush right.
void DivisionPicture::paintLongDivision(QPainter& painter) const
{
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    // The bar lies half a gap below the first text line. The quotient takes that first line, and
    // the divisor and dividend take the line under the bar.
    const qreal barY = Margin + line + Gap / 2;
    const qreal bracketX = Margin + metrics.horizontalAdvance(Divisor) + Gap;
    const qreal dividendX = bracketX + 2 * Gap;
    const qreal right = dividendX + metrics.horizontalAdvance(Dividend);

    // drawText takes a baseline, so each row's top plus the ascent puts the text's top at that
    // row.
    painter.drawText(QPointF(Margin, barY + Gap / 2 + metrics.ascent()), Divisor);
    painter.drawText(QPointF(dividendX, barY + Gap / 2 + metrics.ascent()), Dividend);
    // The quotient ends where the dividend ends, so the two are right-aligned over each other.
    painter.drawText(QPointF(right - metrics.horizontalAdvance(Quotient), Margin + metrics.ascent()), Quotient);

    // Without this, the ink brush set in paintEvent would fill the area the curved path encloses.
    painter.setBrush(Qt::NoBrush);
    QPainterPath bracket;
    // The path starts half a gap past the dividend's right edge and runs left along the bar to
    // bracketX. It then bends down, bulging right by up to 1.4 gaps, and ends a quarter gap left
    // of bracketX at the bottom of the second line.
    bracket.moveTo(right + Gap / 2, barY);
    bracket.lineTo(bracketX, barY);
    bracket.cubicTo(bracketX + Gap * 1.4, barY + line * 0.3, bracketX + Gap * 1.4, barY + line * 0.8,
                    bracketX - Gap / 4, barY + line + Gap / 2);
    painter.drawPath(bracket);
}

// The dividend, a vertical bar, the divisor with a line under it and the
// quotient below that line.
void DivisionPicture::paintBarDivision(QPainter& painter) const
{
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    // The vertical bar stands two gaps right of the dividend. The divisor and quotient start one
    // gap beyond it.
    const qreal barX = Margin + metrics.horizontalAdvance(Dividend) + 2 * Gap;
    const qreal lineY = Margin + line + Gap / 2;
    const qreal right = barX + 2 * Gap + metrics.horizontalAdvance(Quotient);

    painter.drawText(QPointF(Margin, Margin + metrics.ascent()), Dividend);
    painter.drawText(QPointF(barX + Gap, Margin + metrics.ascent()), Divisor);
    painter.drawText(QPointF(barX + Gap, lineY + Gap / 2 + metrics.ascent()), Quotient);

    // The vertical bar runs from the top margin to the bottom of the quotient's line.
    painter.drawLine(QPointF(barX, Margin), QPointF(barX, lineY + Gap / 2 + line));
    // The line under the divisor starts at the vertical bar and ends one gap past the quotient's
    // right edge.
    painter.drawLine(QPointF(barX, lineY), QPointF(right, lineY));
}

void DivisionPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    // The event is passed on for every button, so QWidget's own handling still happens after
    // clicked is emitted.
    QWidget::mousePressEvent(event);
}
