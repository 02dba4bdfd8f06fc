#pragma once

#include <QRectF>

class QPainter;
class WmfDocument;

// Draws the metafile with painter so that its frame (WmfDocument::bounds)
// fills target, at whatever scale the painter's transform gives. The
// painter's state is left as it was found.
void PlayWmf(const WmfDocument& document, QPainter* painter, const QRectF& target);

// The bounds of everything the metafile draws, in logical units; used for
// plain metafiles that state no frame of their own.
QRectF WmfDrawingBounds(const WmfDocument& document);
