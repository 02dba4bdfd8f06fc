// Header pictures: loading every sample kind, the metafile player against
// reference renderings, hostile metafile bytes, the bounds on loading and
// drawing, the screen image that repaints come from, and fitting into the
// box.

#include "page/pictures/picture.h"
#include "page/pictures/picturefit.h"
#include "page/pictures/picturelimits.h"
#include "page/pictures/picturerepaint.h"
#include "page/pictures/wmfdocument.h"
#include "page/pictures/wmfplayer.h"
#include "support/hostilemetafiles.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtTest>
#include <random>
#include <sys/resource.h>

namespace {

QString PicturePath(const QString& name)
{
    return QStringLiteral(TALLYMOOR_TESTDATA "/pictures/") + name;
}

QByteArray ReadPicture(const QString& name)
{
    QFile f(PicturePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool IsInk(QRgb c)
{
    return qGray(c) < 240;
}

// The smallest rectangle holding every non-white pixel.
QRect InkBounds(const QImage& image)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(line[x]))
                r |= QRect(x, y, 1, 1);
    }
    return r;
}

QImage OnWhite(const QImage& image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}

struct Comparison {
    double meanDifference = 0;  // 0..255, grey levels
    double coverageDifference = 0;  // share of pixels, 0..1
    double wrongShare = 0;  // share of pixels off by more than a third of the grey scale
};

// Both images trimmed to their ink, brought to the same size and blurred
// by a downscale, so that anti-aliasing and font hinting do not count.
Comparison Compare(const QImage& render, const QImage& reference)
{
    const QImage ref = reference.copy(InkBounds(reference));
    const QSize common(qMax(8, ref.width() / 4), qMax(8, ref.height() / 4));
    const QImage a = render.copy(InkBounds(render))
                         .scaled(common, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    const QImage b = ref.scaled(common, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    Comparison c;
    qint64 diff = 0;
    qint64 inkA = 0;
    qint64 inkB = 0;
    qint64 wrong = 0;
    for (int y = 0; y < common.height(); ++y)
        for (int x = 0; x < common.width(); ++x) {
            const int d = qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            diff += d;
            wrong += d > 85;
            inkA += IsInk(a.pixel(x, y));
            inkB += IsInk(b.pixel(x, y));
        }
    const double n = double(common.width()) * common.height();
    c.meanDifference = diff / n;
    c.coverageDifference = qAbs(inkA - inkB) / n;
    c.wrongShare = wrong / n;
    return c;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void sampleFilesLoad_data();
    void sampleFilesLoad();
    void brokenFilesFail_data();
    void brokenFilesFail();
    void missingFileAndFolder();
    void metafileSizeKeepsFrameAspect_data();
    void metafileSizeKeepsFrameAspect();
    void metafileLooksLikeReference_data();
    void metafileLooksLikeReference();
    void metafileDrawsIntoTargetOnly();
    void plainMetafileFrame();
    void pieRunsCounterClockwise_data();
    void pieRunsCounterClockwise();
    void metafilePrintsAsVectors();
    void damagedMetafiles_data();
    void damagedMetafiles();
    void mutatedMetafilesNeverCrash();
    void metafileLimits_data();
    void metafileLimits();
    void denseFiguresDrawnPlain();
    void slowMetafilePlaysOverPaints();
    void slowMetafileReusedAtOtherSizes();
    void costlyFiguresLeftOutOnPixels();
    void largeMetafilePrintsAsImage_data();
    void largeMetafilePrintsAsImage();
    void repaintsComeFromCache_data();
    void repaintsComeFromCache();
    void cacheMatchesDevicePixels_data();
    void cacheMatchesDevicePixels();
    void rasterDecodesAtPrintedSize_data();
    void rasterDecodesAtPrintedSize();
    void rasterLoadStaysUnder100MB();
    void smallRasterKeptAsIs();
    void svgArtwork();
    void fitInBox_data();
    void fitInBox();
};

void TestPictures::sampleFilesLoad_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("pixels");
    const int raster = int(Picture::Kind::Raster);
    for (const char* name : {"photo.png", "bmp24.bmp", "bmp8-rle.bmp", "bmp1.bmp", "bmp-os2.bmp",
                             "bmp32-v5.bmp", "gif-interlaced.gif", "gif-animated.gif",
                             "jpg-baseline.jpg", "jpg-progressive.jpg", "jpg-gray.jpg"}) {
        QImageReader reader(PicturePath(QString::fromLatin1(name)));
        QTest::newRow(name) << QString::fromLatin1(name) << raster << reader.size();
    }
    for (const char* name : {"apple.wmf", "star.wmf", "lo-star.wmf", "lo-photo.wmf"})
        QTest::newRow(name) << QString::fromLatin1(name) << int(Picture::Kind::Wmf) << QSize();
}

void TestPictures::sampleFilesLoad()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QSize, pixels);
    const Picture picture = Picture::fromFile(PicturePath(file));
    QVERIFY2(!picture.isNull(), qPrintable(picture.errorString()));
    QCOMPARE(int(picture.kind()), kind);
    QCOMPARE(picture.error(), PictureError::None);
    if (pixels.isValid()) {
        QVERIFY(!pixels.isEmpty());
        QCOMPARE(picture.naturalSize(), QSizeF(pixels) * (72.0 / Picture::kScreenDpi));
    }
    // Something is drawn: not all of a small rendering stays white.
    const QImage image = picture.toImage(QSize(64, 48), Qt::white);
    QVERIFY(InkBounds(image).isValid());
}

void TestPictures::brokenFilesFail_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<PictureError>("error");
    QTest::newRow("empty") << "empty.bmp" << PictureError::Empty;
    QTest::newRow("text named .jpg") << "text-named.jpg" << PictureError::NotAPicture;
}

void TestPictures::brokenFilesFail()
{
    QFETCH(QString, file);
    QFETCH(PictureError, error);
    const Picture picture = Picture::fromFile(PicturePath(file));
    QVERIFY(picture.isNull());
    QCOMPARE(picture.error(), error);
    QVERIFY(!picture.errorString().isEmpty());
    QVERIFY(picture.naturalSize().isEmpty());
    // Drawing a failed picture is harmless.
    QVERIFY(!InkBounds(picture.toImage(QSize(20, 20), Qt::white)).isValid());
}

void TestPictures::missingFileAndFolder()
{
    QTemporaryDir dir;
    const Picture file = Picture::fromFile(dir.filePath(QStringLiteral("gone.bmp")));
    QCOMPARE(file.error(), PictureError::FileNotFound);
    const Picture folder = Picture::fromFile(dir.filePath(QStringLiteral("no/gone.bmp")));
    QCOMPARE(folder.error(), PictureError::PathNotFound);
    QCOMPARE(MissingPictureMessage(),
             QStringLiteral("The previously saved picture file could not be found."));

    // A file cut short: either a partial picture or a clean failure.
    const Picture truncated = Picture::fromFile(PicturePath(QStringLiteral("jpg-truncated.jpg")));
    if (truncated.isNull())
        QVERIFY(!truncated.errorString().isEmpty());
    else
        QCOMPARE(truncated.naturalSize(),
                 Picture::fromFile(PicturePath(QStringLiteral("jpg-baseline.jpg"))).naturalSize());
}

void TestPictures::metafileSizeKeepsFrameAspect_data()
{
    // The placeable headers' frames: width, height and units per inch.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSizeF>("points");
    QTest::newRow("apple") << "apple.wmf" << QSizeF(2499 * 72 / 1200.0, 2749 * 72 / 1200.0);
    QTest::newRow("star") << "star.wmf" << QSizeF(4999 * 72 / 1200.0, 1249 * 72 / 1200.0);
    QTest::newRow("lo-star") << "lo-star.wmf" << QSizeF(10070 * 72 / 2540.0, 2132 * 72 / 2540.0);
    QTest::newRow("lo-photo") << "lo-photo.wmf" << QSizeF(19000 * 72 / 2540.0, 27700 * 72 / 2540.0);
}

void TestPictures::metafileSizeKeepsFrameAspect()
{
    QFETCH(QString, file);
    QFETCH(QSizeF, points);
    const Picture picture = Picture::fromFile(PicturePath(file));
    QVERIFY(qAbs(picture.naturalSize().width() - points.width()) < 1e-9);
    QVERIFY(qAbs(picture.naturalSize().height() - points.height()) < 1e-9);
}

void TestPictures::metafileLooksLikeReference_data()
{
    // Tolerances: Inkscape rendered its references from the same vector data,
    // so only anti-aliasing differs (measured: mean 0.5, no wrong pixels;
    // leaving out one letter of "Math Fun!" gives 1.9 and 0.008). LibreOffice
    // places and hints its text a little differently (measured 6.5 and 0.015;
    // leaving out the text gives 10.5 and 0.053).
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<double>("maxMean");
    QTest::addColumn<double>("maxWrong");
    QTest::newRow("apple") << "apple.wmf" << "apple-ref.png" << 3.0 << 0.005;
    QTest::newRow("star") << "star.wmf" << "star-ref.png" << 3.0 << 0.005;
    QTest::newRow("lo-star") << "lo-star.wmf" << "lo-star-ref.png" << 8.0 << 0.03;
    QTest::newRow("lo-photo") << "lo-photo.wmf" << "lo-photo-ref.png" << 8.0 << 0.03;
}

void TestPictures::metafileLooksLikeReference()
{
    QFETCH(QString, file);
    QFETCH(QString, reference);
    QFETCH(double, maxMean);
    QFETCH(double, maxWrong);
    const QImage ref = OnWhite(QImage(PicturePath(reference)));
    QVERIFY(!ref.isNull());
    const Picture picture = Picture::fromFile(PicturePath(file));
    QVERIFY(!picture.isNull());
    // Rendered so that the drawing's ink has about the reference's size; the
    // LibreOffice files frame a whole page around a trimmed reference.
    const QSizeF size = picture.naturalSize().scaled(QSizeF(ref.size()), Qt::KeepAspectRatio);
    QImage render = picture.toImage(size.toSize(), Qt::white);
    const QRect ink = InkBounds(render);
    QVERIFY(ink.isValid());
    const double grow = qMin(double(ref.width()) / ink.width(), double(ref.height()) / ink.height());
    if (grow > 1.05)
        render = picture.toImage((size * grow).toSize(), Qt::white);
    const QString keep = qEnvironmentVariable("TALLYMOOR_PICTURE_RENDERS");
    if (!keep.isEmpty())
        render.save(QDir(keep).filePath(file + QStringLiteral(".png")));

    const QRect renderInk = InkBounds(render);
    const QRect refInk = InkBounds(ref);
    const double aspect = double(renderInk.width()) / renderInk.height();
    const double refAspect = double(refInk.width()) / refInk.height();
    QVERIFY2(qAbs(aspect / refAspect - 1) < 0.05, qPrintable(QString::number(aspect / refAspect)));
    const Comparison c = Compare(render, ref);
    qInfo("%s: mean grey difference %.2f, coverage difference %.4f, wrong pixels %.4f",
          qPrintable(file), c.meanDifference, c.coverageDifference, c.wrongShare);
    QVERIFY2(c.meanDifference < maxMean, qPrintable(QString::number(c.meanDifference)));
    QVERIFY2(c.wrongShare < maxWrong, qPrintable(QString::number(c.wrongShare)));
    QVERIFY2(c.coverageDifference < 0.04, qPrintable(QString::number(c.coverageDifference)));
}

void TestPictures::metafileDrawsIntoTargetOnly()
{
    // The star's frame is filled edge to edge; drawn into a part of a
    // larger image, nothing falls outside the target, and the painter's
    // state comes back unchanged.
    const Picture picture = Picture::fromFile(PicturePath(QStringLiteral("star.wmf")));
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(2, 2);
    const QTransform before = p.transform();
    picture.draw(&p, QRectF(25, 30, 80, 20));
    QCOMPARE(p.transform(), before);
    QVERIFY(!p.hasClipping());
    p.end();
    const QRect ink = InkBounds(image);
    QVERIFY(QRect(49, 59, 162, 42).contains(ink));
    QVERIFY(ink.width() > 150 && ink.height() > 36);
}

void TestPictures::metafilePrintsAsVectors()
{
    // On a PDF the drawing goes out as paths and text, not as a bitmap, so
    // print stays sharp at any size; the embedded photo stays an image.
    for (const char* name : {"star.wmf", "lo-star.wmf", "lo-photo.wmf"}) {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            QPainter p(&writer);
            Picture::fromFile(PicturePath(QString::fromLatin1(name))).draw(&p, QRectF(0, 0, 4000, 3000));
        }
        const bool hasImage = pdf.data().contains("/Subtype /Image");
        QCOMPARE(hasImage, QByteArray(name) == "lo-photo.wmf");
    }
}

namespace {

QByteArray Words(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) {
        char w[2];
        qToLittleEndian<qint16>(qint16(v), w);
        out.append(w, 2);
    }
    return out;
}

QByteArray Record(int function, std::initializer_list<int> params)
{
    return Words({int(3 + params.size()), 0, function}) + Words(params);
}

// A placeable metafile with a 100 by 100 frame around the given records.
QByteArray PlaceableMetafile(const QByteArray& records)
{
    return Words({int(0xCDD7), int(0x9AC6), 0, 0, 0, 100, 100, 1440, 0, 0, 0})
         + Words({1, 9, 0x300, 0, 0, 1, 0, 0, 0}) + records + Record(0, {});
}

}  // namespace

void TestPictures::pieRunsCounterClockwise_data()
{
    // From three o'clock to twelve o'clock counter-clockwise as seen: the
    // top-right quarter, also when the window turns the y axis upwards.
    QTest::addColumn<QByteArray>("records");
    const QByteArray brush = Record(0x02FC, {0, 0, 0, 0}) + Record(0x012D, {0});
    QTest::newRow("y down") << brush + Record(0x081A, {0, 50, 50, 100, 100, 100, 0, 0});
    QTest::newRow("y up") << brush + Record(0x020B, {100, 0}) + Record(0x020C, {-100, 100})
                                 + Record(0x081A, {100, 50, 50, 100, 100, 100, 0, 0});
}

void TestPictures::pieRunsCounterClockwise()
{
    QFETCH(QByteArray, records);
    const Picture picture = Picture::fromData(PlaceableMetafile(records));
    QVERIFY2(!picture.isNull(), qPrintable(picture.errorString()));
    const QImage image = picture.toImage(QSize(100, 100), Qt::white);
    QCOMPARE(qGray(image.pixel(75, 25)), 0);
    QCOMPARE(qGray(image.pixel(25, 25)), 255);
    QCOMPARE(qGray(image.pixel(25, 75)), 255);
    QCOMPARE(qGray(image.pixel(75, 75)), 255);
}

void TestPictures::plainMetafileFrame()
{
    // Without a placeable header the frame is the first window, else the
    // bounds of what is drawn; units are taken as screen pixels.
    const QByteArray star = ReadPicture(QStringLiteral("star.wmf"));
    const Picture windowed = Picture::fromData(star.mid(22));
    QVERIFY2(!windowed.isNull(), qPrintable(windowed.errorString()));
    QCOMPARE(windowed.naturalSize(), QSizeF(4999, 1249) * (72.0 / 96));

    QByteArray plain = star.mid(22, 18);
    const char rectangle[] = {7, 0, 0, 0, 0x1B, 0x04, 60, 0, 110, 0, 20, 0, 10, 0};
    const char eof[] = {3, 0, 0, 0, 0, 0};
    plain.append(rectangle, sizeof rectangle).append(eof, sizeof eof);
    const Picture drawn = Picture::fromData(plain);
    QVERIFY2(!drawn.isNull(), qPrintable(drawn.errorString()));
    const QSizeF size = drawn.naturalSize() / (72.0 / 96);
    QVERIFY2(qAbs(size.width() - 100) <= 2 && qAbs(size.height() - 40) <= 2,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
}

void TestPictures::damagedMetafiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    const QByteArray star = ReadPicture(QStringLiteral("star.wmf"));
    QVERIFY(!star.isEmpty());

    // Cut at each record boundary (a missing end record is tolerated) and in
    // the middle of each record (truncated).
    int at = 22 + 18;
    int n = 0;
    while (at + 6 <= star.size()) {
        const quint32 words = qFromLittleEndian<quint32>(star.constData() + at);
        QTest::addRow("cut at record %d", n) << star.left(at) << (n > 0);
        if (words > 3)
            QTest::addRow("cut inside record %d", n) << star.left(at + 7) << false;
        at += int(words) * 2;
        ++n;
    }
    QTest::newRow("header only") << star.left(22) << false;
    QTest::newRow("placeable key only") << star.left(4) << false;

    QByteArray zero = star;
    qToLittleEndian<quint32>(0, zero.data() + 40);
    QTest::newRow("record size 0") << zero << false;
    QByteArray huge = star;
    qToLittleEndian<quint32>(0x7FFFFFFF, huge.data() + 40);
    QTest::newRow("record size huge") << huge << false;

    QByteArray frame = star;
    qToLittleEndian<qint16>(0, frame.data() + 10);  // right = left
    QTest::newRow("empty frame") << frame << false;
    QByteArray inch = star;
    qToLittleEndian<quint16>(0, inch.data() + 14);
    QTest::newRow("zero units per inch") << inch << false;

    // Drawing records whose counts overrun the record: the file loads, the
    // player skips them.
    auto withRecord = [&](quint16 function, const QVector<qint16>& params) {
        QByteArray rec;
        QByteArray b(6, 0);
        qToLittleEndian<quint32>(quint32(3 + params.size()), b.data());
        qToLittleEndian<quint16>(function, b.data() + 4);
        rec += b;
        for (qint16 v : params) {
            char w[2];
            qToLittleEndian<qint16>(v, w);
            rec.append(w, 2);
        }
        return star.left(22 + 18) + rec + star.mid(22 + 18);
    };
    QTest::newRow("polygon count huge") << withRecord(0x0324, {32767, 0, 0, 10, 10}) << true;
    QTest::newRow("polypolygon counts huge")
        << withRecord(0x0538, {2, 30000, 30000, 0, 0, 5, 5}) << true;
    QTest::newRow("polypolygon many polygons") << withRecord(0x0538, {-1}) << true;
    QTest::newRow("text length huge") << withRecord(0x0521, {32000, 0x4141, 0, 0}) << true;
    QTest::newRow("ext text length negative") << withRecord(0x0A32, {0, 0, -5, 6, 0}) << true;
    QTest::newRow("select object far away") << withRecord(0x012D, {-1}) << true;
    QTest::newRow("delete object far away") << withRecord(0x01F0, {30000}) << true;
    QTest::newRow("restore far back") << withRecord(0x0127, {-32768}) << true;
    QTest::newRow("window ext zero") << withRecord(0x020C, {0, 0}) << true;
    QTest::newRow("stretchdib bitmap huge")
        << withRecord(0x0F43, {0x20, 0xCC, 0, 10, 10, 0, 0, 10, 10, 0, 0,
                               40, 0, 30000, 0, 30000, 0, 1, 24, 0, 0}) << true;
    QTest::newRow("dib header cut") << withRecord(0x0B41, {0x20, 0xCC, 10, 10, 0, 0, 10, 10, 0, 0, 40}) << true;
    QTest::newRow("font face unterminated")
        << withRecord(0x02FB, {-100, 0, 0, 0, 400, 0, 0, 0, 0x4141, 0x4141}) << true;
    QTest::newRow("record without parameters") << withRecord(0x0418, {}) << true;
}

void TestPictures::damagedMetafiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    const Picture picture = Picture::fromData(bytes);
    QCOMPARE(!picture.isNull(), loads);
    if (loads)
        QVERIFY(!picture.toImage(QSize(200, 50)).isNull());
    else
        QVERIFY(!picture.errorString().isEmpty());
}

void TestPictures::mutatedMetafilesNeverCrash()
{
    // Random bytes written over the real files, fixed seed: every result
    // loads and draws, or fails with a reason.
    std::mt19937 random(20261212);
    for (const char* name : {"star.wmf", "lo-star.wmf", "lo-photo.wmf"}) {
        const QByteArray original = ReadPicture(QString::fromLatin1(name));
        for (int round = 0; round < 150; ++round) {
            QByteArray bytes = original;
            const int changes = 1 + int(random() % 8);
            for (int i = 0; i < changes; ++i)
                bytes[int(random() % quint32(bytes.size()))] = char(random() & 0xFF);
            const Picture picture = Picture::fromData(bytes);
            if (picture.isNull())
                QVERIFY(!picture.errorString().isEmpty());
            else
                picture.toImage(QSize(40, 30));
        }
    }
}

namespace {

using hostile::PutRecordHead;
using hostile::PutWord;

// A TEXTOUT record of length letters.
QByteArray TextRecord(int length)
{
    QByteArray record;
    const int padded = (length + 1) & ~1;
    PutRecordHead(record, quint32(3 + 1 + padded / 2 + 2), 0x0521);
    PutWord(record, length);
    record += QByteArray(padded, 'A');
    PutWord(record, 100);  // y, x
    PutWord(record, 100);
    return record;
}

// A STRETCHDIB record whose bitmap is only a header declaring its size;
// the bits are missing, so nothing is drawn, but the size counts.
QByteArray BitmapRecord(int width, int height)
{
    QByteArray record;
    PutRecordHead(record, 3 + 11 + 20, 0x0F43);
    for (int w : {0x0020, 0x00CC, 0, height, width, 0, 0, 100, 100, 0, 0})
        PutWord(record, w);
    for (int w : {40, 0, width & 0xFFFF, width >> 16, height & 0xFFFF, height >> 16, 1, 24,
                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        PutWord(record, w);
    return record;
}

// A baseline greyscale JPEG of any size that is all middle grey, written
// directly: Huffman tables of a single one-bit code make every 8 x 8 block
// two zero bits, so 20000 x 20000 pixels take 1.5 MB.
QByteArray GreyJpeg(int width, int height)
{
    QByteArray jpeg("\xFF\xD8", 2);
    auto segment = [&](int marker, const QByteArray& body) {
        const int length = body.size() + 2;
        jpeg.append(char(0xFF)).append(char(marker)).append(char(length >> 8)).append(char(length));
        jpeg += body;
    };
    auto bytes = [](std::initializer_list<int> values) {
        QByteArray out;
        for (int v : values)
            out.append(char(v));
        return out;
    };
    segment(0xDB, QByteArray(1, 0) + QByteArray(64, 1));  // quantisation table 0
    segment(0xC0, bytes({8, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 1, 1, 0x11, 0}));
    const QByteArray oneCode = QByteArray(1, 1) + QByteArray(15, 0) + QByteArray(1, 0);
    segment(0xC4, QByteArray(1, 0x00) + oneCode);  // DC table: difference 0
    segment(0xC4, QByteArray(1, 0x10) + oneCode);  // AC table: end of block
    segment(0xDA, bytes({1, 1, 0x00, 0, 63, 0}));
    const qint64 blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    jpeg += QByteArray(int((blocks * 2 + 7) / 8), 0);
    jpeg.append("\xFF\xD9", 2);
    return jpeg;
}

// An 8-bit run-length bitmap of any size whose data ends at once (the rest
// is colour 0): a few bytes that decode to width x height pixels.
QByteArray RunLengthBmp(int width, int height)
{
    QByteArray bmp("BM", 2);
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        bmp.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        bmp.append(b, 2);
    };
    u32(14 + 40 + 8 + 2);
    u32(0);
    u32(14 + 40 + 8);
    u32(40);
    u32(quint32(width));
    u32(quint32(height));
    u16(1);
    u16(8);
    u32(1);  // BI_RLE8
    u32(2);
    u32(2835);
    u32(2835);
    u32(2);
    u32(0);
    u32(0x000000);
    u32(0xFFFFFF);
    bmp.append("\x00\x01", 2);  // end of bitmap
    return bmp;
}

// The start of a PNG of 8-bit grey pixels claiming any size, its data a
// few rows: the size is all a loader may look at before deciding.
QByteArray ClaimingPng(int width, int height, bool interlaced)
{
    auto crc32 = [](const QByteArray& bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (char c : bytes) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    auto u32 = [](quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        return QByteArray(b, 4);
    };
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    auto chunk = [&](const char* type, const QByteArray& body) {
        const QByteArray typed = QByteArray(type) + body;
        png += u32(quint32(body.size())) + typed + u32(crc32(typed));
    };
    chunk("IHDR", u32(quint32(width)) + u32(quint32(height))
                      + QByteArray("\x08\x00\x00\x00", 4) + QByteArray(1, char(interlaced)));
    chunk("IDAT", qCompress(QByteArray(4 * (1 + width), '\0')).mid(4));  // zlib, no length
    chunk("IEND", QByteArray());
    return png;
}

// The process's data size (heap and private writable mappings), which
// RLIMIT_DATA bounds; -1 when it cannot be read.
qint64 DataBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmData:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// While alive, the process may take at most megabytes more of data: an
// allocation past them fails, as an out-of-memory would. The old limit
// comes back at the end.
class DataGrowthLimit {
public:
    explicit DataGrowthLimit(qint64 megabytes)
    {
        const qint64 now = DataBytes();
        m_set = now > 0 && getrlimit(RLIMIT_DATA, &m_old) == 0;
        if (!m_set)
            return;
        rlimit limited = m_old;
        limited.rlim_cur = rlim_t(now + megabytes * 1024 * 1024);
        m_set = setrlimit(RLIMIT_DATA, &limited) == 0;
    }
    ~DataGrowthLimit()
    {
        if (m_set)
            setrlimit(RLIMIT_DATA, &m_old);
    }
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};

// Distinct colours of an image: a drawing without antialiasing has only
// those of its pens and brushes.
int ColourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

}  // namespace

void TestPictures::metafileLimits_data()
{
    // Each bound: a file right at it loads, one past it is refused like any
    // picture that cannot be loaded.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    using namespace PictureLimits;
    // A million records in all, with the brush and its selection.
    QTest::newRow("a million ellipses") << hostile::ManyEllipses(1000000 - 2) << false;
    // A brush, its selection and the ellipses.
    QTest::newRow("records at the limit") << hostile::ManyEllipses(kMaxRecords - 2) << true;
    QTest::newRow("records past the limit") << hostile::ManyEllipses(kMaxRecords - 1) << false;
    QTest::newRow("points at the limit")
        << hostile::DashedPolygons(4, int(kMaxPolygonPoints / 4)) << true;
    QTest::newRow("points past the limit")
        << hostile::DashedPolygons(4, int(kMaxPolygonPoints / 4) + 1) << false;
    const QByteArray ellipse = hostile::ManyEllipses(1).mid(22 + 18, 14 + 8 + 14);
    QTest::newRow("objects at the limit") << hostile::Metafile(ellipse, 100, kMaxObjects) << true;
    QTest::newRow("objects past the limit")
        << hostile::Metafile(ellipse, 100, kMaxObjects + 1) << false;
    const QByteArray longText = TextRecord(int(kMaxTextCharacters) - 10);
    QTest::newRow("text at the limit")
        << hostile::Metafile(longText + TextRecord(10), 100, 0) << true;
    QTest::newRow("text past the limit")
        << hostile::Metafile(longText + TextRecord(11), 100, 0) << false;
    QTest::newRow("bitmaps at the limit")
        << hostile::Metafile(BitmapRecord(4096, 1024) + BitmapRecord(4096, 1024), 100, 0) << true;
    QTest::newRow("bitmaps past the limit")
        << hostile::Metafile(BitmapRecord(4096, 1024) + BitmapRecord(4096, 1025), 100, 0) << false;
}

void TestPictures::metafileLimits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    QVERIFY(WmfDocument::looksLikeWmf(bytes));
    const Picture picture = Picture::fromData(bytes);
    QCOMPARE(!picture.isNull(), loads);
    if (!loads) {
        QCOMPARE(picture.error(), PictureError::TooLarge);
        QVERIFY(!picture.errorString().isEmpty());
    }
}

void TestPictures::denseFiguresDrawnPlain()
{
    // Two dashed polygons of 16,000 points each, every edge across the
    // picture: antialiased they take most of a second a paint. They load,
    // and past the antialiasing budget are drawn plain, in nothing but the
    // white fill and the red pen.
    const Picture dense = Picture::fromData(hostile::DashedPolygons(2, 16000));
    QVERIFY2(!dense.isNull(), qPrintable(dense.errorString()));
    QVERIFY(ColourCount(dense.toImage(QSize(300, 300), Qt::black)) <= 3);
    // Clip art stays antialiased: its edges blend into many shades.
    const Picture star = Picture::fromFile(PicturePath(QStringLiteral("star.wmf")));
    QVERIFY(ColourCount(star.toImage(QSize(300, 75), Qt::black)) > 50);
}

namespace {

// A metafile played with no deadline, as one paint with all the time in the
// world would: the figures left out for their cost are the same.
QImage PlayedWhole(const QByteArray& bytes, const QSize& size)
{
    WmfDocument document;
    if (!document.parse(bytes, nullptr))
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    WmfPlayback(document, &painter, QRectF(QPointF(0, 0), QSizeF(size)))
        .playUntil(WmfPlayback::Clock::time_point::max());
    return image;
}

// Share of pixels that are not white.
double InkShare(const QImage& image)
{
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += IsInk(image.pixel(x, y));
    return double(ink) / (qint64(image.width()) * image.height());
}

struct RepaintRequest {
    QPaintDevice* device;
    QRect area;
};

}  // namespace

void TestPictures::slowMetafilePlaysOverPaints()
{
    // 30,000 ellipses at 500 x 300 pixels take over a second to play: a
    // paint plays a part, shows it and asks for the next paint, until the
    // image is the whole playing.
    QList<RepaintRequest> requests;
    SetPictureRepaintHandler([&](QPaintDevice* device, const QRect& area) {
        requests.append({device, area});
    });
    const QByteArray bytes = hostile::ManyEllipses(PictureLimits::kMaxRecords - 2);
    const Picture picture = Picture::fromData(bytes);
    QImage screen(600, 400, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    QPainter p(&screen);
    const QRectF target(50, 40, 500, 300);
    picture.draw(&p, target);
    QVERIFY(!picture.screenImageComplete());
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].device, &screen);
    QVERIFY(requests[0].area.contains(target.toAlignedRect()));
    int paints = 1;
    while (!requests.isEmpty() && paints < 100000) {
        requests.clear();
        picture.draw(&p, target);
        ++paints;
    }
    SetPictureRepaintHandler(nullptr);
    QVERIFY(picture.screenImageComplete());
    QVERIFY(paints > 2);
    QCOMPARE(picture.renderCount(), 1);  // one playing, over many paints
    QCOMPARE(picture.screenImage(), PlayedWhole(bytes, QSize(500, 300)));
    // And a repaint shows just that.
    screen.fill(Qt::white);
    picture.draw(&p, target);
    p.end();
    QCOMPARE(screen.copy(target.toAlignedRect()).convertToFormat(QImage::Format_RGB32),
             OnWhite(PlayedWhole(bytes, QSize(500, 300))));
}

void TestPictures::slowMetafileReusedAtOtherSizes()
{
    // Once played, the slow image serves every smaller size and a little
    // larger ones, scaled; a much larger size plays it again, and until that
    // playing is complete the last complete image is shown, not a part.
    const Picture picture = Picture::fromData(hostile::ManyEllipses(PictureLimits::kMaxRecords - 2));
    QImage screen(1200, 800, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&screen);
    while (!picture.screenImageComplete())
        picture.draw(&p, QRectF(0, 0, 400, 240));
    const double complete = InkShare(picture.screenImage());
    QVERIFY(complete > 0.9);
    for (const QSizeF size : {QSizeF(100, 60), QSizeF(300, 180), QSizeF(520, 312)}) {
        screen.fill(Qt::white);
        picture.draw(&p, QRectF(QPointF(0, 0), size));
        QCOMPARE(picture.renderCount(), 1);
        QVERIFY(picture.screenImageComplete());
        QVERIFY(InkShare(screen.copy(QRect(QPoint(0, 0), size.toSize()))) > 0.9 * complete);
    }
    screen.fill(Qt::white);
    picture.draw(&p, QRectF(0, 0, 1000, 600));
    QCOMPARE(picture.renderCount(), 2);
    QVERIFY(!picture.screenImageComplete());
    QVERIFY(InkShare(screen.copy(0, 0, 1000, 600)) > 0.9 * complete);
}

void TestPictures::costlyFiguresLeftOutOnPixels()
{
    // Polygons of 20,000 points scattered over the picture: filling one
    // takes longer than a paint may, so on an image they are left out (the
    // playing ends in good time); clip art loses nothing, and vectors keep
    // every figure.
    const QByteArray dense = hostile::DashedPolygons(10, 20000);
    WmfDocument document;
    QVERIFY(document.parse(dense, nullptr));
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    WmfPlayback onImage(document, &p, QRectF(0, 0, 400, 300));
    QVERIFY(onImage.playUntil(WmfPlayback::Clock::time_point::max()));
    QCOMPARE(onImage.skippedFigures(), 10);

    WmfDocument star;
    QVERIFY(star.parse(ReadPicture(QStringLiteral("star.wmf")), nullptr));
    WmfPlayback clipArt(star, &p, QRectF(0, 0, 400, 300));
    QVERIFY(clipArt.playUntil(WmfPlayback::Clock::time_point::max()));
    QCOMPARE(clipArt.skippedFigures(), 0);

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    QPainter printer(&writer);
    WmfPlayback asVectors(document, &printer, QRectF(0, 0, 400, 300));
    QVERIFY(asVectors.playUntil(WmfPlayback::Clock::time_point::max()));
    QCOMPARE(asVectors.skippedFigures(), 0);
}

void TestPictures::largeMetafilePrintsAsImage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asImage");
    QTest::newRow("clip art") << ReadPicture(QStringLiteral("star.wmf")) << false;
    QTest::newRow("6000 ellipses") << hostile::ManyEllipses(5998) << false;
    QTest::newRow("6001 ellipses") << hostile::ManyEllipses(5999) << true;
    QTest::newRow("30,000 ellipses") << hostile::ManyEllipses(PictureLimits::kMaxRecords - 2) << true;
    QTest::newRow("200,000 points") << hostile::DashedPolygons(10, 20000) << true;
}

void TestPictures::largeMetafilePrintsAsImage()
{
    // Too many records or points to write as vectors in good time: printed
    // as one image, played once for every page that shows it.
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asImage);
    const Picture picture = Picture::fromData(bytes);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        QPainter p(&writer);
        picture.draw(&p, QRectF(100, 100, 3000, 2000));
        writer.newPage();
        picture.draw(&p, QRectF(100, 100, 3000, 2000));
    }
    QCOMPARE(pdf.data().contains("/Subtype /Image"), asImage);
    QCOMPARE(picture.renderCount(), asImage ? 1 : 2);
}

void TestPictures::repaintsComeFromCache_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("metafile") << "star.wmf";
    QTest::newRow("metafile with a bitmap") << "lo-photo.wmf";
    QTest::newRow("raster") << "jpg-baseline.jpg";
}

void TestPictures::repaintsComeFromCache()
{
    QFETCH(QString, file);
    const Picture picture = Picture::fromFile(PicturePath(file));
    const Picture copy = picture;  // as the page holds it
    QCOMPARE(picture.renderCount(), 0);

    QImage screen(300, 200, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    QPainter p(&screen);
    picture.draw(&p, QRectF(10, 10, 120, 60));
    QCOMPARE(picture.renderCount(), 1);
    // Repaints, also from a copy and at another place: the same image.
    copy.draw(&p, QRectF(10, 10, 120, 60));
    picture.draw(&p, QRectF(150.4, 100.6, 120, 60));
    QCOMPARE(picture.renderCount(), 1);
    // A new size is rendered anew and replaces the old one.
    picture.draw(&p, QRectF(10, 10, 60, 30));
    QCOMPARE(picture.renderCount(), 2);
    picture.draw(&p, QRectF(10, 10, 60, 30));
    QCOMPARE(picture.renderCount(), 2);
    // The size that counts is in device pixels: scaled twice, 60 x 30 is
    // the 120 x 60 of before.
    p.scale(2, 2);
    picture.draw(&p, QRectF(5, 5, 60, 30));
    QCOMPARE(picture.renderCount(), 3);
    picture.draw(&p, QRectF(70, 45, 60, 30));
    QCOMPARE(picture.renderCount(), 3);
    p.end();

    // A printer gets the picture drawn anew each time.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    QPainter printer(&writer);
    picture.draw(&printer, QRectF(0, 0, 1200, 600));
    picture.draw(&printer, QRectF(0, 0, 1200, 600));
    QCOMPARE(picture.renderCount(), 5);
}

void TestPictures::cacheMatchesDevicePixels_data()
{
    // Drawn at 200 x 100 on a device of twice the density, or through a
    // painter scaled twice: the image kept is rendered at 400 x 200 device
    // pixels, as sharp as the picture drawn at that size.
    QTest::addColumn<bool>("byRatio");
    QTest::newRow("device pixel ratio 2") << true;
    QTest::newRow("painter scaled 2") << false;
}

void TestPictures::cacheMatchesDevicePixels()
{
    QFETCH(bool, byRatio);
    const QString star = PicturePath(QStringLiteral("star.wmf"));
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (byRatio)
        image.setDevicePixelRatio(2);
    QPainter p(&image);
    if (!byRatio)
        p.scale(2, 2);
    Picture::fromFile(star).draw(&p, QRectF(0, 0, 200, 100));
    p.end();
    image.setDevicePixelRatio(1);
    QCOMPARE(image, Picture::fromFile(star).toImage(QSize(400, 200), Qt::white));
}

void TestPictures::rasterDecodesAtPrintedSize_data()
{
    // Big pictures load no larger than the header box printed at 600 dpi;
    // one whose format would decode it whole past the memory bound is
    // refused from its header, before anything is decoded.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("pixels");  // in the file
    QTest::addColumn<bool>("loads");
    QTest::newRow("JPEG 20000 x 20000") << GreyJpeg(20000, 20000) << QSize(20000, 20000) << true;
    QTest::newRow("PNG 8192 x 8191")
        << ReadPicture(QStringLiteral("png-8192x8191.png")) << QSize(8192, 8191) << true;
    // The decoder holds these whole: refused from the header, or by the
    // decoder's allocation limit.
    QTest::newRow("interlaced PNG 8192 x 8191")
        << ClaimingPng(8192, 8191, true) << QSize(8192, 8191) << false;
    QTest::newRow("grey PNG 8192 x 8191")
        << ClaimingPng(8192, 8191, false) << QSize(8192, 8191) << false;
    QTest::newRow("BMP 3000 x 2000") << RunLengthBmp(3000, 2000) << QSize(3000, 2000) << true;
    // A header claiming 256 MB of pixels in a file of a few bytes.
    QTest::newRow("lying BMP 8192 x 8191") << RunLengthBmp(8192, 8191) << QSize(8192, 8191) << false;
}

void TestPictures::rasterDecodesAtPrintedSize()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, pixels);
    QFETCH(bool, loads);
    const Picture picture = Picture::fromData(bytes);
    if (!loads) {
        QVERIFY(picture.isNull());
        QCOMPARE(picture.error(), PictureError::TooLarge);
        return;
    }
    QVERIFY2(!picture.isNull(), qPrintable(picture.errorString()));
    // Shown at its own proportions, whatever size it was decoded at.
    QCOMPARE(picture.naturalSize(), QSizeF(pixels) * (72.0 / Picture::kScreenDpi));
    // The header box printed at twice the page size, at 600 dpi.
    const QSize printedBox(qCeil(kHeaderPictureBoxWidth * 2 / 72 * 600),
                           qCeil(kHeaderPictureBoxHeight * 2 / 72 * 600));
    QCOMPARE(printedBox, QSize(1588, 1075));
    const QImage decoded = picture.decodedImage();
    QCOMPARE(decoded.size(), pixels.scaled(printedBox, Qt::KeepAspectRatio)
                                 .boundedTo(pixels)
                                 .expandedTo(QSize(1, 1)));
    QVERIFY(decoded.sizeInBytes() <= qint64(printedBox.width()) * printedBox.height() * 4);
    // Still the picture: it fills its box.
    QVERIFY(InkBounds(picture.toImage(QSize(40, 40), Qt::white)).isValid());
}

void TestPictures::rasterLoadStaysUnder100MB()
{
    // Measured, not reckoned: with the process allowed 100 MB more than it
    // holds, the big pictures load and draw at 400% zoom on a
    // double-density screen, and the refused ones are refused, not failed
    // for memory. A decode of the whole 8192 x 8191 PNG alone takes 256 MB.
    const QByteArray png = ReadPicture(QStringLiteral("png-8192x8191.png"));
    const QByteArray jpeg = GreyJpeg(20000, 20000);
    const QByteArray lyingBmp = RunLengthBmp(8192, 8191);
    const QByteArray interlaced = ClaimingPng(8192, 8191, true);
    const QSize zoomed(qCeil(kHeaderPictureBoxWidth * 96 / 72 * 4 * 2),
                       qCeil(kHeaderPictureBoxHeight * 96 / 72 * 4 * 2));
    DataGrowthLimit limit(100);
    if (!limit.isSet())
        QSKIP("The data size limit cannot be set here.");
    for (const QByteArray& bytes : {png, jpeg}) {
        const Picture picture = Picture::fromData(bytes);
        QVERIFY2(!picture.isNull(), qPrintable(picture.errorString()));
        QVERIFY(!picture.toImage(zoomed).isNull());
    }
    for (const QByteArray& bytes : {lyingBmp, interlaced})
        QCOMPARE(Picture::fromData(bytes).error(), PictureError::TooLarge);
}

void TestPictures::smallRasterKeptAsIs()
{
    // A picture smaller than its printed size keeps every pixel, and the
    // screen shows it exactly as a plain scaled drawing of it.
    const Picture photo = Picture::fromFile(PicturePath(QStringLiteral("photo.png")));
    QCOMPARE(photo.decodedImage().size(), QSize(120, 90));
    QImage expected(240, 180, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, 240, 180), QImage(PicturePath(QStringLiteral("photo.png"))));
    }
    const QImage shown = photo.toImage(QSize(240, 180), Qt::white);
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

void TestPictures::svgArtwork()
{
    const QByteArray svg =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 20' width='40' height='20'>"
        "<rect x='0' y='0' width='20' height='20' fill='black'/></svg>";
    const Picture picture = Picture::fromData(svg, QStringLiteral("art.svg"));
    QCOMPARE(picture.kind(), Picture::Kind::Svg);
    QCOMPARE(picture.naturalSize(), QSizeF(40, 20));
    // Drawn large, the edge stays sharp: the square fills exactly the left half.
    const QImage image = picture.toImage(QSize(400, 200), Qt::white);
    QCOMPARE(InkBounds(image), QRect(0, 0, 200, 200));
    QVERIFY(Picture::fromData("<svg broken", QStringLiteral("x.svg")).isNull());
}

void TestPictures::fitInBox_data()
{
    QTest::addColumn<QSizeF>("natural");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<QRectF>("placed");
    const QSizeF header(kHeaderPictureBoxWidth, kHeaderPictureBoxHeight);
    QTest::newRow("small square grows") << QSizeF(10, 10) << header
                                        << QRectF(15.375, 0, 64.5, 64.5);
    QTest::newRow("wide shrinks") << QSizeF(400, 100) << header
                                  << QRectF(0, 20.34375, 95.25, 23.8125);
    QTest::newRow("box proportions") << QSizeF(381, 258) << header << QRectF(QPointF(), header);
    QTest::newRow("small wide grows to width") << QSizeF(20, 5) << header
                                               << QRectF(0, 20.34375, 95.25, 23.8125);
    // The picture dialog's preview bounds, in twips.
    QTest::newRow("preview tall") << QSizeF(100, 400) << QSizeF(1905, 1290)
                                  << QRectF(791.25, 0, 322.5, 1290);
    QTest::newRow("preview wide") << QSizeF(4000, 1000) << QSizeF(1905, 1290)
                                  << QRectF(0, 406.875, 1905, 476.25);
    QTest::newRow("no size") << QSizeF() << header << QRectF(QPointF(), header);
}

void TestPictures::fitInBox()
{
    QFETCH(QSizeF, natural);
    QFETCH(QSizeF, box);
    QFETCH(QRectF, placed);
    const QRectF r = FitPictureInBox(natural, box);
    QVERIFY2(qAbs(r.x() - placed.x()) < 1e-9 && qAbs(r.y() - placed.y()) < 1e-9
                 && qAbs(r.width() - placed.width()) < 1e-9
                 && qAbs(r.height() - placed.height()) < 1e-9,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
