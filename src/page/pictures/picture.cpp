#include "page/pictures/picture.h"

#include "common/regularfile.h"
#include "page/pictures/picturefit.h"
#include "page/pictures/picturelimits.h"
#include "page/pictures/picturerepaint.h"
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
#include <chrono>
#include <mutex>

// A metafile played into an image for pixel devices, possibly over several
// paints.
struct ScreenPlaying {
    QImage image;  // played at its size; complete once playback is gone
    std::unique_ptr<QPainter> painter;  // while playing
    std::unique_ptr<WmfPlayback> playback;  // while playing; ends before painter
    // The last complete image, shown while a larger one is played.
    QImage previous;
    // It took more than one paint: other sizes scale the image.
    bool slow = false;
    int slices = 0;  // paints that played a part, so the shown copy follows

    bool playing() const { return playback != nullptr; }
    void stop()
    {
        playback.reset();
        painter.reset();
    }
};

struct Picture::Data {
    QImage image;  // raster pictures, decoded at most at their printed size
    WmfDocument wmf;
    std::unique_ptr<QSvgRenderer> svg;

    // The picture as the last paint on a pixel device showed it, at that
    // paint's size; how often the picture was rendered from its data.
    mutable std::mutex cacheMutex;
    mutable QImage cache;
    mutable std::atomic<int> renders{0};
    // Metafiles: the image played for pixel devices, and what the shown
    // copy (cache) was made from.
    mutable ScreenPlaying screen;
    mutable int shownSlices = -1;
    mutable bool shownPrevious = false;
    // Metafiles too large to print as vectors: the image they print as.
    mutable QImage printImage;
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

// The most pixels a raster picture is decoded at: the header box printed
// at twice the page size at kRasterPrintDpi.
QSize RasterDecodeBox()
{
    const double pixelsPerPoint = 2 * PictureLimits::kRasterPrintDpi / 72.0;
    return QSize(qCeil(kHeaderPictureBoxWidth * pixelsPerPoint),
                 qCeil(kHeaderPictureBoxHeight * pixelsPerPoint));
}

// The size a raster picture is decoded at: its own, or as large as it is
// shown in the printed box, proportions kept.
QSize BoundedDecodeSize(const QSize& full)
{
    const QSize box = RasterDecodeBox();
    if (full.width() <= box.width() && full.height() <= box.height())
        return full;
    return full.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// A decode of full pixels, four bytes each, would pass the allocation limit.
bool PastAllocationLimit(const QSize& full)
{
    return full.isValid()
        && qint64(full.width()) * full.height() * 4
               > qint64(PictureLimits::kRasterAllocationMegabytes) * 1024 * 1024;
}

// PNG decodes row by row into a smaller size, except an interlaced one,
// which the decoder holds whole (byte 28: the header's interlace method).
bool InterlacedPng(const QByteArray& data)
{
    return data.startsWith("\x89PNG\r\n\x1a\n") && data.size() > 28 && data.mid(12, 4) == "IHDR"
        && data.at(28) != 0;
}

// Small enough to be printed as vectors in good time.
bool PrintsAsVectors(const WmfDocument& wmf)
{
    return wmf.records().size() + wmf.pointCount() / 10 <= PictureLimits::kMaxVectorPrintWork;
}

WmfPlayback::Clock::time_point DeadlineIn(int milliseconds)
{
    return WmfPlayback::Clock::now() + std::chrono::milliseconds(milliseconds);
}

// Larger than size by more than factor on either side.
bool MuchLarger(const QSize& wanted, const QSize& size, double factor)
{
    return wanted.width() > size.width() * factor || wanted.height() > size.height() * factor;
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
        // A big picture is decoded straight to the size it is printed at
        // where the format can (JPEG, PNG); in the others it is decoded whole
        // and reduced at once, which is refused from the header's size when
        // whole it would pass the allocation limit (a header may claim a
        // size its data never fills). The reader's allocation limit holds
        // every decoder to the same bound.
        const QSize full = reader.size();
        const bool scalesWhileDecoding = reader.supportsOption(QImageIOHandler::ScaledSize)
            && !InterlacedPng(data);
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
    // Clipped away (scrolled out of a zoomed page's view): nothing is drawn
    // or played.
    if (painter->hasClipping() && !painter->clipBoundingRect().intersects(target))
        return;
    // Pixel devices repaint from the image rendered at their size; printers
    // and PDF get the picture drawn anew, as vectors where it has them and
    // they can be printed in good time.
    if (IsPixelDevice(painter->device())) {
        if (drawFromCache(painter, target))
            return;
    } else if (m_kind == Kind::Wmf && !PrintsAsVectors(m_data->wmf)) {
        drawPrintImage(painter, target);
        return;
    }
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
        // On pixels (a rotated painter) as much as one paint may play.
        if (IsPixelDevice(painter->device()))
            WmfPlayback(m_data->wmf, painter, target)
                .playUntil(DeadlineIn(PictureLimits::kPaintBudgetMs));
        else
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
    const QImage* shown = nullptr;
    if (m_kind == Kind::Wmf) {
        shown = shownMetafile(painter, target, cacheSize);
    } else {
        QImage& cache = m_data->cache;
        if (cache.size() != cacheSize) {
            cache = QImage();  // the old size goes before the new one is made
            if (m_kind == Kind::Raster && m_data->image.width() >= cacheSize.width()
                && m_data->image.height() >= cacheSize.height()) {
                // Reduced with every source pixel counted, not sampled.
                ++m_data->renders;
                cache = m_data->image
                            .scaled(cacheSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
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
        shown = &cache;
    }
    if (!shown)
        return false;

    // In device pixels, on whole ones.
    painter->save();
    painter->resetTransform();
    painter->setWorldTransform(painter->deviceTransform().inverted());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, shown->size() != pixels);
    painter->drawImage(QRectF(QPointF(qRound(device.left()), qRound(device.top())), QSizeF(pixels)),
                       *shown);
    painter->restore();
    return true;
}

// The image of a metafile to show at cacheSize on a pixel device. A
// metafile that plays within one paint is played at every new size, as any
// picture; a slower one is played over several paints (each asking for the
// next), its image kept for every size up to kReplayGrowthFactor larger and
// scaled to fit, and while a larger one plays the last complete image is
// shown. Null when no image can be made. Called with the cache locked.
const QImage* Picture::shownMetafile(QPainter* painter, const QRectF& target,
                                     const QSize& cacheSize) const
{
    ScreenPlaying& screen = m_data->screen;
    const bool replay = screen.image.isNull()
        || (screen.slow
                ? MuchLarger(cacheSize, screen.image.size(), PictureLimits::kReplayGrowthFactor)
                : screen.image.size() != cacheSize);
    if (replay) {
        if (screen.slow && !screen.playing())
            screen.previous = screen.image;
        screen.stop();
        screen.image = QImage(cacheSize, QImage::Format_ARGB32_Premultiplied);
        if (screen.image.isNull())
            return nullptr;
        screen.image.fill(Qt::transparent);
        screen.painter = std::make_unique<QPainter>(&screen.image);
        screen.playback = std::make_unique<WmfPlayback>(
            m_data->wmf, screen.painter.get(), QRectF(QPointF(0, 0), QSizeF(cacheSize)));
        ++m_data->renders;
    }
    if (screen.playing()) {
        ++screen.slices;
        if (screen.playback->playUntil(DeadlineIn(PictureLimits::kPaintBudgetMs))) {
            screen.stop();
            screen.previous = QImage();
        } else {
            screen.slow = true;
            RequestPictureRepaint(painter->device(),
                                  painter->worldTransform().mapRect(target).toAlignedRect());
        }
    }
    const bool usePrevious = screen.playing() && !screen.previous.isNull();
    const QImage& source = usePrevious ? screen.previous : screen.image;
    if (source.size() == cacheSize)
        return &source;
    // Made again only when the size or what was played changes.
    QImage& shown = m_data->cache;
    if (shown.size() != cacheSize || m_data->shownSlices != screen.slices
        || m_data->shownPrevious != usePrevious) {
        shown = source.scaled(cacheSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_data->shownSlices = screen.slices;
        m_data->shownPrevious = usePrevious;
    }
    return &shown;
}

// A metafile too large for vectors, printed as an image of the printed size
// at kPrintImageDpi, played once for as long as printing may spend on it.
void Picture::drawPrintImage(QPainter* painter, const QRectF& target) const
{
    const QRectF device = painter->deviceTransform().mapRect(target);
    const double dpi = qMax(1, painter->device()->logicalDpiX());
    const double scale = qMin(1.0, PictureLimits::kPrintImageDpi / dpi);
    QSize size(qMax(1, qRound(device.width() * scale)), qMax(1, qRound(device.height() * scale)));
    const qint64 area = qint64(size.width()) * size.height();
    if (area > PictureLimits::kMaxCachedPixels) {
        const double shrink = std::sqrt(double(PictureLimits::kMaxCachedPixels) / double(area));
        size = QSize(qMax(1, int(size.width() * shrink)), qMax(1, int(size.height() * shrink)));
    }

    std::lock_guard<std::mutex> lock(m_data->cacheMutex);
    QImage& image = m_data->printImage;
    if (image.size() != size) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return;
        image.fill(Qt::transparent);
        ++m_data->renders;
        QPainter imagePainter(&image);
        WmfPlayback(m_data->wmf, &imagePainter, QRectF(QPointF(0, 0), QSizeF(size)))
            .playUntil(DeadlineIn(PictureLimits::kPrintBudgetMs));
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
    painter->restore();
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

QImage Picture::screenImage() const
{
    if (!m_data)
        return QImage();
    std::lock_guard<std::mutex> lock(m_data->cacheMutex);
    return m_data->screen.playing() ? m_data->screen.image.copy() : m_data->screen.image;
}

bool Picture::screenImageComplete() const
{
    if (!m_data)
        return false;
    std::lock_guard<std::mutex> lock(m_data->cacheMutex);
    return !m_data->screen.image.isNull() && !m_data->screen.playing();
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
