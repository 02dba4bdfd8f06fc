#pragma once

#include <QRectF>
#include <QSizeF>

// The header picture box on the page, in page units.
constexpr double kHeaderPictureBoxWidth = 95.25;
constexpr double kHeaderPictureBoxHeight = 64.5;

// The largest size with the proportions of natural that fits in box:
// smaller pictures are enlarged, larger ones reduced. An empty natural size
// yields the whole box.
QSizeF FitPictureSize(const QSizeF& natural, const QSizeF& box);

// FitPictureSize centred in a box whose top-left corner is (0, 0), in box
// coordinates.
QRectF FitPictureInBox(const QSizeF& natural, const QSizeF& box);
