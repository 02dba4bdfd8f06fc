#include "page/pictures/picturefit.h"

QSizeF FitPictureSize(const QSizeF& natural, const QSizeF& box)
{
    double w = natural.width();
    double h = natural.height();
    if (!(w > 0) || !(h > 0))
        return box;
    // Small pictures first grow to the box height, then to its width if
    // still narrower; then whichever side is too large is brought back.
    if (w < box.width() && h < box.height()) {
        w *= box.height() / h;
        h = box.height();
        if (w < box.width()) {
            h *= box.width() / w;
            w = box.width();
        }
    }
    if (h >= box.height()) {
        w *= box.height() / h;
        h = box.height();
    }
    if (w >= box.width()) {
        h *= box.width() / w;
        w = box.width();
    }
    return QSizeF(w, h);
}

QRectF FitPictureInBox(const QSizeF& natural, const QSizeF& box)
{
    const QSizeF size = FitPictureSize(natural, box);
    return QRectF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2,
                  size.width(), size.height());
}
