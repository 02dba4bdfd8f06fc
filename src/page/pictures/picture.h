#pragma once

// A header picture: a raster image (.bmp, .gif, .jpg, .png) or a vector
// drawing (.wmf, .svg), drawn into any rectangle at any scale. Copies are
// cheap and share the loaded data, including the image drawn for the screen.
//
// Drawing follows one rule (see draw): on pixel devices (screen, images) the
// picture is rendered once into an image of the target's pixel size and
// every later paint copies that image; on printers and PDF a vector picture
// is played anew, so print stays sharp. Loading refuses what would make
// either unbounded work (PictureLimits), and drawing a metafile keeps to a
// time budget: one too slow for a paint is played over several paints and
// its image reused at other sizes, one too large to print as vectors in
// good time prints as an image.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

class QPainter;

enum class PictureError {
    None,
    FileNotFound,  // the folder exists but the file does not
    PathNotFound,  // the folder does not exist
    CannotRead,
    Empty,
    TooLarge,  // past PictureLimits: too big a file, image or drawing
    NotAPicture,
    Corrupt,
};

class Picture {
public:
    enum class Kind { None, Raster, Wmf, Svg };

    // Raster pictures take their pixel size at this screen resolution.
    static constexpr double kScreenDpi = 96.0;

    Picture() = default;
    // The kind is decided from the content; the file name only matters for
    // telling SVG text apart.
    static Picture fromFile(const QString& path);
    static Picture fromData(const QByteArray& data, const QString& nameForFormat = QString());

    bool isNull() const { return m_kind == Kind::None; }
    Kind kind() const { return m_kind; }
    PictureError error() const { return m_error; }
    // Why loading failed, for the trace log and tests; empty on success.
    QString errorString() const { return m_errorString; }

    // Natural size in points (1/72 inch): a placeable metafile's frame at its
    // units per inch, a raster picture's pixels (as in the file) at kScreenDpi.
    QSizeF naturalSize() const { return m_naturalSize; }

    // Draws the whole picture stretched into target. On a screen, image or
    // pixmap the picture comes from an image rendered at the target's size
    // in device pixels (device pixel ratio and painter scale included), kept
    // until a paint needs another size; on any other device (printer, PDF)
    // it is drawn anew from its data. The painter's state is left as found.
    void draw(QPainter* painter, const QRectF& target) const;
    // The picture rendered into an image of the given size.
    QImage toImage(const QSize& size, const QColor& background = Qt::transparent) const;

    // How many times the picture was rendered from its data (a metafile
    // played, a drawing or image scaled), over all copies; paints served
    // from the screen image do not count.
    int renderCount() const;
    // The raster image as decoded: at most the size it is printed at in the
    // header box (PictureLimits::kRasterPrintDpi). Null for vector pictures.
    QImage decodedImage() const;
    // Metafiles: the image played for the screen, complete or not (null
    // before the first paint on pixels), and whether it is complete.
    QImage screenImage() const;
    bool screenImageComplete() const;

private:
    struct Data;
    static Picture failed(PictureError error, const QString& reason);
    void render(QPainter* painter, const QRectF& target) const;
    bool drawFromCache(QPainter* painter, const QRectF& target) const;
    const QImage* shownMetafile(QPainter* painter, const QRectF& target,
                                const QSize& cacheSize) const;
    void drawPrintImage(QPainter* painter, const QRectF& target) const;

    Kind m_kind = Kind::None;
    PictureError m_error = PictureError::None;
    QString m_errorString;
    QSizeF m_naturalSize;
    std::shared_ptr<const Data> m_data;
};

// Texts shown when a picture cannot be used.
QString MissingPictureMessage();
QString PictureNotLoadedMessage();
