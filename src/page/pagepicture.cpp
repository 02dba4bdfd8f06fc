/*
 * Draws pictures held as a bitmap or as SVG data. Each has a natural size of 0.75 page units per
 * pixel, counted on the image or on the SVG's default size.
 */
#include "page/pagepicture.h"

#include <QPainter>
#include <QSvgRenderer>

ImagePagePicture::ImagePagePicture(QImage image) : mImage(std::move(image)) {}

QSizeF ImagePagePicture::naturalSize() const
{
    return QSizeF(mImage.width() * PageUnitsPerPixel, mImage.height() * PageUnitsPerPixel);
}

void ImagePagePicture::draw(QPainter& painter, const QRectF& target) const
{
    // A null image draws nothing and measures 0 by 0.
    if (mImage.isNull())
        return;
    painter.save();
    // Smooth scaling for a bitmap drawn at another size; save and restore keep the hint off the
    // caller's painter.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, mImage);
    painter.restore();
}

SvgPagePicture::SvgPagePicture(const QByteArray& svg) : mRenderer(std::make_unique<QSvgRenderer>(svg)) {}

SvgPagePicture::~SvgPagePicture() = default;

bool SvgPagePicture::isValid() const { return mRenderer->isValid(); }

QSizeF SvgPagePicture::naturalSize() const
{
    const QSize size = mRenderer->defaultSize();
    return QSizeF(size.width() * PageUnitsPerPixel, size.height() * PageUnitsPerPixel);
}

void SvgPagePicture::draw(QPainter& painter, const QRectF& target) const
{
    if (mRenderer->isValid())
        mRenderer->render(&painter, target);
}
