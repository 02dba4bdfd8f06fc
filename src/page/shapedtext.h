#pragma once

// Text for paper, shaped once. QPainter::drawText shapes its string
// again on every call, and a class set prints the same captions on page
// after page. Here each line is shaped once per font and device (by the
// same shaping drawText uses) and drawn as a glyph run at the positions
// drawText gives: the start taken to Qt's 1/64-unit glyph grid, then the
// same advances.

#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

// Draws one line of text in a font sized for the painter's device, its
// baseline starting at origin, with the painter's pen.
void DrawShapedLine(QPainter& painter, const QFont& font, const QPointF& origin, const QString& line);
