#include "page/pictures/picture.h"

#include "page/pictures/picturelimits.h"
#include "page/pictures/wmfdocument.h"
#include "page/pictures/wmfplayer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

struct Picture::Data {
    QImage image;
    WmfDocument wmf;
    std::unique_ptr<QSvgRenderer> svg;
};

namespace {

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
            return failed(PictureError::PathNotFound, QStringLiteral("The folder does not exist."));
        return failed(PictureError::FileNotFound, QStringLiteral("The file does not exist."));
    }
    if (info.isDir())
        return failed(PictureError::NotAPicture, QStringLiteral("The path is a folder."));
    if (info.size() > PictureLimits::kMaxFileBytes)
        return failed(PictureError::TooLarge, QStringLiteral("The file is too large."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(PictureError::CannotRead, file.errorString());
    return fromData(file.read(PictureLimits::kMaxFileBytes + 1), path);
}

Picture Picture::fromData(const QByteArray& data, const QString& nameForFormat)
{
    if (data.isEmpty())
        return failed(PictureError::Empty, QStringLiteral("The file is empty."));
    if (data.size() > PictureLimits::kMaxFileBytes)
        return failed(PictureError::TooLarge, QStringLiteral("The file is too large."));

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
            return failed(PictureError::Corrupt, QStringLiteral("The drawing could not be read."));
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
        if (!reader.canRead())
            return failed(PictureError::NotAPicture,
                          QStringLiteral("The file is not a picture in a known format."));
        // The first frame of an animation.
        QImage image = reader.read();
        if (image.isNull())
            return failed(PictureError::Corrupt, reader.errorString());
        d->image = image.convertToFormat(image.hasAlphaChannel()
                                              ? QImage::Format_ARGB32_Premultiplied
                                              : QImage::Format_RGB32);
        p.m_kind = Kind::Raster;
        p.m_naturalSize = QSizeF(image.width(), image.height()) * (72.0 / kScreenDpi);
    }
    if (p.m_naturalSize.isEmpty())
        return failed(PictureError::Corrupt, QStringLiteral("The picture has no size."));
    p.m_data = std::move(d);
    return p;
}

void Picture::draw(QPainter* painter, const QRectF& target) const
{
    if (isNull() || !painter || target.isEmpty())
        return;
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

QString MissingPictureMessage()
{
    return QStringLiteral("The previously saved picture file could not be found.");
}

QString PictureNotLoadedMessage()
{
    return QStringLiteral(
        "The selected picture could not be loaded. It may be corrupt or in the wrong format.");
}
