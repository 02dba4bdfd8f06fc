#pragma once

// A picture that page images and the printer draw into a rectangle.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <memory>

class QPainter;
class QSvgRenderer;

class PagePicture {
public:
    virtual ~PagePicture() = default;
    // Size in page units when shown unstretched.
    virtual QSizeF naturalSize() const = 0;
    // Draws the whole picture scaled into target (painter coordinates).
    virtual void draw(QPainter& painter, const QRectF& target) const = 0;
};

using PagePicturePtr = std::shared_ptr<const PagePicture>;

// A pixel of a picture counts as one screen pixel: 0.75 page units.
inline constexpr double PageUnitsPerPixel = 0.75;

// A picture held as a bitmap.
class ImagePagePicture : public PagePicture {
public:
    explicit ImagePagePicture(QImage image);
    QSizeF naturalSize() const override;
    void draw(QPainter& painter, const QRectF& target) const override;
    const QImage& image() const { return mImage; }

private:
    QImage mImage;
};

// A picture held as SVG; drawn as vectors at any scale.
class SvgPagePicture : public PagePicture {
public:
    explicit SvgPagePicture(const QByteArray& svg);
    ~SvgPagePicture() override;
    bool isValid() const;
    QSizeF naturalSize() const override;
    void draw(QPainter& painter, const QRectF& target) const override;

private:
    std::unique_ptr<QSvgRenderer> mRenderer;
};
