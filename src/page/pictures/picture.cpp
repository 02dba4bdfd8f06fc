#include "page/pictures/picture.h"

#include "common/regularfile.h"
#include "page/pictures/picturelimits.h"
#include "page/pictures/wmfdocument.h"
#include "page/pictures/wmfplayer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <atomic>
#include <mutex>

struct Picture::Data {
    QImage image;  // raster pictures, decoded to at most kMaxRasterSide a side
    WmfDocument wmf;
    std::unique_ptr<QSvgRenderer> svg;

    // The picture rendered for pixel devices at one size, and how often the
    // picture was rendered from its data.
    mutable std::mutex cacheMutex;
    mutable QImage cache;
    mutable std::atomic<int> renders{0};
};

namespace {

// Devices made of pixels: the screen (widgets, pixmaps) and images. Every
// other device (printer, PDF, recorded pictures) gets vectors.
bool IsPixelDevice(const QPaintDevice* device)
{
    switch (device->devType()) {
    case QInternal::Image:
    case QInternal::Pixmap:
    case QInternal::Widget:
    case QInternal::FramebufferObject:
        return true;
    default:
        return false;
    }
}

// The size a raster picture is decoded at: its own, or fitted into
// kMaxRasterSide pixels a side.
QSize BoundedDecodeSize(const QSize& full)
{
    const int side = PictureLimits::kMaxRasterSide;
    if (full.width() <= side && full.height() <= side)
        return full;
    return full.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// A decode of full pixels, four bytes each, would pass the allocation limit.
bool PastAllocationLimit(const QSize& full)
{
    return full.isValid()
        && qint64(full.width()) * full.height() * 4
               > qint64(PictureLimits::kRasterAllocationMegabytes) * 1024 * 1024;
}

bool LooksLikeSvg(const QByteArray& data, const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("svgz"))
        return true;
    const QByteArray head = data.left(512).trimmed();
    return head.startsWith("<svg") || (head.startsWith("<?xml") && head.contains("<svg"));
}

}  // namespace

Picture Picture::failed(PictureError error, const QString& reason)
{
    Picture p;
    p.m_error = error;
    p.m_errorString = reason;
    return p;
}

Picture Picture::fromFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        if (!info.absoluteDir().exists())
            return failed(PictureError::PathNotFound, QCoreApplication::translate("Pictures", "The folder does not exist."));
        return failed(PictureError::FileNotFound, QCoreApplication::translate("Pictures", "The file does not exist."));
    }
    if (info.isDir())
        return failed(PictureError::NotAPicture, QCoreApplication::translate("Pictures", "The path is a folder."));
    // A pipe or a device is never opened for reading: it could block for ever.
    const FileReadResult read = ReadRegularFile(path, PictureLimits::kMaxFileBytes);
    switch (read.status) {
    case FileReadStatus::Read:
        return fromData(read.bytes, path);
    case FileReadStatus::Missing:
        return failed(PictureError::FileNotFound, read.reason);
    case FileReadStatus::NotRegular:
        return failed(PictureError::NotAPicture, read.reason);
    case FileReadStatus::TooLarge:
        return failed(PictureError::TooLarge, QCoreApplication::translate("Pictures", "The file is too large."));
    case FileReadStatus::Failed:
        break;
    }
    return failed(PictureError::CannotRead, read.reason);
}

Picture Picture::fromData(const QByteArray& data, const QString& nameForFormat)
{
    if (data.isEmpty())
        return failed(PictureError::Empty, QCoreApplication::translate("Pictures", "The file is empty."));
    if (data.size() > PictureLimits::kMaxFileBytes)
        return failed(PictureError::TooLarge, QCoreApplication::translate("Pictures", "The file is too large."));

    auto d = std::make_shared<Data>();
    Picture p;
    if (WmfDocument::looksLikeWmf(data)) {
        QString reason;
        WmfDocument::Failure failure = WmfDocument::Failure::None;
        if (!d->wmf.parse(data, &reason, &failure))
            return failed(failure == WmfDocument::Failure::OverLimit ? PictureError::TooLarge
                                                                     : PictureError::Corrupt,
                          reason);
        const QRect frame = d->wmf.bounds();
        const double toPoints = 72.0 / d->wmf.unitsPerInch();
        p.m_kind = Kind::Wmf;
        p.m_naturalSize = QSizeF(frame.width() * toPoints, frame.height() * toPoints);
    } else if (LooksLikeSvg(data, nameForFormat)) {
        d->svg = std::make_unique<QSvgRenderer>(data);
        if (!d->svg->isValid())
            return failed(PictureError::Corrupt, QCoreApplication::translate("Pictures", "The drawing could not be read."));
        p.m_kind = Kind::Svg;
        p.m_naturalSize = d->svg->viewBoxF().size();
        if (p.m_naturalSize.isEmpty())
            p.m_naturalSize = d->svg->defaultSize();
    } else {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        reader.setAllocationLimit(PictureLimits::kRasterAllocationMegabytes);
        if (!reader.canRead())
            return failed(PictureError::NotAPicture,
                          QCoreApplication::translate("Pictures", "The file is not a picture in a known format."));
        // A big picture is decoded straight to a bounded size where the
        // format can (JPEG); in the others it is decoded whole and reduced at
        // once, which the allocation limit bounds. The header box never shows
        // it larger.
        const QSize full = reader.size();
        const bool scalesWhileDecoding = reader.supportsOption(QImageIOHandler::ScaledSize);
        if (PastAllocationLimit(full) && !scalesWhileDecoding)
            return failed(PictureError::TooLarge, QCoreApplication::translate("Pictures", "The picture is too large."));
        const QSize bounded = BoundedDecodeSize(full);
        if (full.isValid() && bounded != full)
            reader.setScaledSize(bounded);
        // The first frame of an animation.
        QImage image = reader.read();
        if (image.isNull()) {
            if (PastAllocationLimit(full))
                return failed(PictureError::TooLarge, QCoreApplication::translate("Pictures", "The picture is too large."));
            return failed(PictureError::Corrupt, reader.errorString());
        }
        const QSize natural = full.isValid() ? full : image.size();
        if (image.size() != BoundedDecodeSize(image.size()))
            image = image.scaled(BoundedDecodeSize(image.size()), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        d->image = image.convertToFormat(image.hasAlphaChannel()
                                              ? QImage::Format_ARGB32_Premultiplied
                                              : QImage::Format_RGB32);
        p.m_kind = Kind::Raster;
        p.m_naturalSize = QSizeF(natural) * (72.0 / kScreenDpi);
    }
    if (p.m_naturalSize.isEmpty())
        return failed(PictureError::Corrupt, QCoreApplication::translate("Pictures", "The picture has no size."));
    p.m_data = std::move(d);
    return p;
}

void Picture::draw(QPainter* painter, const QRectF& target) const
{
    if (isNull() || !painter || !painter->isActive() || target.isEmpty())
        return;
    // Pixel devices repaint from the image rendered at their size; printers
    // and PDF get the picture drawn anew, as vectors where it has them.
    if (IsPixelDevice(painter->device()) && drawFromCache(painter, target))
        return;
    render(painter, target);
}

// Draws the picture from its data: plays the metafile, renders the drawing,
// scales the raster image.
void Picture::render(QPainter* painter, const QRectF& target) const
{
    ++m_data->renders;
    switch (m_kind) {
    case Kind::Raster:
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, m_data->image);
        painter->restore();
        break;
    case Kind::Wmf:
        PlayWmf(m_data->wmf, painter, target);
        break;
    case Kind::Svg:
        painter->save();
        m_data->svg->render(painter, target);
        painter->restore();
        break;
    case Kind::None:
        break;
    }
}

// Draws the image kept for target's size in device pixels, rendering it
// first when the size differs from the last paint's. False when the painter
// is rotated or mirrored, where an image would not line up with pixels.
bool Picture::drawFromCache(QPainter* painter, const QRectF& target) const
{
    // Painter units to device pixels: the painter's scale and the device's
    // pixel ratio together.
    const QTransform toDevice = painter->deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() < 0 || toDevice.m22() < 0)
        return false;
    const QRectF device = toDevice.mapRect(target);
    const QSize pixels(qMax(1, qRound(device.width())), qMax(1, qRound(device.height())));
    QSize cacheSize = pixels;
    const qint64 area = qint64(pixels.width()) * pixels.height();
    if (area > PictureLimits::kMaxCachedPixels) {
        const double shrink = std::sqrt(double(PictureLimits::kMaxCachedPixels) / double(area));
        cacheSize = QSize(qMax(1, int(pixels.width() * shrink)),
                          qMax(1, int(pixels.height() * shrink)));
    }

    std::lock_guard<std::mutex> lock(m_data->cacheMutex);
    QImage& cache = m_data->cache;
    if (cache.size() != cacheSize) {
        cache = QImage();  // the old size goes before the new one is made
        if (m_kind == Kind::Raster && m_data->image.width() >= cacheSize.width()
            && m_data->image.height() >= cacheSize.height()) {
            // Reduced with every source pixel counted, not sampled.
            ++m_data->renders;
            cache = m_data->image.scaled(cacheSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        } else {
            cache = QImage(cacheSize, QImage::Format_ARGB32_Premultiplied);
            if (cache.isNull())
                return false;
            cache.fill(Qt::transparent);
            QPainter cachePainter(&cache);
            render(&cachePainter, QRectF(QPointF(0, 0), QSizeF(cacheSize)));
        }
    }

    // In device pixels, on whole ones.
    painter->save();
    painter->resetTransform();
    painter->setWorldTransform(painter->deviceTransform().inverted());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, cacheSize != pixels);
    painter->drawImage(QRectF(QPointF(qRound(device.left()), qRound(device.top())), QSizeF(pixels)),
                       cache);
    painter->restore();
    return true;
}

QImage Picture::toImage(const QSize& size, const QColor& background) const
{
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    draw(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

int Picture::renderCount() const
{
    return m_data ? m_data->renders.load() : 0;
}

QImage Picture::decodedImage() const
{
    return m_data ? m_data->image : QImage();
}

QString MissingPictureMessage()
{
    return QCoreApplication::translate("Pictures", "The previously saved picture file could not be found.");
}

QString PictureNotLoadedMessage()
{
    return QCoreApplication::translate("Pictures", 
        "The selected picture could not be loaded. It may be corrupt or in the wrong format.");
}
